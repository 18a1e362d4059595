/*
 * Passes the calls of the public application class to its letter, which does the work. The switch
 * is activeLetter(): it is null in stub mode, and then a call does nothing or answers a neutral
 * value such as zero, null or an empty string. Building the environment and fetching the callback
 * manager ask for the letter itself, so they work in stub mode too.
 */
#include "VYRInteractiveApplication.h"

#include "VYRDialog.h"
#include "VYRDlgNotifications.h"
#include "VYRMsgCatalog.h"
#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"

#include <cstdio>
#include <utility>

VYR_DEFINE_CLASS(VYRInteractiveApplication, VYRApplication);

namespace {

// Either a batch mode without display or the variable is enough. The variable is compared in upper
// case, so "oui" and "Yes" count.
bool wantsStubMode()
{
    VYRString answer = VYRGetEnv("VYRDLGBOUCHON");
    answer.ToUpper();
    return VYRSysGetBatchMode() == VYRBatchWithoutDisplay || answer == "YES" || answer == "OUI";
}

void printRemoteDisplayNotice()
{
    const auto title =
        VYRMsgCatalog::BuildMessage("Dialog", "VYRDlgRemoteNotify.ConfirmTitle", nullptr, 0, "Remote Connection");
    const auto text = VYRMsgCatalog::BuildMessage(
        "Dialog", "VYRDlgRemoteNotify.ConfirmText", nullptr, 0,
        "The host server and the host client are different.\nThis configuration is not supported.");
    std::printf("%s\n\n%s\n", title.ConvertToChar(), text.ConvertToChar());
    // Output to a pipe or a file is buffered; without this the notice could appear long after
    // start-up.
    std::fflush(stdout);
}

} // namespace

VYRInteractiveApplication::VYRInteractiveApplication(VYRCommand* father, const VYRString& resourceFile)
    : VYRApplication(father)
{
    // The flag is only raised here, never lowered, so a stub mode that was set earlier stays.
    if (wantsStubMode())
        VYRDlgBouchon = 1;
    // A letter is made in stub mode too; activeLetter() merely hides it. Its constructor may
    // subscribe at this object at once, which works because the base class is already built.
    letter = new l_VYRInteractiveApplication(father, resourceFile, this);
}

VYRInteractiveApplication::~VYRInteractiveApplication()
{
    // The member is null before the letter's destructor starts, so a call that comes back to this
    // object meanwhile finds no letter.
    delete std::exchange(letter, nullptr);
}

l_VYRInteractiveApplication* VYRInteractiveApplication::activeLetter() const
{
    // The flag is read at each call, so a change of mode takes effect with the next one.
    return VYRDlgBouchon ? nullptr : letter;
}

void VYRInteractiveApplication::BuildApplicationEnvironment(int argc, char** argv, char** envp)
{
    if (!letter)
        return;
    letter->BuildApplicationEnvironment(argc, argv, envp);
    // Asked after the build, and not in stub mode, where the application's display is null.
    if (activeLetter() && letter->IsARemoteConnexion())
        printRemoteDisplayNotice();
}

VYRString VYRInteractiveApplication::GetApplicationName()
{
    // LaunchSplashScreen() loads its catalog under the name that this call answers.
    return {};
}

const VYRListValVYRUnicodeString& VYRInteractiveApplication::GetArgs()
{
    // Static, because the caller gets a reference that must stay valid after the return.
    static const VYRListValVYRUnicodeString none;
    return activeLetter() ? letter->GetArgs() : none;
}

void VYRInteractiveApplication::GetArgs(int* argc, char*** argv)
{
    // In stub mode only the count is set and `argv` stays as it was, so a caller must look at the
    // count first.
    if (activeLetter())
        letter->GetArgs(argc, argv);
    else if (argc)
        *argc = 0;
}

VYRCallbackManager* VYRInteractiveApplication::GetCallbackManager()
{
    // Null only while there is no letter, as during destruction.
    return letter ? letter->GetCallbackManager() : nullptr;
}

void VYRInteractiveApplication::RunApplication()
{
    // In stub mode this returns at once and the program goes on behind the call without having run
    // a loop.
    if (activeLetter())
        letter->RunApplication();
}

void VYRInteractiveApplication::Destroy()
{
    if (activeLetter())
        letter->Destroy();
}

void VYRInteractiveApplication::SetBusyCursor()
{
    if (activeLetter())
        letter->SetBusyCursor();
}

void VYRInteractiveApplication::UpdateDisplay()
{
    if (activeLetter())
        letter->UpdateDisplay();
}

int VYRInteractiveApplication::GetUIClass()
{
    return activeLetter() ? letter->GetUIClass() : 0;
}

