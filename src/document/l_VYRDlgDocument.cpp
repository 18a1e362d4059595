/*
 * Builds, updates, shows and hides a top-level window made of a main window, a work area and a
 * status area, with an MDI client in the work area when the style asks for one. BuildWindow
 * creates the widgets and marks parts as dirty, and update then works through those marks in a
 * fixed order. Showing pops up the shell once it is built, and focus events keep track of the
 * hybrid active window and publish its changes. Much of this can run application callbacks that
 * take the window down, so methods hold a KeepAlive and test built again after such calls.
 */
#include "document/l_VYRDlgDocument.h"

#include "VYRCallbackManager.h"
#include "VYRDlgDialog.h"
#include "VYRDlgDocument.h"
#include "VYRDlgDocumentProtected.h"
#include "VYRServices.h"
#include "application/GrabWindows.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "core/Look.h"
#include "document/ExternalShell.h"
#include "document/l_VYRDlgClientMDI.h"
#include "images/Icon.h"
#include "interop/Inspection.h"
#include "windows/PowerInputBar.h"
#include "x11/Geometry.h"
#include "x11/Widgets.h"

#include <X11/Xmu/Editres.h>
#include <Xm/BulletinB.h>
#include <Xm/DrawingA.h>
#include <Xm/MainW.h>
#include <Xm/RowColumn.h>

#include <cstdlib>

l_VYRDlgDocument::l_VYRDlgDocument(l_VYRInteractiveApplication* application, const VYRString& name,
                                   VYRDlgDocument* envelope, unsigned long given)
    : l_VYRDlgWindow(nullptr, name, envelope, given)
{
    // A document starts out hidden whatever the caller asked for, so showing it is a separate
    // step.
    style = (style & ~VYRDlgShow) | VYRDlgHide;
    // The mere presence of the variable turns MDI off, whatever its value. Otherwise the MDI bit
    // is taken from the given style.
    if (!std::getenv("OLD_UNIX_MDI"))
        style |= given & VYRDlgMDIDocument;
    mainWindow = this;
    if (application)
        application->AddWindow(this);
}

l_VYRDlgDocument::~l_VYRDlgDocument()
{
    // The handlers go first, so that no widget callback can reach an object that is partly torn
    // down.
    bindings.clear();
    if (theApplication())
        theApplication()->RemoveWindow(this);
    releaseToolBars();
    // The client holds a pointer to this document, so it is destroyed here, while the document's
    // members still exist.
    mdiClient.reset();
}

// Any value without a case of its own gives the work area, so an unknown number does not yield
// null once the areas are built.
Widget l_VYRDlgDocument::GetBaseWidget(int which) const
{
    switch (which) {
    case documentMainWindow:
        return mainWindowWidget;
    case documentStatusArea:
        return statusArea;
    case documentClientArea:
        return clientArea;
    default:
        return workArea;
    }
}

// ---- Building

void l_VYRDlgDocument::BuildWindow()
{
    const KeepAlive acrossCallbacks(*this);
    // The widgets are created only when beginBuild agrees. The update and a pending maximise below
    // are run on later calls as well.
    if (beginBuild()) {
        if (!theApplication() || !theApplication()->GetVisualInfo(0))
            return;
        createShell();
        createAreas();
        registerDropSite();
        // Button 3 is grabbed on the main window, so the document has to answer it even without a menu.
        markDirty(Dirty::Children | Dirty::ContextualMenu | MenuBarDirty | ToolBarsDirty);
        // When Advise returns false, the update and the pending maximise are skipped. A document
        // with this one name sends no notification and goes straight on.
        if (name != "laFenetre" && !Advise(sharedNotification<VYRDlgCreateNotification>()))
            return;
    }
    update(0);
    if (maximizePending)
        Maximize();
}

