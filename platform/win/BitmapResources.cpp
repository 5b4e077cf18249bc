// Bitmap and icon resources: BMP and icon files embedded in a module's resources, decoded into
// bitmaps and icons, and a bitmap's pixels read back as a device-independent bitmap.
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "platform/win/DialogTemplate.h"
#include "platform/win/Icon.h"
#include "platform/win/WinApi.h"

namespace {

constexpr long kMaxPixels = 16L * 1024 * 1024;  // a resource larger than this is no button strip

// Reads little-endian, whatever the host's byte order: 28 00 00 00 gives 40. There is no range
// check, so callers must first make sure that four bytes exist at `at`.
std::uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// One decoded image, four bytes a pixel in blue, green, red, alpha order with no row padding.
// Pixel (x, y) starts at (y * width + x) * 4.
struct Decoded {
    int width = 0, height = 0;
    std::vector<unsigned char> bgra;  // rows top-down
};

// Declared ahead because DecodeDib calls it for icons.
bool ApplyIconMask(const std::vector<unsigned char>& file, size_t maskAt, bool bottomUp, Decoded& image);

// The pixels of a device-independent bitmap whose header starts at `headerAt`: uncompressed, 1,
// 4, 8, 24 or 32 bits a pixel. `pixelsAt` 0 means right after the palette (as in an icon). An
// icon's header counts its colour rows and its mask rows together: `icon` halves the height.
// nullopt when the sizes do not add up.
std::optional<Decoded> DecodeDib(const std::vector<unsigned char>& file, size_t headerAt, size_t pixelsAt,
                                 bool icon) {
    constexpr size_t kInfoHeader = 40;
    // Covers all the fixed header fields read below, the last of which ends at byte 36.
    if (file.size() < headerAt + kInfoHeader) return std::nullopt;
    size_t headerSize = U32(file, headerAt);
    auto width = static_cast<std::int32_t>(U32(file, headerAt + 4));
    auto height = static_cast<std::int32_t>(U32(file, headerAt + 8));
    int bits = U16(file, headerAt + 14);
    std::uint32_t compression = U32(file, headerAt + 16);
    std::uint32_t colorsUsed = U32(file, headerAt + 32);
    // An icon of 32 rows states a height of 64. Halving comes before the sign and size checks so
    // that they see the real row count.
    if (icon) height /= 2;
    // A positive height means the file stores the bottom row first, a negative one the top row
    // first.
    bool bottomUp = height > 0;
    long rows = bottomUp ? height : -static_cast<long>(height);
    if (headerSize < kInfoHeader || width <= 0 || rows <= 0 || static_cast<long>(width) * rows > kMaxPixels ||
        compression != BI_RGB)
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
    size_t paletteAt = headerAt + headerSize;
    // A count of 0 means the full palette for the depth, for example 16 colours at 4 bits. Depths
    // above 8 bits carry colours directly, so no palette is counted for them.
    size_t colors = bits <= 8 ? (colorsUsed ? colorsUsed : 1u << bits) : 0;
    if (pixelsAt == 0) pixelsAt = paletteAt + colors * 4;
    // Rows are padded to a multiple of four bytes: 10 pixels at 24 bits are 240 bits, (240 + 31) /
    // 32 = 8 words, so 32 bytes.
    size_t stride = (static_cast<size_t>(width) * static_cast<size_t>(bits) + 31) / 32 * 4;
    // The palette and all colour rows are checked against the file size here, which is what lets
    // the loop below read through raw pointers. An icon's mask is checked separately in
    // ApplyIconMask.
    if (colors > 256 || paletteAt + colors * 4 > file.size() ||
        pixelsAt + stride * static_cast<size_t>(rows) > file.size())
        return std::nullopt;
    Decoded out;
    out.width = width;
    out.height = static_cast<int>(rows);
    out.bgra.resize(static_cast<size_t>(width) * static_cast<size_t>(rows) * 4);
    for (long y = 0; y < rows; ++y) {
        const unsigned char* row =
            file.data() + pixelsAt + stride * static_cast<size_t>(bottomUp ? rows - 1 - y : y);
        unsigned char* dst = out.bgra.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x, dst += 4) {
            const unsigned char* px = nullptr;
            if (bits >= 24) {
                px = row + static_cast<size_t>(x) * static_cast<size_t>(bits / 8);
            } else {
                // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 0 shifts
                // by 4 and takes the high half, while x = 1 shifts by 0 and takes the low half.
                int perByte = 8 / bits;
                unsigned index =
                    (row[x / perByte] >> ((perByte - 1 - x % perByte) * bits)) & ((1u << bits) - 1);
                // A short palette can leave indexes without an entry; one such pixel rejects the
                // whole image instead of reading past the palette.
                if (index >= colors) return std::nullopt;
                px = file.data() + paletteAt + index * 4;
            }
            // Palette entries and direct pixels both start blue, green, red, so one copy serves
            // all depths. A fourth source byte is ignored: every pixel starts opaque, and only an
            // icon's mask changes that.
            dst[0] = px[0];
            dst[1] = px[1];
            dst[2] = px[2];
            dst[3] = 0xFF;
        }
    }
    if (icon && !ApplyIconMask(file, pixelsAt + stride * static_cast<size_t>(rows), bottomUp, out))
        return std::nullopt;
    return out;
}

