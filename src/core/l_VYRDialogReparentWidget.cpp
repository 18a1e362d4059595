// Xt has no way to give a widget another parent, so this file works on its private records.

#include "core/l_VYRDialog.h"

#include "x11/Focus.h"
#include "x11/Memory.h"
#include "x11/Private.h"
#include "x11/Resources.h"
#include "x11/WidgetRef.h"
#include "x11/Widgets.h"

#include <Xm/BulletinBP.h>
#include <Xm/DropSMgr.h>
#include <Xm/Text.h>
#include <Xm/VendorSEP.h>

#include <list>
#include <utility>

namespace {

Widget nearestOfClass(Widget widget, WidgetClass wanted)
{
    while (widget && !XtIsSubclass(widget, wanted))
        widget = XtParent(widget);
    return widget;
}

template <class Visit>
void visitChildrenFirst(Widget widget, Visit visit)
{
    for (const Widget child : x11::childrenOf(widget))
        visitChildrenFirst(child, visit);
    visit(widget);
}

/// Takes a text widget off its shell's input method, and puts it on that of the shell it has later.
class SuspendedText {
public:
    explicit SuspendedText(Widget text) : text(text) { XmTextSetEditable(text, False); }
    SuspendedText(const SuspendedText&) = delete;
    SuspendedText& operator=(const SuspendedText&) = delete;

    ~SuspendedText()
    {
        if (x11::isLive(text))
            XmTextSetEditable(text, True);
    }

private:
    x11::WidgetRef text;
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

} // namespace

void l_VYRDialog::ReparentWidget(Widget moved, Widget newParent, int move)
{
    if (!x11::isLive(moved) || !x11::isLive(newParent) || XtParent(moved) == newParent)
        return;

    const Widget shell = nearestOfClass(moved, shellWidgetClass);
    if (shell != nearestOfClass(newParent, shellWidgetClass))
        visitChildrenFirst(moved, _XmNavigDestroy);
    const bool traversable = x11::get<Boolean>(moved, XmNtraversalOn);
    if (traversable)
        x11::set(moved, XmNtraversalOn, False);
    XtSetKeyboardFocus(shell, nullptr);

    std::list<SuspendedText> texts;
    std::list<SuspendedDropSite> dropSites;
    visitChildrenFirst(moved, [&](Widget each) {
        if (x11::isEditableText(each))
            texts.emplace_back(each);
        if (XmDropSiteRegistered(each))
            dropSites.emplace_back(each);
    });
    if (move)
        changeParent(moved, newParent);
    // Outer sites first, as Motif requires.
    while (!dropSites.empty())
        dropSites.pop_back();
    texts.clear();

    if (traversable)
        x11::set(moved, XmNtraversalOn, True);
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

    const XmWidgetExtData extension = _XmGetWidgetExtData(shell, XmSHELL_EXTENSION);
    if (extension && extension->widget)
        _XmRemoveCallback(&reinterpret_cast<XmVendorShellExtObject>(extension->widget)->vendor.focus_moved_callback,
                          focusMoved, board);
}
