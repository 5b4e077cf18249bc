// Window frames: which parts a window's styles give it, and where the close box sits. The theme
// draws them: dialog borders, the caption bar with its close box, and the borders of child windows
// (sunken client edge, static edge, plain border).
#include "platform/gdi/Hash64.h"
#include "platform/win/PaintCache.h"
#include "platform/win/WinInternal.h"
#include "platform/win/controls/Theme.h"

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
    RECT r{0, 0, w->width(), w->height()};
    const bool caption = !w->isChild() && (w->style & WS_CAPTION) == WS_CAPTION;
    // The borders of a child depend on the styles and the size only: a page repainted as a whole
    // gets its children's borders back by copy, without a context.
    const DWORD styles = w->style & (WS_DLGFRAME | WS_BORDER);
    const DWORD exStyles = w->exStyle & (WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE);
    std::uint64_t look = 0;
    if (!caption) {
        Hash64 key('N');
        key.mix2(styles, exStyles).mix2(std::uint32_t(r.right), std::uint32_t(r.bottom));
        look = FrameLook(w, key.value());
        if (RestoreFrame(w, look)) return;
    }
    HDC dc = GetWindowDC(hwnd);
    if (!dc) return;
    if (caption) {
        theme::WindowFrame(dc, r);
        RECT bar{in.left, in.left, w->width() - in.right, in.top - 1};
        theme::CaptionBar(dc, bar, w->text, GetActiveWindow() == w);
        RECT box = CloseBoxRect(w);
        if (!IsRectEmpty(&box)) theme::CloseBox(dc, box);
    } else {
        PaintFrameThroughCache(w, dc, look, [&] {
            if (styles & WS_DLGFRAME || exStyles & WS_EX_DLGMODALFRAME)
                r = theme::DialogBorder(dc, r);
            else if (styles & WS_BORDER)
                r = theme::PlainBorder(dc, r);
            if (exStyles & WS_EX_CLIENTEDGE) r = theme::ClientEdge(dc, r);
            if (exStyles & WS_EX_STATICEDGE) theme::StaticEdge(dc, r);
        });
    }
    ReleaseDC(hwnd, dc);
}

}  // namespace plat::internal
