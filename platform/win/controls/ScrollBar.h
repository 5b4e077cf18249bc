// The scroll-bar control ("ScrollBar"), vertical (SBS_VERT) or horizontal. A press on an arrow
// sends WM_VSCROLL (WM_HSCROLL) with SB_LINEUP or SB_LINEDOWN to the parent at once, again after
// 400 ms and then every 50 ms while it is held (timers on the screen's clock), and SB_ENDSCROLL on
// release; a press on the track pages the same way. Arrow keys do the same while focused. A bar too
// short for a thumb is all arrows. The parent moves the position (SBM_SETPOS); the bar never does.
#pragma once

#include "platform/win/controls/Control.h"

namespace plat::controls {

class ScrollBar : public Control {
public:
    explicit ScrollBar(HWND hwnd) : Control(hwnd) {}
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    enum class Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };
    struct Layout {
        RECT up{}, down{}, track{}, thumb{};
        bool arrowsOnly = false;
    };

    bool vertical() const { return (style() & SBS_VERT) != 0; }
    Layout layout() const;
    Part partAt(POINT p) const;
    RECT rectOf(Part part) const;
    static UINT codeOf(Part part);
    void send(UINT code);
    void onMouseDown(POINT p);
    void onMouseUp();
    void onTimer();
    void stopPress(bool sendEnd);
    LRESULT onKey(UINT vk, bool down);
    void paint(HDC dc, const RECT& client) override;
    LRESULT dialogCode(const MSG* msg) override;

    int min_ = 0, max_ = 100, pos_ = 0;
    Part pressed_ = Part::None;
    bool over_ = false;  // the mouse is over the pressed part
    bool repeating_ = false;
    int pressDepth_ = 0;  // modal depth when pressed: a dialog opened meanwhile pauses the repeat
    UINT keyCode_ = SB_ENDSCROLL;
};

}  // namespace plat::controls
