// Xt has no way to give a widget another parent, so this file works on its private records.

#include "core/l_VYRDialog.h"

#include "x11/Focus.h"
#include "x11/Leaving.h"
#include "x11/Memory.h"
#include "x11/MenuKeysOnTheMove.h"
#include "x11/Private.h"
#include "x11/Resources.h"
#include "x11/WidgetRef.h"
#include "x11/Widgets.h"

#include <Xm/BulletinBP.h>
#include <Xm/DropSMgr.h>
#include <Xm/List.h>
#include <Xm/Text.h>
#include <Xm/VendorSEP.h>
#include <Xm/XmIm.h>

#include <algorithm>
#include <list>
#include <utility>
#include <vector>

namespace {

Widget nearestOfClass(Widget widget, WidgetClass wanted)
{
    while (widget && !XtIsSubclass(widget, wanted))
        widget = XtParent(widget);
    return widget;
}

/// A visit may run the program, which may add, move or destroy widgets meanwhile; Xt replaces its list of children as
/// it grows, so the list is taken before any child is visited, and a widget that has died or left by its turn is passed
/// over. Those that Xt was already destroying are visited as long as they stay in the list: Xt frees them only once the
/// dispatch is over.
template <class Visit>
void visitChildrenFirst(Widget widget, Visit visit)
{
    if (const auto children = x11::childrenOf(widget); !children.empty()) {
        const x11::WidgetRef self(widget);
        const bool wasDying = !self;
        const auto stays = [&](Widget child, const x11::WidgetRef& ref) {
            return ref ? XtParent(ref.get()) == widget : std::ranges::count(x11::childrenOf(widget), child) > 0;
        };
        std::vector<std::pair<Widget, x11::WidgetRef>> taken;
        taken.reserve(children.size());
        for (const Widget child : children)
            taken.emplace_back(child, child);
        // A widget that dies during its children's visits is visited no further.
        for (const auto& [child, ref] : taken) {
            if (stays(child, ref))
                visitChildrenFirst(child, visit);
            if (!wasDying && !self)
                return;
        }
    }
    visit(widget);
}

/// A text while it can be edited, and a list from its making on, for the keys that jump to a line. This holds for those
/// that Xt is destroying too.
bool usesInputMethod(Widget widget)
{
    return ((XmIsText(widget) || XmIsTextField(widget)) && XmTextGetEditable(widget)) || XmIsList(widget);
}

/// Takes a text or a list off its shell's input method, and puts it on that of the shell it has later. Motif takes a
/// widget off the input method of the shell that it has at its end, so one that Xt is destroying leaves for good here,
/// while its shell is still the one that holds its place.
class SuspendedInput {
public:
    explicit SuspendedInput(Widget widget) : widget(widget)
    {
        if (x11::isLive(widget))
            connect(false);
        else
            XmImUnregister(widget);
    }
    SuspendedInput(const SuspendedInput&) = delete;
    SuspendedInput& operator=(const SuspendedInput&) = delete;

    ~SuspendedInput()
    {
        if (x11::isLive(widget))
            connect(true);
    }

private:
    void connect(bool connected)
    {
        if (x11::isText(widget))
            XmTextSetEditable(widget, connected);
        else if (connected)
            XmImRegister(widget, 0);
        else
            XmImUnregister(widget);
    }

    x11::WidgetRef widget;
};

/// The same for its shell's drop sites. Besides texts, the scroll bars of scrolled windows are among them.
class SuspendedDropSite {
public:
    explicit SuspendedDropSite(Widget site) : site(site)
    {
        Atom* importTargets = nullptr;
        Cardinal count = 0;
        const x11::Args args(XmNimportTargets, &importTargets, XmNnumImportTargets, &count, XmNdragProc, &dragProc,
                             XmNdropProc, &dropProc, XmNclientData, &clientData, XmNdropSiteOperations, &operations,
                             XmNdropSiteActivity, &activity, XmNdropSiteType, &type);
        XmDropSiteRetrieve(site, args.data(), args.size());
        targets.assign(importTargets, importTargets + count);
        XmDropSiteUnregister(site);
    }

    SuspendedDropSite(const SuspendedDropSite&) = delete;
    SuspendedDropSite& operator=(const SuspendedDropSite&) = delete;

