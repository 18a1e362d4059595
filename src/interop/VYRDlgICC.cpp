/*
 * Passes each call on to a letter, which is made only when the parent has a letter and the
 * application has a display. Without one the object stays usable: reads and writes do nothing, and
 * the getters return 0, None or null.
 */
#include "VYRDlgICC.h"

#include "core/Envelope.h"
#include "interop/l_VYRDlgICC.h"

#include <tuple>

VYRDlgICC::VYRDlgICC(VYRDialog* parent, const VYRString& name) : VYRCommand(parent, name)
{
    if (letterOf(parent) && l_VYRDialog::GetApplicationDisplay())
        letter = std::make_unique<l_VYRDlgICC>(this);
}

// Defined here because deleting the letter needs the full type l_VYRDlgICC.
VYRDlgICC::~VYRDlgICC() = default;

void VYRDlgICC::ResetLetterObject()
{
    // release gives the letter up without deleting it. From then on each method behaves as if
    // there had never been one.
    if (letter)
        letter.release()->forgetEnvelope();
}

unsigned long VYRDlgICC::GetNewTransactionTime() const
{
    // This is the time of the last event Xt processed, not the present time.
    return letter ? XtLastTimestampProcessed(GetXtDisplay()) : 0;
}

Atom VYRDlgICC::GetTransactionAtom() const
{
    return letter ? DIALOG_ATOM : None;
}

int VYRDlgICC::InitiateWrite(unsigned long time, const char* data, int size)
{
    return letter && letter->InitiateWrite(time, data, size);
}

void VYRDlgICC::InitiateRead(unsigned long time)
{
    if (letter)
        letter->InitiateRead(time);
}

void VYRDlgICC::GetBuffer(char** data, int* length) const
{
    // When there is no letter or either pointer is null, both outputs keep their old values.
    if (letter && data && length)
        letter->GetBuffer(*data, *length);
}

VYRNotification* VYRDlgICC::GetICCWritePerformedNotification() const
{
    // Points into the letter, so it must not be used after the letter is gone.
    return letter ? &letter->writePerformed : nullptr;
}

VYRNotification* VYRDlgICC::GetICCReadRequestNotification() const
{
    return letter ? &letter->readRequest : nullptr;
}

XtAppContext VYRDlgICC::GetXtAppContext() const
{
    return letter ? l_VYRDialog::GetApplicationContext() : nullptr;
}

Display* VYRDlgICC::GetXtDisplay() const
{
    return letter ? l_VYRDialog::GetApplicationDisplay() : nullptr;
}

Widget VYRDlgICC::GetAppWidget() const
{
    return letter ? l_VYRDialog::GetApplicationWidget() : nullptr;
}
