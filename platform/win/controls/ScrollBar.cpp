/*
 * Turns mouse presses, timer ticks and keys into scroll messages to the parent, and draws the bar.
 * No geometry is stored: layout() works it out from the client size, range and position, and hit
 * testing, press tracking and painting start from its result. A press lives in pressed_ and the
 * fields beside it, together with the mouse capture and one timer; a held key lives in keyCode_.
 * Both are reset before SB_ENDSCROLL goes out, because the parent's handler runs inside the send
 * and may call back into the bar.
 */
#include "platform/win/controls/ScrollBar.h"

#include <algorithm>

#include "platform/win/ModalLoop.h"
#include "platform/win/controls/Theme.h"

namespace plat::controls {
namespace {

const bool g_registered = RegisterControlClass<ScrollBar>("ScrollBar");

constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstDelayMs = 400;
constexpr UINT kRepeatMs = 50;
constexpr int kMinThumb = 8;

}  // namespace

ScrollBar::Layout ScrollBar::layout() const {
    RECT c{};
    GetClientRect(hwnd(), &c);
    Layout l;
    int length = vertical() ? c.bottom : c.right;
    int arrow = theme::kScrollArrowSize;
    // Too short for two arrows and a minimal thumb: the arrows share the length, and the track and
    // thumb stay empty, so no point can hit them. A 21-pixel bar that ends up here gives the first
    // arrow 0 to 10 and the second 10 to 21, the odd pixel going to the second.
    if (length < 2 * arrow + kMinThumb) {
        l.arrowsOnly = true;
        arrow = length / 2;
    }
    auto span = [&](int from, int to) {
        return vertical() ? RECT{0, from, c.right, to} : RECT{from, 0, to, c.bottom};
    };
    l.up = span(0, arrow);
    l.down = span(l.arrowsOnly ? arrow : length - arrow, length);
    if (l.arrowsOnly) return l;
    l.track = span(arrow, length - arrow);
    int trackLength = length - 2 * arrow;
    int thumb = std::min(trackLength, theme::kScrollArrowSize);
    // The floor of 1 keeps the division valid for an empty range, where the thumb is then left
    // empty. With 16-pixel arrows on a 100-pixel bar, range 0 to 100 and position 50, the track is
    // 68, the thumb 16 and at is 16 + 52 * 50 / 100 = 42.
    int range = std::max(1, max_ - min_);
    int at = arrow + (trackLength - thumb) * (pos_ - min_) / range;
    if (max_ > min_) l.thumb = span(at, at + thumb);
    return l;
}

ScrollBar::Part ScrollBar::partAt(POINT p) const {
    Layout l = layout();
    if (PtInRect(&l.up, p)) return Part::LineUp;
    if (PtInRect(&l.down, p)) return Part::LineDown;
    // The thumb is tested before the track because it lies inside it; what remains of the track is
    // split by the thumb's near edge.
    if (PtInRect(&l.thumb, p)) return Part::Thumb;
    if (PtInRect(&l.track, p)) {
        int along = vertical() ? p.y : p.x;
        int thumbStart = vertical() ? l.thumb.top : l.thumb.left;
        return along < thumbStart ? Part::PageUp : Part::PageDown;
    }
    return Part::None;
}

RECT ScrollBar::rectOf(Part part) const {
    Layout l = layout();
    switch (part) {
        case Part::LineUp:
            return l.up;
        case Part::LineDown:
            return l.down;
        case Part::Thumb:
            return l.thumb;
        case Part::PageUp:
            return vertical() ? RECT{l.track.left, l.track.top, l.track.right, l.thumb.top}
                              : RECT{l.track.left, l.track.top, l.thumb.left, l.track.bottom};
        case Part::PageDown:
            return vertical() ? RECT{l.track.left, l.thumb.bottom, l.track.right, l.track.bottom}
                              : RECT{l.thumb.right, l.track.top, l.track.right, l.track.bottom};
        default:
            return RECT{};
    }
}

UINT ScrollBar::codeOf(Part part) {
    switch (part) {
        case Part::LineUp:
            return SB_LINEUP;
        case Part::LineDown:
            return SB_LINEDOWN;
        case Part::PageUp:
            return SB_PAGEUP;
        case Part::PageDown:
            return SB_PAGEDOWN;
        default:
            return SB_ENDSCROLL;
    }
}

void ScrollBar::send(UINT code) {
    HWND parent = GetParent(hwnd());
    if (!parent) return;
    SendMessageA(parent, vertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(static_cast<int>(code), pos_),
                 reinterpret_cast<LPARAM>(hwnd()));
}

LRESULT ScrollBar::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            onMouseDown(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        case WM_MOUSEMOVE:
            if (pressed_ != Part::None) {
                RECT r = rectOf(pressed_);
                POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
                bool over = PtInRect(&r, p) != FALSE;
                if (over != over_) {
                    over_ = over;
                    invalidate();
                }
            }
            return 0;
        case WM_LBUTTONUP:
            onMouseUp();
            return 0;
        case WM_CAPTURECHANGED:
            // Another window took the capture, so no button-up can be counted on and the press
            // ends here. onMouseUp() clears pressed_ before it releases the capture, which keeps
            // this from sending a second SB_ENDSCROLL.
            if (pressed_ != Part::None && reinterpret_cast<HWND>(lp) != hwnd()) stopPress(true);
            return 0;
        case WM_TIMER:
            if (wp == kRepeatTimer) onTimer();
            return 0;
        case WM_KEYDOWN:
            return onKey(static_cast<UINT>(wp), true);
        case WM_KEYUP:
            return onKey(static_cast<UINT>(wp), false);
        case WM_KILLFOCUS:
            // With the focus gone the key-up goes elsewhere, so a scroll started by a key is
            // closed now.
            if (keyCode_ != SB_ENDSCROLL) {
                keyCode_ = SB_ENDSCROLL;
                send(SB_ENDSCROLL);
            }
            return 0;
        case SBM_SETRANGE: {
            int old = pos_;
            min_ = static_cast<int>(wp);
            // Raising max_ to at least min_ keeps both clamps legal, since std::clamp needs its
            // bounds in order. A range of 10 to 5 becomes 10 to 10 and moves the position to 10.
            max_ = std::max(min_, static_cast<int>(lp));
            pos_ = std::clamp(pos_, min_, max_);
            invalidate();
            return old;
        }
        case SBM_GETRANGE:
            if (auto* out = reinterpret_cast<int*>(wp)) *out = min_;
            if (auto* out = reinterpret_cast<int*>(lp)) *out = max_;
            return 0;
        case SBM_SETPOS: {
            int old = pos_;
            pos_ = std::clamp(static_cast<int>(wp), min_, max_);
            if (lp) invalidate();
            return old;
        }
        case SBM_GETPOS:
            return pos_;
        default:
            return Control::handle(msg, wp, lp);
    }
}

