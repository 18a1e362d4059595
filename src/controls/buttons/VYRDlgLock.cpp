/*
 * Shows the lock state of one or more settings as a check button, and locks or unlocks them all
 * when it is toggled. The constructors that take settings collect them and call Init, which sums
 * up their states into one, displays it through ViewLock, then connects the modify notification
 * and the menu that shows the setting's path. One table of looks decides both how a state is
 * displayed and which state prevails in the sum. The sum also yields a sensitivity, which
 * AddAssociatedDialog hands on to other dialogs.
 */
#include "VYRDlgLock.h"

#include "VYRDlgContextualMenu.h"
#include "VYRDlgDialog.h"
#include "VYRDlgEditor.h"
#include "VYRDlgPushItem.h"
#include "VYRMsgCatalog.h"
#include "VYRServices.h"
#include "VYRSettingRepository.h"

#include <cstdio>
#include <optional>

VYR_DEFINE_CLASS(VYRDlgLock, VYRDlgCheckButton);

namespace {

using namespace VYRSettingLock;

struct Look {
    char state;
    // The first sensitivity is for the lock button itself, the second for the dialogs that depend
    // on it; with LockedHere the button is disabled while those dialogs stay usable.
    unsigned long checked, sensitivity, associatedSensitivity;
    /// With one, only an administrator sees the button, as this icon.
    const char* soleIcon;
    /// The states that this one does not replace when several settings are summed up.
    std::string_view yieldsTo;
};

// AdminLockedAbove yields to nothing, so it replaces whatever sum came before it. The letters in
// the last column are compared with state values, so they must be kept in step with the state
// constants.
constexpr Look looks[] = {
    {AdminLockedHere, VYRDlgChecked, VYRDlgEnable, VYRDlgEnable, nullptr, "R"},
    {AdminLockedAbove, VYRDlgChecked, VYRDlgDisable, VYRDlgDisable, nullptr, ""},
    {AdminUnlocked, VYRDlgUnchecked, VYRDlgEnable, VYRDlgEnable, nullptr, "RO"},
    {LockedHere, VYRDlgChecked, VYRDlgDisable, VYRDlgEnable, "CheckLock", "ROr"},
    {LockedAbove, VYRDlgChecked, VYRDlgDisable, VYRDlgDisable, nullptr, "RO"},
    {Unlocked, VYRDlgUnchecked, VYRDlgDisable, VYRDlgEnable, "CheckUnlock", "ROro"},
};

// Used for a state that has no row: the button is checked and usable, but the associated dialogs
// are disabled.
constexpr Look unknownLook{0, VYRDlgChecked, VYRDlgEnable, VYRDlgDisable, nullptr, "ORVorv"};

const Look& lookOf(char state)
{
    for (const Look& look : looks)
        if (look.state == state)
            return look;
    return unknownLook;
}

bool isAdministration()
{
    // Evaluated once, so a later change to the environment has no effect on the running process.
    // An empty path counts as unset.
    static const bool _administration = [] {
        const char* path = VYRGetEnv("VYRReferenceSettingPath");
        return path && *path;
    }();
    return _administration;
}

VYRUnicodeString catalogText(const char* key, const char* byDefault)
{
    return VYRMsgCatalog::BuildMessage("Dialog", key, nullptr, 0, byDefault);
}

VYRUnicodeString copyPathTitle()
{
    return catalogText("VYRDlgLock.MenuItem1.Title", "Copy Path");
}

std::optional<VYRUnicodeString> originOf(const VYRSettingInfo& setting)
{
    VYRString* origin = nullptr;
    if (setting.GetOrigineValue(origin) < 0 || !origin)
        return {};
    // The string is handed over to the caller, so the temporary unique_ptr deletes it once its
    // text has been copied into the result.
    return *std::unique_ptr<VYRString>(origin);
}

} // namespace

VYRDlgLock::VYRDlgLock(VYRDialog* father, const VYRString& name, unsigned long style)
    : VYRDlgCheckButton(father, name, style)
{
}

