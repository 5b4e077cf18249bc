/*
 * Turns relayed mouse messages and three timers into the showing and hiding of a popup. relay()
 * looks up the tool under the mouse and calls enter() when it changed; enter() arms the show and
 * leave timers, and show() fetches the text, places the window and arms the pop timer. current_ is
 * an index into tools_, so whatever removes a tool has to keep it in step. popped_ holds show()
 * back until enter() clears it.
 */
#include "platform/win/controls/Tooltip.h"

#include <algorithm>
#include <cstring>

#include "platform/screen/Screen.h"
#include "platform/win/Encoding.h"
#include "platform/win/controls/ThemeLists.h"

namespace plat::controls {
namespace {

const bool g_registered = RegisterControlClass<Tooltip>(kTooltipClass);

constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kPopTimer = 2;
constexpr UINT_PTR kLeaveTimer = 3;
constexpr UINT kLeaveCheckMs = 100;
constexpr int kBelowCursor = 20;  // the tip sits under the mouse pointer's arrow

bool IsStringId(const char* text) {
    // Windows passes a string resource id in place of a pointer as a value below 0x10000; null
    // counts as neither.
    return text && reinterpret_cast<std::uintptr_t>(text) < 0x10000;
}

bool IsMouseMessage(UINT msg) {
    return msg == WM_MOUSEMOVE || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_LBUTTONDBLCLK ||
           msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP || msg == WM_MOUSEWHEEL;
}

}  // namespace

LRESULT Tooltip::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_NCCREATE:
            // A tip floats over everything and lets the mouse through to what lies under it.
            window()->exStyle |= WS_EX_TOPMOST | WS_EX_TRANSPARENT;
            return defaultProc(msg, wp, lp);
        case WM_TIMER:
            if (wp == kShowTimer) {
                KillTimer(hwnd(), kShowTimer);
                show();
            } else if (wp == kPopTimer) {
                hide();
                // current_ stays as it is, so further movement over the same tool does not reach
                // enter() and the tip stays away.
                popped_ = true;
            } else if (wp == kLeaveTimer) {
                checkLeave();
            }
            return 0;
        case TTM_ADDTOOLA:
            return addTool(reinterpret_cast<const TOOLINFOA*>(lp));
        case TTM_DELTOOLA: {
            const auto* info = reinterpret_cast<const TOOLINFOA*>(lp);
            int index = info ? findTool(info->hwnd, info->uId) : -1;
            if (index < 0) return 0;
            // This runs before the erase, so the tip is hidden and its timers are stopped while
            // the indices still hold.
            if (index == current_) enter(-1);
            // Tools behind the erased one move down by one: with current_ 3 and index 1 deleted,
            // current_ becomes 2.
            if (current_ > index) --current_;
            tools_.erase(tools_.begin() + index);
            return 0;
        }
        case TTM_NEWTOOLRECTA: {
            const auto* info = reinterpret_cast<const TOOLINFOA*>(lp);
            int index = info ? findTool(info->hwnd, info->uId) : -1;
            if (index >= 0) tools_[static_cast<size_t>(index)].rect = info->rect;
            return 0;
        }
        case TTM_UPDATETIPTEXTA: {
            const auto* info = reinterpret_cast<const TOOLINFOA*>(lp);
            int index = info ? findTool(info->hwnd, info->uId) : -1;
            if (index >= 0) setText(tools_[static_cast<size_t>(index)], info);
            return 0;
        }
        case TTM_GETTEXTA: {
            auto* info = reinterpret_cast<TOOLINFOA*>(lp);
            int index = info ? findTool(info->hwnd, info->uId) : -1;
            // wp is the size of the caller's buffer; a size of 0 has to stop here because wp - 1
            // would wrap around.
            if (index < 0 || !info->lpszText || wp == 0) return 0;
            std::string text = textOf(tools_[static_cast<size_t>(index)]);
            // One byte is kept for the terminating zero: a buffer of 80 gives a limit of 79.
            std::string_view cut = GbkCut(text, wp - 1);
            std::memcpy(info->lpszText, cut.data(), cut.size());
            info->lpszText[cut.size()] = 0;
            return static_cast<LRESULT>(cut.size());
        }
        case TTM_GETTOOLCOUNT:
            return static_cast<LRESULT>(tools_.size());
        case TTM_RELAYEVENT:
            relay(reinterpret_cast<const MSG*>(lp));
            return 0;
        case TTM_SETDELAYTIME:
            // GET_X_LPARAM reads the low word as signed, so a caller's -1 arrives negative and the
            // longest delay is 32767 ms.
            setDelay(static_cast<int>(wp), static_cast<int>(GET_X_LPARAM(lp)));
            return 0;
        case TTM_GETDELAYTIME:
            return wp == TTDT_AUTOPOP ? autopop_ : wp == TTDT_RESHOW ? reshow_ : initial_;
        case TTM_ACTIVATE:
            active_ = wp != 0;
            // A show timer already running is left alone, since show() tests active_ itself.
            if (!active_) hide();
            return 0;
        case TTM_POP:
            hide();
            return 0;
        default:
            return Control::handle(msg, wp, lp);
    }
}

