/*
 * Turns an icon's name or bitmap bits into pixmaps for the requested slots, with shadowed, lowered
 * and tinted variants where the request and the size allow. ReadBmp translates separate output
 * pointers into a request for ReadIcon, which limits it to the current look. ReadIcon2 then finds
 * the file and has ReadAndCompute make just the slots that its cache has not tried, decoding the
 * file once for all of them. ReadIconFromBitmap uses the same makers but neither the cache nor the
 * limits of the look.
 */
#include "images/l_VYRDlgBmp.h"

#include "VYRServices.h"
#include "application/l_VYRInteractiveApplication.h"
#include "images/DlgFileEntry.h"
#include "images/Icon.h"
#include "images/mkIcons.h"

#include <algorithm>

// Evaluated during static initialisation, so setting the environment variable later in the run has
// no effect.
int DynamicIconGeneration = !VYRGetEnv("NoDynamicIconGeneration");

namespace {

using Application = l_VYRInteractiveApplication;

bool isExactlyLookY5()
{
    return Application::LookY5 && !Application::LookY6;
}

bool wantsAny(const IconRequest& request)
{
    // The range ends after Tinted, so a request for nothing but the higher slots counts as empty.
    return std::any_of(request.begin(), request.begin() + IconSlot::Tinted + 1, [](bool wanted) { return wanted; });
}

/// Only the middle look casts shadows, and the first has no generated variants at all.
IconRequest limitToLook(IconRequest request)
{
    // A request for the shadowed form alone becomes one for the plain form; ReadIcon later puts
    // that pixmap under the shadowed slot as well.
    if (!isExactlyLookY5())
        request[IconSlot::Plain] |= std::exchange(request[IconSlot::Shadowed], false);
    if (!Application::LookY5)
        request[IconSlot::Lowered] = request[IconSlot::Tinted] = false;
    return request;
}

/// Answers the side of the variants, or 0 when there are none.
int generateVariants(const DlgVisual& visual, const KBITMAP& image, bool withShadow, const IconRequest& request,
                     IconResult& result)
{
    const bool wanted = request[IconSlot::Shadowed] || request[IconSlot::Lowered] || request[IconSlot::Tinted];
    if (!wanted || !mkIcons::accepts(image.header.width, image.header.height))
        return 0;

    RgbImage shadowed, lowered, tinted;
    // Lowered and tinted are passed whatever was asked for, so the side can be taken from lowered.
    // Only requested slots become pixmaps.
    mkIcons::Run(l_VYRDlgBmp::VYRDlgIMAGENeutral2Rgb(image), withShadow ? &shadowed : nullptr, lowered, tinted);
    for (const auto& [slot, rgb] :
         {std::pair{IconSlot::Shadowed, &shadowed}, {IconSlot::Lowered, &lowered}, {IconSlot::Tinted, &tinted}})
        if (request[slot])
            result[slot] = l_VYRDlgBmp::VYRRgb2DlgIMAGE(visual, *rgb);
    return lowered.width;
}

void makePlainForms(const DlgVisual& visual, const KBITMAP& image, const DlgRGB* background, const IconRequest& request,
                    IconResult& result)
{
    if (request[IconSlot::Plain])
        result[IconSlot::Plain] = l_VYRDlgBmp::VYRDlgIMAGENeutral2DlgIMAGE(visual, image);
    if (request[IconSlot::Disabled])
        result[IconSlot::Disabled] = l_VYRDlgBmp::ComputeDisable(visual, image, background);
}

} // namespace

int l_VYRDlgBmp::ReadIcon(const VYRString& name, const DlgVisual* visual, const IconRequest& request,
                          IconResult& result, const DlgRGB* background, int& width, int& height, int noCache,
                          int smallForm)
{
    result = {};
    if (!visual || !visual->visual || !wantsAny(request))
        return Done;

    const bool small = smallForm && Application::IconSize == "normal";
    ReadIcon2(name, *visual, limitToLook(request), result, background, width, height, noCache, small);
    // Both slots then name the same pixmap, so with noCache set it is to be freed once.
    if (!isExactlyLookY5() && request[IconSlot::Shadowed])
        result[IconSlot::Shadowed] = result[IconSlot::Plain];

    // The pixmaps decide, not the code from ReadIcon2: one that was asked for is enough for Done,
    // even if others failed.
    for (int slot = 0; slot < IconSlot::Count; ++slot)
        if (request[slot] && result[slot])
            return Done;
    return NothingRead;
}

