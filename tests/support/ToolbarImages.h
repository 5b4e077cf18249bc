// Bitmap files for toolbar tests and the gallery, made in memory: 24-bit BMP strips of 16 x 16
// button images on the light grey toolbars make transparent; and a white canvas to draw images on
// and read back.
#pragma once

#include <functional>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace testimages {

inline constexpr COLORREF kBackground = RGB(192, 192, 192);

// A 24-bit bottom-up BMP file of the given size, pixel (x, y) (from the top left) from `pixel`.
std::vector<unsigned char> Bmp24(int width, int height, const std::function<COLORREF(int x, int y)>& pixel);
// Three buttons: an up arrow, a down arrow (blue) and a cross (red), or all three in greys.
std::vector<unsigned char> ArrowStrip(bool grey);

// A white square of `size` pixels in a memory context.
class Canvas {
public:
    explicit Canvas(int size);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC dc() const { return dc_; }
    COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HBITMAP bitmap_;
    HDC dc_;
    HGDIOBJ old_;
};

}  // namespace testimages
