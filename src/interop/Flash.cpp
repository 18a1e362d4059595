/*
 * Blinks a borderless-managed popup shell over an area by mapping and unmapping it from a timer.
 * flash creates and sizes the shell, and a Flash object then steps through the phases and finally
 * destroys the shell, which in turn deletes the object.
 */
#include "interop/Flash.h"

#include "images/Icon.h"
#include "images/l_VYRDlgBmp.h"
#include "x11/Bindings.h"
#include "x11/Resources.h"
#include "x11/Timer.h"

#include <X11/Shell.h>

using namespace std::chrono_literals;

namespace {

/// Lives as long as its shell.
class Flash {
public:
    explicit Flash(Widget shell) : shell(shell)
    {
        // Destroying the shell, whether here or along with its parent, deletes this object and its
        // timer with it, so no phase runs on a dead widget.
        bindings.onCallback(shell, XmNdestroyCallback, [this] { delete this; });
        XtRealizeWidget(shell);
        nextPhase();
    }

private:
    void nextPhase()
    {
        constexpr int phases = 8;
        // Calls 1, 3, 5 and 7 map the shell, and 2, 4, 6 and 8 unmap it. With seven waits of 500
        // ms between them the blinking takes 3.5 seconds.
        if (phase++ % 2 == 0)
            XMapRaised(XtDisplay(shell), XtWindow(shell));
        else
            XUnmapWindow(XtDisplay(shell), XtWindow(shell));
        XFlush(XtDisplay(shell));
        // Destroying the shell can delete this object, so nothing may use its members afterwards.
        if (phase == phases)
            XtDestroyWidget(shell);
        else
            timer.start(500ms, [this] { nextPhase(); });
    }

    Widget shell;
    int phase = 0;
    x11::Timer timer;
    x11::Bindings bindings;
};

} // namespace

void flash(Widget parent, const DRECT& area)
{
    constexpr DlgRGB blue{0, 0, 255};
    const DlgVisual visual = applicationVisual();
    // Visual, depth and colormap are set together, because X refuses a window whose three do not
    // fit each other.
    const x11::Args args(XmNx, x11::toPosition(area.x), XmNy, x11::toPosition(area.y), XmNvisual, visual.visual,
                         XmNdepth, visual.depth, XmNcolormap, visual.colormap, XmNbackground,
                         l_VYRDlgBmp::AllocPixelValue(visual, blue));
    const Widget shell = XtCreatePopupShell("flash", overrideShellWidgetClass, parent, args.data(), args.size());
    // X counts a window's border outside its width: for an area 100 wide and a border of 1, the
    // shell gets 98.
    const int borders = 2 * x11::get<Dimension>(shell, XmNborderWidth);
    x11::set(shell, XmNwidth, x11::toDimension(area.width - borders), XmNheight,
             x11::toDimension(area.height - borders));
    new Flash(shell);
}
