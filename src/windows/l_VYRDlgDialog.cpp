#include "windows/l_VYRDlgDialog.h"

#include "VYRDlgContextualMenu.h"
#include "VYRRecord.h"
#include "VYRServices.h"
#include "VYRSpeechDlgInterface.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "core/Look.h"
#include "core/SetFocus.h"
#include "core/WidgetToDestroy.h"
#include "layout/l_VYRDlgLayoutManager.h"
#include "windows/MDIHost.h"
#include "x11/Focus.h"
#include "x11/Geometry.h"
#include "x11/Resources.h"

#include <Xm/BulletinBP.h>
#include <Xm/DrawingA.h>
#include <Xm/MessageB.h>
#include <Xm/MwmUtil.h>

namespace {

constexpr std::string_view resetSuffix = "_WithResetButton";

/// Every dialog box has this bit, which records carry.
constexpr unsigned long dialogBoxStyle = 0x80000;
constexpr unsigned long windowStyles = VYRDlgModal | VYRDlgNoTitleBar | VYRDlgNoTitleNoBorder | VYRDlgNotResizable |
                                       VYRDlgCreateOnPointer | VYRDlgAutoResize | VYRDlgAtRightEdge | VYRDlgKeepRatio;
constexpr unsigned long stylesDeniedToMDIChildren =
    VYRDlgModal | VYRDlgNoTitleBar | VYRDlgNotResizable | VYRDlgAutoResize;

VYRString withoutResetSuffix(const VYRString& name)
{
    const std::string& text = name.str();
    return text.ends_with(resetSuffix) ? text.substr(0, text.size() - resetSuffix.size()) : text;
}

bool everyPanelFeedsPowerInput()
{
    static const bool on = VYRString(VYRGetEnv("PowerInputAnyPanel")) == "On";
    return on;
}

/// Searches instead of following the pointer, which may dangle.
bool holdsLiveWidget(Widget tree, const _WidgetRec* wanted)
{
    if (tree == wanted)
        return x11::isLive(tree);
    if (!wanted || !XtIsComposite(tree))
        return false;
    const CompositePart& parent = reinterpret_cast<CompositeWidget>(tree)->composite;
    return std::any_of(parent.children, parent.children + parent.num_children,
                       [wanted](Widget child) { return holdsLiveWidget(child, wanted); });
}

} // namespace

l_VYRDlgDialog::l_VYRDlgDialog(l_VYRDialog* father, const VYRString& name, VYRDlgDialog* envelope, unsigned long style)
    : l_VYRDlgWindow(father, withoutResetSuffix(name), envelope, style), resetMode(name.str().ends_with(resetSuffix))
{
    commonInit(style);
}

l_VYRDlgDialog::l_VYRDlgDialog(l_VYRInteractiveApplication* application, const VYRString& name, VYRDlgDialog* envelope,
                               unsigned long style)
    : l_VYRDlgDialog(static_cast<l_VYRDialog*>(nullptr), name, envelope, style)
{
    mainWindow = this;
    if (application)
        application->AddWindow(this);
    KeepRatio(hasStyle(VYRDlgKeepRatio));
}

void l_VYRDlgDialog::commonInit(unsigned long requested)
{
    style |= dialogBoxStyle | (requested & windowStyles);

    if ((requested & VYRDlgMDIChild) && fatherIs(Kind::Document) && father->hasStyle(VYRDlgMDIDocument)) {
        style = (style & ~stylesDeniedToMDIChildren) | VYRDlgMDIChild | VYRDlgNoButtons;
    } else {
        style |= chooseButtons(requested);
        if (everyPanelFeedsPowerInput())
            style |= VYRDlgPowerInputLink;
    }

    style = (style & ~VYRDlgShow) | VYRDlgHide;
    rect.x = unplaced.x;
    rect.y = unplaced.y;
}

l_VYRDlgDialog::~l_VYRDlgDialog()
{
    leaveDisplayPriorityLists();
    if (theApplication())
        theApplication()->RemoveWindow(this);
}

void l_VYRDlgDialog::Destroy(unsigned char really)
{
    if (isMDIChild() && documentWindow())
        documentWindow()->RestoreMenuBar();
    if (VYRSpeechDlgInterface* speech = VYRSpeechDlgInterface::GetInstance(); speech && !dying)
        speech->OnPanelChanged(envelopeOf<VYRDlgDialog>(this), VYRSpeechPanelNotif::PanelDestroyed, nullptr);
    ReleasePowerInputFocus();

    // The full-screen viewer is never made a zombie.
    if (name == "VisuFullScreen" && !really)
        return;
    l_VYRDlgWindow::Destroy(really);
}

int l_VYRDlgDialog::Reparent(l_VYRDialog* newFather)
{
    ReleasePowerInputFocus();
    return l_VYRDlgWindow::Reparent(newFather);
}

void l_VYRDlgDialog::loadResources()
{
    if (resourceFlags & Resource::Loaded)
        return;
    loadButtonTitles();
    l_VYRDlgWindow::loadResources();
}

