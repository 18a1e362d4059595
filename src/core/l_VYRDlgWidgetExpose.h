#pragma once

#include <X11/Intrinsic.h>

/// An object that stands behind a widget, in its XmNuserData, and may paint over it when it is a Motif label or button.
class l_VYRDlgWidgetExpose {
public:
    l_VYRDlgWidgetExpose();
    l_VYRDlgWidgetExpose(const l_VYRDlgWidgetExpose&) = delete;
    l_VYRDlgWidgetExpose& operator=(const l_VYRDlgWidgetExpose&) = delete;
    virtual ~l_VYRDlgWidgetExpose();

    /// Called after Motif has drawn the label.
    virtual void Paint() {}

    /// Stores this object in the widget's XmNuserData.
    void standBehind(Widget target);
    /// The XmNuserData value of standBehind, for a widget to be made with, which is cheaper than setting it after.
    XtPointer asUserData() const { return const_cast<l_VYRDlgWidgetExpose*>(this); }

    /// The object behind a widget. Null for a null widget, for a client's own user data and for a deleted object.
    static l_VYRDlgWidgetExpose* fromWidget(Widget source);

    /// Hooks labelExposeProc into Motif's label class, for the whole process. Further calls do nothing.
    static void installLabelHook();

private:
    static void labelExposeProc(Widget label, XEvent* event, Region region);
    static void (*saveExposeProc)(Widget, XEvent*, Region);
};