void l_VYRDlgDocument::createShell()
{
    const XVisualInfo* visual = theApplication()->GetVisualInfo(0);
    // Visual, depth and colormap have to be given together, because X refuses a window whose
    // colormap or depth does not match its visual.
    x11::Args args(XmNvisual, visual->visual, XmNdepth, visual->depth, XmNcolormap, theApplication()->GetColormap());
    args.add(XmNmappedWhenManaged, True, XmNbaseWidth, 5, XmNbaseHeight, 5);
    // With XmDO_NOTHING Motif neither destroys nor unmaps the shell when the user closes it, which
    // leaves the answer to the window manager callbacks installed below.
    args.add(XmNdeleteResponse, XmDO_NOTHING, XmNkeyboardFocusPolicy, XmEXPLICIT);
    widget = createDocumentShell(name, GetApplicationWidget(), args);
    // While this is set, manage leaves the inner areas unmanaged.
    firstSizingPending = true;

    XtAddEventHandler(widget, NoEventMask, True, _XEditResCheckMessages, nullptr);
    bindings.onEvent(widget, NoEventMask, [this](XEvent* event) { l_VYRDlgEventHandler(widget, this, event); },
                     {.nonMaskable = true});
    InstallDestroyHandler();
    AddWMCallbacks();
    installPopupCallback();
    InstallMoveWindowHandler(nullptr);
    InstallFocusHandler();
}

bool l_VYRDlgDocument::isEmbedded() const
{
    return widget && XtClass(widget) == externalShellWidgetClass;
}

// The main window holds the client area, which in turn holds the work area and the status area.
// Each parent has to exist before its children, and the MDI client comes after the work area
// because it is built on it.
void l_VYRDlgDocument::createAreas()
{
    mainWindowWidget = x11::create(xmMainWindowWidgetClass, widget, name + "Mw",
                                   look::colours().add(XmNcommandWindowLocation, XmCOMMAND_BELOW_WORKSPACE));
    standBehind(mainWindowWidget);
    bindings.onCallback(mainWindowWidget, XmNhelpCallback, this, &l_VYRDialog::VYRDlgHelpCB);
    registerGrabWindow(mainWindowWidget);

    const auto marginless = [] { return look::colours().add(XmNmarginWidth, 0, XmNmarginHeight, 0); };
    clientArea = x11::create(xmDrawingAreaWidgetClass, mainWindowWidget, name + "Ca",
                             marginless().add(XmNwidth, 5, XmNheight, 5, XmNresizePolicy, XmRESIZE_NONE));
    standBehind(clientArea);
    createDockBars();
    workArea = x11::create(xmDrawingAreaWidgetClass, clientArea, name + "Wa",
                           marginless().add(XmNx, 5, XmNy, 5, XmNresizePolicy, XmRESIZE_NONE));
    if (IsMDI()) {
        mdiClient = std::make_unique<l_VYRDlgClientMDI>(workArea, this);
        ModeMDI = 1;
    }
    statusArea = x11::create(xmBulletinBoardWidgetClass, clientArea, name + "Sb", marginless());
    RemoveBulletinBoardCallback(statusArea);
    x11::set(mainWindowWidget, XmNworkWindow, clientArea);

    // Never shown. It has Motif follow button 3 here, which a pane that is made only during the press relies on.
    x11::create(XmCreatePopupMenu, mainWindowWidget, "pipo", look::popupPane());
}

// ---- Updating

void l_VYRDlgDocument::update(unsigned long flags)
{
    if (!built)
        return;
    const KeepAlive acrossCallbacks(*this);

    // takeDirty stands first so that the mark is taken even when the flags ask for the children as
    // well. The other way round it would remain and cause a second pass.
    if (takeDirty(Dirty::Children) || (flags & Dirty::Children))
        buildChildren();
    if (built && takeDirty(ToolBarsDirty))
        updateToolBarList();
    // Building children or tool bars can end with the window torn down, and the steps below need
    // its shell.
    if (!built)
        return;
    if (takeDirty(Dirty::Title)) {
        x11::set(widget, XmNtitle, title.ConvertToChar(), XmNiconName, title.ConvertToChar());
        if (mdiClient)
            mdiClient->updateShellTitle();
    }
    // applySize may mark the position as dirty, so it has to run before the base class update at
    // the end.
    if (takeDirty(Dirty::Size))
        applySize();
    if (takeDirty(Dirty::Icon))
        applyIcon();
    if (takeDirty(RestoresDirty))
        applyPendingRestores();
    // The children have been dealt with above, so their flag is removed before the base class sees
    // it.
    l_VYRDlgWindow::update(flags & ~Dirty::Children);
}

