/*
 * Computes small toolbar pictures pixel by pixel and packs them into the bytes of a BMP file.
 * ArrowStrip passes Bmp24 a function that decides each pixel's colour from the shape tests, and
 * Bmp24 writes headers and rows around it. Canvas separately offers a white bitmap in a memory
 * context.
 */
#include "tests/support/ToolbarImages.h"

#include <cstdlib>

namespace testimages {
namespace {

// Stores the lowest byte first, as BMP headers require: 54 becomes 36 00 00 00 in hex.
void Put32(std::vector<unsigned char>& out, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
}

// Inside a 16 x 16 button: an arrow pointing up (or down), or a cross.
bool InArrow(int x, int y, bool down) {
    // The down arrow is the up arrow mirrored. The head widens from x 7 alone in row 2 to x 1 to
    // 13 in row 8.
    int row = down ? 15 - y : y;
    if (row >= 2 && row <= 8) return std::abs(x - 7) <= row - 2;  // the head
    return row > 8 && row <= 13 && x >= 5 && x <= 9;              // the shaft
}

bool InCross(int x, int y) {
    return x >= 2 && x <= 13 && y >= 2 && y <= 13 && (std::abs(x - y) <= 1 || std::abs(x + y - 15) <= 1);
}

}  // namespace

std::vector<unsigned char> Bmp24(int width, int height, const std::function<COLORREF(int, int)>& pixel) {
    // BMP rows are padded to a multiple of four bytes: width 5 needs 15 and takes 16, width 48
    // needs exactly 144.
    size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    size_t size = 54 + stride * static_cast<size_t>(height);
    std::vector<unsigned char> out(size, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<std::uint32_t>(size));
    Put32(out, 10, 54);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<std::uint32_t>(width));
    Put32(out, 22, static_cast<std::uint32_t>(height));
    out[26] = 1;
    out[28] = 24;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom up, so y 0 lands in the last one.
        unsigned char* row = out.data() + 54 + stride * static_cast<size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            COLORREF c = pixel(x, y);
            row[x * 3] = GetBValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetRValue(c);
        }
    }
    return out;
}

std::vector<unsigned char> ArrowStrip(bool grey) {
    COLORREF blue = grey ? RGB(128, 128, 128) : RGB(30, 80, 200);
    COLORREF red = grey ? RGB(150, 150, 150) : RGB(210, 30, 30);
    return Bmp24(48, 16, [&](int x, int y) {
        int button = x / 16, bx = x % 16;
        if (button == 2) return InCross(bx, y) ? red : kBackground;
        return InArrow(bx, y, button == 1) ? blue : kBackground;
    });
}

Canvas::Canvas(int size) {
    std::vector<unsigned char> white(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0xFF);
    bitmap_ = CreateBitmap32(size, size, white.data());
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, bitmap_);
}

Canvas::~Canvas() {
    // Puts the original bitmap back first, because one still selected into a context cannot be
    // deleted.
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
}

}  // namespace testimages
