#pragma once

#include "images/KBITMAP.h"

#include <array>
#include <cstdio>
#include <memory>

/// The weights of l_VYRDlgBmp::Brightness.
extern const float LumaRed, LumaGreen, LumaBlue;

/// The forms in which an icon can be asked for.
namespace IconSlot {
enum : int {
    Plain = 0,
    Shadowed = 1,
    Disabled = 2,
    Lowered = 4, ///< Moved onto its shadow.
    Tinted = 5,  ///< The same in orange.
    Count = 12,  ///< The others are never made.
};
} // namespace IconSlot

using IconRequest = std::array<bool, IconSlot::Count>;
/// None where nothing was made.
using IconResult = std::array<Pixmap, IconSlot::Count>;

struct DlgFileEntry;

/// Finds, reads, converts and caches icons.
class l_VYRDlgBmp {
public:
    enum Code {
        Done = 0,
        NothingRead = 1,
        NotIndexed = 2,
        Unreadable = 3,
        Unsupported = 4,
        NoMemory = 5,
        NoImage = 10
    };

    l_VYRDlgBmp() = delete;

    // Reading. The image is null unless the answer is Done.
    static int OpenBitmapFile(const char* name, const char* directory, FILE** file);
    static int ReadData(FILE* stream, std::unique_ptr<KBITMAP>& image);
    static int ReadFile(const char* name, const char* directory, std::unique_ptr<KBITMAP>& image,
                        const DlgRGB* background, int& width, int& height);
    /// Gives the colour of the top-left pixel the background's place in the palette.
    static void ChangeBackgroundColor(KBITMAP& image, const DlgRGB* background);
    /// From X bitmap rows, taken as they are. Null without bits or size.
    static std::unique_ptr<KBITMAP> MonoChromeBitmap2DlgIMAGENeutral(const unsigned char* bits, int width, int height,
                                                                     const DlgRGB* background);

    // To plain colours.
    static RgbImage VYRDlgIMAGENeutral2Rgb(const KBITMAP& image);
    static int ReadBitMapFile(FILE* stream, RgbImage& rgb);
    static unsigned char* VYRDlgBmp2Rgb(const VYRString& name, int& width, int& height, int& status);

    // To pixmaps, which belong to the caller; None when one cannot be made.
    static Pixmap VYRDlgIMAGENeutral2DlgIMAGE(const DlgVisual& visual, const KBITMAP& image);
    static Pixmap VYRRgb2DlgIMAGE(const DlgVisual& visual, const RgbImage& rgb);
    /// The etched look.
    static Pixmap ComputeDisable(const DlgVisual& visual, const KBITMAP& image, const DlgRGB* background);
    /// Black or white when the colormap is full.
    static unsigned long AllocPixelValue(const DlgVisual& visual, DlgRGB colour);

    /// From 0 to 255. A colour below ColorThreshold counts as dark.
    static int Brightness(unsigned char red, unsigned char green, unsigned char blue);
    static constexpr int ColorThreshold = 130;

    // The index of icon files, made at the first lookup.
    static void InitIconList();
    static VYRString AddSuffix(const VYRString& name);
    /// These two take the file's whole name, and answer null when it is unknown.
    static DlgFileEntry* GetIconEntry(const VYRString& fileName);
    static const char* GetDirectory(const VYRString& fileName, int smallForm);
    /// Empty when the name is unknown.
    static VYRString GetIconCompletePath(const VYRString& name, int smallForm);

    // Icons. The pixmaps belong to the cache unless `noCache` is set.
    /// 0 when something that was asked for was made, else 1. The size is the file's, also for the larger variants.
    static int ReadIcon(const VYRString& name, const DlgVisual* visual, const IconRequest& request, IconResult& result,
                        const DlgRGB* background, int& width, int& height, int noCache, int smallForm);
    /// The pixmaps belong to the caller. A null visual stands for the application's.
    static int ReadIconFromBitmap(const unsigned char* bits, int bitmapWidth, int bitmapHeight, const DlgVisual* visual,
                                  const IconRequest& request, IconResult& result, const DlgRGB* background, int& width,
                                  int& height);
    static void FreeIconCache();

private:
    static int ReadIcon2(const VYRString& name, const DlgVisual& visual, const IconRequest& request, IconResult& result,
                         const DlgRGB* background, int& width, int& height, int noCache, int smallForm);
    static int ReadAndCompute(const VYRString& fileName, const char* directory, const DlgVisual& visual,
                              const IconRequest& request, IconResult& result, const DlgRGB* background, int& width,
                              int& height);
};
