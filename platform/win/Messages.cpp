// Sending and posting messages, and the default window procedure.
#include <algorithm>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/screen/Screen.h"
#include "platform/win/WinInternal.h"

namespace plat::internal {

// Keeps one process-wide queue for posted messages and input, delivers sent messages, and supplies
// the default window behaviour. Posting appends a record that the modal loop later takes from the
// front, while sending calls the window's procedure at once and so overtakes whatever is queued.
// Input records also carry the modifier keys, which the loop puts into the shared key state
// override during dispatch.
std::deque<QueuedMessage>& Queue() {
    static std::deque<QueuedMessage> queue;
    return queue;
}

// Shift, Control and Alt are recorded now because they may have changed by the time the message is
// dispatched.
void PostInput(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto& screen = Screen::instance();
    Queue().push_back({hwnd, msg, wp, lp, true, screen.shiftDown(), screen.controlDown(), screen.altDown()});
}

// The window stays null until dispatch, when RouteInput looks for it. The last two lines amend the
// entry PostInput has just appended, so nothing may be queued in between.
void PostRoutedInput(QueuedMessage::Route route, UINT msg, WPARAM wp, POINT point) {
    PostInput(nullptr, msg, wp, 0);
    Queue().back().route = route;
    Queue().back().point = point;
}

KeyStateOverride& DispatchKeyState() {
    static KeyStateOverride state;
    return state;
}

// Removes what is still queued for one window and keeps the rest in order. Routed input not yet
// matched to a window has a null handle and stays.
void DropMessagesFor(HWND hwnd) {
    auto& q = Queue();
    q.erase(std::remove_if(q.begin(), q.end(), [&](const QueuedMessage& m) { return m.hwnd == hwnd; }),
            q.end());
}

}  // namespace plat::internal

using plat::FromHandle;
using plat::Window;

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = FromHandle(hwnd);
    if (!w || !w->proc) return 0;
    auto keep = w->shared_from_this();  // the window may be destroyed by its own handler
    return w->proc(hwnd, msg, wp, lp);
}

// A null window is accepted, but DispatchOne discards such a message. The handle is checked again
// on delivery, since the window may be gone by then.
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (hwnd && !FromHandle(hwnd)) return FALSE;
    plat::internal::Queue().push_back({hwnd, msg, wp, lp, false});
    return TRUE;
}

LRESULT SendDlgItemMessageA(HWND dlg, int id, UINT msg, WPARAM wp, LPARAM lp) {
    return SendMessageA(GetDlgItem(dlg, id), msg, wp, lp);
}

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = FromHandle(hwnd);
    if (!w) return 0;
    switch (msg) {
        case WM_NCCREATE: {
            auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
            if (cs && cs->lpszName) w->text = cs->lpszName;
            return TRUE;
        }
        case WM_SETTEXT:
            w->text = lp ? reinterpret_cast<const char*>(lp) : "";
            // A top-level window shows its text in the caption, outside the client area that
            // InvalidateRect covers, so the frame is marked separately.
            if (!w->isChild()) w->needsNcPaint = true;
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        case WM_GETTEXT: {
            auto* out = reinterpret_cast<char*>(lp);
            int size = static_cast<int>(wp);
            if (!out || size <= 0) return 0;
            // The size includes the terminator: with room for 5, "Button" is copied as "Butt" plus
            // a zero, and 4 is returned.
            int n = std::min<int>(size - 1, static_cast<int>(w->text.size()));
            std::memcpy(out, w->text.data(), n);
            out[n] = 0;
            return n;
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_SETFONT:
            w->font = reinterpret_cast<HFONT>(wp);
            if (LOWORD(static_cast<std::uintptr_t>(lp))) InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(w->font);
        case WM_NCPAINT:
            plat::internal::PaintNonClient(hwnd);
            return 0;
        case WM_PAINT: {
            // Nothing is drawn, but the pair clears the pending paint; without it the window would
            // go on asking for one.
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            HBRUSH brush = w->classBackground ? w->classBackground : GetSysColorBrush(COLOR_BTNFACE);
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(reinterpret_cast<HDC>(wp), &r, brush);
            return 1;
        }
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits are masked off as they are not part of the command: 0xF063 still
            // matches SC_CLOSE (0xF060). Going through WM_CLOSE lets the window's own procedure
            // refuse.
            if ((wp & 0xFFF0) == SC_CLOSE) SendMessageA(hwnd, WM_CLOSE, 0, 0);
            return 0;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            // The text colours are set on the control's context and the matching background brush
            // is returned, so text and fill agree.
            SetTextColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORSCROLLBAR:
            SetTextColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        case WM_GETDLGCODE:
            return 0;
        default:
            return 0;
    }
}
