#include "VYRDlgNotifications.h"

// The bases that only carry data have no meta class of their own.
#define DEFINE_NOTIFICATION(Class, Base) VYR_DEFINE_CLASS(Class, VYRNotification);
VYR_DLG_SHARED_NOTIFICATIONS(DEFINE_NOTIFICATION)

VYR_DEFINE_CLASS(VYRDialogBoxCheckerNotification, VYRNotification);

VYR_DEFINE_CLASS(VYRInteractiveApplicationDRAGENTEREvt, VYRNotification);
VYR_DEFINE_CLASS(VYRInteractiveApplicationDRAGLEAVEEvt, VYRNotification);
VYR_DEFINE_CLASS(VYRInteractiveApplicationACTIVATIONEvt, VYRNotification);
VYR_DEFINE_CLASS(VYRInteractiveApplicationDEACTIVATIONEvt, VYRNotification);
VYR_DEFINE_CLASS(VYRInteractiveApplicationDLGNOTIFYENTEREvt, VYRNotification);
