#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgBox.h"

/// A viewport on its content, the first of its controls and boxes that is shown, with scroll bars as they are needed.
///
/// It is 120 by 120 unless SetRectDimensions says otherwise; there, -1 for a width or height stands for that of the
/// first child plus 4. To scroll from the program, give a frame that is the content a negative position.
class VYRDlgContainer : public VYRDlgBox {
    VYR_DECLARE_CLASS;

    VYRDlgContainer(VYRDialog* father, const VYRString& name, unsigned long style = 0);
};

#pragma GCC visibility pop