LRESULT ScrollBar::dialogCode(const MSG*) {
    // Asks the dialog keyboard handling to leave the arrow keys to the bar instead of moving the
    // focus with them.
    return DLGC_WANTARROWS;
}

void ScrollBar::onMouseDown(POINT p) {
    if ((style() & WS_TABSTOP) && !focused()) {
        SetFocus(hwnd());
        if (!alive()) return;
    }
    Part part = partAt(p);
    if (part == Part::None || part == Part::Thumb) return;
    pressed_ = part;
    over_ = true;
    repeating_ = false;
    pressDepth_ = ModalDepth();
    SetCapture(hwnd());
    invalidate();
    SetTimer(hwnd(), kRepeatTimer, kFirstDelayMs, nullptr);
    // Sent last, when the press state, capture and timer are in place, as the parent's handler
    // runs before this returns.
    send(codeOf(part));
}

void ScrollBar::onMouseUp() {
    if (pressed_ == Part::None) return;
    stopPress(false);
    if (GetCapture() == hwnd()) ReleaseCapture();
    send(SB_ENDSCROLL);
}

void ScrollBar::stopPress(bool sendEnd) {
    pressed_ = Part::None;
    over_ = false;
    KillTimer(hwnd(), kRepeatTimer);
    invalidate();
    if (sendEnd) send(SB_ENDSCROLL);
}

void ScrollBar::onTimer() {
    if (pressed_ == Part::None) {
        KillTimer(hwnd(), kRepeatTimer);
        return;
    }
    if (!repeating_) {
        repeating_ = true;
        // The same id replaces the long first delay rather than adding a second timer. The timer
        // keeps running while the mouse is off the part, so the repeat resumes when it comes back.
        SetTimer(hwnd(), kRepeatTimer, kRepeatMs, nullptr);
    }
    // Repeats only while the mouse stays on the part, and not while a dialog opened by the parent runs.
    if (over_ && ModalDepth() == pressDepth_) send(codeOf(pressed_));
}

LRESULT ScrollBar::onKey(UINT vk, bool down) {
    UINT code = SB_ENDSCROLL;
    bool v = vertical();
    if (vk == (v ? VK_UP : VK_LEFT)) code = SB_LINEUP;
    if (vk == (v ? VK_DOWN : VK_RIGHT)) code = SB_LINEDOWN;
    if (vk == VK_PRIOR) code = SB_PAGEUP;
    if (vk == VK_NEXT) code = SB_PAGEDOWN;
    if (vk == VK_HOME) code = SB_TOP;
    if (vk == VK_END) code = SB_BOTTOM;
    // SB_ENDSCROLL doubles as the mark for a key the bar does not use.
    if (code == SB_ENDSCROLL) return 0;
    if (down) {
        keyCode_ = code;
        send(code);
    } else if (keyCode_ != SB_ENDSCROLL) {
        keyCode_ = SB_ENDSCROLL;
        send(SB_ENDSCROLL);
    }
    return 0;
}

void ScrollBar::paint(HDC dc, const RECT&) {
    Layout l = layout();
    bool disabled = !enabled();
    bool v = vertical();
    if (!l.arrowsOnly) {
        HBRUSH brush = parentBrush(WM_CTLCOLORSCROLLBAR, dc);
        // A parent that answers with a brush of its own colours the track; the button-face brush
        // counts as no special answer and gives the themed track.
        if (brush && brush != GetSysColorBrush(COLOR_BTNFACE))
            FillRect(dc, &l.track, brush);
        else
            theme::ScrollTrack(dc, l.track);
        if (!IsRectEmpty(&l.thumb) && !disabled) theme::ScrollThumb(dc, l.thumb);
    }
    theme::ScrollArrowButton(dc, l.up, v ? theme::Arrow::Up : theme::Arrow::Left,
                             pressed_ == Part::LineUp && over_, disabled);
    theme::ScrollArrowButton(dc, l.down, v ? theme::Arrow::Down : theme::Arrow::Right,
                             pressed_ == Part::LineDown && over_, disabled);
}

}  // namespace plat::controls
