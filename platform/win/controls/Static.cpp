/*
 * Shows a label or a simple shape, chosen by the type bits of the window style, and routes mouse
 * messages. isText() splits the two cases for both painting and the colour query: labels take
 * their background from the parent, while shapes are drawn straight over what is there. Mouse
 * messages become notifications or travel on to the parent, and the rest go to Control.
 */
#include "platform/win/controls/Static.h"

#include "platform/win/controls/Theme.h"

namespace plat::controls {
namespace {

const bool g_registered = RegisterControlClass<Static>("Static");

constexpr DWORD kNoPrefix = 0x80;  // SS_NOPREFIX

bool IsMouseMessage(UINT msg) {
    switch (msg) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool Static::isText() const {
    switch (kind()) {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            return true;
        default:
            return false;
    }
}

UINT Static::textFormat() const {
    UINT format = 0;
    switch (kind()) {
        case SS_CENTER:
            format = DT_CENTER | DT_WORDBREAK;
            break;
        case SS_RIGHT:
            format = DT_RIGHT | DT_WORDBREAK;
            break;
        case SS_SIMPLE:
            format = DT_LEFT | DT_SINGLELINE;
            break;
        case SS_LEFTNOWORDWRAP:
            format = DT_LEFT;
            break;
        default:
            format = DT_LEFT | DT_WORDBREAK;
            break;
    }
    // Vertical centring works for a single line only, so word wrap is dropped with it: DT_CENTER |
    // DT_WORDBREAK becomes DT_CENTER | DT_SINGLELINE | DT_VCENTER.
    if (style() & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    if (style() & kNoPrefix) format |= DT_NOPREFIX;
    return format;
}

LRESULT Static::handle(UINT msg, WPARAM wp, LPARAM lp) {
    if (IsMouseMessage(msg)) return onMouse(msg, wp, lp);
    switch (msg) {
        default:
            return Control::handle(msg, wp, lp);
    }
}

LRESULT Static::dialogCode(const MSG*) {
    return DLGC_STATIC;
}

LRESULT Static::onMouse(UINT msg, WPARAM wp, LPARAM lp) {
    if (style() & SS_NOTIFY) {
        if (msg == WM_LBUTTONDOWN) notify(STN_CLICKED);
        if (msg == WM_LBUTTONDBLCLK) notify(STN_DBLCLK);
        return 0;
    }
    // Transparent to the mouse: the parent hears the click at the same place.
    HWND parent = GetParent(hwnd());
    // GetParent can also answer with an owner window, which must not receive the clicks of a
    // static that is no child.
    if (!parent || !(style() & WS_CHILD)) return 0;
    POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    // Mouse positions are in client coordinates: a click at (5, 5) on a static placed at (20, 30)
    // reaches the parent as (25, 35).
    MapWindowPoints(hwnd(), parent, &p, 1);
    return SendMessageA(parent, msg, wp, MAKELPARAM(p.x, p.y));
}

// Everything a static shows comes from its style, text and size.
UINT Static::colourQuery() const {
    return isText() ? WM_CTLCOLORSTATIC : 0;
}

void Static::paint(HDC dc, const RECT& client) {
    if (isText()) {
        HBRUSH brush = parentBrush(WM_CTLCOLORSTATIC, dc);
        FillRect(dc, &client, brush);
        RECT r = client;
        theme::Label(dc, r, window()->text, textFormat(), !enabled());
    } else {
        theme::StaticShape(dc, client, kind());
    }
    // Drawn last so that it lies over the label's fill.
    if (style() & SS_SUNKEN) theme::SunkenBorder(dc, client);
}

}  // namespace plat::controls