void l_VYRDlgDocument::buildChildren()
{
    forEachChild([this](l_VYRDialog& child) {
        // built is tested for each child, because building the previous one may have closed the
        // document. In MDI mode only bars, windows and menus are built here, and other children
        // are passed over.
        if (!built || child.built || (IsMDI() && !child.isAnyOf(Kind::Bar, Kind::Window, Kind::Menu)))
            return;
        child.Build();
        // A new layout is needed only when a child that is not a window joins a document already
        // realized. MDI documents do not ask for one here.
        if (built && !IsMDI() && !child.IsAKindOf(Kind::Window) && widget && XtIsRealized(widget))
            markDirty(Dirty::Layout);
    });
}

void l_VYRDlgDocument::applySize()
{
    // The position is used only if both coordinates exceed 1, so a rectangle at 1, 40 leaves it
    // unmarked. Likewise a width or height of zero means that no size is requested.
    if (rect.x > 1 && rect.y > 1)
        markDirty(Dirty::Position);
    if (rect.width != 0 && rect.height != 0)
        x11::requestSize(widget, {rect.width, rect.height});
}

void l_VYRDlgDocument::applyIcon()
{
    if (!widget || iconNames().normal.IsNull())
        return;
    // The window manager draws it, on the default visual.
    Screen* screen = DefaultScreenOfDisplay(XtDisplay(widget));
    DlgVisual visual = applicationVisual();
    visual.visual = DefaultVisualOfScreen(screen);
    visual.depth = DefaultDepthOfScreen(screen);
    visual.colormap = DefaultColormapOfScreen(screen);

    Pixmap pixmap = None;
    int width = 0, height = 0;
    ReadBmp(iconNames().normal, &visual, &pixmap, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, width, height,
            0, 0, 0);
    // If the picture cannot be read, the shell keeps the icon it had.
    if (pixmap)
        x11::set(widget, XmNiconPixmap, pixmap);
}

// ---- Showing and hiding

void l_VYRDlgDocument::manage()
{
    // The program may have changed its mind while the window was queued.
    if (!built || !x11::isLive(widget) || GetVisibility() == VYRDlgHide)
        return;
    const KeepAlive acrossCallbacks(*this);

    if (!firstSizingPending)
        manageAreas();
    // A window that appears while the application is locked has to start insensitive, or it would
    // accept input that the lock is meant to hold back.
    if (VYRApplicationIsLocked())
        XtSetSensitive(widget, False);
    NewWindowOnScreen = 1;
    XtPopup(widget, XtGrabNone);
    // XtPopup runs the shell's popup callbacks, and one of them may have taken the window down.
    if (!built)
        return;

    grabWindows::invalidate();
    scheduleKeyboardFocus();
    updateCursor();
    ToolBarChanged();
    if (mdiClient)
        mdiClient->Build();
}

void l_VYRDlgDocument::manageAreas()
{
    // A status area without height is left unmanaged, so it takes no part in the layout.
    x11::setManaged(statusArea, statusHeight() > 0);
    // Goes from the innermost area outwards, so each parent is managed with its contents already
    // in place.
    for (const Widget area : {workArea.get(), clientArea.get(), mainWindowWidget.get()})
        x11::setManaged(area, true);
}

void l_VYRDlgDocument::unmanage()
{
    if (!x11::isLive(widget))
        return;
    hideFloatingFrames();
    XtPopdown(widget);
    updateCursor();
}

