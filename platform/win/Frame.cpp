// The look of window frames: dialog borders, the caption bar with its close box, and the borders
// of child windows (sunken client edge, static edge, plain border).
#include "platform/win/WinInternal.h"

namespace {

void DrawCaption(HDC dc, plat::Window* w, RECT bar) {
    bool active = GetActiveWindow() == w;
    HBRUSH brush = GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    FillRect(dc, &bar, brush);
    LOGFONTA lf;
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    HFONT bold = CreateFontIndirect(&lf);
    HGDIOBJ oldFont = SelectObject(dc, bold);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT text = bar;
    text.left += 6;
    text.right -= 24;
    DrawTextA(dc, w->text.c_str(), static_cast<int>(w->text.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, oldFont);
    DeleteObject(bold);
}

void DrawCloseBox(HDC dc, RECT box) {
    FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
    RECT edge = box;
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    HPEN pen = CreatePen(PS_SOLID, 2, GetSysColor(COLOR_BTNTEXT));
    HGDIOBJ old = SelectObject(dc, pen);
    int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    MoveToEx(dc, cx - 4, cy - 3, nullptr);
    LineTo(dc, cx + 3, cy + 4);
    MoveToEx(dc, cx + 3, cy - 3, nullptr);
    LineTo(dc, cx - 4, cy + 4);
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace

namespace plat::internal {

RECT CloseBoxRect(Window* w) {
    if (w->isChild() || (w->style & WS_CAPTION) != WS_CAPTION || !(w->style & WS_SYSMENU)) return RECT{};
    RECT in = w->nonClientInsets();
    int right = w->width() - in.right - 2;
    int top = in.left + 3;
    return RECT{right - 16, top, right, top + 14};
}

void PaintNonClient(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w) return;
    RECT in = w->nonClientInsets();
    if (in.left == 0 && in.top == 0 && in.right == 0 && in.bottom == 0) return;
    HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    RECT r{0, 0, w->width(), w->height()};
    if (!w->isChild() && (w->style & WS_CAPTION) == WS_CAPTION) {
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        RECT edge = r;
        DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
        RECT bar{in.left, in.left, w->width() - in.right, in.top - 1};
        DrawCaption(dc, w, bar);
        RECT box = CloseBoxRect(w);
        if (!IsRectEmpty(&box)) DrawCloseBox(dc, box);
    } else {
        if ((w->style & WS_DLGFRAME) || (w->exStyle & WS_EX_DLGMODALFRAME)) {
            DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
            InflateRect(&r, -3, -3);
        } else if (w->style & WS_BORDER) {
            FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
            InflateRect(&r, -1, -1);
        }
        if (w->exStyle & WS_EX_CLIENTEDGE) {
            DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
            InflateRect(&r, -2, -2);
        }
        if (w->exStyle & WS_EX_STATICEDGE) {
            FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
        }
    }
    ReleaseDC(hwnd, dc);
}

}  // namespace plat::internal
