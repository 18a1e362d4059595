/*
 * Defines a shell widget class whose contents appear in a window of another program, and the calls
 * that create, attach and detach such document shells. The foreign window is a resource: realizing
 * the shell builds an Embedding and moves the contents there, and later changes of the resource
 * reach the Embedding through the set-values hook. AttachToExternalWindow must come before
 * createDocumentShell, or the document gets an ordinary top-level shell. XtTranslateCoords and
 * XtPopup are replaced so that positions and pop-ups fit the host's window.
 */
#include "document/ExternalShell.h"

#include "document/Embedding.h"
#include "x11/Private.h"
#include "x11/Withdrawal.h"

#include <X11/ShellP.h>

#include <X11/VendorP.h>

#include <cstddef>
#include <cstdio>
#include <span>

// It derives from Motif's vendor shell, without which nothing inside could take the keyboard focus.
struct ExternalShellClassRec {
    // Must stay first, because Xt reaches the record through a pointer to a plain widget class.
    VendorShellClassRec vendor;
    XtPointer extension;
};

namespace {

// The vendor part must stay first here too. Xt allocates the record as raw memory and runs no
// constructors, so the embedding is a plain pointer that realize creates and destroy deletes.
struct ExternalShellRec {
    VendorShellRec vendor;
    Window window;
    /// Null until the shell is realized.
    Embedding* embedding;
};

// None until the first attachment. Detaching leaves it as it is, so a document made afterwards is
// still an external shell for this window.
Window handedOver = None;
// The shell that attaching and detaching act on: the external one created last, not all of them.
x11::WidgetRef lastExternalShell;

// Valid only for shells of this class, as the records of other widgets end before the added
// fields.
ExternalShellRec& instanceOf(Widget shell)
{
    return *reinterpret_cast<ExternalShellRec*>(shell);
}

bool isExternalShell(Widget widget)
{
    return XtClass(widget) == externalShellWidgetClass;
}

// The widget's name fills the %s of the text. Xt's default handler for this kind of error ends the
// program.
void fail(Widget shell, const char* name, const char* text)
{
    String parameters[] = {XtName(shell)};
    Cardinal count = XtNumber(parameters);
    XtErrorMsg(name, "shellRealize", "XtToolkitError", text, parameters, &count);
}

void applyGeometryString(Widget shell, const char* geometry)
{
    CorePart& core = shell->core;
    char byDefault[64];
    // The present geometry serves as the default: 640 by 480 at 10, 20 becomes "640x480+10+20".
    snprintf(byDefault, sizeof byDefault, "%dx%d+%d+%d", core.width, core.height, core.x, core.y);
    XSizeHints hints{};
    int x = 0, y = 0, width = 0, height = 0, gravity = 0;
    // The result tells which values the string itself gave. For "800x600" only the size bits are
    // set, so the assignments below change width and height and keep x and y.
    const int given = XWMGeometry(XtDisplay(shell), XScreenNumberOfScreen(XtScreen(shell)), geometry, byDefault,
                                  core.border_width, &hints, &x, &y, &width, &height, &gravity);
    // After the warning no bit is set, so the core fields keep their values.
    if (!given) {
        String parameters[] = {XtName(shell), geometry};
        Cardinal count = XtNumber(parameters);
        XtAppWarningMsg(XtWidgetToApplicationContext(shell), "badGeometry", "shellRealize", "XtToolkitError",
                        "Shell widget \"%s\" has an invalid geometry string: \"%s\"", parameters, &count);
    }
    core.x = given & XValue ? x11::toPosition(x) : core.x;
    core.y = given & YValue ? x11::toPosition(y) : core.y;
    core.width = given & WidthValue ? x11::toDimension(width) : core.width;
    core.height = given & HeightValue ? x11::toDimension(height) : core.height;
}

// Takes the size of the foreign window, then lets a geometry string override it. If there is no
// window or it cannot be queried, the size stays what it was.
void ExternalShellComputeGeometry(Widget shell)
{
    ExternalShellRec& instance = instanceOf(shell);
    if (XWindowAttributes foreign{};
        instance.window && XGetWindowAttributes(XtDisplay(shell), instance.window, &foreign)) {
        shell->core.width = x11::toDimension(foreign.width);
        shell->core.height = x11::toDimension(foreign.height);
    }
    if (instance.vendor.shell.geometry)
        applyGeometryString(shell, instance.vendor.shell.geometry);
    // Tells ExternalShellRealize that the geometry has been worked out and need not be computed
    // again.
    instance.vendor.shell.client_specified |= _XtShellGeometryParsed;
}

void takeBackgroundOfChild(Widget shell, XtValueMask& mask, XSetWindowAttributes& attributes)
{
    const CompositePart& composite = instanceOf(shell).vendor.composite;
    for (const Widget child : std::span(composite.children, composite.num_children)) {
        // Skips gadgets and unmanaged children; the first child that passes decides alone.
        if (!XtIsWidget(child) || !XtIsManaged(child))
            continue;
        attributes.background_pixel = shell->core.background_pixel = child->core.background_pixel;
        if (child->core.background_pixmap != XtUnspecifiedPixmap) {
            // A pixmap replaces the pixel in the mask, so only one kind of background is
            // requested.
            mask = (mask & ~CWBackPixel) | CWBackPixmap;
            attributes.background_pixmap = shell->core.background_pixmap = child->core.background_pixmap;
        }
        return;
    }
}

void applyToForeignWindow(Widget shell, XtValueMask mask, XSetWindowAttributes& attributes)
{
    // Pixels and the colormap mean nothing on another visual, and the embedding has selected the events.
    XWindowAttributes foreign{};
    XGetWindowAttributes(XtDisplay(shell), XtWindow(shell), &foreign);
    // A shell without a visual of its own uses the default one of its screen, so that is what the
    // foreign visual is compared with.
    const Visual* own = instanceOf(shell).vendor.shell.visual;
    if (foreign.visual != (own ? own : DefaultVisualOfScreen(XtScreen(shell))))
        mask &= ~(CWBackPixel | CWBackPixmap | CWBorderPixel | CWBorderPixmap | CWColormap);
    XChangeWindowAttributes(XtDisplay(shell), XtWindow(shell), mask & ~CWEventMask, &attributes);
}

void ExternalShellInitialize(Widget, Widget shell, ArgList, Cardinal*)
{
    instanceOf(shell).embedding = nullptr;
    const auto ExternalShellNoopHandler = [](Widget, XtPointer, XEvent*, Boolean*) {};
    // The handler does nothing, but its registration puts StructureNotifyMask into the mask that
    // XtBuildEventMask returns. The embedding selects that mask on a foreign window, and thus
    // changes of its size are reported.
    XtAddEventHandler(shell, StructureNotifyMask, True, ExternalShellNoopHandler, nullptr);
}

void ExternalShellRealize(Widget shell, XtValueMask* mask, XSetWindowAttributes* attributes)
{
    ExternalShellRec& instance = instanceOf(shell);
    const ShellPart& part = instance.vendor.shell;
    if (!instance.window)
        fail(shell, "invalidWindow", "No external window specified for ExternalShell widget %s");
    // When a child was managed before, ExternalShellChangeManaged has already computed the
    // geometry, and the second branch can give the shell that child's background.
    if (!(part.client_specified & _XtShellGeometryParsed))
        ExternalShellComputeGeometry(shell);
    else if (shell->core.background_pixmap == XtUnspecifiedPixmap)
        takeBackgroundOfChild(shell, *mask, *attributes);
    attributes->save_under = part.save_under;
    attributes->override_redirect = part.override_redirect;
    *mask |= (part.save_under ? CWSaveUnder : 0) | (part.override_redirect ? CWOverrideRedirect : 0);
    if (shell->core.width == 0 || shell->core.height == 0)
        fail(shell, "invalidDimension", "Shell widget %s has zero width and/or height");

    instance.embedding = new Embedding(shell, *mask, *attributes);
    // The attributes can follow only after this move, since they are applied to the window that
    // the shell has at that moment.
    instance.embedding->moveTo(instance.window);
    applyToForeignWindow(shell, *mask, *attributes);
    // Xt registers the shell's window when this returns.
    XtUnregisterDrawable(XtDisplay(shell), XtWindow(shell));
}

void ExternalShellDestroy(Widget shell)
{
    // Null for a shell that was never realized, which delete accepts. Xt runs destroy methods from
    // subclass to superclass, so the shell has lost its window before the superclass could destroy
    // it.
    delete instanceOf(shell).embedding;
}

void ExternalShellChangeManaged(Widget shell)
{
    if (!XtIsRealized(shell))
        ExternalShellComputeGeometry(shell);
    // Xt does not chain this method, so the superclass must be called by hand to lay out the
    // child.
    vendorShellClassRec.composite_class.change_managed(shell);
}

// Refuses every request for a new size or place from inside, as the shell follows the size of the
// host's window.
XtGeometryResult ExternalShellRootGeometryManager(Widget, XtWidgetGeometry*, XtWidgetGeometry*)
{
    return XtGeometryNo;
}

Boolean ExternalShellSetValuesHook(Widget shell, ArgList, Cardinal*)
{
    // Runs after every XtSetValues on the shell; if the window has not changed, moveTo returns at
    // once. Before realization the new value just waits in the record.
    if (const ExternalShellRec& instance = instanceOf(shell); instance.embedding)
        instance.embedding->moveTo(instance.window);
    return False;
}

// Xt writes the resource straight into the record at this offset. Without an argument it starts as
// None, which realize reports as an error.
XtResource resources[] = {
    {"window", "Window", "Window", sizeof(Window), offsetof(ExternalShellRec, window), "Immediate", nullptr}};

// The True lets the shell accept children without a window, such as gadgets.
CompositeClassExtensionRec compositeExtension{
    nullptr, NULLQUARK, XtCompositeExtensionVersion, sizeof(CompositeClassExtensionRec), True, False};

ShellClassExtensionRec shellExtension{nullptr, NULLQUARK, XtShellExtensionVersion, sizeof(ShellClassExtensionRec),
                                      ExternalShellRootGeometryManager};

ExternalShellClassRec makeClassRecord()
{
    // Zeroed first, so what is not set below stays null. Methods that Xt does not chain need an
    // inherit token, which Xt replaces by the superclass's method when it initializes the class.
    ExternalShellClassRec record{};
    CoreClassPart& core = record.vendor.core_class;
    core.superclass = reinterpret_cast<WidgetClass>(&vendorShellClassRec);
    core.class_name = "ExternalShell";
    core.widget_size = sizeof(ExternalShellRec);
    core.initialize = ExternalShellInitialize;
    core.realize = ExternalShellRealize;
    core.resources = resources;
    core.num_resources = XtNumber(resources);
    core.compress_exposure = XtExposeCompressSeries;
    core.visible_interest = True;
    core.destroy = ExternalShellDestroy;
    core.resize = XtInheritResize;
    core.set_values_hook = ExternalShellSetValuesHook;
    core.set_values_almost = reinterpret_cast<XtAlmostProc>(_XtInherit);
    core.version = XtVersion;
    record.vendor.composite_class = {reinterpret_cast<XtGeometryHandler>(_XtInherit), ExternalShellChangeManaged,
                                     XtInheritInsertChild, XtInheritDeleteChild, &compositeExtension};
    record.vendor.shell_class.extension = &shellExtension;
    return record;
}

} // namespace

