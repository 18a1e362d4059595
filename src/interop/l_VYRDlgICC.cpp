/*
 * Passes bytes between programs through an X selection. A write stores the bytes and takes the
 * selection; Xt later calls back to fetch them or to report the loss. A read asks for the
 * selection, and the answer fills the read buffer before a notification goes out. The Xt callbacks
 * carry no channel, so the static currentWriter tells them whose bytes to serve.
 */
#include "interop/l_VYRDlgICC.h"

#include "VYRSysWeakRef.h"
#include "core/l_VYRDialog.h"
#include "interop/DialogSelection.h"

#include <cstring>

VYR_DEFINE_CLASS(VYRDlgICCWritePerformedNotification, VYRNotification);
VYR_DEFINE_CLASS(VYRDlgICCReadRequestNotification, VYRNotification);

l_VYRDlgICC::l_VYRDlgICC(VYRDlgICC* envelope) : envelope(envelope)
{
    dialogSelection::intern(l_VYRDialog::GetApplicationDisplay());
}

l_VYRDlgICC::~l_VYRDlgICC()
{
    // Another channel may have taken over since, and its claim must survive.
    if (currentWriter == this)
        currentWriter = nullptr;
}

bool l_VYRDlgICC::InitiateWrite(Time time, const char* data, int size)
{
    // Null data or a size of 0 or less offers an empty value.
    writeBuffer = data && size > 0 ? std::string(data, size) : std::string();
    // With no done callback, Xt frees each value with XtFree, so TransferBufferEH must allocate
    // with XtMalloc.
    if (!XtOwnSelection(l_VYRDialog::GetApplicationWidget(), DIALOG_ATOM, time, TransferBufferEH, LoseSelectionEH,
                        nullptr))
        return false;
    // Set only once ownership is granted: a refused write leaves the previous writer in place.
    currentWriter = this;
    return true;
}

// Xt gets a copy, because a long transfer goes on in pieces while the channel may write again or die.
Boolean l_VYRDlgICC::TransferBufferEH(Widget, Atom*, Atom*, Atom* type, XtPointer* value, unsigned long* length,
                                      int* format)
{
    if (!currentWriter)
        return False;
    const std::string& bytes = currentWriter->writeBuffer;
    *value = memcpy(XtMalloc(static_cast<Cardinal>(bytes.size()) + 1), bytes.data(), bytes.size());
    *type = DIALOG_ATOM;
    *length = bytes.size();
    *format = 8;
    return True;
}

void l_VYRDlgICC::LoseSelectionEH(Widget, Atom*)
{
    // Cleared before sending, so a handler that writes again keeps its new claim.
    if (l_VYRDlgICC* writer = std::exchange(currentWriter, nullptr))
        writer->send(writer->writePerformed);
}

void l_VYRDlgICC::InitiateRead(Time time)
{
    // The answer comes later, when the channel may be gone, hence the weak reference.
    dialogSelection::request(l_VYRDialog::GetApplicationWidget(), time,
                             [channel = VYRWeak<VYRDlgICC>(envelope)](Atom, const std::string& bytes) {
                                 if (channel && channel->GetLetterObject())
                                     channel->GetLetterObject()->AcceptBuffer(bytes);
                             });
}

void l_VYRDlgICC::AcceptBuffer(const std::string& bytes)
{
    readBuffer.assign(bytes.begin(), bytes.end());
    send(readRequest);
}

void l_VYRDlgICC::GetBuffer(char*& data, int& length)
{
    // The pointer leads into readBuffer and holds only until the next answer arrives or the
    // channel dies.
    data = readBuffer.empty() ? nullptr : readBuffer.data();
    length = static_cast<int>(readBuffer.size());
}

void l_VYRDlgICC::send(VYRNotification& notification)
{
    if (envelope)
        envelope->SendNotification(envelope, &notification);
}