    ~SuspendedDropSite()
    {
        const x11::Args args(XmNimportTargets, targets.data(), XmNnumImportTargets, targets.size(), XmNdragProc,
                             dragProc, XmNdropProc, dropProc, XmNclientData, clientData, XmNdropSiteOperations,
                             operations, XmNdropSiteActivity, activity, XmNdropSiteType, type);
        if (x11::isLive(site))
            XmDropSiteRegister(site, args.data(), args.size());
    }

private:
    x11::WidgetRef site;
    std::vector<Atom> targets;
    XtCallbackProc dragProc = nullptr;
    XtCallbackProc dropProc = nullptr;
    XtPointer clientData = nullptr;
    unsigned char operations = XmDROP_COPY | XmDROP_MOVE;
    unsigned char activity = XmDROP_SITE_ACTIVE;
    unsigned char type = XmDROP_SITE_SIMPLE;
};

/// The constraint parts of a parent's classes, the most derived first.
std::vector<const ConstraintClassPart*> constraintClassesOf(Widget parent)
{
    std::vector<const ConstraintClassPart*> parts;
    if (XtIsConstraint(parent))
        for (WidgetClass each = XtClass(parent); each != constraintWidgetClass; each = each->core_class.superclass)
            parts.push_back(&reinterpret_cast<ConstraintWidgetClass>(each)->constraint_class);
    return parts;
}

/// Xt allocates a widget's first constraint record in one block with the widget, so later ones are ours to free. It
/// still reads them after the destroy callbacks, which is why those of dead widgets are only freed here.
XtPointer allocateConstraints(Widget widget, Cardinal size)
{
    static auto& records = *new std::list<std::pair<x11::WidgetRef, std::vector<char>>>;
    records.remove_if([widget](const auto& record) { return !record.first || record.first == widget; });
    return records.emplace_back(widget, std::vector<char>(size)).second.data();
}

void initialiseConstraints(Widget widget)
{
    const auto classes = constraintClassesOf(XtParent(widget));
    if (classes.empty())
        return;
    widget->core.constraints = allocateConstraints(widget, classes.front()->constraint_size);

    XtResourceList resources = nullptr;
    Cardinal count = 0;
    XtGetConstraintResourceList(XtClass(XtParent(widget)), &resources, &count);
    const x11::XtMemory<XtResource> owner(resources);
    if (count > 0)
        XtGetApplicationResources(widget, widget->core.constraints, resources, count, nullptr, 0);

    // Managers lay out a child that is managed at this point before it is among their children.
    const Boolean managed = std::exchange(widget->core.managed, False);
    Cardinal noArguments = 0;
    for (auto part = classes.rbegin(); part != classes.rend(); ++part)
        if ((*part)->initialize)
            (*part)->initialize(widget, widget, nullptr, &noArguments);
    widget->core.managed = managed;
}

const CompositeClassPart& compositeClassOf(Widget parent)
{
    return reinterpret_cast<CompositeWidgetClass>(XtClass(parent))->composite_class;
}

void inheritSensitivity(Widget widget)
{
    const Boolean inherited = XtIsSensitive(XtParent(widget));
    if (widget->core.ancestor_sensitive == inherited)
        return;
    x11::set(widget, XmNancestorSensitive, inherited);
    for (const Widget child : x11::childrenOf(widget))
        inheritSensitivity(child);
}

/// Motif's second half of a shell; null for a shell that has none.
XmVendorShellExtObject extensionOf(Widget shell)
{
    const XmWidgetExtData data =
        shell && XmIsVendorShell(shell) ? _XmGetWidgetExtData(shell, XmSHELL_EXTENSION) : nullptr;
    return data ? reinterpret_cast<XmVendorShellExtObject>(data->widget) : nullptr;
}

/// A pop-up keeps pointers to the shell under which it was made, and follows them as late as its own destruction.
void changeOwner(Widget popup, Widget oldShell, Widget newShell)
{
    if (XtIsTransientShell(popup) && x11::get<Widget>(popup, XmNtransientFor) == oldShell)
        x11::set(popup, XmNtransientFor, newShell);

    const XmVendorShellExtObject own = extensionOf(popup);
    const XmVendorShellExtObject from = extensionOf(nearestOfClass(oldShell, vendorShellWidgetClass));
    const XmVendorShellExtObject to = extensionOf(nearestOfClass(newShell, vendorShellWidgetClass));
    if (!own || !from || !to || own->desktop.parent != reinterpret_cast<Widget>(from))
        return;
    const auto& operations = reinterpret_cast<XmDesktopObjectClass>(from->object.widget_class)->desktop_class;
    operations.delete_child(reinterpret_cast<Widget>(own));
    own->desktop.parent = reinterpret_cast<Widget>(to);
    operations.insert_child(reinterpret_cast<Widget>(own));
}

/// Menu shells own nothing, so the pop-ups inside them count too.
void handOverPopups(Widget widget, Widget oldShell, Widget newShell)
{
    visitChildrenFirst(widget, [&](Widget each) {
        if (!XtIsWidget(each))
            return;
        for (const Widget popup : std::span(each->core.popup_list, each->core.num_popups)) {
            changeOwner(popup, oldShell, newShell);
            handOverPopups(popup, oldShell, newShell);
        }
    });
}

void changeParent(Widget widget, Widget newParent)
{
    compositeClassOf(XtParent(widget)).delete_child(widget);
    for (const ConstraintClassPart* part : constraintClassesOf(XtParent(widget)))
        if (part->destroy)
            part->destroy(widget);

    widget->core.parent = newParent;
    initialiseConstraints(widget);
    if (XtIsWidget(widget) && XtIsRealized(widget) && XtIsRealized(newParent))
        XReparentWindow(XtDisplay(widget), XtWindow(widget), XtWindow(newParent), 0, 0);
    XtMoveWidget(widget, 0, 0);
    compositeClassOf(newParent).insert_child(widget);
    inheritSensitivity(widget);

    // Xt makes a window when a child is managed or its parent is realized, and here both may be past.
    if (XtIsManaged(widget) && XtIsRealized(newParent) && !XtIsRealized(widget) && !XtIsShell(newParent)) {
        XtUnmanageChild(widget);
        XtManageChild(widget);
    }
}

void transplant(Widget moved, Widget newParent, bool move)
{
    x11::prepareToLeave(moved);
    std::list<SuspendedInput> inputs;
    std::list<SuspendedDropSite> dropSites;
    visitChildrenFirst(moved, [&](Widget each) {
        if (usesInputMethod(each))
            inputs.emplace_back(each);
        if (XmDropSiteRegistered(each))
            dropSites.emplace_back(each);
    });
    if (move) {
        const Widget oldShell = x11::shellOf(moved), newShell = x11::shellOf(newParent);
        {
            const x11::MenuKeysOnTheMove menuKeys(moved);
            changeParent(moved, newParent);
        }
        if (newShell != oldShell) {
            handOverPopups(moved, oldShell, newShell);
            x11::noteShellLeft(oldShell);
        }
    }
    // Outer sites first, as Motif requires.
    while (!dropSites.empty())
        dropSites.pop_back();
}

} // namespace

