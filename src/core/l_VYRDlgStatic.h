#pragma once

#include "VYRBeginNotification.h"
#include "VYRDlgNotifications.h"
#include "VYRString.h"
#include "VYRUnicodeChar.h"
#include "VYRUnicodeString.h"

/// What the whole process shares from the application's start-up to its end: the notification instances, the localised
/// labels, and the texts that operations return by reference.
class l_VYRDlgStatic {
public:
    struct DialogLabels {
        VYRUnicodeString ok, cancel, preview, apply, reset, close, help, previous, next, finish;
    };
    struct FileLabels {
        VYRUnicodeString ok, apply, filter, cancel, help;
        VYRUnicodeString filterCaption, directoryCaption, fileCaption, selectionCaption;
    };
    struct NotifyLabels {
        VYRUnicodeString abort, retry, ignore, ok, cancel, yes, no;
    };
    struct MenuLabel {
        VYRUnicodeString title;
        VYRUnicodeChar mnemonic;
    };
    struct WindowMenuLabels {
        MenuLabel restore, move, size, minimize, maximize, close, next;
    };

    l_VYRDlgStatic();
    ~l_VYRDlgStatic();
    l_VYRDlgStatic(const l_VYRDlgStatic&) = delete;
    l_VYRDlgStatic& operator=(const l_VYRDlgStatic&) = delete;

    template <class Notification>
    Notification* notification()
    {
        return &static_cast<Slot<Notification>&>(notifications).instance;
    }

    /// The shared instance of the class that a record names; null when that class has none.
    VYRNotification* notificationNamed(const char* className);

    // Each result is overwritten by the next call of the operation that returns it.
    VYRUnicodeString inputText;
    VYRUnicodeString acceleratorText;
    VYRUnicodeString valueText;
    VYRString droppedFileName;
    const VYRUnicodeString emptyText;

    DialogLabels dialogLabels;
    FileLabels fileLabels;
    NotifyLabels notifyLabels;
    WindowMenuLabels windowMenuLabels;
    VYRUnicodeString moreInfoLabel;

private:
    template <class Notification>
    struct Slot {
        Notification instance;
    };

#define VYR_DLG_SLOT(Class, Base) , Slot<Class>
    struct Notifications : Slot<VYRBeginNotification> VYR_DLG_SHARED_NOTIFICATIONS(VYR_DLG_SLOT) {
    } notifications;
#undef VYR_DLG_SLOT
};

/// Null before the application's start-up and after its end.
extern l_VYRDlgStatic* Static;

/// The one instance that letters send and envelopes hand out, or null while there is no shared block:
/// `Advise(sharedNotification<VYRDlgPushBActivateNotification>())`.
template <class Notification>
Notification* sharedNotification()
{
    return Static ? Static->notification<Notification>() : nullptr;
}
