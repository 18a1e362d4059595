/*
 * Reads uncompressed bitmap files of 1, 4, 8 or 24 bits into a KBITMAP and converts that to RGB.
 * ReadData does the work for the file readers: it takes the headers, checks them, reads the
 * palette and then the pixels, strictly in the order of the stream. The checks bound the sizes
 * before memory is allocated for pixels. Failures come back as codes, with Done as the zero that
 * lets the next step run. An image can also be built from monochrome bits in memory.
 */
#include "images/l_VYRDlgBmp.h"

#include "VYRServices.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int headersSize = 14 + DlgBITMAPINFO::supportedSize;
constexpr int largestPalette = 256;
constexpr int largestSide = 32767;                 // Of an X pixmap.
constexpr std::int64_t largestBlock = 256LL << 20; // Of the file's pixels, and of the pixmap's.

// A unique_ptr does not call this for null, so a failed fopen can be put in a File directly.
struct FileCloser {
    void operator()(FILE* file) const { fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

/// The two headers at the start of a file, which are little-endian.
struct Headers {
    std::array<unsigned char, headersSize> bytes{};

    // Putting the value together from bytes works whatever the byte order of the machine: 0x28
    // then 0x01 gives 0x0128, or 296.
    std::uint16_t word(int offset) const { return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8); }
    std::int32_t number(int offset) const
    {
        // The high half is shifted as unsigned, so a set top bit does not overflow, and the result
        // may be negative.
        return static_cast<std::int32_t>(word(offset) | std::uint32_t{word(offset + 2)} << 16);
    }

    bool hasSignature() const { return bytes[0] == 'B' && bytes[1] == 'M'; }
    std::int64_t fileSize() const { return number(2); }
    std::int64_t dataOffset() const { return number(10); }
    DlgBITMAPINFO info() const
    {
        // The order is that of the members of DlgBITMAPINFO. The palette stays empty until
        // readPalette fills it.
        return {number(14), number(18), number(22), word(26),   word(28),   number(30),
                number(34), number(38), number(42), number(46), number(50), {}};
    }
};

// Tells a file that is no bitmap or is damaged from one of a kind that is not handled, and from
// one too large. Nothing has been allocated for its contents yet.
int check(const Headers& headers, const DlgBITMAPINFO& info)
{
    if (!headers.hasSignature() || info.size != DlgBITMAPINFO::supportedSize || info.planes != 1)
        return l_VYRDlgBmp::Unreadable;
    const bool knownDepth = info.bitCount == 1 || info.bitCount == 4 || info.bitCount == 8 || info.bitCount == 24;
    // A negative height, which marks a bitmap stored from the top down, is refused here with the
    // empty ones.
    if (info.compression != 0 || !knownDepth || info.width < 1 || info.height < 1)
        return l_VYRDlgBmp::Unsupported;
    if (info.width > largestSide || info.height > largestSide || info.coloursUsed < 0 ||
        headers.dataOffset() < headersSize)
        return l_VYRDlgBmp::Unreadable;
    // Counts four bytes a pixel, as for a deep pixmap: 8000 x 8000 needs 256000000 bytes and
    // passes, 10000 x 7000 needs 280000000 and does not. The first factor is widened because the
    // product can exceed 32 bits.
    if (std::int64_t{info.width} * info.height * 4 > largestBlock)
        return l_VYRDlgBmp::NoMemory;
    return l_VYRDlgBmp::Done;
}

bool readPalette(FILE* stream, std::int64_t entriesInFile, DlgBITMAPINFO& info)
{
    // Zero stands for the full palette of the depth: 4 bits give 16 colours.
    info.coloursUsed = info.coloursUsed ? std::min(info.coloursUsed, largestPalette) : 1 << info.bitCount;
    const int kept = static_cast<int>(std::min<std::int64_t>(entriesInFile, largestPalette));
    // With 8 bits a pixel can hold any byte, so the palette gets all 256 entries even if the file
    // has fewer.
    info.palette.resize(info.bitCount == 8 ? largestPalette : std::max(info.coloursUsed, kept));

    // A palette cut short is accepted, but one of which nothing can be read is a failure. That
    // includes a file whose pixels follow the headers directly.
    if (fread(info.palette.data(), 1, kept * sizeof(FileRGBQUAD), stream) == 0)
        return false;
    // Extra entries are skipped to bring the stream to the pixels: of 300 entries 256 are kept and
    // 44 x 4 = 176 bytes passed over.
    return kept == entriesInFile || fseek(stream, (entriesInFile - kept) * 4, SEEK_CUR) == 0;
}

int readPixels(FILE* stream, const Headers& headers, KBITMAP& image)
{
    DlgBITMAPINFO& info = image.header;
    // An uncompressed file may leave its image size at 0. The rest of the file after the data
    // offset then stands in for it.
    const std::int64_t announced = info.imageSize ? info.imageSize : headers.fileSize() - headers.dataOffset();
    const std::int64_t needed = image.firstRowOffset() + image.stride() * info.height;
    if (announced < 1)
        return l_VYRDlgBmp::Unreadable;
    if (std::max(announced, needed) > largestBlock)
        return l_VYRDlgBmp::NoMemory;

    // The limit above makes the cast fit. The size is stored because the conversions use it to
    // tell which rows the file covers.
    info.imageSize = static_cast<std::int32_t>(announced);
    // Room for the rows that the header promises, zeroed, so that a file that ends early leaves
    // zeros rather than stray data. The allocation may throw, which ReadData catches.
    image.pixels.resize(needed);
    // The smaller of the two keeps a large announced size from writing past the buffer.
    const bool anyRead = fread(image.pixels.data(), 1, std::min(announced, needed), stream) > 0;
    return anyRead ? l_VYRDlgBmp::Done : l_VYRDlgBmp::Unreadable;
}

void copyTrueColours(const KBITMAP& image, RgbImage& rgb)
{
    std::int64_t offset = image.firstRowOffset();
    for (int row = 0; row < rgb.height; ++row) {
        for (int x = 0; x < rgb.width; ++x)
            rgb.at(x, row) = image.colourAt(x, offset);
        offset += image.stride();
        // Rows beyond the image size start over from the first one, unlike in trueColourRow. With
        // a stride of 12, a size of 24 and a first offset of 0, row 2 repeats row 0.
        if (offset + image.stride() > image.header.imageSize)
            offset = image.firstRowOffset();
    }
}

void copyPaletteColours(const KBITMAP& image, RgbImage& rgb)
{
    // An index past the colours in use shows entry 0. ReadData leaves a count of at least 1, so 0
    // means an image made another way, and the limit is then that of two colours.
    const int largestIndex = image.header.coloursUsed ? image.header.coloursUsed - 1 : 1;
    for (int row = 0; row < rgb.height; ++row)
        for (int x = 0; x < rgb.width; ++x) {
            const int index = image.indexAt(x, row);
            rgb.at(x, row) = image.header.palette[index > largestIndex ? 0 : index].rgb();
        }
}

} // namespace

