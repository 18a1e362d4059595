#pragma once

#include "images/KBITMAP.h"

/// The image operations behind mkIcons. Pixels of the key colour are transparent.
class MakeIcon {
public:
    /// A square canvas with the picture squashed, leaning to the right, `shift` rows lower and stippled in grey.
    static RgbImage GenerateShadow(const RgbImage& picture, int shift, int size, DlgRGB key);
    /// Bilinear, with pixel centres aligned and the edges repeated.
    static RgbImage VerticalShrinkImage(const RgbImage& picture, int width, int height);

    /// Draws the picture with its bottom-left corner at a column and a row of the canvas.
    static void MixWithShadowForY5orZQ(const RgbImage& picture, RgbImage& canvas, int column, int row, DlgRGB key);
    /// The same in tones of orange.
    static void MixWithShadowForZV(const RgbImage& picture, RgbImage& canvas, int column, int row, DlgRGB key);
};
