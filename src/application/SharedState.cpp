/*
 * Defines the shared variables once; plain ones without an initializer start at zero or null.
 */
#include "application/SharedState.h"

Display* VYRDialogDisplay;

// Zero would mean a busy period that began at time 0.
std::uint32_t lastBusyTimestamp = NotBusy;
int fDisplayBlockedEntered;
l_VYRDialog* RI386091;

unsigned char DispatchButtonPressByPLE;
int bGrabMode;
Time VYRDlgLastEnterLeaveTime;

l_VYRDlgList DlgWidgetListIgnored;
ListTracking* DlgScrollBarOwner;
x11::WidgetRef l_VYRDlgPreviousFocusOwner;
x11::WidgetRef VYRDlgClientMDIWidget;
x11::WidgetRef VYRDlgWidgetToDisable;
x11::WidgetRef dragStartWidget;

VYRHashDico* VYRDlgStackHashVoid;
