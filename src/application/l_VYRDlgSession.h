/*
 * Holds the values of a session. The session manager sets the state and the permission to prompt,
 * while the public class reads them as a friend and reports the completion.
 */
#pragma once

#include "VYRDlgSession.h"

class l_VYRDlgSession {
public:
    // For the session manager.
    void SetState(VYRDlgSession::VYRDlgSessionState newState) { state = newState; }
    void SetPromptUser(unsigned char allowed) { canPromptUser = allowed; }

    void Complete(VYRDlgSession::VYRDlgCompletionStatus newStatus)
    {
        // In NoState a completion is dropped and the earlier status stays.
        if (state != VYRDlgSession::NoState)
            status = newStatus;
    }

private:
    friend class VYRDlgSession;

    VYRDlgSession::VYRDlgCompletionStatus status = VYRDlgSession::NoStatus;
    VYRDlgSession::VYRDlgSessionState state = VYRDlgSession::NoState;
    unsigned char canPromptUser = 0;
};
