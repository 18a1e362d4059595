#pragma once
#pragma GCC visibility push(default)

#include "VYRUnicodeString.h"

class VYRDialog;

/// Operations for the frameworks built on the toolkit. Each accepts a null dialog and one without a letter.
class VYRDialogProtected {
public:
    /// The text that an editor or spinner gives to the power input; empty for other objects.
    static VYRUnicodeString GetInputText(VYRDialog* dialog);

    /// Deletes the dialog the command framework's way, and silences it at the next idle step.
    static void Deletion(VYRDialog* dialog);

    /// Applies the pending changes of the dialog and its descendants now.
    static void PartialUpdate(VYRDialog* dialog);

    /// Like the dialog's own setters, but a position remembered in the settings wins at the first display.
    static void SetRectDimensionsWithSettingsPriority(VYRDialog* dialog, int x, int y, int height, int width);
    static void SetRectPositionWithSettingsPriority(VYRDialog* dialog, int x, int y);
};

#pragma GCC visibility pop
