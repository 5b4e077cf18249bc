// Draws the chart page's three part icons and writes them as a C++ source that registers each in
// the library's resources as an icon file (one 32 x 32 image, 16 colours, with its mask).
//
//   icon  part     look
//   1032  legend   three coloured dots, each with a dark line beside it, as legend rows
//   1033  title    the red words 统计图, "统计" over "图"
//   1034  chart    three bars of different heights on black axes
//
// The words are drawn with the platform's own text drawing and kept where the glyphs are dark;
// the rest is drawn pixel by pixel. Usage: make-chart-icons <output.cpp>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "plenaro/resources/tool/ResourceSource.h"

namespace {

constexpr int kSize = 32;
constexpr int kTransparent = -1;

// The 16 colours of the icons' palette, as (blue, green, red).
constexpr std::uint8_t kPalette[16][3] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};
enum Colour { kBlack = 0, kGrey = 8, kRed = 9, kGreen = 10, kYellow = 11, kBlue = 12 };

// Palette indexes by pixel, rows top-down; kTransparent where the icon lets the background show.
using Icon = std::vector<int>;

int& At(Icon& icon, int x, int y) {
    return icon[static_cast<size_t>(y * kSize + x)];
}

void FillRect(Icon& icon, int left, int top, int right, int bottom, int colour) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            At(icon, x, y) = colour;
}

void Dot(Icon& icon, int cx, int cy, int radius, int colour) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius + radius)
                At(icon, x, y) = colour;
}

Icon LegendIcon() {
    Icon icon(kSize * kSize, kTransparent);
    const int colours[] = {kRed, kGreen, kBlue};
    for (int i = 0; i < 3; ++i) {
        int cy = 6 + i * 10;
        Dot(icon, 7, cy, 4, colours[i]);
        FillRect(icon, 15, cy - 1, 29, cy + 1, kGrey);
    }
    return icon;
}

Icon ChartIcon() {
    Icon icon(kSize * kSize, kTransparent);
    FillRect(icon, 3, 2, 5, 30, kBlack);    // vertical axis
    FillRect(icon, 3, 28, 30, 30, kBlack);  // horizontal axis
    const struct { int left, top, colour; } bars[] = {{7, 14, kBlue}, {14, 6, kRed}, {21, 18, kYellow}};
    for (const auto& bar : bars) {
        FillRect(icon, bar.left, bar.top, bar.left + 6, 28, kBlack);  // outline
        FillRect(icon, bar.left + 1, bar.top + 1, bar.left + 5, 28, bar.colour);
    }
    return icon;
}

// The words drawn in black on white with the UI face, then taken as red where a glyph is dark.
Icon TitleIcon() {
    std::vector<unsigned char> white(kSize * kSize * 4, 0xFF);
    HBITMAP canvas = CreateBitmap32(kSize, kSize, white.data());
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldBitmap = SelectObject(dc, canvas);
    LOGFONTA face{};
    face.lfHeight = -14;
    face.lfWeight = 400;
    HFONT font = CreateFontIndirect(&face);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, 2, 1, "统计", 4);
    TextOutA(dc, 9, 17, "图", 2);
    Icon icon(kSize * kSize, kTransparent);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            COLORREF c = GetPixel(dc, x, y);
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128) At(icon, x, y) = kRed;
        }
    SelectObject(dc, oldFont);
    DeleteObject(font);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(canvas);
    return icon;
}

// An icon file: the directory, one entry, the image's header (height counting colour and mask
// rows), the palette, the 4-bit colour rows and the 1-bit mask rows, both bottom-up.
std::vector<std::uint8_t> IconFile(const Icon& icon) {
    constexpr int kColourStride = kSize / 2;  // 4 bits a pixel, already a multiple of 4 bytes
    constexpr int kMaskStride = (kSize + 31) / 32 * 4;
    constexpr std::uint32_t kImageBytes = 40 + 16 * 4 + kColourStride * kSize + kMaskStride * kSize;
    std::vector<std::uint8_t> out;
    auto u8 = [&](std::uint32_t v) { out.push_back(static_cast<std::uint8_t>(v)); };
    auto u16 = [&](std::uint32_t v) {
        u8(v & 0xFF);
        u8(v >> 8);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    u16(0), u16(1), u16(1);                               // directory: an icon file of one image
    u8(kSize), u8(kSize), u8(16), u8(0), u16(1), u16(4);  // entry: size, colours, planes, bits
    u32(kImageBytes), u32(6 + 16);                        // its bytes and where they start
    u32(40), u32(kSize), u32(kSize * 2), u16(1), u16(4);  // header
    u32(0), u32(kColourStride * kSize + kMaskStride * kSize), u32(0), u32(0), u32(16), u32(0);
    for (const auto& c : kPalette)
        u8(c[0]), u8(c[1]), u8(c[2]), u8(0);
    for (int y = kSize - 1; y >= 0; --y)
        for (int x = 0; x < kSize; x += 2) {
            auto index = [&](int px) {
                int v = icon[static_cast<size_t>(y * kSize + px)];
                return static_cast<std::uint32_t>(v == kTransparent ? kBlack : v);
            };
            u8(index(x) << 4 | index(x + 1));
        }
    for (int y = kSize - 1; y >= 0; --y) {
        std::uint8_t row[kMaskStride] = {};
        for (int x = 0; x < kSize; ++x)
            if (icon[static_cast<size_t>(y * kSize + x)] == kTransparent) row[x / 8] |= 0x80 >> (x % 8);
        for (std::uint8_t b : row)
            u8(b);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-chart-icons <output.cpp>\n");
        return 2;
    }
    std::vector<resource_tool::Resource> icons = {
        {1032, IconFile(LegendIcon())}, {1033, IconFile(TitleIcon())}, {1034, IconFile(ChartIcon())}};
    return resource_tool::WriteResourceSource(argv[1], "make-chart-icons",
                                              "the chart page's part icons as\n// icon files.", "Icon", icons)
               ? 0
               : 1;
}
