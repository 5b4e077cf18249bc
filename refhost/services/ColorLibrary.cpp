/*
 * Builds the numbered palette once, on first use, and answers colour queries from it. The
 * availability flag affects GetMapColorLib and GetCOLORREFByColorNo, while ScreenColor works
 * regardless.
 */
#include "refhost/services/ColorLibrary.h"

#include <vector>

namespace refhost {

namespace {

bool g_available = true;

// Order is the numbering, and 16 + 216 + 24 entries have to add up to kColorCount, the bound
// ColorOf checks.
std::vector<MapColor> BuildPalette() {
    std::vector<MapColor> p;
    const BYTE standard[16][3] = {{0, 0, 0},     {255, 255, 255}, {255, 0, 0},     {0, 255, 0},
                                  {0, 0, 255},   {255, 255, 0},   {255, 0, 255},   {0, 255, 255},
                                  {128, 0, 0},   {0, 128, 0},     {0, 0, 128},     {128, 128, 0},
                                  {128, 0, 128}, {0, 128, 128},   {128, 128, 128}, {192, 192, 192}};
    for (const auto& c : standard)
        p.emplace_back(c[0], c[1], c[2]);
    // Blue runs fastest: r 1, g 2, b 3 is number 17 + 36 + 12 + 3 = 68, the colour (51, 102, 153).
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p.emplace_back(static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51),
                               static_cast<BYTE>(b * 51));
    for (int i = 0; i < 24; ++i) {
        // Runs from 8 to 8 + 23 * 10 = 238, so it repeats neither black nor white.
        BYTE v = static_cast<BYTE>(8 + i * 10);
        p.emplace_back(v, v, v);
    }
    return p;
}

std::vector<MapColor>& Palette() {
    static std::vector<MapColor> palette = BuildPalette();
    return palette;
}

MapColor* ColorOf(LONG colorNo) {
    if (colorNo < 1 || colorNo > kColorCount) return nullptr;
    // Points into the shared palette, so a change made through it shows in later queries.
    return &Palette()[static_cast<size_t>(colorNo - 1)];
}

}  // namespace

std::optional<COLORREF> ScreenColor(LONG colorNo) {
    MapColor* c = ColorOf(colorNo);
    if (!c) return std::nullopt;
    BYTE r, g, b;
    c->GetRGB(&r, &g, &b);
    return RGB(r, g, b);
}

void SetColorLibraryAvailable(bool available) {
    g_available = available;
}

}  // namespace refhost

void MapColor::GetRGB(BYTE* red, BYTE* green, BYTE* blue) const {
    if (red) *red = m_red;
    if (green) *green = m_green;
    if (blue) *blue = m_blue;
}

MapColor* MapColorLib::GetColor(short colorNo) {
    return refhost::ColorOf(colorNo);
}

LONG MapColorLib::GetColorCount() const {
    return refhost::kColorCount;
}

MapColorLib* GetMapColorLib() {
    static MapColorLib library;
    return refhost::g_available ? &library : nullptr;
}

// On failure *color is left alone. A missing library is reported before a bad number.
HRESULT GetCOLORREFByColorNo(LONG colorNo, COLORREF* color, const char*) {
    if (color == nullptr) return E_POINTER;
    if (!refhost::g_available) return E_FAIL;
    std::optional<COLORREF> c = refhost::ScreenColor(colorNo);
    if (!c) return E_INVALIDARG;
    *color = *c;
    return S_OK;
}