VYRDlgLock::VYRDlgLock(VYRDialog* father, const VYRString& name, const VYRSettingInfo& setting, unsigned long style)
    : VYRDlgLock(father, name, &setting, 1, style)
{
}

VYRDlgLock::VYRDlgLock(VYRDialog* father, const VYRString& name, const VYRSettingInfo* given, int count,
                       unsigned long style)
    : VYRDlgLock(father, name, style)
{
    // With a null array or a count of zero or less the list stays empty, and Init still runs and
    // displays the unlocked state.
    if (given && count > 0)
        settings.assign(given, given + count);
    Init();
}

VYRDlgLock::VYRDlgLock(VYRDialog* father, const VYRString& name, unsigned long style, VYRSettingRepository* repository,
                       const char* attribute)
    : VYRDlgLock(father, name, style, repository, &attribute, 1)
{
}

VYRDlgLock::VYRDlgLock(VYRDialog* father, const VYRString& name, unsigned long style, VYRSettingRepository* repository,
                       const char* const* attributes, int count)
    : VYRDlgLock(father, name, style)
{
    if (!repository || (count > 0 && !attributes))
        return;
    // The first lookup that fails ends the constructor before Init, so the button gets no lock
    // look, callback or menu.
    for (int i = 0; i < count; ++i)
        if (repository->GetInfo(attributes[i], &settings.emplace_back(), 0) < 0)
            return;
    Init();
}

void VYRDlgLock::Init()
{
    // Also the result for an empty list, which is therefore displayed as unlocked.
    char aggregate = Unlocked;
    const VYRSettingInfo* chosen = settings.data();
    bool mixed = false;
    for (const VYRSettingInfo& setting : settings) {
        char state = 0;
        // One unreadable lock is enough to disable the button and stop: no callback is connected,
        // so a toggle can't write to the settings.
        if (setting.GetLock(state) < 0) {
            SetSensitivity(VYRDlgDisable);
            return;
        }
        // The first setting has nothing to differ from, so it is left out. LockedHere followed by
        // AdminLockedAbove sets mixed, and AdminLockedAbove becomes the sum.
        mixed |= &setting != settings.data() && state != aggregate;
        // A state takes over unless its row lists the current sum among those it yields to; chosen
        // follows along, so that the path shown belongs to the prevailing setting.
        if (lookOf(state).yieldsTo.find(aggregate) == std::string_view::npos) {
            aggregate = state;
            chosen = &setting;
        }
    }

    associatedSensitivity = ViewLock(aggregate);
    // Without a letter the button has no state to give to the settings.
    if (!GetLetterObject())
        return;
    // Settings that disagree are brought into line with the displayed sum at once, which also
    // notifies the father during construction.
    if (mixed)
        OnLockCB();
    AddAnalyseNotificationCB(this, GetChkBModifyNotification(), [this](VYRCommand*, VYRNotification*) { OnLockCB(); });
    if (!settings.empty()) {
        // chosen is null for an empty list, so it may be dereferenced only under this test.
        showOrigin(*chosen);
        makeMenu();
    }
}

int VYRDlgLock::ViewLock(char state)
{
    const Look& look = lookOf(state);
    if (look.soleIcon && isAdministration())
        SetIconName(look.soleIcon);
    else
        SetIconName("CheckUnlock", "CheckLock", "CheckLock", "CheckHighLock");
    // Zero for notify: displaying a state must not write it back to the settings through OnLockCB.
    SetState(look.checked, 0);
    SetSensitivity(look.sensitivity);
    SetVisibility(look.soleIcon && !isAdministration() ? VYRDlgHide : VYRDlgShow);
    return static_cast<int>(look.associatedSensitivity);
}

void VYRDlgLock::showOrigin(const VYRSettingInfo& setting)
{
    static const VYRUnicodeString _ShortHelp = catalogText(
        "VYRDlgLock.ShortHelp", "The directory of the .VYRSettings file that would be used during a Reset is: \n");
    // When no origin can be read, the short help is left as it was.
    if (const auto origin = originOf(setting))
        SetShortHelp(_ShortHelp + *origin);
}

