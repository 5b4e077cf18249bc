// The desktop: framebuffer, clock, input routing and the current event source.
#include "platform/screen/Screen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/Surface.h"
#include "platform/screen/PngRowWriter.h"
#include "platform/win/WinInternal.h"

namespace plat {
namespace {

NoEventSource g_noInput;

COLORREF DesktopColor() {
    return RGB(58, 110, 165);
}

WPARAM KeyFlags(bool shift, bool control, WPARAM buttons) {
    return buttons | (shift ? MK_SHIFT : 0) | (control ? MK_CONTROL : 0);
}

// The character a key press produces besides WM_KEYDOWN, as the desktop's key translation does for
// keys that are not text: Backspace, Tab, Enter, Escape, and Ctrl+letter control characters.
UINT TranslatedCharacter(UINT vk, bool control) {
    switch (vk) {
        case VK_BACK:
            return 8;
        case VK_TAB:
            return control ? 0 : 9;
        case VK_RETURN:
            return 13;
        case VK_ESCAPE:
            return 27;
        default:
            break;
    }
    if (control && vk >= 'A' && vk <= 'Z') return vk - 'A' + 1;
    return 0;
}

// A top-level window's pixels where it stands on the screen.
struct WindowRows {
    const unsigned char* pixels;
    int stride;
    RECT rect;
};

// Row y of the desktop: its colour, and over it the windows' parts of that row, bottom one first.
void ComposeRow(const std::vector<WindowRows>& layers, int y, std::vector<std::uint32_t>& row) {
    const COLORREF desktop = DesktopColor();
    std::fill(row.begin(), row.end(),
              0xFF000000u | (std::uint32_t{GetRValue(desktop)} << 16) |
                  (std::uint32_t{GetGValue(desktop)} << 8) | GetBValue(desktop));
    const int width = static_cast<int>(row.size());
    for (const WindowRows& l : layers) {
        if (y < l.rect.top || y >= l.rect.bottom) continue;
        int x0 = std::max<int>(0, l.rect.left), x1 = std::min<int>(width, l.rect.right);
        if (x0 >= x1) continue;
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(l.pixels + static_cast<size_t>(y - l.rect.top) * l.stride);
        std::copy(from + (x0 - l.rect.left), from + (x1 - l.rect.left), row.begin() + x0);
    }
}

}  // namespace

Screen& Screen::instance() {
    static Screen screen;
    return screen;
}

Screen::Screen() = default;

void Screen::resize(int width, int height) {
    width_ = width;
    height_ = height;
    framebuffer_.reset();
}

EventSource& Screen::eventSource() {
    return source_ ? *source_ : g_noInput;
}

void Screen::setEventSource(EventSource* source) {
    source_ = source;
}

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

using Route = internal::QueuedMessage::Route;

// The focused window, unless the focus sits outside the innermost modal window: then the modal
// window itself, so its dialog manager still sees Enter and Escape.
HWND KeyboardTarget() {
    HWND focus = GetFocus();
    HWND modal = InnermostModalWindow();
    if (focus && (!modal || GetAncestorTopLevel(focus) == modal)) return focus;
    if (modal) return modal;
    return focus ? focus : GetActiveWindow();
}

// A top-level window dragged by its caption: the mouse press on the caption starts it, every move
// takes the window along, the release ends it.
struct CaptionDrag {
    HWND window = nullptr;
    POINT grab{};  // the pressed point, from the window's top-left corner
} g_drag;

// The caption bar of a captioned top-level window, in window coordinates, without its close box.
bool OnCaption(Window* top, POINT inTop) {
    if ((top->style & WS_CAPTION) != WS_CAPTION) return false;
    RECT in = top->nonClientInsets();
    RECT bar{in.left, in.left, top->width() - in.right, in.top};
    RECT box = internal::CloseBoxRect(top);
    return PtInRect(&bar, inTop) && !PtInRect(&box, inTop);
}

// Moves the dragged window with the mouse; its caption always stays on the screen, where the
// mouse can take it again.
void FollowDrag(POINT p) {
    Window* w = FromHandle(g_drag.window);
    if (!w) {
        g_drag = {};
        return;
    }
    const Screen& screen = Screen::instance();
    constexpr int kKeepVisible = 40;
    int x = std::clamp<int>(p.x - g_drag.grab.x, kKeepVisible - w->width(), screen.width() - kKeepVisible);
    int y = std::clamp<int>(p.y - g_drag.grab.y, 0, screen.height() - kKeepVisible);
    SetWindowPos(g_drag.window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A press or release outside a top-level window's client area: the close box closes it on the
// release, the caption drags it. Only a window that takes input now reacts.
bool NonClientMouse(internal::QueuedMessage& m, Window* top, POINT p) {
    POINT inTop{p.x - top->rect.left, p.y - top->rect.top};
    if (!AcceptsInput(top)) return false;
    RECT box = internal::CloseBoxRect(top);
    if (m.message == WM_LBUTTONUP && PtInRect(&box, inTop)) {
        m = {top, WM_SYSCOMMAND, SC_CLOSE, 0, true, m.shift, m.control, m.alt};
        return true;
    }
    if (m.message == WM_LBUTTONDOWN && OnCaption(top, inTop)) {
        g_drag = {top, inTop};
        SetActiveWindow(top);
    }
    return false;
}

// Routes a mouse event: a caption drag takes every event until the release; otherwise the capture
// or the window under the point gets it in its client coordinates.
bool RouteMouse(internal::QueuedMessage& m) {
    POINT p = m.point;
    if (g_drag.window) {
        if (m.message == WM_MOUSEMOVE) FollowDrag(p);
        if (m.message == WM_LBUTTONUP) g_drag = {};
        return false;
    }
    HWND target = GetCapture();
    if (!target) {
        target = WindowFromPoint(p);
        if (!target) return false;
        Window* w = FromHandle(target);
        Window* top = w->topLevel();
        POINT inTop{p.x - top->rect.left, p.y - top->rect.top};
        RECT client = top->clientRect();
        RECT in = top->nonClientInsets();
        OffsetRect(&client, in.left, in.top);
        if (w == top && !PtInRect(&client, inTop)) return NonClientMouse(m, top, p);
    }
    ScreenToClient(target, &p);
    m.hwnd = target;
    m.lParam = MAKELPARAM(p.x, p.y);
    return true;
}

}  // namespace

namespace internal {

bool RouteInput(QueuedMessage& m) {
    if (m.route == Route::Mouse) return RouteMouse(m);
    m.hwnd = KeyboardTarget();
    if (!m.hwnd) return false;
    // The character of a key press goes where the press went, right after it (as the desktop's key
    // translation posts it before the press is dispatched).
    if (m.message == WM_KEYDOWN)
        if (UINT ch = TranslatedCharacter(static_cast<UINT>(m.wParam), m.control))
            Queue().push_front({m.hwnd, WM_CHAR, ch, 0, true, m.shift, m.control, m.alt});
    return true;
}

}  // namespace internal

void Screen::mouseMove(int x, int y) {
    cursor_ = POINT{x, y};
    internal::PostRoutedInput(Route::Mouse, WM_MOUSEMOVE, KeyFlags(shift_, control_, 0), cursor_);
}

void Screen::mouseDown(int x, int y, bool right) {
    cursor_ = POINT{x, y};
    internal::PostRoutedInput(Route::Mouse, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN,
                              KeyFlags(shift_, control_, right ? MK_RBUTTON : MK_LBUTTON), cursor_);
}

void Screen::mouseUp(int x, int y, bool right) {
    cursor_ = POINT{x, y};
    internal::PostRoutedInput(Route::Mouse, right ? WM_RBUTTONUP : WM_LBUTTONUP,
                              KeyFlags(shift_, control_, 0), cursor_);
}

void Screen::mouseDoubleClick(int x, int y) {
    mouseDown(x, y);
    mouseUp(x, y);
    mouseSecondPress(x, y);
    mouseUp(x, y);
}

void Screen::mouseSecondPress(int x, int y) {
    cursor_ = POINT{x, y};
    internal::PostRoutedInput(Route::Mouse, WM_LBUTTONDBLCLK, KeyFlags(shift_, control_, MK_LBUTTON),
                              cursor_);
}

void Screen::keyDown(UINT vk) {
    if (vk == VK_SHIFT) shift_ = true;
    if (vk == VK_CONTROL) control_ = true;
    if (vk == VK_MENU) alt_ = true;
    internal::PostRoutedInput(Route::Keyboard, WM_KEYDOWN, vk);
}

void Screen::keyUp(UINT vk) {
    if (vk == VK_SHIFT) shift_ = false;
    if (vk == VK_CONTROL) control_ = false;
    if (vk == VK_MENU) alt_ = false;
    internal::PostRoutedInput(Route::Keyboard, WM_KEYUP, vk);
}

void Screen::character(UINT code) {
    internal::PostRoutedInput(Route::Keyboard, WM_CHAR, code);
}

const Surface& Screen::compose() {
    internal::PaintPending();
    // Made on the first use: only a presenter showing the desktop needs it.
    if (!framebuffer_) framebuffer_ = std::make_unique<Surface>(width_, height_);
    framebuffer_->fill(DesktopColor());
    for (auto& top : TopLevelWindows()) {
        if (top->destroyed || !top->isVisibleSelf() || !top->surface) continue;
        framebuffer_->blit(*top->surface, top->rect.left, top->rect.top);
    }
    return *framebuffer_;
}

bool Screen::snapshot(const std::string& pngPath) {
    internal::PaintPending();
    // The same picture as compose() gives, put together a row at a time as it is written, so a
    // screenshot needs no framebuffer: the top-level windows' rows over the desktop colour.
    std::vector<WindowRows> layers;
    for (auto& top : TopLevelWindows()) {
        if (top->destroyed || !top->isVisibleSelf() || !top->surface) continue;
        const Surface& s = *top->surface;
        layers.push_back(
            {s.data(), s.stride(),
             RECT{top->rect.left, top->rect.top, top->rect.left + s.width(), top->rect.top + s.height()}});
    }
    std::vector<std::uint32_t> row(static_cast<size_t>(std::max(0, width_)));
    PngRowWriter png(pngPath, width_, height_);
    for (int y = 0; y < height_; ++y) {
        ComposeRow(layers, y, row);
        png.row(row.data());
    }
    return png.finish();
}

void Screen::reset() {
    g_drag = {};
    internal::ResetWindowSystem();
    internal::ForgetAllTimers();
    ReleaseCapture();
    SetFocus(nullptr);
    shift_ = control_ = alt_ = false;
    clock_ = 0;
    source_ = nullptr;
}

}  // namespace plat