// Not const, because Xt writes into the record when it initializes the class.
ExternalShellClassRec externalShellClassRec = makeClassRecord();
WidgetClass externalShellWidgetClass = reinterpret_cast<WidgetClass>(&externalShellClassRec);

Widget createDocumentShell(const char* name, Widget parent, x11::Args args)
{
    if (!handedOver)
        return XtCreatePopupShell(name, topLevelShellWidgetClass, parent, args.data(), args.size());
    // Must be added before the list's data and size are passed on.
    args.add(XtNwindow, handedOver);
    return lastExternalShell = XtCreatePopupShell(name, externalShellWidgetClass, parent, args.data(), args.size());
}

void AttachToExternalWindow(Window window)
{
    // A later document goes where the last one was, not into a window that it has left.
    handedOver = window;
    // For a realized shell this leads through the set-values hook to Embedding::moveTo.
    x11::set(lastExternalShell, XtNwindow, window);
}

void DetachFromExternalWindow()
{
    x11::set(lastExternalShell, XtNwindow, None);
}

// Both replacements must be seen by Xt and Motif, so they stay exported like the public interface.
[[gnu::visibility("default")]] void XtTranslateCoords(Widget widget, _XtPosition x, _XtPosition y, Position* rootX,
                                                      Position* rootY)
{
    // Summed as int, so that the steps do not overflow the narrower Position.
    int totalX = x, totalY = y;
    // Taken before the loop, which may leave the widget null while the warning still needs a
    // context.
    const XtAppContext context = XtWidgetToApplicationContext(widget);
    for (; widget && !XtIsShell(widget); widget = XtParent(widget)) {
        totalX += widget->core.x + widget->core.border_width;
        totalY += widget->core.y + widget->core.border_width;
    }

    if (!widget) {
        XtAppWarningMsg(context, "invalidShell", "xtTranslateCoords", "XtToolkitError", "Widget has no shell ancestor",
                        nullptr, nullptr);
    } else if (isExternalShell(widget) && XtWindow(widget)) {
        // The host can move its windows without telling this program, so the server is asked. A
        // child at 10, 20 with a border of 1, in a shell window whose origin is at 300, 200 on the
        // root, gives 311, 221.
        int left = 0, top = 0;
        Window child = None;
        XTranslateCoordinates(XtDisplay(widget), XtWindow(widget), RootWindowOfScreen(XtScreen(widget)), 0, 0, &left,
                              &top, &child);
        totalX += left;
        totalY += top;
    } else {
        // Other shells, and external ones without a window, use Xt's own record of their place. It
        // refers to the outer corner, so the border is added.
        Position left = 0, top = 0;
        _XtShellGetCoordinates(widget, &left, &top);
        totalX += left + widget->core.border_width;
        totalY += top + widget->core.border_width;
    }

    // Either result may be left out by passing null.
    if (rootX)
        *rootX = static_cast<Position>(totalX);
    if (rootY)
        *rootY = static_cast<Position>(totalY);
}

[[gnu::visibility("default")]] void XtPopup(Widget shell, XtGrabKind kind)
{
    if (kind > XtGrabExclusive) {
        XtAppWarningMsg(XtWidgetToApplicationContext(shell), "invalidGrabKind", "xtPopup", "XtToolkitError",
                        "grab kind argument has invalid value; XtGrabNone assumed", nullptr, nullptr);
        kind = XtGrabNone;
    }
    // The pop-up's callbacks may destroy it.
    const x11::WidgetRef popup = shell;
    // Comes before the adoption, which needs the pop-up to have a window.
    x11::Withdrawal::popUp(shell, kind);

    // If the pop-up was destroyed meanwhile, this is null and nothing more happens. Otherwise the
    // climb finds the nearest external shell; if that is the pop-up itself, adoptPopup returns at
    // once.
    Widget above = popup;
    while (above && !isExternalShell(above))
        above = XtParent(above);
    // An external shell that is not realized yet has no embedding to adopt anything.
    if (above && instanceOf(above).embedding)
        instanceOf(above).embedding->adoptPopup(popup);
}
