#pragma once
// The letter stays inside the library.
class l_VYRDlgICC;

#pragma GCC visibility push(default)

#include "VYRCommand.h"

#include <X11/Intrinsic.h>

#include <memory>

class VYRDialog;

/// The atom "VYRDialog": the selection, target and type of every transfer. None until a channel exists.
extern Atom DIALOG_ATOM;

/// Hands a buffer of bytes from one X client to another. The two agree between themselves on what it holds and when to
/// read it. The channel sends its notifications to itself. Under a parent without a letter it does nothing and answers
/// 0.
class VYRDlgICC : public VYRCommand {
public:
    VYRDlgICC(VYRDialog* parent, const VYRString& name);
    ~VYRDlgICC() override;

    /// The time to give to a write or a read.
    unsigned long GetNewTransactionTime() const;
    Atom GetTransactionAtom() const;

    /// Offers a copy of the bytes until any client writes again. Answers 1, or 0 when the time is too old.
    int InitiateWrite(unsigned long time, const char* data, int size);
    /// Asks for the bytes on offer. When nobody offers any, the read completes with none.
    void InitiateRead(unsigned long time);
    /// What the last read brought. It stays the channel's, and lasts until the next read completes.
    void GetBuffer(char** data, int* length) const;

    /// Another client has written, so this channel's bytes are no longer on offer.
    VYRNotification* GetICCWritePerformedNotification() const;
    /// A read has completed.
    VYRNotification* GetICCReadRequestNotification() const;

    XtAppContext GetXtAppContext() const;
    Display* GetXtDisplay() const;
    Widget GetAppWidget() const;

    l_VYRDlgICC* GetLetterObject() const { return letter.get(); }
    /// Forgets the letter, which is then the caller's.
    void ResetLetterObject();

private:
    std::unique_ptr<l_VYRDlgICC> letter;
};

#pragma GCC visibility pop
