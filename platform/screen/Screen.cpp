// The desktop: framebuffer, clock, input routing and the current event source.
#include "platform/screen/Screen.h"

#include <algorithm>

#include "platform/gdi/Surface.h"
#include "platform/win/WinInternal.h"

namespace plat {
namespace {

NoEventSource g_noInput;

COLORREF DesktopColor() { return RGB(58, 110, 165); }

WPARAM KeyFlags(bool shift, bool control, WPARAM buttons) {
    return buttons | (shift ? MK_SHIFT : 0) | (control ? MK_CONTROL : 0);
}

// The character a key press produces besides WM_KEYDOWN, as the desktop's key translation does for
// keys that are not text: Backspace, Tab, Enter, Escape, and Ctrl+letter control characters.
UINT TranslatedCharacter(UINT vk, bool control) {
    switch (vk) {
        case VK_BACK: return 8;
        case VK_TAB: return control ? 0 : 9;
        case VK_RETURN: return 13;
        case VK_ESCAPE: return 27;
        default: break;
    }
    if (control && vk >= 'A' && vk <= 'Z') return vk - 'A' + 1;
    return 0;
}

}  // namespace

Screen& Screen::instance() {
    static Screen screen;
    return screen;
}

Screen::Screen() : framebuffer_(std::make_unique<Surface>(width_, height_)) {}

void Screen::resize(int width, int height) {
    width_ = width;
    height_ = height;
    framebuffer_ = std::make_unique<Surface>(width_, height_);
}

EventSource& Screen::eventSource() { return source_ ? *source_ : g_noInput; }

void Screen::setEventSource(EventSource* source) { source_ = source; }

void Screen::advanceClock(DWORD ms) {
    DWORD target = clock_ + ms;
    // Timers fire at their own due times, so a handler reading the clock sees that time.
    DWORD due = 0;
    while (internal::NextTimerDue(&due) && due <= target) {
        clock_ = std::max(clock_, due);
        internal::FireTimersDueBy(clock_);
    }
    clock_ = target;
}

namespace {

// Routes a mouse event at screen point p: to the capture, or to the window under the point. A click
// on a caption's close box becomes the close command.
void RouteMouse(POINT p, UINT msg, WPARAM flags) {
    HWND target = GetCapture();
    if (!target) {
        target = WindowFromPoint(p);
        if (!target) return;
        Window* w = FromHandle(target);
        Window* top = w->topLevel();
        POINT inTop{p.x - top->rect.left, p.y - top->rect.top};
        RECT client = top->clientRect();
        RECT in = top->nonClientInsets();
        OffsetRect(&client, in.left, in.top);
        if (w == top && !PtInRect(&client, inTop)) {
            RECT box = internal::CloseBoxRect(top);
            if (msg == WM_LBUTTONUP && PtInRect(&box, inTop))
                internal::PostInput(top, WM_SYSCOMMAND, SC_CLOSE, 0);
            return;
        }
    }
    POINT c = p;
    ScreenToClient(target, &c);
    internal::PostInput(target, msg, flags, MAKELPARAM(c.x, c.y));
}

// The focused window, unless the focus sits outside the innermost modal window: then the modal
// window itself, so its dialog manager still sees Enter and Escape.
HWND KeyboardTarget() {
    HWND focus = GetFocus();
    HWND modal = InnermostModalWindow();
    if (focus && (!modal || GetAncestorTopLevel(focus) == modal)) return focus;
    if (modal) return modal;
    return focus ? focus : GetActiveWindow();
}

}  // namespace

void Screen::mouseMove(int x, int y) {
    cursor_ = POINT{x, y};
    RouteMouse(cursor_, WM_MOUSEMOVE, KeyFlags(shift_, control_, 0));
}

void Screen::mouseDown(int x, int y, bool right) {
    cursor_ = POINT{x, y};
    RouteMouse(cursor_, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, KeyFlags(shift_, control_, right ? MK_RBUTTON : MK_LBUTTON));
}

void Screen::mouseUp(int x, int y, bool right) {
    cursor_ = POINT{x, y};
    RouteMouse(cursor_, right ? WM_RBUTTONUP : WM_LBUTTONUP, KeyFlags(shift_, control_, 0));
}

void Screen::mouseDoubleClick(int x, int y) {
    mouseDown(x, y);
    mouseUp(x, y);
    mouseSecondPress(x, y);
    mouseUp(x, y);
}

void Screen::mouseSecondPress(int x, int y) {
    cursor_ = POINT{x, y};
    RouteMouse(cursor_, WM_LBUTTONDBLCLK, KeyFlags(shift_, control_, MK_LBUTTON));
}

void Screen::keyDown(UINT vk) {
    if (vk == VK_SHIFT) shift_ = true;
    if (vk == VK_CONTROL) control_ = true;
    if (vk == VK_MENU) alt_ = true;
    HWND target = KeyboardTarget();
    if (!target) return;
    internal::PostInput(target, WM_KEYDOWN, vk, 0);
    if (UINT ch = TranslatedCharacter(vk, control_)) internal::PostInput(target, WM_CHAR, ch, 0);
}

void Screen::keyUp(UINT vk) {
    if (vk == VK_SHIFT) shift_ = false;
    if (vk == VK_CONTROL) control_ = false;
    if (vk == VK_MENU) alt_ = false;
    if (HWND target = KeyboardTarget()) internal::PostInput(target, WM_KEYUP, vk, 0);
}

void Screen::character(UINT code) {
    if (HWND target = KeyboardTarget()) internal::PostInput(target, WM_CHAR, code, 0);
}

const Surface& Screen::compose() {
    internal::PaintPending();
    framebuffer_->fill(DesktopColor());
    for (auto& top : TopLevelWindows()) {
        if (top->destroyed || !top->isVisibleSelf() || !top->surface) continue;
        framebuffer_->blit(*top->surface, top->rect.left, top->rect.top);
    }
    return *framebuffer_;
}

bool Screen::snapshot(const std::string& pngPath) { return compose().writePng(pngPath); }

void Screen::reset() {
    internal::ResetWindowSystem();
    internal::ForgetAllTimers();
    ReleaseCapture();
    SetFocus(nullptr);
    shift_ = control_ = alt_ = false;
    clock_ = 0;
    source_ = nullptr;
}

}  // namespace plat
