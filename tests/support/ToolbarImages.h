// Bitmap files for toolbar tests and the gallery, made in memory: 24-bit BMP strips of 16 x 16
// button images on the light grey toolbars make transparent.
#pragma once

#include <functional>
#include <vector>

#include "platform/win/WinTypes.h"

namespace testimages {

inline constexpr COLORREF kBackground = RGB(192, 192, 192);

// A 24-bit bottom-up BMP file of the given size, pixel (x, y) (from the top left) from `pixel`.
std::vector<unsigned char> Bmp24(int width, int height, const std::function<COLORREF(int x, int y)>& pixel);
// Three buttons: an up arrow, a down arrow (blue) and a cross (red), or all three in greys.
std::vector<unsigned char> ArrowStrip(bool grey);

}  // namespace testimages
