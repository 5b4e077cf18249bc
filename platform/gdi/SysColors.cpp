// System colours of the classic light desktop theme, and their stock brushes.
#include <array>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObject.h"

namespace {

// Holds one table of colours and a parallel table of brush handles, both indexed by the COLOR_
// constants and built together on first use. Reads go through a range check and then straight to
// the tables. A colour change updates the table, a running change count and the existing brush in
// place, so handles given out earlier stay current.
struct SysColors {
    std::array<COLORREF, COLOR_COUNT> colors{};
    std::array<HBRUSH, COLOR_COUNT> brushes{};
    std::uint64_t changes = 0;

    SysColors() {
        // RGB puts red in the low byte, so face is 0x00C8D0D4.
        const COLORREF face = RGB(212, 208, 200), shadow = RGB(128, 128, 128), white = RGB(255, 255, 255);
        colors[COLOR_SCROLLBAR] = face;
        colors[COLOR_BACKGROUND] = RGB(58, 110, 165);
        colors[COLOR_ACTIVECAPTION] = RGB(10, 36, 106);
        colors[COLOR_INACTIVECAPTION] = shadow;
        colors[COLOR_MENU] = face;
        colors[COLOR_WINDOW] = white;
        colors[COLOR_WINDOWFRAME] = RGB(0, 0, 0);
        colors[COLOR_MENUTEXT] = RGB(0, 0, 0);
        colors[COLOR_WINDOWTEXT] = RGB(0, 0, 0);
        colors[COLOR_CAPTIONTEXT] = white;
        colors[COLOR_ACTIVEBORDER] = face;
        colors[COLOR_INACTIVEBORDER] = face;
        colors[COLOR_APPWORKSPACE] = shadow;
        colors[COLOR_HIGHLIGHT] = RGB(10, 36, 106);
        colors[COLOR_HIGHLIGHTTEXT] = white;
        colors[COLOR_BTNFACE] = face;
        colors[COLOR_BTNSHADOW] = shadow;
        colors[COLOR_GRAYTEXT] = shadow;
        colors[COLOR_BTNTEXT] = RGB(0, 0, 0);
        colors[COLOR_INACTIVECAPTIONTEXT] = face;
        colors[COLOR_BTNHIGHLIGHT] = white;
        colors[COLOR_3DDKSHADOW] = RGB(64, 64, 64);
        colors[COLOR_3DLIGHT] = face;
        colors[COLOR_INFOTEXT] = RGB(0, 0, 0);
        colors[COLOR_INFOBK] = RGB(255, 255, 225);
        // Runs after the assignments because each brush copies its colour; an index not assigned
        // above stays 0, black.
        for (int i = 0; i < COLOR_COUNT; ++i)
            brushes[i] =
                plat::gdi::AddStockObject({OBJ_BRUSH, true, 0, plat::gdi::BrushData{BS_SOLID, colors[i], 0}});
    }
};

SysColors& Sys() {
    // Never deleted, so the tables outlive static destructors that may still paint.
    static SysColors* sys = new SysColors;
    return *sys;
}

bool Valid(int index) {
    return index >= 0 && index < COLOR_COUNT;
}

}  // namespace

// Grows on every in-range set, even to the same colour; compare with an earlier value to detect
// changes.
std::uint64_t plat::SysColorChanges() {
    return Sys().changes;
}

COLORREF GetSysColor(int index) {
    // An out-of-range index gives 0, which is also black, so callers can't tell them apart.
    return Valid(index) ? Sys().colors[index] : 0;
}

HBRUSH GetSysColorBrush(int index) {
    return Valid(index) ? Sys().brushes[index] : nullptr;
}

void plat::SetSysColor(int index, COLORREF color) {
    if (!Valid(index)) return;
    Sys().colors[index] = color;
    ++Sys().changes;
    // The brush keeps its handle and takes the new colour, as system brushes do.
    if (auto* b = plat::gdi::Find<plat::gdi::BrushData>(Sys().brushes[index])) b->color = color;
}
