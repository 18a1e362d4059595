/*
 * Declares the channel that offers bytes as an X selection and collects those of others, reporting
 * both to its envelope.
 */
#pragma once

#include "VYRDlgICC.h"
#include "VYRDlgNotifications.h"

#include <string>
#include <vector>

VYR_DLG_NOTIFICATION(VYRDlgICCWritePerformedNotification, VYRNotification)
VYR_DLG_NOTIFICATION(VYRDlgICCReadRequestNotification, VYRNotification)

class l_VYRDlgICC {
public:
    explicit l_VYRDlgICC(VYRDlgICC* envelope);
    /// The selection stays owned, but requests for it are refused.
    ~l_VYRDlgICC();

    // From here on the channel sends no notifications, though it still answers requests.
    void forgetEnvelope() { envelope = nullptr; }

    bool InitiateWrite(Time time, const char* data, int size);
    void InitiateRead(Time time);
    void GetBuffer(char*& data, int& length);

    // Sent when the selection is lost, not when a reader has fetched the bytes.
    VYRDlgICCWritePerformedNotification writePerformed;
    // Sent once the bytes have arrived, so its handler can call GetBuffer at once.
    VYRDlgICCReadRequestNotification readRequest;

private:
    static Boolean TransferBufferEH(Widget, Atom*, Atom*, Atom* type, XtPointer* value, unsigned long* length,
                                    int* format);
    static void LoseSelectionEH(Widget, Atom*);
    void AcceptBuffer(const std::string& bytes);
    void send(VYRNotification& notification);

    /// The channel that last took the selection.
    static inline l_VYRDlgICC* currentWriter = nullptr;

    VYRDlgICC* envelope;
    std::vector<char> readBuffer;
    std::string writeBuffer;
};
