#pragma once
#pragma GCC visibility push(default)

#include "VYRListVal.h"
#include "VYRString.h"

class VYRDialog;

/// Something in a dialog box that can be spoken to: a control with its class name, or the dialog box itself with the
/// catalog key of one of its standard buttons.
class VYRDlgSpeechControl {
public:
    VYRDlgSpeechControl(VYRDialog* dialog, const char* className) : dialog(dialog), className(className) {}

    VYRDialog* GetDialog() const { return dialog; }
    const VYRString& GetClassName() const { return className; }

    bool Equals(const VYRDlgSpeechControl& other) const { return *this == other; }
    bool operator==(const VYRDlgSpeechControl&) const = default;

private:
    VYRDialog* dialog;
    VYRString className;
};

class VYRListValVYRDlgSpeechControl : public VYRListVal<VYRDlgSpeechControl> {
public:
    using VYRListVal::VYRListVal;
};

#pragma GCC visibility pop
