// The desktop: framebuffer, clock, input routing and the current event source.
#pragma once

#include <memory>
#include <string>

#include "platform/screen/EventSource.h"
#include "platform/win/WinTypes.h"

namespace plat {

class Surface;

class Screen {
public:
    static Screen& instance();

    int width() const { return width_; }
    int height() const { return height_; }
    void resize(int width, int height);

    // The event source modal loops pull from; null means NoEventSource.
    EventSource& eventSource();
    void setEventSource(EventSource* source);

    // The clock timers run on; scripts advance it, the SDL presenter follows real time.
    DWORD now() const { return clock_; }
    void advanceClock(DWORD ms);  // fires due timers in order

    // Input as a user gives it, routed as the desktop would: to the window under the point (or the
    // capture), or to the focused window; posted to the queue and pre-translated by the modal loop.
    void mouseMove(int x, int y);
    void mouseDown(int x, int y, bool right = false);
    void mouseUp(int x, int y, bool right = false);
    void mouseDoubleClick(int x, int y);  // a whole double click: press, release, second press, release
    void mouseSecondPress(int x, int y);  // the second press of a double click (WM_LBUTTONDBLCLK)
    void keyDown(UINT vk);
    void keyUp(UINT vk);
    void character(UINT code);  // one WM_CHAR; a GBK character carries both bytes (lead in the high byte)
    bool shiftDown() const { return shift_; }
    bool controlDown() const { return control_; }
    bool altDown() const { return alt_; }
    POINT cursor() const { return cursor_; }

    // Paints everything pending and composes the top-level windows into the framebuffer.
    const Surface& compose();
    bool snapshot(const std::string& pngPath);

    // Destroys every top-level window and clears queues, timers, focus and capture (test isolation).
    void reset();

private:
    Screen();
    int width_ = 1280;
    int height_ = 800;
    DWORD clock_ = 0;
    bool shift_ = false;
    bool control_ = false;
    bool alt_ = false;
    POINT cursor_{};
    EventSource* source_ = nullptr;
    std::unique_ptr<Surface> framebuffer_;
    friend struct ScreenAccess;
};

}  // namespace plat