// Uncompressed BMP files.
std::optional<Decoded> DecodeBmp(const std::vector<unsigned char>& file) {
    constexpr size_t kFileHeader = 14;
    if (file.size() < kFileHeader || file[0] != 'B' || file[1] != 'M') return std::nullopt;
    // Offset 10 of the file header says where the pixels start; a 0 there falls back to right
    // after the palette.
    return DecodeDib(file, kFileHeader, U32(file, 10), false);
}

// An icon file of one or more images; the first image is taken. Its mask (one bit a pixel, set
// where the icon is transparent) follows the colour rows.
std::optional<Decoded> DecodeIcon(const std::vector<unsigned char>& file) {
    constexpr size_t kDirectory = 6, kEntry = 16;
    // Wants the reserved word 0, type 1 (icon) and at least one image. The size check also covers
    // the first entry, whose last field, at byte 18, locates the image.
    if (file.size() < kDirectory + kEntry || U16(file, 0) != 0 || U16(file, 2) != 1 || U16(file, 4) == 0)
        return std::nullopt;
    return DecodeDib(file, U32(file, kDirectory + 12), 0, true);
}

// Marks the pixels the icon's mask sets as transparent (alpha 0).
bool ApplyIconMask(const std::vector<unsigned char>& file, size_t maskAt, bool bottomUp, Decoded& image) {
    // One bit a pixel, padded like the colour rows: a width of 16 takes 4 bytes, a width of 48
    // takes 8.
    size_t stride = (static_cast<size_t>(image.width) + 31) / 32 * 4;
    if (maskAt + stride * static_cast<size_t>(image.height) > file.size()) return false;
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row =
            file.data() + maskAt + stride * static_cast<size_t>(bottomUp ? image.height - 1 - y : y);
        for (int x = 0; x < image.width; ++x)
            if (row[x / 8] & (0x80 >> (x % 8)))
                image.bgra[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + x) * 4 + 3] = 0;
    }
    return true;
}

std::map<HICON, plat::IconImage>& Icons() {
    static auto* icons = new std::map<HICON, plat::IconImage>();  // outlives icons freed at exit
    return *icons;
}

// Handles are plain counted numbers, not addresses, and are not reused after DestroyIcon. They
// mean something only as keys into Icons().
std::uintptr_t g_nextIcon = 0x2000;

}  // namespace

