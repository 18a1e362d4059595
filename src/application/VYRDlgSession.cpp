/*
 * Forwards the public session calls to the letter, which holds the values and decides whether a
 * completion counts.
 */
#include "VYRDlgSession.h"

#include "application/l_VYRDlgSession.h"

VYRDlgSession::VYRDlgSession() : letter(std::make_unique<l_VYRDlgSession>()) {}

// Defined here because deleting the letter needs its complete type.
VYRDlgSession::~VYRDlgSession() = default;

void VYRDlgSession::Complete(VYRDlgCompletionStatus status)
{
    letter->Complete(status);
}

VYRDlgSession::VYRDlgSessionState VYRDlgSession::GetState() const
{
    return letter->state;
}

VYRDlgSession::VYRDlgCompletionStatus VYRDlgSession::GetStatus() const
{
    return letter->status;
}

unsigned char VYRDlgSession::CanPromptUser() const
{
    return letter->canPromptUser;
}
