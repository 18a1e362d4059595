#pragma once

#include "VYRDlgNotifications.h"

class VYRDlgDocument;
class VYRDlgWindow;

// These only lend their names to the document's events.
VYR_DLG_NOTIFICATION(VYRDlgDocumentProtectedToolbarConfigurationChangedEvt, VYRNotification)
VYR_DLG_NOTIFICATION(VYRDlgDocumentProtectedActiveMDIChildWindowChangedEvt, VYRNotification)
VYR_DLG_NOTIFICATION(VYRDlgDocumentProtectedHybridActiveWindowChangedEvt, VYRNotification)

/// What an application framework needs of a document window. The document may be null.
class VYRDlgDocumentProtected {
public:
    // The events that a document publishes, with itself as their data and no notification. Subscribe with AddCallback.
    static const char* ToolbarConfigurationChanged();
    static const char* ActiveMDIChildWindowChanged();
    static const char* HybridActiveWindowChanged();

    /// The document, or that dialog of it, which has the keyboard focus; null when none has. The caller releases it.
    static VYRDlgWindow* GetHybridActiveWindow(VYRDlgDocument* document);

    /// Whether, in MDI mode, typing goes to a field that steals keystrokes. On at first; for the whole process.
    static void SetFocusTheftActive(VYRDlgDocument* document, unsigned char active);
    static unsigned char IsFocusTheftActive(VYRDlgDocument* document);
    /// Whether the Delete key can be an accelerator. On at first; for the whole process, but set only with a document.
    static void SetDelAccelActive(VYRDlgDocument* document, unsigned char active);
    static unsigned char IsDelAccelActive(VYRDlgDocument* document);
};
