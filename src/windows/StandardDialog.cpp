/*
 * Builds, shows and hides dialogs that have a shell of their own. BuildWindow builds the father
 * first, since the dialog's widget needs a live parent, and ends in update, which does the work
 * that was marked dirty. Showing takes two steps: update hands the dialog to the application's
 * queue, and manage later pops it up. Hiding happens at once.
 */
#include "windows/StandardDialog.h"

#include "application/l_VYRInteractiveApplication.h"
#include "x11/Geometry.h"
#include "x11/Loop.h"
#include "x11/Resources.h"

StandardDialog::StandardDialog(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style)
    : l_VYRDlgWindow(father, name, envelope, style)
{
    // Whatever style was asked for, a dialog starts hidden, so building it does not pop it up.
    this->style = (this->style & ~VYRDlgShow) | VYRDlgHide;
}

void StandardDialog::becomeTopWindow(l_VYRInteractiveApplication* application)
{
    mainWindow = this;
    if (application)
        application->AddWindow(this);
}

StandardDialog::~StandardDialog()
{
    if (theApplication())
        theApplication()->RemoveWindow(this);
}

// ---- Building

void StandardDialog::BuildWindow()
{
    const KeepAlive acrossCallbacks(*this);
    if (!built)
        buildFather();
    // Building the father may have built or doomed this dialog meanwhile, so both are tested
    // again. Without a parent it stays unbuilt, and a later call can try again.
    if (!built && !dying && motifParent()) {
        loadResourcesOnce();
        // Set before buildDialog, so that a call coming back here meanwhile does not build a
        // second time.
        built = true;
        markDirty(Dirty::Visibility | Dirty::Title);
        buildDialog(motifParent());
    }
    update(0);
}

void StandardDialog::buildFather()
{
    if (!father || father->built || dying)
        return;
    if (father->IsAKindOf(Kind::Window))
        father->BuildWindow();
    else
        father->Build();
    if (theApplication())
        theApplication()->UpdateDisplay();
}

Widget StandardDialog::motifParent() const
{
    Widget parent = nullptr;
    if (mainWindow == this && !father)
        parent = GetApplicationWidget();
    else if (father && father->built)
        parent = father->GetBaseWidget(0);
    if (!x11::isLive(parent))
        return nullptr;
    // A gadget cannot have widget children, so its parent stands in.
    return XtIsWidget(parent) ? parent : XtParent(parent);
}

void StandardDialog::adoptDialog(Widget dialog)
{
    widget = dialog;
    InstallDestroyHandler();
    InstallMoveWindowHandler(shell());
    AddWMCallbacks();
}

void StandardDialog::UnBuild()
{
    // The widget outlives a blocking display, and so would its grab.
    if (built)
        unmanage();
    l_VYRDlgWindow::UnBuild();
}

// ---- Labels

void StandardDialog::loadLabel(const char* key, VYRUnicodeString& label)
{
    if (getResourceValue(key, label))
        resourceFlags |= LabelsFromCatalog;
}

void StandardDialog::setLabel(VYRUnicodeString& label, const VYRUnicodeString& text)
{
    loadResourcesOnce();
    // The flag is shared: once loadLabel has found one text in the catalog, texts from the program
    // are ignored for all labels.
    if (resourceFlags & LabelsFromCatalog)
        return;
    label = text;
    invalidate(LabelsDirty);
}

// ---- Showing and hiding

void StandardDialog::update(unsigned long flags)
{
    if (!built)
        return;
    // The size goes first, so that it is requested before the dialog can be shown.
    if (takeDirty(Dirty::Size) && rect.width > 0 && rect.height > 0)
        x11::requestSize(shell(), {rect.width, rect.height});
    if (takeDirty(Dirty::Visibility))
        applyDialogVisibility();
    l_VYRDlgWindow::update(flags);
}

void StandardDialog::applyDialogVisibility()
{
    if (GetVisibility() == VYRDlgHide) {
        unmanage();
        return;
    }
    x11::set(widget, XmNdialogStyle, hasStyle(VYRDlgModal) ? XmDIALOG_FULL_APPLICATION_MODAL : XmDIALOG_MODELESS);
    if (theApplication())
        theApplication()->AddDialogToManage(this);
}

void StandardDialog::manage()
{
    // The program may have changed its mind while the dialog was queued.
    if (!built || !x11::isLive(widget) || GetVisibility() == VYRDlgHide)
        return;
    NewWindowOnScreen = 1;
    l_VYRDlgWindow::manage();
    // The popup adds no grab, as modality comes from XmNdialogStyle, set before queueing.
    XtPopup(shell(), XtGrabNone);
    updateCursor();
}

void StandardDialog::unmanage()
{
    if (!x11::isLive(widget))
        return;
    l_VYRDlgWindow::unmanage();
    XtPopdown(shell());
    updateCursor();
}

// ---- Answers

bool StandardDialog::canBePressed(Widget button)
{
    // XtIsSensitive is also false when an ancestor of the button is insensitive.
    return button && XtIsManaged(button) && XtIsSensitive(button);
}

void StandardDialog::wakeBlockingDisplay() const
{
    x11::wakeLoop(x11::isLive(widget) ? widget : GetApplicationWidget(), "EVENTFORQOV");
}

void StandardDialog::abandonBlockingDisplay()
{
    if (!waiting)
        return;
    // Hidden before the wake-up, so the woken loop finds the dialog already marked as hidden.
    SetVisibility(VYRDlgHide);
    wakeBlockingDisplay();
}