// On success the caller has to close the file.
int l_VYRDlgBmp::OpenBitmapFile(const char* name, const char* directory, FILE** file)
{
    *file = fopen(VYRMakePath(directory, name), "rb");
    return *file ? Done : Unreadable;
}

// The image is null after any failure code. The stream is left open, for its owner to close.
int l_VYRDlgBmp::ReadData(FILE* stream, std::unique_ptr<KBITMAP>& image)
{
    image.reset();
    Headers headers;
    if (fread(headers.bytes.data(), headersSize, 1, stream) != 1)
        return Unreadable;

    KBITMAP read{headers.info(), {}};
    if (const int code = check(headers, read.header))
        return code;
    // The gap between headers and pixels tells how many entries of four bytes the file has: an
    // offset of 1078 leaves 1024 bytes, or 256 entries, after 54 bytes of headers.
    if (read.hasPalette() && !readPalette(stream, (headers.dataOffset() - headersSize) / 4, read.header))
        return Unreadable;
    try {
        if (const int code = readPixels(stream, headers, read))
            return code;
    } catch (const std::bad_alloc&) {
        return NoMemory;
    }
    image = std::make_unique<KBITMAP>(std::move(read));
    return Done;
}

int l_VYRDlgBmp::ReadFile(const char* name, const char* directory, std::unique_ptr<KBITMAP>& image,
                          const DlgRGB* background, int& width, int& height)
{
    image.reset();
    FILE* opened = nullptr;
    if (const int code = OpenBitmapFile(name, directory, &opened))
        return code;
    // The temporary File closes the stream as soon as ReadData returns, on failure too. Width and
    // height are set only on success.
    if (const int code = ReadData(File(opened).get(), image))
        return code;
    width = image->header.width;
    height = image->header.height;
    ChangeBackgroundColor(*image, background);
    return Done;
}

