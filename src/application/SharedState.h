#pragma once

// What the event loop shares with the letters. All of it belongs to the thread of the loop.

#include "core/l_VYRDlgList.h"
#include "x11/WidgetRef.h"

#include <X11/Intrinsic.h>

#include <cstdint>

class ListTracking;
class VYRHashDico;
class l_VYRDialog;

/// The application's display; null before start-up and in stub mode.
extern Display* VYRDialogDisplay;

/// The X time at which the busy period began. No event is later than NotBusy.
extern std::uint32_t lastBusyTimestamp;
inline constexpr std::uint32_t NotBusy = 0xFFFFFFFF;

/// Set while a blocking display runs its loop: idle steps then only end the busy state.
extern int fDisplayBlockedEntered;
/// The window that gets the keyboard focus back after the next change of cursor. A window clears it when it goes.
extern l_VYRDialog* RI386091;

/// Set while a click made during a busy period activates an MDI child: UpdateDisplay then does nothing.
extern unsigned char DispatchButtonPressByPLE;
/// Set between the crossing events that begin and end a pointer grab.
extern int bGrabMode;
extern Time VYRDlgLastEnterLeaveTime;

/// Widgets whose button events are dropped. Whoever adds one removes it when it is destroyed.
extern l_VYRDlgList DlgWidgetListIgnored;
/// The multi-column list whose shared scroll bar is being handled. A list clears it when it goes.
extern ListTracking* DlgScrollBarOwner;
/// Where the focus returns after a theft.
extern x11::WidgetRef l_VYRDlgPreviousFocusOwner;
/// The MDI client area, if there is one.
extern x11::WidgetRef VYRDlgClientMDIWidget;
/// The next press on a child of this widget is dropped, unless an idle step comes first.
extern x11::WidgetRef VYRDlgWidgetToDisable;
/// The widget in which the current drag began.
extern x11::WidgetRef dragStartWidget;

/// The editors' histories when they are kept in memory. The first editor that needs the table makes it.
extern VYRHashDico* VYRDlgStackHashVoid;