int l_VYRDlgBmp::ReadIcon2(const VYRString& name, const DlgVisual& visual, const IconRequest& request,
                           IconResult& result, const DlgRGB* background, int& width, int& height, int noCache,
                           int smallForm)
{
    const VYRString fileName = AddSuffix(name);
    const char* directory = GetDirectory(fileName, smallForm);
    // Past this point the name is known, so the pointer from GetIconEntry can be followed.
    if (!directory)
        return NotIndexed;
    if (noCache) {
        ReadAndCompute(fileName, directory, visual, request, result, background, width, height);
        return Done;
    }

    DlgFileEntry::Form& cached = GetIconEntry(fileName)->form(smallForm);
    IconRequest missing{};
    // After a call for Plain, a call for Plain and Disabled finds only Disabled missing. Slots are
    // marked before the read, whatever its outcome.
    for (int slot = 0; slot < IconSlot::Count; ++slot)
        missing[slot] = request[slot] && !std::exchange(cached.tried[slot], true);
    if (wantsAny(missing)) {
        cached.display = visual.display;
        // Only the missing slots are written, so pixmaps cached earlier stay in place.
        ReadAndCompute(fileName, directory, visual, missing, cached.pixmaps, background, cached.width, cached.height);
    }

    for (int slot = 0; slot < IconSlot::Count; ++slot)
        result[slot] = request[slot] ? cached.pixmaps[slot] : None;
    width = cached.width;
    height = cached.height;
    return Done;
}

int l_VYRDlgBmp::ReadAndCompute(const VYRString& fileName, const char* directory, const DlgVisual& visual,
                                const IconRequest& request, IconResult& result, const DlgRGB* background, int& width,
                                int& height)
{
    std::unique_ptr<KBITMAP> image;
    if (const int code = ReadFile(fileName, directory, image, background, width, height))
        return code;
    makePlainForms(visual, *image, background, request, result);
    // generateVariants stands first because it must run even when no shadow is wanted. If the size
    // allows no variants, a plain pixmap fills the shadowed slot.
    if (!generateVariants(visual, *image, true, request, result) && request[IconSlot::Shadowed])
        result[IconSlot::Shadowed] = VYRDlgIMAGENeutral2DlgIMAGE(visual, *image);
    return Done;
}

int l_VYRDlgBmp::ReadIconFromBitmap(const unsigned char* bits, int bitmapWidth, int bitmapHeight,
                                    const DlgVisual* visual, const IconRequest& request, IconResult& result,
                                    const DlgRGB* background, int& width, int& height)
{
    result = {};
    const DlgVisual target = visual && visual->visual ? *visual : applicationVisual();
    const auto image = MonoChromeBitmap2DlgIMAGENeutral(bits, bitmapWidth, bitmapHeight, background);
    if (!image || !target.visual)
        return NoImage;

    makePlainForms(target, *image, background, request, result);
    const int side = generateVariants(target, *image, request[IconSlot::Shadowed], request, result);
    // Unlike ReadIcon, this reports the side of the square variant when a shadow was made.
    width = result[IconSlot::Shadowed] ? side : bitmapWidth;
    height = result[IconSlot::Shadowed] ? side : bitmapHeight;
    return Done;
}

int ReadBmp(const VYRString& name, DlgVisual* visual, Pixmap* image, Pixmap* imageAgain, Pixmap* disabled,
            Pixmap* secondary, Pixmap* secondaryDisabled, const DlgRGB* background, const DlgRGB*, int& width,
            int& height, int lookSuffix, int noCache, int smallForm)
{
    IconRequest request{};
    // A null pointer means that the form is not wanted.
    request[IconSlot::Plain] = image;
    request[IconSlot::Disabled] = disabled;

    IconResult result{};
    const auto read = [&](const VYRString& file) {
        return l_VYRDlgBmp::ReadIcon(file, visual, request, result, background, width, height, noCache, smallForm);
    };
    // With a look suffix, "Open" is tried as "OpenY5" and then as "Open". ReadIcon clears the
    // result at each try, so nothing carries over.
    const int code = lookSuffix && isExactlyLookY5() && read(name + "Y5") == 0 ? 0 : read(name);

    const auto give = [](Pixmap* output, Pixmap pixmap) {
        if (output)
            *output = pixmap;
    };
    give(image, result[IconSlot::Plain]);
    // This repeats the first output and is no request of its own: it gets None when image is null.
    give(imageAgain, result[IconSlot::Plain]);
    give(disabled, result[IconSlot::Disabled]);
    give(secondary, None);
    give(secondaryDisabled, None);
    return code;
}