// ---- Building

void l_VYRDlgDialog::BuildWindow()
{
    const KeepAlive acrossCallbacks(*this);
    const bool isNew = !built && !dying;
    if (isNew) {
        if (!canBeBuilt())
            return;
        built = true;
        firstSizingPending = true;
        workAreaSize = minimumWorkAreaSize = {};
        loadResourcesOnce();

        if (isMDIChild())
            buildMDIFrame();
        else
            buildDialogShell();
        InstallDestroyHandler();
        // A new frame is activated at once, and that callback may have deleted the dialog.
        if (!built)
            return destroyWidgetLater(widget);
        if (!contextualMenu && GetAPIObject())
            new VYRDlgContextualMenu(GetAPIObject(), "defaultCtx");
        markDirty(Dirty::Children | Dirty::Title | ButtonTitlesDirty | ButtonSensitivitiesDirty | DefaultButtonDirty);
    }

    update(0);
    if (built && isMDIChild()) {
        Resize();
        if (isNew)
            applyMDIState();
    }
}

Widget l_VYRDlgDialog::motifParent() const
{
    return father ? father->GetBaseWidget(0) : GetApplicationWidget();
}

bool l_VYRDlgDialog::canBeBuilt() const
{
    if (const l_VYRDlgWindow* document = documentWindow()) {
        const Widget main = document->GetBaseWidget(1);
        if (!main || !XtIsRealized(XtParent(main)))
            return false;
    }
    return x11::isLive(motifParent()) && (!isMDIChild() || mdiHost());
}

void l_VYRDlgDialog::buildDialogShell()
{
    const int margin = hasButtons() ? 1 : 0;
    x11::Args args = dialogResources();
    args.add(XmNdefaultButtonType, XmDIALOG_NONE, XmNresizePolicy, XmRESIZE_ANY, XmNnoResize,
             hasStyle(VYRDlgNotResizable));
    args.add(XmNborderWidth, 0, XmNshadowThickness, 0, XmNmarginWidth, margin, XmNmarginHeight, margin);
    widget = x11::create(hasButtons() ? XmCreateMessageDialog : XmCreateTemplateDialog, motifParent(), name, args);

    if (hasButtons())
        buildButtons();
    applyDecorations();
    if (hasStyle(VYRDlgCreateOnPointer) && !isReplaying())
        moveToPointer();

    clientArea = createArea(widget, "Ca");
    workArea = createArea(clientArea, "Wa");
    XtSetMappedWhenManaged(workArea, False);

    AddWMCallbacks();
    installPopupCallback();
    InstallMoveWindowHandler(shell());
    InstallFocusHandler(shell());
}

void l_VYRDlgDialog::applyDecorations()
{
    if (hasStyle(VYRDlgNoTitleNoBorder))
        x11::set(shell(), XmNmwmDecorations, 0);
    else if (hasStyle(VYRDlgNoTitleBar))
        x11::set(shell(), XmNmwmDecorations, MWM_DECOR_BORDER | (hasStyle(VYRDlgNotResizable) ? 0 : MWM_DECOR_RESIZEH));
}

void l_VYRDlgDialog::moveToPointer()
{
    Window root = None, child = None;
    DPOS inWindow;
    unsigned modifiers = 0;
    XQueryPointer(XtDisplay(widget), RootWindowOfScreen(XtScreen(widget)), &root, &child, &rect.x, &rect.y, &inWindow.x,
                  &inWindow.y, &modifiers);
}

Widget l_VYRDlgDialog::createArea(Widget parent, const char* suffix) const
{
    return x11::create(
        xmDrawingAreaWidgetClass, parent, name + suffix,
        look::colours().add(XmNmarginWidth, 0, XmNmarginHeight, 0, XmNborderWidth, 0, XmNshadowThickness, 0));
}

void l_VYRDlgDialog::GetWidgetRect(l_VYRDialog* object, BRect& bounds)
{
    bounds = {};
    const Widget base = object ? object->GetBaseWidget(0) : nullptr;
    if (!base || !XtIsWidget(base))
        return;
    Position x = 0, y = 0;
    XtTranslateCoords(base, 0, 0, &x, &y);
    const BSize size = x11::sizeOf(base);
    bounds = {x, y, x + size.width, y + size.height};
}

// ---- Updating

