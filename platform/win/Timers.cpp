// Timers on the screen's clock. A timer fires as WM_TIMER (or its callback) each time the clock
// passes its due time; scripts advance the clock, so tests never wait for real time.
#include <algorithm>
#include <vector>

#include "platform/screen/Screen.h"
#include "platform/win/WinInternal.h"

namespace {

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT interval;
    DWORD due;
    TIMERPROC proc;
};

std::vector<Timer>& Timers() {
    static std::vector<Timer> timers;
    return timers;
}

UINT_PTR g_nextThreadTimerId = 0x7F00;

}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    if (hwnd && !plat::FromHandle(hwnd)) return 0;
    if (!hwnd) id = ++g_nextThreadTimerId;
    KillTimer(hwnd, id);
    UINT interval = std::max<UINT>(1, elapseMs);
    Timers().push_back({hwnd, id, interval, plat::Screen::instance().now() + interval, proc});
    return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto& t = Timers();
    auto it = std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == hwnd && x.id == id; });
    bool found = it != t.end();
    t.erase(it, t.end());
    return found;
}

DWORD GetTickCount() { return plat::Screen::instance().now(); }

namespace plat::internal {

void ForgetTimersOf(HWND hwnd) {
    auto& t = Timers();
    t.erase(std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == hwnd; }), t.end());
}

bool NextTimerDue(DWORD* due) {
    auto& t = Timers();
    if (t.empty()) return false;
    *due = std::min_element(t.begin(), t.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; })->due;
    return true;
}

void FireTimersDueBy(DWORD now) {
    for (;;) {
        auto& t = Timers();
        auto next = std::min_element(t.begin(), t.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (next == t.end() || next->due > now) return;
        Timer fired = *next;
        next->due += next->interval;
        if (next->due <= now) next->due = now + next->interval;  // a late timer fires once, not in a burst
        if (fired.proc)
            fired.proc(fired.hwnd, WM_TIMER, fired.id, fired.due);
        else
            SendMessageA(fired.hwnd, WM_TIMER, fired.id, 0);
    }
}

}  // namespace plat::internal

namespace plat::internal {
void ForgetAllTimers() { Timers().clear(); }
}  // namespace plat::internal
