#pragma once
// The letter stays inside the library.
class l_VYRInteractiveApplication;

#pragma GCC visibility push(default)

#include "VYRApplication.h"
#include "VYRDlgDragTypes.h"
#include "VYRDlgUnits.h"
#include "VYRListValVYRUnicodeString.h"
#include "VYRString.h"
#include "VYRUnicodeString.h"

class VYRCallbackManager;
class VYRDialog;
class VYRDlgSession;

/// The one application object of a program. Derive from it, make the windows in BeginApplication, and write:
///
///     MyApplication application;
///     application.BuildApplicationEnvironment(argc, argv, envp);
///     application.RunApplication();
///     return application.EndApplication();
///
/// With VYRDLGBOUCHON=yes, or in batch mode 2, the program runs in stub mode: no display is opened, and the operations
/// do nothing and answer 0. When a host in the same process has published its top-level widget, as a decimal address
/// in MOLVEN4ODOTOP, the application runs embedded: the host's loop drives it, and calls both BeginApplication and
/// EndApplication.
class VYRInteractiveApplication : public VYRApplication {
    VYR_DECLARE_CLASS;

    VYRInteractiveApplication(VYRCommand* father, const VYRString& resourceFile);
    /// Ends the process with status 0: whatever must still happen comes before it.
    ~VYRInteractiveApplication() override;

    /// Opens the display. BeginApplication follows once the loop runs. The vectors are kept, not copied.
    void BuildApplicationEnvironment(int argc, char** argv, char** envp) override;
    /// Handles events until Destroy has taken effect.
    void RunApplication() override;
    /// Names the resource catalog that holds the splash screen. The base answers an empty text.
    virtual VYRString GetApplicationName();

    /// Asks for the end: when the loop is next idle the windows go, the settings are saved and RunApplication returns.
    void Destroy();

    const VYRListValVYRUnicodeString& GetArgs();
    /// Either pointer may be null. In stub mode the count becomes 0 and the vector is left alone.
    void GetArgs(int* argc, char*** argv);

    /// Shows the watch cursor until the loop is next idle.
    void SetBusyCursor();
    /// Applies pending changes and repaints in the middle of a long callback. Pending clicks and keys are handled too.
    void UpdateDisplay();

    /// The product level whose look is shown: 1, 2 or 3.
    int GetUIClass();

    /// Every control shows its value in the new unit before this returns. An unknown magnitude changes nothing.
    void SetMagnitudeCurrentUnit(VYRDlgUnits::VYRDlgMagnitude magnitude, VYRDlgUnits::VYRDlgUnit unit);
    VYRDlgUnits::VYRDlgUnit GetMagnitudeCurrentUnit(VYRDlgUnits::VYRDlgMagnitude magnitude);
    /// An SI value in the magnitude's current unit, with its symbol. The next call overwrites the text.
    const VYRUnicodeString& GetDoubleValueString(double value, VYRDlgUnits::VYRDlgMagnitude magnitude);

    /// Indexes 0 to 3 name the logo, 6 and 7 the bottom of dialog boxes; any other is ignored.
    void SetDialogBitmapName(int index, const VYRString& name);
    void SetApplicationLogo(const VYRString& name);
    void SetApplicationBackground(const VYRString& name);
    void SetDialogBoxBottom(const VYRString& name);
    /// Shows a picture, named as an icon is, for five seconds or until it is clicked, once in a process. It returns
    /// after the first second.
    void SetSplashScreen(VYRString& path);

    /// While it is set, the Help button of a dialog or file box starts context help instead of notifying.
    void SetAutomaticContextualHelp();
    void UnsetAutomaticContextualHelp();
    /// The identifier of the long help that was shown when the last accelerator ran.
    VYRUnicodeString GetCurrentLongHelpId();

    /// Drags are refused until they are made available.
    void SetDragAvailability(int available);
    int GetDragAvailability();
    /// The drag begins when the loop is next idle. `data` stays the caller's.
    void StartDrag(IDataObject* data, unsigned long allowedEffects);
    void CancelDrag();
    /// 0 none, 1 requested, 2 running, 3 cancelled, 4 dropped. Fills nothing unless both pointers are given.
    int GetDragState(VYRDialog** source, VYRDialog** target, _POINTL& point, unsigned long& keyState);
    IDataObject* GetDragDataObject();
    /// A target calls this from its drag-over callback to say what a drop would do.
    void SetDropEffect(tagDROPEFFECT effect);
    tagDROPEFFECT GetDropEffect();

    /// Null unless a session manager has given the application one.
    VYRDlgSession* GetSession();
    VYRCallbackManager* GetCallbackManager() override;
    l_VYRInteractiveApplication* GetLetterObject() { return letter; }

    /// The class names of events that a program may dispatch to its own subscribers. The toolkit never sends them.
    static const char* DRAGENTER();
    static const char* DRAGLEAVE();
    static const char* ACTIVATION();
    static const char* DEACTIVATION();
    static const char* DLGNOTIFYENTER();

private:
    /// The letter, or null in stub mode.
    l_VYRInteractiveApplication* activeLetter() const;

    l_VYRInteractiveApplication* letter = nullptr;
};

#pragma GCC visibility pop