void l_VYRDlgBmp::ChangeBackgroundColor(KBITMAP& image, const DlgRGB* background)
{
    // Rows count from the bottom, so this is the top left pixel. Its palette entry is overwritten,
    // which recolours every pixel that shares it. Pictures without a palette stay as they are.
    if (background && image.hasPalette())
        image.header.palette[image.entryAt(0, image.header.height - 1)] = {background->blue, background->green,
                                                                           background->red, 0};
}

std::unique_ptr<KBITMAP> l_VYRDlgBmp::MonoChromeBitmap2DlgIMAGENeutral(const unsigned char* bits, int width, int height,
                                                                       const DlgRGB* background)
{
    if (!bits || width < 1 || height < 1 || width > largestSide || height > largestSide)
        return nullptr;

    auto image = std::make_unique<KBITMAP>();
    const DlgRGB paper = background ? *background : DlgRGB{255, 255, 255};
    image->header.width = width;
    image->header.height = height;
    image->header.bitCount = 1;
    image->header.palette = {{paper.blue, paper.green, paper.red, 0}, {}};
    image->pixels.resize(image->stride() * height);
    // The source rows are packed to whole bytes, so a width of 10 takes 2. They are copied one by
    // one because the image has its own stride.
    const int rowBytes = (width + 7) / 8;
    for (int row = 0; row < height; ++row)
        std::copy_n(bits + row * rowBytes, rowBytes, &image->pixels[row * image->stride()]);
    return image;
}

RgbImage l_VYRDlgBmp::VYRDlgIMAGENeutral2Rgb(const KBITMAP& image)
{
    RgbImage rgb(image.header.width, image.header.height);
    if (image.hasPalette())
        copyPaletteColours(image, rgb);
    else
        copyTrueColours(image, rgb);
    return rgb;
}

int l_VYRDlgBmp::ReadBitMapFile(FILE* stream, RgbImage& rgb)
{
    std::unique_ptr<KBITMAP> image;
    const int code = ReadData(stream, image);
    if (image)
        rgb = VYRDlgIMAGENeutral2Rgb(*image);
    return code;
}

// The caller owns the array and releases it with delete[]. Unless the status is Converted, the
// answer is null and width and height are untouched.
unsigned char* l_VYRDlgBmp::VYRDlgBmp2Rgb(const VYRString& name, int& width, int& height, int& status)
{
    enum { Converted, NotFound, NotABitmap };

    // A name with a slash of either kind is opened as given; a bare one is looked up in the icon
    // folders. An icon missing there gives an empty path, which fopen refuses.
    const bool isPath = strpbrk(name, "/\\");
    const File file(fopen(isPath ? name : GetIconCompletePath(name, 0), "rb"));
    RgbImage rgb;
    status = !file ? NotFound : ReadBitMapFile(file.get(), rgb) ? NotABitmap : Converted;
    if (status != Converted)
        return nullptr;

    width = rgb.width;
    height = rgb.height;
    // The copy below takes the pixels as packed bytes, which needs a DlgRGB without padding.
    static_assert(sizeof(DlgRGB) == 3);
    auto* bytes = new unsigned char[rgb.pixels.size() * 3];
    memcpy(bytes, rgb.pixels.data(), rgb.pixels.size() * 3);
    return bytes;
}

unsigned char* VYRDlgBmp2Rgb(const VYRString& name, int& width, int& height, int& status)
{
    return l_VYRDlgBmp::VYRDlgBmp2Rgb(name, width, height, status);
}
