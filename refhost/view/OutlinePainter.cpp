/*
 * Draws a rectangle and a text label straight with GDI in target pixels, bypassing the context's
 * own line and text calls. The pen is solid for a valid frame and dotted for one that is not. Each
 * object and mode set on the device context is put back before returning, since the caller goes on
 * drawing with it.
 */
#include "refhost/view/OutlinePainter.h"

#include "platform/win/Encoding.h"

namespace refhost::view {

namespace {

const COLORREF kOutlineColor = RGB(90, 90, 90);

// "kind 99 旧图框 (7)" in GBK: the kind, the name, and the key a script opens it by.
std::string FrameLabel(const Element& e) {
    std::string label = KindName(e.kind());
    if (!e.name().empty()) label += " " + plat::Utf8ToAnsi(e.name());
    return label + " (" + std::to_string(e.key()) + ")";
}

}  // namespace

void PaintOutline(PaintContext& pc, const Element& element, bool valid) {
    HDC dc = pc.dc();
    RECT r = pc.frame();
    COLORREF color = kOutlineColor;
    HPEN pen = CreatePen(valid ? PS_SOLID : PS_DOT, 1, color);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HGDIOBJ oldFont = SelectObject(dc, plat::UiFont());
    // Rectangle leaves out its right and bottom edges, hence the + 1. The null brush keeps the
    // frame's background visible inside.
    Rectangle(dc, r.left, r.top, r.right + 1, r.bottom + 1);
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColor = SetTextColor(dc, color);
    std::string label = FrameLabel(element);
    TextOutA(dc, r.left + 3, r.top + 2, label.c_str(), static_cast<int>(label.size()));
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    // The pen may be deleted now that the old one is selected again; the stock brush and the
    // shared font are not deleted here.
    DeleteObject(pen);
}

}  // namespace refhost::view