void l_VYRDialog::ReparentWidget(Widget moved, Widget newParent, int move)
{
    // Xt's walks up the tree would never end once it holds a loop.
    if (!x11::isLive(moved) || !x11::isLive(newParent) || XtParent(moved) == newParent ||
        (move && x11::liesIn(newParent, moved)))
        return;

    const bool traversable = x11::get<Boolean>(moved, XmNtraversalOn);
    const x11::WidgetRef movedRef(moved), newParentRef(newParent), shell(x11::shellOf(moved));
    const Widget oldParent = XtParent(moved);
    // This comes first, or the focus would be passed around among the widgets that leave.
    if (traversable)
        x11::set(moved, XmNtraversalOn, False);
    if (x11::isLive(movedRef) && shell != x11::shellOf(newParent))
        visitChildrenFirst(moved, _XmNavigDestroy);
    XtSetKeyboardFocus(shell, nullptr);
    const auto shellsLeft =
        x11::isLive(movedRef) ? x11::forgetFocusSenders(moved, true) : std::vector<x11::WidgetRef>{};

    // The callbacks for the loss of the focus may have done anything, even run an idle step.
    if (x11::isLive(movedRef) && x11::isLive(newParentRef) && XtParent(moved) == oldParent)
        transplant(moved, newParent, move);
    if (traversable && x11::isLive(movedRef))
        x11::set(moved, XmNtraversalOn, True);
    // The widgets that stay keep their keys.
    x11::resumeKeyboardFocus(shell);
    for (const x11::WidgetRef& other : shellsLeft)
        x11::resumeKeyboardFocus(other);
}

void l_VYRDialog::RemoveBulletinBoardCallback(Widget board)
{
    if (!board || !XmIsBulletinBoard(board))
        return;
    const XtCallbackProc focusMoved =
        reinterpret_cast<XmBulletinBoardWidgetClass>(XtClass(board))->bulletin_board_class.focus_moved_proc;
    const Widget shell = nearestOfClass(board, vendorShellWidgetClass);
    if (!focusMoved || !x11::isLive(shell))
        return;

    if (const XmVendorShellExtObject extension = extensionOf(shell))
        _XmRemoveCallback(&extension->vendor.focus_moved_callback, focusMoved, board);
}