void VYRInteractiveApplication::SetDialogBitmapName(int index, const VYRString& name)
{
    // In stub mode the name is dropped, not kept for later; the other setters here do the same.
    if (activeLetter())
        letter->SetDialogBitmapName(index, name);
}

void VYRInteractiveApplication::SetApplicationLogo(const VYRString& name)
{
    if (activeLetter())
        letter->SetApplicationLogo(name);
}

void VYRInteractiveApplication::SetApplicationBackground(const VYRString& name)
{
    if (activeLetter())
        letter->SetApplicationBackground(name);
}

void VYRInteractiveApplication::SetDialogBoxBottom(const VYRString& name)
{
    if (activeLetter())
        letter->SetDialogBoxBottom(name);
}

void VYRInteractiveApplication::SetSplashScreen(VYRString& path)
{
    if (activeLetter())
        letter->SetSplashScreen(path);
}

void VYRInteractiveApplication::SetAutomaticContextualHelp()
{
    if (activeLetter())
        letter->SetAutomaticContextualHelp();
}

void VYRInteractiveApplication::UnsetAutomaticContextualHelp()
{
    if (activeLetter())
        letter->UnsetAutomaticContextualHelp();
}

VYRUnicodeString VYRInteractiveApplication::GetCurrentLongHelpId()
{
    return activeLetter() ? letter->GetCurrentLongHelpId() : VYRUnicodeString();
}

void VYRInteractiveApplication::SetDragAvailability(int available)
{
    if (activeLetter())
        letter->SetDragAvailability(available);
}

int VYRInteractiveApplication::GetDragAvailability()
{
    return activeLetter() ? letter->GetDragAvailability() : 0;
}

void VYRInteractiveApplication::StartDrag(IDataObject* data, unsigned long allowedEffects)
{
    if (activeLetter())
        letter->StartDrag(data, allowedEffects);
}

void VYRInteractiveApplication::CancelDrag()
{
    if (activeLetter())
        letter->CancelDrag();
}

int VYRInteractiveApplication::GetDragState(VYRDialog** source, VYRDialog** target, _POINTL& point,
                                            unsigned long& keyState)
{
    // An answer of 0 in stub mode leaves all four arguments untouched, so the caller must test it
    // before reading them.
    return activeLetter() ? letter->GetDragState(source, target, point, keyState) : 0;
}

IDataObject* VYRInteractiveApplication::GetDragDataObject()
{
    return activeLetter() ? letter->GetDragDataObject() : nullptr;
}

void VYRInteractiveApplication::SetDropEffect(tagDROPEFFECT effect)
{
    if (activeLetter())
        letter->SetDropEffect(effect);
}

tagDROPEFFECT VYRInteractiveApplication::GetDropEffect()
{
    return activeLetter() ? letter->GetDropEffect() : DROPEFFECT_NONE;
}

VYRDlgSession* VYRInteractiveApplication::GetSession()
{
    // Callers must be ready for null, which is the answer in stub mode.
    return activeLetter() ? letter->GetSession() : nullptr;
}

const char* VYRInteractiveApplication::DRAGENTER()
{
    // The name comes from the notification class itself and needs no letter, so it is available in
    // stub mode too. The four methods that follow work the same way.
    return VYRInteractiveApplicationDRAGENTEREvt::ClassName();
}

const char* VYRInteractiveApplication::DRAGLEAVE()
{
    return VYRInteractiveApplicationDRAGLEAVEEvt::ClassName();
}

const char* VYRInteractiveApplication::ACTIVATION()
{
    return VYRInteractiveApplicationACTIVATIONEvt::ClassName();
}

const char* VYRInteractiveApplication::DEACTIVATION()
{
    return VYRInteractiveApplicationDEACTIVATIONEvt::ClassName();
}

const char* VYRInteractiveApplication::DLGNOTIFYENTER()
{
    return VYRInteractiveApplicationDLGNOTIFYENTEREvt::ClassName();
}

void VYRInteractiveApplication::SetMagnitudeCurrentUnit(VYRDlgUnits::VYRDlgMagnitude magnitude,
                                                        VYRDlgUnits::VYRDlgUnit unit)
{
    if (activeLetter())
        letter->SetMagnitudeCurrentUnit(magnitude, unit);
}

VYRDlgUnits::VYRDlgUnit VYRInteractiveApplication::GetMagnitudeCurrentUnit(VYRDlgUnits::VYRDlgMagnitude magnitude)
{
    // Without a letter the empty braces give the enumerator value zero, not a unit that was set
    // before.
    return activeLetter() ? letter->GetMagnitudeCurrentUnit(magnitude) : VYRDlgUnits::VYRDlgUnit{};
}
