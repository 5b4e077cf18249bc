#include "plenaro/pages/kit/ColourSwatch.h"

namespace plenaro {

COLORREF ScreenColour(LONG colorNo, COLORREF none) {
    COLORREF colour = none;  // left as it is when the number has no colour
    GetCOLORREFByColorNo(colorNo, &colour, nullptr);
    return colour;
}

void DrawSwatch(const DRAWITEMSTRUCT& item, COLORREF colour, int insetX, int insetY) {
    CDC* dc = CDC::FromHandle(item.hDC);
    CRect swatch(item.rcItem);
    swatch.DeflateRect(insetX, insetY);
    CBrush brush(colour);
    CBrush* old = dc->SelectObject(&brush);
    dc->Rectangle(&swatch);
    dc->SelectObject(old);
}

}  // namespace plenaro
