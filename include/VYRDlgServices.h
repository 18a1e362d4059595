#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgConstants.h"

class VYRDialog;
class VYRUnicodeString;

/// Rings the bell of the display. Fails before start-up and in stub mode.
VYRDlgResult VYRDlgBeep(VYRDlgBeepType type = VYRDlgPlainBeep, const VYRDialog* dialog = nullptr);

/// The size in pixels of a text in the editors' font, height first. The outputs stay as they are for an empty text, and
/// without a display.
void VYRDlgSizeOfText(const VYRUnicodeString& text, int* height, int* width);

/// Breaks a text into lines, each ending with the character that reaches `maxWidth`: not at word boundaries. A text
/// that fits, or a width below 1, gives the text unchanged.
void VYRDlgSplitMessage(const VYRUnicodeString& text, VYRUnicodeString& out, int maxWidth);

/// The size of the MDI client area, height first; 0 by 0 until there is one.
void VYRDlgGetWorkAreaDimensions(int& height, int& width);
extern int VYRDlgWorkAreaWidth;
extern int VYRDlgWorkAreaHeight;

/// 1 while a modal window is up.
int VYRDlgAModalWindowIsDisplayed();

/// The look that the first product level shows: 2, or 1 for the replay of a record captured in the first look.
int Y4LookLevel();

/// The same as VYRDialog::DefineCursor, with colours of three bytes each: red, green, blue.
unsigned int VYRDlgDefCur(int width, int height, int hotX, int hotY, const char* image, unsigned char* foreground,
                          unsigned char* background);

/// For portable programs: 0 on this platform.
int IsWindows2000();

#pragma GCC visibility pop