void l_VYRDlgDialog::update(unsigned long flags)
{
    if (!built)
        return;
    const KeepAlive acrossCallbacks(*this);

    if (takeDirty(Dirty::Children))
        buildChildren();
    if (!built)
        return;
    if (takeDirty(FocusChildDirty))
        applyFocusChild();
    if (takeDirty(ButtonTitlesDirty) && hasButtons())
        applyButtonTitles();
    if (takeDirty(ButtonSensitivitiesDirty) && hasButtons())
        applyButtonSensitivities();
    if (takeDirty(DefaultButtonDirty) && hasButtons())
        applyDefaultButton();

    if (takeDirty(ResizeEndedDirty))
        resizeGuard = false;
    const bool contentsChanged = takeDirty(Dirty::Layout) && layoutManager->isLaidOut();
    const bool resizesItself = contentsChanged && !(isMDIChild() && mdiHost() && mdiHost()->dictatesSize(this));
    if (resizesItself)
        followContents();
    else if (contentsChanged)
        firstSizeOfMDIChild();
    if (takeDirty(Dirty::Size))
        applySize();
    if (isMDIChild() && takeDirty(Dirty::Position) && mdiHost())
        mdiHost()->SetDialogPosition(this, rect.x, rect.y);

    if (isDirty(Dirty::WindowVisibility))
        applyModality();
    if (isMDIChild() && takeDirty(Dirty::Title) && mdiHost())
        mdiHost()->SetDialogTitle(this, title.ConvertToChar());

    l_VYRDlgWindow::update(flags);
    if (resizesItself)
        invalidate(ResizeEndedDirty);
}

void l_VYRDlgDialog::buildChildren()
{
    forEachChild([](l_VYRDialog& child) { child.Build(); });
    // A dialog that was shown empty has no later pop-up or resize to count on.
    if (built && firstSizingPending && hasContents() && XtIsManaged(widget))
        Resize();
}

// ---- Showing and hiding

void l_VYRDlgDialog::manage()
{
    // The program may have changed its mind while the dialog was queued.
    if (!built || !x11::isLive(widget) || GetVisibility() == VYRDlgHide)
        return;
    const KeepAlive acrossCallbacks(*this);

    if (hasStyle(VYRDlgModal))
        ModalManagement(widget, 1);
    if (isMDIChild()) {
        XtManageChild(widget);
        if (mdiHost())
            mdiHost()->setDialogShown(this, true);
    } else if (!XtIsManaged(widget)) {
        XtManageChild(workArea);
        XtManageChild(clientArea);
        manageButtons();
        popUp();
    }
    applyFocusChild();
}

void l_VYRDlgDialog::popUp()
{
    NewWindowOnScreen = 1;
    XtManageChild(widget);
    // The callbacks of the pop-up may have destroyed the dialog.
    if (!built)
        return;
    XtPopup(shell(), XtGrabNone);

    Widget& dynamicDefault = reinterpret_cast<XmBulletinBoardWidget>(widget)->bulletin_board.dynamic_default_button;
    if (!holdsLiveWidget(widget, dynamicDefault))
        dynamicDefault = nullptr;
    scheduleKeyboardFocus();
    updateCursor();
    UpdateSpeechDlgGrammar();
}

void l_VYRDlgDialog::UpdateSpeechDlgGrammar()
{
    VYRSpeechDlgInterface* speech = VYRSpeechDlgInterface::GetInstance();
    if (!speech)
        return;
    auto* controls = new VYRListValVYRDlgSpeechControl;
    InitSpeechDlgList(controls);
    BuildSpeechDlgList(controls);
    speech->OnPanelChanged(envelopeOf<VYRDlgDialog>(this), VYRSpeechPanelNotif::PanelShown, controls);
}

void l_VYRDlgDialog::unmanage()
{
    if (!x11::isLive(widget))
        return;
    ModalManagement(widget, 0);
    if (name != "SaveInfoDialog" || !VYRRecord::GetMain()->IsReplay())
        XtUnmanageChild(widget);
    if (!isMDIChild() && x11::isLive(shell()))
        XtPopdown(shell());
    if (isMDIChild() && built && mdiHost())
        mdiHost()->setDialogShown(this, false);
    updateCursor();
}

// ---- Focus

void l_VYRDlgDialog::SetFocusOn(l_VYRDialog* child)
{
    focusChild = child;
    invalidate(FocusChildDirty);
}

void l_VYRDlgDialog::applyFocusChild()
{
    if (const l_VYRDialog* child = builtFocusChild())
        SetFocus(GetApplicationDisplay(), child->GetBaseWidget(0));
}

l_VYRDialog* l_VYRDlgDialog::GetFocus() const
{
    Display* display = GetApplicationDisplay();
    if (!display)
        return nullptr;
    Window focused = None;
    int revertTo = 0;
    XGetInputFocus(display, &focused, &revertTo);
    const Widget owner = focused == None || focused == PointerRoot ? nullptr : XtWindowToWidget(display, focused);
    return fromWidget(x11::focusWidget(owner));
}

void l_VYRDlgDialog::focus(XEvent* event)
{
    l_VYRDlgWindow* document = documentWindow();
    if (document && event && event->type == FocusIn) {
        document->SetHybridActiveWindow(envelopeOf<VYRDlgWindow>(this));
    } else if (document && event && event->type == FocusOut) {
        VYRDlgWindow* active = document->GetHybridActiveWindow();
        if (active && active == GetAPIObject())
            document->SetHybridActiveWindow(nullptr);
        if (active)
            active->Release();
    }
    l_VYRDlgWindow::focus(event);
}