void l_VYRDlgDocument::ShowRegularUI(unsigned char show)
{
    // Outside the immersive interface the request is dropped and regularUIShown keeps its value.
    if (l_VYRInteractiveApplication::sImmersiveUI)
        regularUIShown = show;
}

void l_VYRDlgDocument::ConditionalShowRegularUI(unsigned char show)
{
    if (!VYRGetEnv("VYRY6ALWAYSIMMERSIVE"))
        ShowRegularUI(show);
}

// ---- Notifications and events

void l_VYRDlgDocument::ClickOnLogo()
{
    Advise(sharedNotification<VYRDlgKWLogoNotification>());
}

bool l_VYRDlgDocument::OnSessionEvent()
{
    return Advise(sharedNotification<VYRDlgSessionNotification>());
}

void l_VYRDlgDocument::publish(const char* event)
{
    // A callback may delete the document, which has to last until the dispatch returns.
    const KeepAlive acrossCallbacks(*this);
    auto* document = envelopeOf<VYRDlgDocument>(this);
    if (VYRCallbackManager* manager = document ? document->GetCallbackManager() : nullptr)
        manager->DispatchCallbacks(event, nullptr, document);
}

// ---- The status bar

void l_VYRDlgDocument::SetStatusBarText(const VYRUnicodeString& text)
{
    if (GetStatusBar())
        GetStatusBar()->UpdateText(text);
}

void l_VYRDlgDocument::SetStatusBarTemporaryText(const VYRUnicodeString& text)
{
    if (GetStatusBar())
        GetStatusBar()->UpdateTemporaryText(text);
}

void l_VYRDlgDocument::ModifyPowerInput()
{
    if (GetStatusBar())
        GetStatusBar()->RemapDialog();
}

// ---- Focus

void l_VYRDlgDocument::focus(XEvent* event)
{
    if (!event)
        return;
    const KeepAlive acrossCallbacks(*this);
    // In MDI mode the window concerned is the active child, which may be null. Otherwise it is the
    // document itself.
    VYRDlgWindow* const own = IsMDI() ? MDIGetActive() : envelopeOf<VYRDlgWindow>(this);
    if (event->type == FocusIn)
        SetHybridActiveWindow(own);
    else if (event->type == FocusOut)
        forgetHybridActiveWindow(own);
    // Set only by a focus-in event of an MDI document. Any other event that gets here clears it.
    mdiFocus = IsMDI() && event->type == FocusIn;
    l_VYRDlgWindow::focus(event);
}

// The caller receives a reference of its own and has to release it. Null comes back without one.
VYRDlgWindow* l_VYRDlgDocument::GetHybridActiveWindow()
{
    VYRDlgWindow* window = hybridActiveWindow.get();
    if (window)
        window->AddRef();
    return window;
}

void l_VYRDlgDocument::forgetHybridActiveWindow(const VYRDlgWindow* window)
{
    // Clears the entry only if it is empty, dying or the window that lost the focus. When another
    // window has taken over in the meantime, a late focus-out does not wipe it.
    const l_VYRDialog* held = letterOf(hybridActiveWindow.get());
    if (!held || held->dying || hybridActiveWindow.get() == window)
        SetHybridActiveWindow(nullptr);
}

void l_VYRDlgDocument::SetHybridActiveWindow(VYRDlgWindow* window)
{
    // A window that is being deleted cannot be referred to any more.
    if (letterOf(window) && letterOf(window)->dying)
        window = nullptr;
    // Equal pointers are not enough once the reference has expired. The value is then stored again
    // and the change is published.
    if (window == hybridActiveWindow.get() && !hybridActiveWindow.expired())
        return;
    // Stored before publishing, so that a callback asking for the active window already gets the
    // new one.
    hybridActiveWindow = window;
    publish(VYRDlgDocumentProtected::HybridActiveWindowChanged());
}
