// Keyboard focus, mouse capture and the active window.
#include "platform/screen/Screen.h"
#include "platform/win/WinInternal.h"

namespace {
// These are plain handles that can outlive their window, so the getters check them with FromHandle
// before returning them.
HWND g_focus = nullptr;
HWND g_capture = nullptr;
HWND g_active = nullptr;
}  // namespace

namespace plat::internal {

void OnWindowDestroyed(Window* w) {
    HWND h = w;
    // Losing an ancestor also drops the focus or capture of a window inside it. The handles are
    // cleared silently, without WM_KILLFOCUS or WM_CAPTURECHANGED.
    if (g_focus == h || (g_focus && IsChild(h, g_focus))) g_focus = nullptr;
    if (g_capture == h || (g_capture && IsChild(h, g_capture))) g_capture = nullptr;
    if (g_active == h) {
        // The owner is assigned directly, so it gets no WM_ACTIVATE; an owner that is itself being
        // destroyed is passed over.
        g_active = nullptr;
        // The owner becomes active again, as when a dialog closes.
        if (w->owner && !w->owner->destroying) g_active = w->owner;
    }
}

}  // namespace plat::internal

HWND SetFocus(HWND hwnd) {
    // An invalid handle leaves the focus alone, while null goes on and removes it.
    if (hwnd && !plat::FromHandle(hwnd)) return nullptr;
    HWND old = g_focus;
    if (old == hwnd) return old;
    if (hwnd) {
        HWND top = GetAncestorTopLevel(hwnd);
        // Activation comes before g_focus changes, so WM_ACTIVATE handlers run before the new
        // focus is recorded.
        if (top != g_active) SetActiveWindow(top);
    }
    // Stored before any focus message is sent, so a handler calling GetFocus sees the new window
    // and a nested SetFocus shows up in the checks below.
    g_focus = hwnd;
    if (old && plat::FromHandle(old)) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // A kill-focus handler may move the focus on; only the window still focused hears of it.
    if (hwnd && g_focus == hwnd) SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    // Checked again because the WM_SETFOCUS handler may have moved the focus as well.
    if (hwnd && g_focus == hwnd) plat::internal::MoveDefaultFrameWithFocus(hwnd);
    return old;
}

HWND GetFocus() {
    return plat::FromHandle(g_focus) ? g_focus : nullptr;
}

HWND SetCapture(HWND hwnd) {
    HWND old = g_capture;
    // An invalid handle acts like null and ends the capture. Capturing the same window again sends
    // no message.
    g_capture = plat::FromHandle(hwnd) ? hwnd : nullptr;
    if (old && old != g_capture) SendMessageA(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(g_capture));
    return old;
}

BOOL ReleaseCapture() {
    HWND old = g_capture;
    // Cleared before the message, so a handler that calls ReleaseCapture again finds nothing to
    // release and does not recurse.
    g_capture = nullptr;
    if (old) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() {
    return plat::FromHandle(g_capture) ? g_capture : nullptr;
}

HWND GetActiveWindow() {
    return plat::FromHandle(g_active) ? g_active : nullptr;
}

HWND SetActiveWindow(HWND hwnd) {
    HWND old = GetActiveWindow();
    if (hwnd && !plat::FromHandle(hwnd)) return old;
    if (hwnd == old) return old;
    // Updated before either message, so handlers already see the new active window. With null, the
    // old window is deactivated and no other takes its place.
    g_active = hwnd;
    if (old) SendMessageA(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
    if (hwnd) {
        plat::BringTopLevelToFront(plat::FromHandle(hwnd));
        SendMessageA(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
    }
    return old;
}

short GetKeyState(int vk) {
    auto& screen = plat::Screen::instance();
    auto& during = plat::internal::DispatchKeyState();
    // While a dispatch state is active, its modifier flags replace the screen's current ones.
    bool shift = during.active ? during.shift : screen.shiftDown();
    bool control = during.active ? during.control : screen.controlDown();
    bool alt = during.active ? during.alt : screen.altDown();
    bool down = (vk == VK_SHIFT && shift) || (vk == VK_CONTROL && control) || (vk == VK_MENU && alt);
    // Only the high bit is reported, which makes the short negative for a held key. Keys other
    // than Shift, Control and Alt read as up, and the low toggle bit is never set.
    return down ? static_cast<short>(0x8000) : 0;
}
