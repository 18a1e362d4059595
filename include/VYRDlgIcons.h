#pragma once
#pragma GCC visibility push(default)

#include "VYRString.h"

// Icons are uncompressed BMP files of 1, 4, 8 or 24 bits per pixel, named with or without ".bmp". They are looked for
// in each folder of VYRGraphicPath ("small", "normal", then the folder itself) and last among the toolkit's own. Except
// at 24 bits, the colour of the top-left pixel is transparent.

/// 1 unless NoDynamicIconGeneration is set: tool bar icons then get a generated shadow and pressed look.
extern int DynamicIconGeneration;

/// The folders are scanned once. This scans them again; icons that were already read stay as they are.
void VYRDlgInitIconList();

inline constexpr int VYRDlgIconPathSize = 1024;

/// `path` must hold VYRDlgIconPathSize bytes. It becomes empty for an unknown name.
void VYRDlgGetIconCompletePath(const char* name, int smallForm, char* path);

/// The pixels of an icon, or of the file at a path, as red, green and blue bytes, bottom row first. Free them with
/// delete[]. `status` becomes 0, or with a null answer 1 for a file not found and 2 for one that is no readable BMP.
unsigned char* VYRDlgBmp2Rgb(const VYRString& name, int& width, int& height, int& status);

#pragma GCC visibility pop