// Only bitmaps named by integer id in a given module are found. The requested size and the flags
// are ignored, so the bitmap comes back in its stored size.
HGDIOBJ LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int, int, UINT) {
    if (type != IMAGE_BITMAP || !IS_INTRESOURCE(name) || !module) return nullptr;
    const auto& bitmaps = plat::Resources(module).bitmaps;
    auto it = bitmaps.find(static_cast<int>(reinterpret_cast<std::uintptr_t>(name)));
    if (it == bitmaps.end()) return nullptr;
    std::optional<Decoded> image = DecodeBmp(it->second);
    if (!image) return nullptr;
    return CreateBitmap32(image->width, image->height, image->bgra.data());
}

HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name) {
    return LoadImageA(module, name, IMAGE_BITMAP, 0, 0, 0);
}

HICON LoadIconA(HINSTANCE module, LPCSTR name) {
    if (!IS_INTRESOURCE(name) || !module) return nullptr;
    const auto& icons = plat::Resources(module).icons;
    auto it = icons.find(static_cast<int>(reinterpret_cast<std::uintptr_t>(name)));
    if (it == icons.end()) return nullptr;
    std::optional<Decoded> image = DecodeIcon(it->second);
    if (!image) return nullptr;
    // Each call decodes afresh and makes a new handle with its own pixels, so each needs its own
    // DestroyIcon.
    auto icon = reinterpret_cast<HICON>(g_nextIcon++);
    Icons()[icon] = plat::IconImage{image->width, image->height, std::move(image->bgra)};
    return icon;
}

BOOL DestroyIcon(HICON icon) {
    return Icons().erase(icon) ? TRUE : FALSE;
}

namespace plat {

// The pointer stays good while other icons come and go, because map entries do not move, but it
// dies with its own icon.
const IconImage* IconOf(HICON icon) {
    auto it = Icons().find(icon);
    return it == Icons().end() ? nullptr : &it->second;
}

size_t LiveIconCount() {
    return Icons().size();
}

}  // namespace plat

int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT) {
    BITMAP bm{};
    if (!info || !GetObject(bitmap, sizeof bm, &bm)) return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    // Without a buffer the call only describes the bitmap, so that the caller can allocate
    // biSizeImage bytes and call again. A depth of 24 is kept and anything else becomes 32. For 10
    // by 5 pixels at 24 bits the size is 32 * 5 = 160.
    if (!bits) {
        h.biWidth = bm.bmWidth;
        h.biHeight = bm.bmHeight;
        if (h.biBitCount != 24) h.biBitCount = 32;
        h.biSizeImage = static_cast<DWORD>((bm.bmWidth * h.biBitCount + 31) / 32 * 4 * bm.bmHeight);
        return bm.bmHeight;
    }
    if (h.biBitCount != 24 && h.biBitCount != 32) return 0;
    // The sign of the caller's height picks the row order. Width and row count come from the
    // bitmap itself, so the buffer must fit its rows, not biWidth.
    bool bottomUp = h.biHeight > 0;
    int width = bm.bmWidth;
    int height = bm.bmHeight;
    size_t stride = static_cast<size_t>((width * h.biBitCount + 31) / 32 * 4);
    size_t bytesPerPixel = h.biBitCount / 8;
    int copied = 0;
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    for (UINT line = start; line < start + lines && static_cast<int>(line) < height; ++line, ++copied) {
        int y = bottomUp ? height - 1 - static_cast<int>(line) : static_cast<int>(line);
        auto* row = static_cast<unsigned char*>(bits) + stride * (line - start);
        // Clears the row padding and, at 32 bits, the fourth byte, which stays 0 because only the
        // colours are written below.
        std::memset(row, 0, stride);
        for (int x = 0; x < width; ++x) {
            COLORREF c = GetPixel(memory, x, y);
            unsigned char* px = row + static_cast<size_t>(x) * bytesPerPixel;
            px[0] = GetBValue(c);
            px[1] = GetGValue(c);
            px[2] = GetRValue(c);
        }
    }
    // The bitmap has to be deselected before the DC is deleted.
    SelectObject(memory, old);
    DeleteDC(memory);
    return copied;
}
