/*
 * Draws a button face with a colour swatch and a label beside it. SetColor stores the number and,
 * once the window exists, updates its text and asks for a repaint; DrawItem then paints from the
 * stored number and the item state.
 */
#include "refhost/dialogs/CColorSwatchButton.h"

#include <string>

#include "refhost/dialogs/StyleSamples.h"

namespace refhost {

void CColorSwatchButton::SetColor(LONG colorNo) {
    color_ = colorNo;
    if (m_hWnd) {
        SetWindowText(std::to_string(colorNo).c_str());
        Invalidate();
    }
}

void CColorSwatchButton::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect box(item->rcItem);
    bool pushed = (item->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&box, ::GetSysColor(COLOR_BTNFACE));
    dc->DrawEdge(&box, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    // The swatch is twice as wide as it is high: a button 24 high leaves 16 after the margins, so
    // the swatch is 32 wide. The label gets what remains to its right.
    CRect swatch(box.left + 4, box.top + 4, box.left + 4 + (box.Height() - 8) * 2, box.bottom - 4);
    FillColorCell(*dc, swatch, color_);
    CRect label(swatch.right + 4, box.top, box.right - 3, box.bottom);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(::GetSysColor((item->itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    std::string text = ColorLabel(color_);
    dc->DrawText(text.c_str(), static_cast<int>(text.size()), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (item->itemState & ODS_FOCUS) {
        CRect focus = box;
        focus.DeflateRect(3, 3);
        CBrush frame(::GetSysColor(COLOR_HIGHLIGHT));
        dc->FrameRect(&focus, &frame);
    }
}

}  // namespace refhost
