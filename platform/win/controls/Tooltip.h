// The tooltip ("tooltips_class32"): a small top-level popup showing the text of the tool the mouse
// rests on. Its owner relays the mouse messages of the tools' windows to it (TTM_RELAYEVENT); a
// tool is a whole window (TTF_IDISHWND) or a rectangle of one. Delays run on the screen's clock.
//
//   event                                   result
//   the mouse moves onto a tool             the tip shows after the initial delay (the reshow
//                                           delay when another tip was showing)
//   the mouse moves off the tool (relayed,  the tip hides; checked every 100 ms while a tool is
//   or found gone from it on the clock)     under the mouse
//   a button pressed or released            the tip hides and stays hidden until another tool
//   the tip has shown for the autopop time  the tip hides, as after a click
//
// A tool given LPSTR_TEXTCALLBACK asks its window for the text each time it shows (WM_NOTIFY
// TTN_NEEDTEXT, idFrom the tool's id); an empty answer shows nothing. The tip never takes the
// focus and is transparent to the mouse.
#pragma once

#include <string>
#include <vector>

#include "platform/win/controls/Control.h"

namespace plat::controls {

inline constexpr char kTooltipClass[] = "tooltips_class32";

class Tooltip : public Control {
public:
    explicit Tooltip(HWND hwnd) : Control(hwnd) {}
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override;

    // The delays TTDT_AUTOMATIC derives from one value, as the desktop does.
    static constexpr int kDefaultDelay = 500;

private:
    struct Tool {
        UINT flags = 0;
        HWND hwnd = nullptr;
        UINT_PTR id = 0;
        RECT rect{};
        HINSTANCE module = nullptr;
        std::string text;
        UINT textId = 0;  // a string of `module`, when the tool was given one
        bool callback = false;
        LPARAM data = 0;
    };

    int findTool(HWND hwnd, UINT_PTR id) const;
    int toolAt(HWND hwnd, POINT client) const;
    HWND toolWindow(const Tool& t) const {
        return (t.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(t.id) : t.hwnd;
    }
    LRESULT addTool(const TOOLINFOA* info);
    void setText(Tool& tool, const TOOLINFOA* info);
    std::string textOf(const Tool& tool);
    void relay(const MSG* msg);
    void enter(int tool);
    void show();
    void hide();
    void checkLeave();
    void setDelay(int which, int ms);
    void paint(HDC dc, const RECT& client) override;

    std::vector<Tool> tools_;
    int current_ = -1;     // the tool under the mouse
    bool popped_ = false;  // hidden by a click or the autopop: not again for this tool
    bool active_ = true;
    POINT cursor_{};  // where the mouse was last seen, on the screen
    int initial_ = kDefaultDelay;
    int autopop_ = kDefaultDelay * 10;
    int reshow_ = kDefaultDelay / 5;
};

}  // namespace plat::controls
