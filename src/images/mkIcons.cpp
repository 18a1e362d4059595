/*
 * Makes up to three larger icons from one small square picture by mixing it with its shadow at
 * different offsets.
 */
#include "images/mkIcons.h"

#include "images/MakeIcon.h"

#include <cstdio>

int mkIcons::Run(const RgbImage& picture, RgbImage* first, RgbImage& second, RgbImage& third)
{
    if (!accepts(picture.width, picture.height)) {
        fprintf(stderr, "  Image size should be 22x22 or 16x16 not %dx%d !!!\n", picture.width, picture.height);
        return 1;
    }

    constexpr int margin = 2;
    const int size = picture.width + margin;
    // A picture of 22 gets a canvas of 24 and a shadow shift of 2; one of 16 gets 18 and 1.
    const int shift = picture.width == 22 ? 2 : 1;
    const DlgRGB key = picture.at(0, picture.height - 1);

    // The outputs must be copied while they still hold just the shadow, before the picture is
    // mixed into them.
    second = third = first ? MakeIcon::GenerateShadow(picture, shift, size, key) : RgbImage(size, size, key);
    if (first) {
        *first = second;
        MakeIcon::MixWithShadowForY5orZQ(picture, *first, 0, margin, key);
    }
    MakeIcon::MixWithShadowForY5orZQ(picture, second, margin, 0, key);
    MakeIcon::MixWithShadowForZV(picture, third, margin, 0, key);
    return 0;
}
