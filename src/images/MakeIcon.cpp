/*
 * Makes slanted grey shadows, resizes pictures, and lays them over a canvas either as they are or
 * in orange. GenerateShadow depends on its order: it squashes the picture, measures what is not
 * the key colour, copies that part leaning and lowered, and stipples the copy last. Rows count
 * from the bottom, so higher rows lean further to the right.
 */
#include "images/MakeIcon.h"

#include <algorithm>
#include <cmath>

namespace {

unsigned char toByte(double value)
{
    return static_cast<unsigned char>(std::clamp(static_cast<int>(value), 0, 255));
}

DlgRGB tint(DlgRGB colour)
{
    // The weights add up to 1, so grey 200 lies 34 above the middle and becomes {255, 168, 97}. At
    // 0 green is 115 and blue 0, which meets the flat orange of darker colours without a step.
    const float aboveMiddle = 0.27f * colour.red + 0.65f * colour.green + 0.08f * colour.blue - 166.f;
    if (aboveMiddle < 0)
        return {255, 115, 0};
    return {255, toByte(115.f + 140.f * aboveMiddle / 89.f), toByte(2.8651681f * aboveMiddle)};
}

void draw(const RgbImage& picture, RgbImage& canvas, int column, int row, DlgRGB key, DlgRGB (*colourOf)(DlgRGB))
{
    // Key pixels are skipped, so the canvas shows through. RgbImage::at checks no range: the
    // picture has to fit at its column and row.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y) != key)
                canvas.at(column + x, row + y) = colourOf(picture.at(x, y));
}

/// The columns and rows that hold something; the first lie beyond the last when nothing does.
struct Bounds {
    int left, right = -1, firstRow, lastRow = -1;
};

Bounds boundsOf(const RgbImage& picture, DlgRGB key)
{
    Bounds bounds{.left = picture.width, .firstRow = picture.height};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y) != key)
                bounds = {std::min(bounds.left, x), std::max(bounds.right, x), std::min(bounds.firstRow, y), y};
    return bounds;
}

void copyLeaning(const RgbImage& squashed, const Bounds& bounds, int shift, RgbImage& canvas)
{
    const float lean = static_cast<float>(std::tan(3.1415926535 * 50 / 180));
    // Starting no lower than shift keeps y - shift from going negative.
    for (int y = std::max(bounds.firstRow, shift); y <= bounds.lastRow; ++y)
        for (int x = bounds.left; x <= bounds.right; ++x) {
            // The tangent of 50 degrees is about 1.19, so ten rows up the offset is 11 - 1 = 10
            // columns.
            const int column = x + static_cast<int>(static_cast<float>(y - bounds.firstRow) * lean) - 1;
            if (column >= 0 && column < canvas.width)
                canvas.at(column, y - shift) = squashed.at(x, y);
        }
}

float doubledLightness(DlgRGB colour)
{
    const auto [least, most] = std::minmax({colour.red, colour.green, colour.blue});
    return static_cast<float>(least + most);
}

void stipple(RgbImage& canvas, int lastRow, DlgRGB key)
{
    for (int y = 0; y <= lastRow; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            DlgRGB& pixel = canvas.at(x, y);
            // On a key of grey 192 a black pixel becomes 142 and a white one 171, so the shadow
            // follows the background and keeps a trace of the picture.
            const auto grey = toByte(doubledLightness(key) * 0.5f - 50.f + 30.f * doubledLightness(pixel) / 512.f);
            pixel = (x + y) % 2 == 0 || pixel == key ? key : DlgRGB{grey, grey, grey};
        }
}

/// The two input positions that an output position lies between, and the weight of the second.
struct Sample {
    int before, after;
    double weight;
};

Sample sampleAt(int output, int outputSize, int inputSize)
{
    const float scale = static_cast<float>(inputSize) / static_cast<float>(outputSize);
    const double position = (output + 0.5) * scale + 0.5;
    // Halving 4 pixels to 2 puts output 0 at 1.5, which means inputs 0 and 1 with weight 0.5. At
    // equal sizes the weight is 0 and the input is copied.
    const int next = static_cast<int>(position);
    return {std::max(next - 1, 0), std::min(next, inputSize - 1), static_cast<float>(position - next)};
}

} // namespace

RgbImage MakeIcon::GenerateShadow(const RgbImage& picture, int shift, int size, DlgRGB key)
{
    const RgbImage squashed = VerticalShrinkImage(picture, picture.width, static_cast<int>(picture.height * 0.7));
    // A picture of nothing but key has a last row of -1, so both steps below loop over nothing.
    const Bounds bounds = boundsOf(squashed, key);
    RgbImage canvas(size, size, key);
    copyLeaning(squashed, bounds, shift, canvas);
    stipple(canvas, bounds.lastRow, key);
    return canvas;
}

RgbImage MakeIcon::VerticalShrinkImage(const RgbImage& picture, int width, int height)
{
    RgbImage result(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Sample column = sampleAt(x, width, picture.width), row = sampleAt(y, height, picture.height);
            for (const auto channel : {&DlgRGB::red, &DlgRGB::green, &DlgRGB::blue}) {
                const auto along = [&](int inputRow) {
                    return picture.at(column.before, inputRow).*channel * (1 - column.weight) +
                           picture.at(column.after, inputRow).*channel * column.weight;
                };
                // toByte cuts off the fraction, so adding 0.5 rounds to the nearest value.
                result.at(x, y).*channel =
                    toByte(along(row.before) * (1 - row.weight) + along(row.after) * row.weight + 0.5);
            }
        }
    return result;
}

void MakeIcon::MixWithShadowForY5orZQ(const RgbImage& picture, RgbImage& canvas, int column, int row, DlgRGB key)
{
    draw(picture, canvas, column, row, key, [](DlgRGB colour) { return colour; });
}

void MakeIcon::MixWithShadowForZV(const RgbImage& picture, RgbImage& canvas, int column, int row, DlgRGB key)
{
    draw(picture, canvas, column, row, key, tint);
}