void VYRDlgLock::makeMenu()
{
    auto* item = new VYRDlgPushItem(new VYRDlgContextualMenu(this, "ContextualMenu", 0), "MenuItem1", 0);
    item->SetTitle(copyPathTitle());
    AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification(),
                             [this](VYRCommand*, VYRNotification*) { MenuItem1CB(); });
}

// Gives the button's state to every setting, then tells the father. It runs after a user's toggle
// and also from Init when the settings disagree.
void VYRDlgLock::OnLockCB()
{
    for (VYRSettingInfo& setting : settings)
        GetState() == VYRDlgChecked ? setting.Lock() : setting.Unlock();
    SendNotification(GetFather(), GetChkBModifyNotification());
}

void VYRDlgLock::MenuItem1CB()
{
    // At most one panel is open at a time: a second activation closes the earlier one and makes a
    // new one.
    if (informationPanel)
        CloseInformationPanelCB();
    auto* panel = new VYRDlgDialog(this, "InformationPanel",
                                   VYRDlgCloseButtonOnly | VYRDlgAutoResize | VYRDlgCreateOnPointer | VYRDlgModal |
                                       VYRDlgGridLayout);
    informationPanel = panel;
    panel->SetVisibility(VYRDlgShow);
    panel->SetTitle(copyPathTitle());
    panel->SetGridColumnResizable(0, 1);
    panel->SetGridRowResizable(0, 1);

    auto* editor = new VYRDlgEditor(panel, "Editor", VYRDlgEditorReadOnly);
    editor->SetGridConstraints(0, 0, 1, 1, VYRDlgGridConstraints::AttachedToAllSides);
    // front() is valid because the menu that leads here is made only when there are settings. With
    // several of them the panel shows the path of the first, whereas the short help shows that of
    // the prevailing one.
    if (const auto origin = originOf(settings.front())) {
        editor->SetText(*origin, 0);
        editor->SetVisibleTextWidth(origin->GetLengthInChar());
    }
    // The dialog's close button and the window's own close control arrive as separate
    // notifications, and both have to end in the same cleanup.
    for (VYRNotification* close : {panel->GetDiaCLOSENotification(), panel->GetWindCloseNotification()})
        AddAnalyseNotificationCB(panel, close, [this](VYRCommand*, VYRNotification*) { CloseInformationPanelCB(); });
}

void VYRDlgLock::CloseInformationPanelCB()
{
    if (informationPanel)
        std::exchange(informationPanel, {})->RequestDelayedDestruction();
    else
        VYRSysCheckFailure("ExpressionCheck:_InformationPanel", nullptr, nullptr, nullptr, __FILE__, __LINE__);
}

// Applies the sensitivity found by Init, once. The dialog is not remembered, so a later toggle
// does not reach it.
void VYRDlgLock::AddAssociatedDialog(VYRDialog* dialog)
{
    if (dialog)
        dialog->SetSensitivity(associatedSensitivity);
    else
        VYRSysCheckFailure("ExpressionCheck:AssociatedDialog", nullptr, nullptr, nullptr, __FILE__, __LINE__);
}

VYRDlgResult VYRDlgLock::GetAssociatedDialogSensitivity(unsigned long& sensitivity) const
{
    sensitivity = associatedSensitivity;
    return VYRDlgSuccess;
}

// Prints advice in French and then in English for code 1, a bad repository, and code 3, a missing
// attribute name; other codes only flush the output.
void VYRDlgLock::MessageDInsulte(int code) const
{
    const char* name = GetName();
    if (code == 1) {
        printf("\n\n!!! Constructeur du cadenas : %s\n\t\tDonnez un pointeur valide sur VYRSettingRepository.", name);
        printf("\n!!! Constructor of the lock: %s\n\t\tGive a valid pointer to a VYRSettingRepository.\n\n", name);
    } else if (code == 3) {
        printf("\n\n!!! Constructeur du cadenas : %s\n\t\tPas de nom pour l'attribut que le cadenas doit gérer.", name);
        printf("\n!!! Constructor of the lock: %s\n\t\tNo name associated to the parameter that the lock is supposed "
               "to run.\n\n",
               name);
    }
    fflush(stdout);
}
