#pragma once
#pragma GCC visibility push(default)

// A notification says what happened by its class, and to whom by its sender. Compare a received one, by address, with
// what a dialog object's getter answers.

#include "VYRDlgDragTypes.h"
#include "VYRDlgNotificationTable.h"
#include "VYRNotification.h"
#include "VYRUnicodeString.h"

class VYRDialog;

/// The data of the eight drag notifications. The next send overwrites it: copy what you keep.
class VYRDlgDragNotification : public VYRNotification {
public:
    VYRDialog* SourceDialog = nullptr;
    /// Null when the pointer is over no dialog object.
    VYRDialog* TargetDialog = nullptr;
    /// The pointer's position in the target.
    int x = 0, y = 0;
    /// A sum of tagDROPEFFECT values.
    int PossibleEffects = DROPEFFECT_NONE;
    /// A target chooses the effect with VYRInteractiveApplication::SetDropEffect.
    int CurrentEffect = DROPEFFECT_NONE;
    /// A sum of VYRDlgDragKey values.
    int KeyModifier = 0;
};

/// The data of VYRDlgDroppedFileNotification, of which a new instance is sent for each file.
class VYRDlgFileNameNotification : public VYRNotification {
public:
    const VYRUnicodeString& GetDroppedFile() const { return droppedFile; }
    void SetDroppedFile(const VYRString& name) { droppedFile = name; }

private:
    VYRUnicodeString droppedFile;
};

/// Declares a notification class. Its source file says `VYR_DEFINE_CLASS(Class, VYRNotification);`.
#define VYR_DLG_NOTIFICATION(Class, Base)                                                                              \
    class Class : public Base {                                                                                        \
        VYR_DECLARE_CLASS;                                                                                             \
    };

VYR_DLG_SHARED_NOTIFICATIONS(VYR_DLG_NOTIFICATION)

/// Never sent by the toolkit. A dialog box records and replays it for an outside checking tool.
VYR_DLG_NOTIFICATION(VYRDialogBoxCheckerNotification, VYRNotification)

// For a program's own use: see VYRInteractiveApplication::DRAGENTER and the functions beside it.
VYR_DLG_NOTIFICATION(VYRInteractiveApplicationDRAGENTEREvt, VYRNotification)
VYR_DLG_NOTIFICATION(VYRInteractiveApplicationDRAGLEAVEEvt, VYRNotification)
VYR_DLG_NOTIFICATION(VYRInteractiveApplicationACTIVATIONEvt, VYRNotification)
VYR_DLG_NOTIFICATION(VYRInteractiveApplicationDEACTIVATIONEvt, VYRNotification)
VYR_DLG_NOTIFICATION(VYRInteractiveApplicationDLGNOTIFYENTEREvt, VYRNotification)

#pragma GCC visibility pop
