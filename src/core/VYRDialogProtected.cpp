/*
 * Passes calls on a public dialog to its letter, the l_VYRDialog that letterOf returns; with no
 * letter they do nothing or give a default string.
 */
#include "VYRDialogProtected.h"

#include "core/Envelope.h"

VYRUnicodeString VYRDialogProtected::GetInputText(VYRDialog* dialog)
{
    l_VYRDialog* letter = letterOf(dialog);
    return letter ? letter->GetInputText() : VYRUnicodeString();
}

void VYRDialogProtected::Deletion(VYRDialog* dialog)
{
    // The letter is asked to go before the base class handles the deletion, which runs with or
    // without a letter.
    if (l_VYRDialog* letter = letterOf(dialog))
        letter->RequestDelayedDestruction();
    VYRCommand::Deletion(dialog);
}

void VYRDialogProtected::PartialUpdate(VYRDialog* dialog)
{
    if (l_VYRDialog* letter = letterOf(dialog))
        letter->globalUpdate(0);
}

// Height comes before width, and as all are plain ints, a swapped pair would compile unnoticed.
void VYRDialogProtected::SetRectDimensionsWithSettingsPriority(VYRDialog* dialog, int x, int y, int height, int width)
{
    if (l_VYRDialog* letter = letterOf(dialog))
        letter->SetRectDimensions(x, y, height, width, 1, 1);
}

void VYRDialogProtected::SetRectPositionWithSettingsPriority(VYRDialog* dialog, int x, int y)
{
    if (l_VYRDialog* letter = letterOf(dialog))
        letter->SetRectPosition(x, y, 1, 1);
}
