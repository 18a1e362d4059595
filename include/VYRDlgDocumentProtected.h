#pragma once
#pragma GCC visibility push(default)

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

    /// Tool bars remember a place for each context; the first one is empty. Given tool bars, only those and the
    /// palettes of their icon boxes move, and they come first in the docking order. With
    /// NOVYRDLGADVANCEDTOOLBARPOSITIONING set all contexts share one place, and nothing moves.
    static void ChangeToolBarContext(VYRDlgDocument* document, const VYRString& context,
                                     VYRBaseUnknown** toolBars = nullptr, int count = 0);
    /// Forgets where the palettes of icon boxes were torn off to, and puts them back.
    static void ResetIconBoxToolBars(VYRDlgDocument* document);
    /// The toolkit never sends it: see ToolbarConfigurationChanged.
    static VYRNotification* GetDocToolbarConfigChangedNotification(VYRDlgDocument* document);

    /// Whether, in MDI mode, typing goes to a field that steals keystrokes. On at first; for the whole process.
    static void SetFocusTheftActive(VYRDlgDocument* document, unsigned char active);
    static unsigned char IsFocusTheftActive(VYRDlgDocument* document);
    /// Whether the Delete key can be an accelerator. On at first; for the whole process, but set only with a document.
    static void SetDelAccelActive(VYRDlgDocument* document, unsigned char active);
    static unsigned char IsDelAccelActive(VYRDlgDocument* document);
};

#pragma GCC visibility pop
