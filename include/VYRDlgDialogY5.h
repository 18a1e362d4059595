#pragma once
#pragma GCC visibility push(default)

class VYRDlgDialogY5 {
public:
    /// Turns the Y5 look on for the whole application.
    static void ForceLookY5();
};

#pragma GCC visibility pop
