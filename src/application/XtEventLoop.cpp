#include "application/XtEventLoop.h"

XtEventLoop::XtEventLoop(Display* display)
    : display(display),
      wakeUpInput(XtAppAddInput(
          XtDisplayToApplicationContext(display), WakeUpDescriptor(), reinterpret_cast<XtPointer>(XtInputReadMask),
          [](XtPointer, int*, XtInputId*) { HandleWakeUp(); }, nullptr))
{
    Install(this);
}

XtEventLoop::~XtEventLoop()
{
    XtRemoveInput(wakeUpInput);
    if (idleWork)
        XtRemoveWorkProc(idleWork);
}

void XtEventLoop::RequestIdle()
{
    if (!idleWork)
        idleWork = XtAppAddWorkProc(XtDisplayToApplicationContext(display), becameIdle, this);
}

bool XtEventLoop::HasPendingEvents()
{
    XSync(display, False);
    return XPending(display) > 0;
}

Boolean XtEventLoop::becameIdle(XtPointer loop)
{
    // Xt does not call a work procedure that is on the stack, so a nested loop needs a new one.
    static_cast<XtEventLoop*>(loop)->idleWork = 0;
    RunIdle();
    return True;
}
