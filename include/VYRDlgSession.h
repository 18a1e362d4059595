#pragma once
// The letter stays inside the library.
class l_VYRDlgSession;

#pragma GCC visibility push(default)

#include <memory>

/// What an outside session manager and the program tell each other. The toolkit gives no meaning to the values.
class VYRDlgSession {
public:
    enum VYRDlgSessionState : int { NoState = 0 };
    enum VYRDlgCompletionStatus : int { NoStatus = 0 };

    VYRDlgSession();
    ~VYRDlgSession();

    /// Ignored while the session has no state.
    void Complete(VYRDlgCompletionStatus status);
    VYRDlgSessionState GetState() const;
    VYRDlgCompletionStatus GetStatus() const;
    unsigned char CanPromptUser() const;

    l_VYRDlgSession* GetLetter() { return letter.get(); }

private:
    std::unique_ptr<l_VYRDlgSession> letter;
};

#pragma GCC visibility pop
