#include "document/l_VYRDlgClientMDI.h"

#include "VYRDlgServices.h"
#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/Envelope.h"
#include "core/GlobalXResources.h"
#include "core/WidgetToDestroy.h"
#include "core/l_VYRDlgRsc.h"
#include "document/l_VYRDlgDocument.h"
#include "windows/l_VYRDlgDialog.h"
#include "x11/Geometry.h"
#include "x11/Painter.h"
#include "x11/Resources.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <strings.h>

namespace {

using KeepAlive = l_VYRDialog::KeepAlive;

constexpr DlgRGB buttonBackground{153, 153, 153};
/// Above and below the icons of a title bar, together.
constexpr int titlePadding = 12;

VYRString backgroundPictureName()
{
    const char* wanted = VYRGetEnv("ZORBLBACKGROUND");
    if (!l_VYRInteractiveApplication::LookY5 || (wanted && strcasecmp(wanted, "no") == 0))
        return {};
    const VYRString& own = theApplication()->GetApplicationBackground();
    return own.IsNull() ? l_VYRDlgRsc::GetString("ClientMDIBackground.icon.Motif", "") : own;
}

} // namespace

l_VYRDlgDialog* ChildMDI::dialog() const
{
    return l_VYRDialog::isLiving(letter) && letter->serial == letterSerial && !letter->dying ? letter : nullptr;
}

l_VYRDlgClientMDI::l_VYRDlgClientMDI(Widget workArea, l_VYRDlgDocument* document)
    : document(document), workArea(workArea)
{
    VYRDlgClientMDIWidget = workArea;
}

l_VYRDlgClientMDI::~l_VYRDlgClientMDI()
{
    if (VYRDlgClientMDIWidget.get() == workArea.get())
        VYRDlgClientMDIWidget = nullptr;
}

// ---- Building

void l_VYRDlgClientMDI::Build()
{
    if (!x11::isLive(workArea))
        return;
    if (std::exchange(needsBuild, false)) {
        installAccelerators();
        decorateWorkArea();
        activeColours = allocbg(activeTitle);
        inactiveColours = allocbg(inactiveTitle);
        readIcons();
        resize();
        bindings.onCallback(workArea, XmNresizeCallback, this, &l_VYRDlgClientMDI::resize);
    }
    buildWindowMenu();
}

void l_VYRDlgClientMDI::decorateWorkArea()
{
    DlgVisual visual = visualOf(workArea);
    Pixel shadow = 0;
    XmGetColors(XtScreenOfObject(workArea), visual.colormap, x11::get<Pixel>(workArea, XmNbackground), nullptr, nullptr,
                &shadow, nullptr);
    x11::set(workArea, XmNbackground, shadow);

    Pixmap picture = None;
    BSize size;
    if (const VYRString name = backgroundPictureName(); !name.IsNull())
        ReadBmp(name, &visual, &picture, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, size.width, size.height);
    if (picture)
        x11::set(workArea, XmNbackgroundPixmap, picture);
}

void l_VYRDlgClientMDI::readIcons()
{
    for (const auto& [icon, key] : {std::pair{&maximizeIcon, "MaximizeWindow.icon"},
                                    {&minimizeIcon, "MinimizeWindow.icon"},
                                    {&restoreIcon, "RestoreWindow.icon"},
                                    {&closeIcon, "CloseWindow.icon"},
                                    {&windowMenuIcon, "ncurwin.icon"}}) {
        *icon = readIcon(l_VYRDlgRsc::GetString(key, ""), visualOf(workArea), buttonBackground);
        titleHeight = std::max(titleHeight, icon->height + titlePadding);
    }
    // Without any icon, the bar must still hold its title.
    if (titleHeight == titlePadding)
        titleHeight += XmStringHeight(GlobalXResources.documentFont, x11::String("Wq"));
}

void l_VYRDlgClientMDI::resize()
{
    const KeepAlive acrossCallbacks(*document);
    workSize = x11::sizeOf(workArea);
    VYRDlgWorkAreaWidth = workSize.width;
    VYRDlgWorkAreaHeight = workSize.height;
    if (const Child active = activeChild(); active && maximized)
        configureWindow(*active);
    iconArrange();
}

// ---- What the child dialogs ask for

