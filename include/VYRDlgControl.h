#pragma once
#pragma GCC visibility push(default)

#include "VYRDialog.h"
#include "VYRDlgUnits.h"

class VYRDlgContextualMenu;

/// The base of the leaves of a dialog: what the user reads, clicks and types into.
class VYRDlgControl : public VYRDialog, public VYRDlgUnits {
    VYR_DECLARE_CLASS;

    /// The unit in which a number is shown, at first Number. Ignored once the control has a magnitude.
    void SetUnit(VYRDlgUnit unit);
    VYRDlgUnit GetUnit() const;

    /// From now on the control follows the application's current unit for the magnitude. NoMagnitude ends that.
    void SetMagnitude(VYRDlgMagnitude magnitude);
    VYRDlgMagnitude GetMagnitude() const;

    /// 1 to 15 significant digits, at first 5; with `fixed`, 0 to 15 decimals. Other values are ignored.
    void SetPrecision(int precision, unsigned char fixed = 0);
    int GetPrecision() const;

    /// Says that the control's texts are file paths, so that a record made on one machine replays on another.
    void DefineContentsAsFilePath();

    /// A one-bit picture in place of the named icon: bottom row first, the high bit leftmost, rows of whole bytes. It
    /// shows at the control's next update. Null or an empty size removes it.
    void SetIconBitmap(const unsigned char* bits, int width, int height);

    /// Null when there is none.
    VYRDlgContextualMenu* GetContextualMenu() const;

protected:
    VYRDlgControl(VYRDialog* father, const VYRString& name, unsigned long style);
};

#pragma GCC visibility pop
