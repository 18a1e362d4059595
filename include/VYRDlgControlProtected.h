#pragma once
#pragma GCC visibility push(default)

class VYRDlgControl;

class VYRDlgControlProtected {
public:
    /// VYRDlgControl::SetIconBitmap for a control that may be null.
    static void SetIconBitmap(VYRDlgControl* control, const unsigned char* bits, int width, int height);
};

#pragma GCC visibility pop
