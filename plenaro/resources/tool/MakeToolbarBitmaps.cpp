// Draws the button strips of the legend editor's toolbars and writes them as a C++ source that
// registers each strip in the library's resources as a BMP file (24 bits a pixel, bottom-up).
//
//   bitmap  images, left to right                          look
//   1159    up arrow, down arrow, cross (group toolbar)    blue arrows, red cross
//   1160    the same                                       grey, embossed (disabled)
//   1161    up arrow, down arrow, cross (item toolbar)     blue arrows, red cross
//   1162    the same                                       grey, embossed (disabled)
//
// Every strip is 48 x 16 on light grey, RGB(192, 192, 192), the colour the toolbar makes
// transparent. Usage: make-toolbar-bitmaps <output.cpp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "plenaro/resources/tool/ResourceSource.h"

namespace {

constexpr int kImage = 16;
constexpr int kImages = 3;
constexpr int kWidth = kImage * kImages;
constexpr int kHeight = kImage;

struct Rgb {
    std::uint8_t r, g, b;
};
constexpr Rgb kBackground{192, 192, 192};

// Whether pixel (x, y) of a 16 x 16 image, y counted from the top, belongs to a shape.
using Shape = std::function<bool(int x, int y)>;

bool UpArrow(int x, int y) {
    if (y >= 2 && y <= 8) return x >= 7 - (y - 2) && x <= 8 + (y - 2);  // the head
    return y >= 9 && y <= 13 && x >= 6 && x <= 9;                       // the shaft
}
bool DownArrow(int x, int y) {
    return UpArrow(x, 15 - y);
}
bool Cross(int x, int y) {
    if (x < 3 || x > 12 || y < 3 || y > 12) return false;
    return std::abs(x - y) <= 1 || std::abs(x + y - 15) <= 1;
}

struct Look {
    Rgb fill, outline;
    bool embossed;  // a white shadow below and to the right, as disabled buttons have
};

class Strip {
public:
    Strip() : pixels_(static_cast<size_t>(kWidth * kHeight), kBackground) {}

    void draw(int image, const Shape& shape, const Look& look) {
        auto inside = [&](int x, int y) {
            return x >= 0 && x < kImage && y >= 0 && y < kImage && shape(x, y);
        };
        for (int y = 0; y < kImage; ++y)
            for (int x = 0; x < kImage; ++x) {
                if (inside(x, y)) {
                    bool edge =
                        !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
                    at(image, x, y) = edge ? look.outline : look.fill;
                } else if (look.embossed && inside(x - 1, y - 1)) {
                    at(image, x, y) = Rgb{255, 255, 255};
                }
            }
    }

    std::vector<std::uint8_t> bmp() const {
        const int stride = (kWidth * 3 + 3) / 4 * 4;
        const std::uint32_t pixelBytes = static_cast<std::uint32_t>(stride * kHeight);
        std::vector<std::uint8_t> out;
        auto u16 = [&](std::uint32_t v) {
            out.push_back(static_cast<std::uint8_t>(v));
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        };
        auto u32 = [&](std::uint32_t v) {
            u16(v & 0xFFFF);
            u16(v >> 16);
        };
        out.push_back('B');
        out.push_back('M');
        u32(14 + 40 + pixelBytes);
        u32(0);
        u32(14 + 40);
        u32(40);
        u32(kWidth);
        u32(kHeight);  // positive: bottom-up
        u16(1);
        u16(24);
        u32(0);
        u32(pixelBytes);
        u32(2835);
        u32(2835);
        u32(0);
        u32(0);
        for (int row = kHeight - 1; row >= 0; --row) {
            for (int x = 0; x < kWidth; ++x) {
                const Rgb& p = pixels_[static_cast<size_t>(row * kWidth + x)];
                out.push_back(p.b);
                out.push_back(p.g);
                out.push_back(p.r);
            }
            for (int pad = kWidth * 3; pad < stride; ++pad)
                out.push_back(0);
        }
        return out;
    }

private:
    Rgb& at(int image, int x, int y) { return pixels_[static_cast<size_t>(y * kWidth + image * kImage + x)]; }
    std::vector<Rgb> pixels_;  // rows top-down
};

std::vector<std::uint8_t> ButtonStrip(bool disabled) {
    const Look blue{{64, 128, 255}, {0, 40, 170}, false};
    const Look red{{235, 50, 40}, {150, 0, 0}, false};
    const Look grey{{140, 140, 140}, {110, 110, 110}, true};
    Strip strip;
    strip.draw(0, UpArrow, disabled ? grey : blue);
    strip.draw(1, DownArrow, disabled ? grey : blue);
    strip.draw(2, Cross, disabled ? grey : red);
    return strip.bmp();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-toolbar-bitmaps <output.cpp>\n");
        return 2;
    }
    std::vector<resource_tool::Resource> strips;
    for (int id : {1159, 1160, 1161, 1162})
        strips.push_back({id, ButtonStrip(id == 1160 || id == 1162)});
    return resource_tool::WriteResourceSource(argv[1], "make-toolbar-bitmaps",
                                              "the legend editor's toolbar\n// button strips as BMP files.",
                                              "Bitmap", strips)
               ? 0
               : 1;
}