Widget l_VYRDlgClientMDI::CreateDialog(l_VYRDlgDialog* dialog, VYRString* iconName)
{
    if (!dialog)
        return nullptr;
    Build();
    const Child child = std::make_shared<ChildMDI>();
    child->letter = dialog;
    child->letterSerial = dialog->serial;
    child->title = x11::String(dialog->GetName().str());
    child->restored = getSizeAndPosition();
    if (dialog->rect.width != 0 && dialog->rect.height != 0) {
        child->restored.width = dialog->rect.width;
        child->restored.height = dialog->rect.height;
    }
    readOwnIcon(*child, iconName ? *iconName : VYRString());
    createFrame(*child, dialog->GetName());

    children.push_back(child);
    setActiveMDI(child);
    return child->work;
}

void l_VYRDlgClientMDI::SetDialogPosition(l_VYRDlgDialog* dialog, int x, int y)
{
    if (const Child child = getChildFromDialog(dialog); child && x >= 0 && y >= 0) {
        child->restored.x = x;
        child->restored.y = y;
        configureWindow(*child);
    }
}

void l_VYRDlgClientMDI::SetDialogSize(l_VYRDlgDialog* dialog, int width, int height)
{
    if (const Child child = getChildFromDialog(dialog); child && width != 0 && height != 0) {
        child->restored.width = width;
        child->restored.height = height;
        configureWindow(*child);
    }
}

void l_VYRDlgClientMDI::SetDialogTitle(l_VYRDlgDialog* dialog, const char* title)
{
    if (const Child child = getChildFromDialog(dialog)) {
        child->title = x11::String(title);
        x11::repaint(child->frame);
        if (stateOf(*child) == State::Maximized)
            updateShellTitle();
    }
}

void l_VYRDlgClientMDI::setDialogShown(l_VYRDlgDialog* dialog, bool shown)
{
    const Child child = getChildFromDialog(dialog);
    if (!child || shown == (std::ranges::count(children, child) > 0))
        return;
    const KeepAlive acrossCallbacks(*document);
    x11::setManaged(child->frame, shown);
    // Palettes that were torn off in the child come and go with it.
    document->ToolBarChanged();
    if (shown) {
        std::erase(hiddenChildren, child);
        children.push_back(child);
        iconArrange();
        setActiveMDI(child);
    } else {
        hiddenChildren.push_back(child);
        withdraw(child);
    }
}

bool l_VYRDlgClientMDI::dictatesSize(l_VYRDlgDialog* dialog) const
{
    const Child child = getChildFromDialog(dialog);
    return child && stateOf(*child) != State::Normal;
}

void l_VYRDlgClientMDI::deleteDialog(Child child)
{
    const KeepAlive acrossCallbacks(*document);
    // Xt ends the frame's destruction only after that of its contents, which called us, and the withdrawal below runs
    // the application's callbacks meanwhile. An exposure or a press that they dispatch to the frame no longer reaches
    // this child, which has let go of it.
    if (const Widget frame = child->frame)
        child->bindings.removeFrom(frame);
    child->frame.destroy();
    std::erase(hiddenChildren, child);
    if (x11::isLive(workArea) && !document->dying)
        withdraw(child);
    std::erase(children, child);
}

/// Takes a child out of the order of activation, and activates the one behind it.
void l_VYRDlgClientMDI::withdraw(const Child& child)
{
    const bool wasActive = child == activeChild();
    if (wasActive && children.size() > 1)
        setActiveMDI(children[1]);
    std::erase(children, child);

    if (const Child active = activeChild()) {
        configureWindow(*active);
    } else if (wasActive) {
        restoreFrame();
        document->ActiveMDIChildChanged();
        document->forgetHybridActiveWindow(envelopeOf<VYRDlgWindow>(child->dialog()));
    }
}

// ---- Activation

l_VYRDlgClientMDI::Child l_VYRDlgClientMDI::getChildFromDialog(const l_VYRDlgDialog* dialog) const
{
    for (const std::vector<Child>* list : {&children, &hiddenChildren})
        for (const Child& child : *list)
            if (dialog && child->dialog() == dialog && x11::isLive(child->work) && !awaitsDestruction(child->work))
                return child;
    return nullptr;
}

l_VYRDlgClientMDI::State l_VYRDlgClientMDI::stateOf(const ChildMDI& child) const
{
    if (maximized && activeChild().get() == &child)
        return State::Maximized;
    return child.minimized ? State::Minimized : State::Normal;
}

l_VYRDlgDialog* l_VYRDlgClientMDI::MDIGetActive() const
{
    const std::vector<Child> living = livingChildren();
    return living.empty() ? nullptr : living.front()->dialog();
}

void l_VYRDlgClientMDI::setActiveMDI(Child child)
{
    const KeepAlive acrossCallbacks(*document);
    std::vector<const ChildMDI*> visited;
    activateWithPriorityChildren(child, visited);
}