// ---- tools ---------------------------------------------------------------------------------------

int Tooltip::findTool(HWND hwnd, UINT_PTR id) const {
    for (size_t i = 0; i < tools_.size(); ++i)
        if (tools_[i].hwnd == hwnd && tools_[i].id == id) return static_cast<int>(i);
    return -1;
}

// The first match in the order of adding wins where tools overlap. A whole-window tool ignores the
// point; a rectangle excludes its right and bottom edges, as PtInRect does.
int Tooltip::toolAt(HWND hwnd, POINT client) const {
    for (size_t i = 0; i < tools_.size(); ++i) {
        const Tool& t = tools_[i];
        bool hit =
            (t.flags & TTF_IDISHWND) ? toolWindow(t) == hwnd : t.hwnd == hwnd && PtInRect(&t.rect, client);
        if (hit) return static_cast<int>(i);
    }
    return -1;
}

LRESULT Tooltip::addTool(const TOOLINFOA* info) {
    // The pair of window and id identifies a tool, so a second one with the same pair is refused.
    if (!info || findTool(info->hwnd, info->uId) >= 0) return FALSE;
    Tool t;
    t.flags = info->uFlags;
    t.hwnd = info->hwnd;
    t.id = info->uId;
    t.rect = info->rect;
    t.data = info->lParam;
    setText(t, info);
    tools_.push_back(std::move(t));
    return TRUE;
}

void Tooltip::setText(Tool& tool, const TOOLINFOA* info) {
    // LPSTR_TEXTCALLBACKA is a marker and not a readable string, so it is tested before anything
    // could copy from the pointer.
    tool.callback = info->lpszText == LPSTR_TEXTCALLBACKA;
    tool.textId = 0;
    tool.text.clear();
    tool.module = info->hinst;
    if (tool.callback) return;
    if (IsStringId(info->lpszText))
        tool.textId = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(info->lpszText));
    else if (info->lpszText)
        tool.text = info->lpszText;
}

std::string Tooltip::textOf(const Tool& tool) {
    if (tool.textId) {
        char buffer[1024] = "";
        LoadStringA(tool.module, tool.textId, buffer, sizeof buffer);
        return buffer;
    }
    if (!tool.callback) return tool.text;
    NMTTDISPINFOA info;
    info.hdr.hwndFrom = hwnd();
    info.hdr.idFrom = tool.id;
    info.hdr.code = TTN_NEEDTEXTA;
    info.uFlags = tool.flags;
    info.lParam = tool.data;
    // The handler may send messages back that change tools_ and leave `tool` dangling, so nothing
    // after this call reads it.
    SendMessageA(tool.hwnd, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&info));
    // The answer is taken from lpszText as a string, then as a resource id in hinst, and otherwise
    // from szText.
    if (info.lpszText && info.lpszText != LPSTR_TEXTCALLBACKA && !IsStringId(info.lpszText))
        return info.lpszText;
    if (IsStringId(info.lpszText) && info.lpszText) {
        char buffer[1024] = "";
        LoadStringA(info.hinst, static_cast<UINT>(reinterpret_cast<std::uintptr_t>(info.lpszText)), buffer,
                    sizeof buffer);
        return buffer;
    }
    info.szText[sizeof info.szText - 1] = 0;
    return info.szText;
}

// ---- the mouse -----------------------------------------------------------------------------------

