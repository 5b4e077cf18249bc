// The caret: one per process, created by the focused control, which moves it as its insertion
// point moves. Controls draw it themselves; the window system keeps where it is, so code can ask.
#include "platform/win/WinApi.h"

namespace {
struct Caret {
    HWND owner = nullptr;
    POINT pos{};
    SIZE size{};
    int hideCount = 1;
} g_caret;
}  // namespace

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
    if (!IsWindow(hwnd)) return FALSE;
    g_caret = Caret{hwnd, POINT{}, SIZE{width, height}, 1};
    return TRUE;
}

BOOL DestroyCaret() {
    g_caret = Caret{};
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    g_caret.pos = POINT{x, y};
    return TRUE;
}

BOOL GetCaretPos(POINT* p) {
    if (!p) return FALSE;
    *p = g_caret.pos;
    return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
    if (hwnd && hwnd != g_caret.owner) return FALSE;
    if (g_caret.hideCount > 0) --g_caret.hideCount;
    return TRUE;
}

BOOL HideCaret(HWND hwnd) {
    if (hwnd && hwnd != g_caret.owner) return FALSE;
    ++g_caret.hideCount;
    return TRUE;
}
