// The caret: one per process, created by the focused control, which moves it as its insertion
// point moves. Controls draw it themselves; the window system keeps where it is, so code can ask,
// and makes it blink on the screen's clock: shown when it is made or moved, then hidden and shown
// again every half period, its owner repainting its place at each change.
#include "platform/win/WinApi.h"

namespace {

constexpr UINT kBlinkMs = 530;  // the desktop's usual half period

struct Caret {
    HWND owner = nullptr;
    POINT pos{};
    SIZE size{};
    int hideCount = 1;
    bool blinkShown = true;
    UINT_PTR timer = 0;
} g_caret;

void InvalidateCaret() {
    if (!IsWindow(g_caret.owner)) return;
    // A pixel either side: the control may draw it a little wider than its size.
    RECT r{g_caret.pos.x - 1, g_caret.pos.y, g_caret.pos.x + g_caret.size.cx + 1,
           g_caret.pos.y + g_caret.size.cy};
    InvalidateRect(g_caret.owner, &r, TRUE);
}

void Blink(HWND, UINT, UINT_PTR, DWORD) {
    g_caret.blinkShown = !g_caret.blinkShown;
    InvalidateCaret();
}

void StopBlinking() {
    if (g_caret.timer) KillTimer(nullptr, g_caret.timer);
    g_caret.timer = 0;
}

// Shown now, and for the next half period.
void RestartBlinking() {
    StopBlinking();
    g_caret.blinkShown = true;
    g_caret.timer = SetTimer(nullptr, 0, kBlinkMs, Blink);
}

}  // namespace

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
    if (!IsWindow(hwnd)) return FALSE;
    StopBlinking();
    g_caret = Caret{hwnd, POINT{}, SIZE{width, height}, 1};
    RestartBlinking();
    return TRUE;
}

BOOL DestroyCaret() {
    StopBlinking();
    g_caret = Caret{};
    return TRUE;
}

BOOL SetCaretPos(int x, int y) {
    if (g_caret.pos.x == x && g_caret.pos.y == y) return TRUE;
    InvalidateCaret();  // where it was
    g_caret.pos = POINT{x, y};
    if (!g_caret.owner) return TRUE;
    RestartBlinking();
    InvalidateCaret();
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

namespace plat {

bool CaretBlinkShown(HWND hwnd) {
    return hwnd && hwnd == g_caret.owner && g_caret.blinkShown;
}

}  // namespace plat
