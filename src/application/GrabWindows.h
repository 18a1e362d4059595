#pragma once

#include <X11/Intrinsic.h>

/// Grabs button 3 on a widget, for its contextual menus, whenever the application is not busy. The grab takes effect at
/// the next idle step and ends with the widget.
void registerGrabWindow(Widget widget);
void unRegisterGrabWindow(Widget widget, XtPointer = nullptr, XtPointer = nullptr);

/// The application's side.
namespace grabWindows {

/// Lets the grabs go until the next renew().
void release();
/// Makes the next renew() grab again.
void invalidate();
void renew();

} // namespace grabWindows
