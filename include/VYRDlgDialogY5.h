#pragma once

class VYRDlgDialogY5 {
public:
    /// Turns the Y5 look on for the whole application.
    static void ForceLookY5();
};