void Tooltip::relay(const MSG* msg) {
    if (!msg || !IsMouseMessage(msg->message) || !IsWindow(msg->hwnd)) return;
    POINT client{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
    if (msg->message == WM_MOUSEWHEEL)
        ScreenToClient(msg->hwnd, &client);  // the wheel's point is on the screen
    cursor_ = client;
    ClientToScreen(msg->hwnd, &cursor_);
    // Clicks and the wheel leave current_ set, so the next move over the same tool does not start
    // the delay again.
    if (msg->message != WM_MOUSEMOVE) {
        hide();
        KillTimer(hwnd(), kShowTimer);
        popped_ = true;
        return;
    }
    int tool = toolAt(msg->hwnd, client);
    // Movement inside one tool restarts nothing: the delay counts from entering the tool, not from
    // the last movement.
    if (tool != current_) enter(tool);
}

void Tooltip::enter(int tool) {
    // Has to be read before hide(), which would make the answer false.
    bool wasShowing = IsWindowVisible(hwnd()) != FALSE;
    hide();
    KillTimer(hwnd(), kShowTimer);
    current_ = tool;
    popped_ = false;
    if (tool < 0) {
        KillTimer(hwnd(), kLeaveTimer);
        return;
    }
    // Runs even while the tooltip is inactive, so current_ still follows the mouse.
    SetTimer(hwnd(), kLeaveTimer, kLeaveCheckMs, nullptr);
    // With the default delays a first tip waits 500 ms, and one that follows a visible tip 100 ms.
    if (active_) SetTimer(hwnd(), kShowTimer, static_cast<UINT>(wasShowing ? reshow_ : initial_), nullptr);
}

// Polls the real pointer position, because a mouse that leaves for a window without relaying sends
// nothing here. Finding another tool also ends in enter(-1); the next relayed move then enters
// that tool.
void Tooltip::checkLeave() {
    if (current_ < 0) {
        KillTimer(hwnd(), kLeaveTimer);
        return;
    }
    const Tool& t = tools_[static_cast<size_t>(current_)];
    POINT screen = Screen::instance().cursor();
    HWND under = WindowFromPoint(screen);
    POINT client = screen;
    if (under) ScreenToClient(under, &client);
    cursor_ = screen;
    if (!under || toolAt(under, client) != current_ || !IsWindow(toolWindow(t))) enter(-1);
}

void Tooltip::show() {
    if (current_ < 0 || popped_ || !active_) return;
    std::string text = textOf(tools_[static_cast<size_t>(current_)]);
    // Asking for the text can run the tool window's code, which may delete the tool or destroy
    // this window, so both are tested again.
    if (!alive() || text.empty() || current_ < 0) return;
    HDC dc = GetDC(hwnd());
    SelectObject(dc, ControlFont(hwnd()));
    SIZE size = theme::TooltipSize(dc, text);
    ReleaseDC(hwnd(), dc);
    Screen& screen = Screen::instance();
    // Keeps the tip inside the right edge: on a screen 800 wide, a tip of 120 with the mouse at
    // 750 starts at 680. The inner max keeps the upper bound from falling below 0, which
    // std::clamp does not allow.
    int x = std::clamp<int>(cursor_.x, 0, std::max(0, screen.width() - size.cx));
    int y = cursor_.y + kBelowCursor;
    // Without room below, the tip goes above the mouse: at height 600, mouse 590 and tip height
    // 18, 610 + 18 is too low and y becomes 572.
    if (y + size.cy > screen.height()) y = std::max(0, static_cast<int>(cursor_.y) - size.cy);
    SetWindowTextA(hwnd(), text.c_str());
    SetWindowPos(hwnd(), HWND_TOP, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(hwnd(), nullptr, TRUE);
    SetTimer(hwnd(), kPopTimer, static_cast<UINT>(autopop_), nullptr);
}

void Tooltip::hide() {
    // A pop timer left running would hide the next tool's tip early and set popped_ for it.
    KillTimer(hwnd(), kPopTimer);
    if (IsWindowVisible(hwnd())) ShowWindow(hwnd(), SW_HIDE);
}

void Tooltip::setDelay(int which, int ms) {
    // A negative time restores the default; the automatic delay sets all three from one value.
    int base = ms < 0 ? kDefaultDelay : ms;
    if (which == TTDT_AUTOMATIC || which == TTDT_INITIAL) initial_ = base;
    // Automatic with 300 gives initial 300, autopop 3000 and reshow 60. Autopop alone takes 2000
    // as it is, while -1 gives 5000.
    if (which == TTDT_AUTOMATIC || which == TTDT_AUTOPOP)
        autopop_ = ms < 0 || which == TTDT_AUTOMATIC ? base * 10 : ms;
    if (which == TTDT_AUTOMATIC || which == TTDT_RESHOW)
        reshow_ = ms < 0 || which == TTDT_AUTOMATIC ? base / 5 : ms;
}

void Tooltip::paint(HDC dc, const RECT& client) {
    theme::Tooltip(dc, client, window()->text);
}

}  // namespace plat::controls