void l_VYRDlgClientMDI::activateWithPriorityChildren(const Child& child, std::vector<const ChildMDI*>& visited)
{
    const auto position = std::ranges::find(children, child);
    if (position == children.end() || std::ranges::count(visited, child.get()))
        return;
    visited.push_back(child.get());

    const Child previous = activeChild();
    std::rotate(children.begin(), position, position + 1);
    if (child != previous && child->dialog()) {
        document->ActiveMDIChildChanged();
        if (document->mdiFocus)
            document->SetHybridActiveWindow(envelopeOf<VYRDlgWindow>(child->dialog()));
    }
    switchActive(child, previous);

    if (const l_VYRDlgDialog* dialog = child->dialog())
        for (const l_VYRDlgDialog* above : std::vector(dialog->displayPriorityChildren()))
            activateWithPriorityChildren(getChildFromDialog(above), visited);
}

void l_VYRDlgClientMDI::switchActive(Child active, Child previous)
{
    const KeepAlive acrossCallbacks(*document);
    configureWindow(*active);
    if (active == previous)
        return;
    x11::raise(active->frame);
    configureWindow(*previous);
    sendMessage(active, Message::Activate);
}

void l_VYRDlgClientMDI::MDIActivate(l_VYRDlgDialog* dialog)
{
    if (const Child child = getChildFromDialog(dialog)) {
        child->minimized = false;
        setActiveMDI(child);
    }
}

void l_VYRDlgClientMDI::MDINext()
{
    if (children.size() < 2)
        return;
    std::rotate(children.begin(), children.begin() + 1, children.end());
    switchActive(children.front(), children.back());
}

void l_VYRDlgClientMDI::MDIPrevious()
{
    if (children.size() < 2)
        return;
    std::rotate(children.begin(), children.end() - 1, children.end());
    switchActive(children[0], children[1]);
}

// ---- Maximising and minimising

void l_VYRDlgClientMDI::MDIMaximize(l_VYRDlgDialog* dialog)
{
    if (!std::ranges::count(children, getChildFromDialog(dialog)))
        return;
    Build();
    maximized = true;
    MDIActivate(dialog);
}

void l_VYRDlgClientMDI::MDIMinimize(l_VYRDlgDialog* dialog)
{
    const Child child = getChildFromDialog(dialog);
    if (!child)
        return;
    const KeepAlive acrossCallbacks(*document);
    child->minimized = true;
    if (!std::ranges::count(children, child))
        return;
    x11::lower(child->frame);
    restoreFrame();
    iconArrange();
    MDINext();
}

void l_VYRDlgClientMDI::MDIRestore(l_VYRDlgDialog* dialog)
{
    const Child child = getChildFromDialog(dialog);
    if (!child)
        return;
    const KeepAlive acrossCallbacks(*document);
    child->minimized = false;
    if (!std::ranges::count(children, child))
        return;
    restoreFrame();
    setActiveMDI(child);
}

/// Ends the maximised state.
void l_VYRDlgClientMDI::restoreFrame()
{
    if (!std::exchange(maximized, false))
        return;
    updateShellTitle();
    updateWindowMenuButton();
    if (const Child active = activeChild())
        configureWindow(*active);
}

void l_VYRDlgClientMDI::updateShellTitle()
{
    VYRUnicodeString title = document->GetTitle();
    if (l_VYRDlgDialog* active = maximized ? MDIGetActive() : nullptr)
        title += " - " + active->GetTitle();
    x11::set(x11::shellOf(workArea), XmNtitle, title.ConvertToChar());
}

void l_VYRDlgClientMDI::sendMessage(const Child& child, Message message)
{
    VYRNotification* const byMessage[] = {
        sharedNotification<VYRDlgWindMoveNotification>(),    sharedNotification<VYRDlgWindSizeNotification>(),
        sharedNotification<VYRDlgMDIRestoreNotification>(),  sharedNotification<VYRDlgMDIMinimizeNotification>(),
        sharedNotification<VYRDlgMDIMaximizeNotification>(), sharedNotification<VYRDlgMDICloseNotification>(),
        sharedNotification<VYRDlgMDINextNotification>(),     sharedNotification<VYRDlgMDIPreviousNotification>(),
        sharedNotification<VYRDlgMDIActivateNotification>()};
    if (l_VYRDlgDialog* dialog = child ? child->dialog() : nullptr)
        dialog->Advise(byMessage[static_cast<int>(message)]);
}
