// What the control tests share: a host dialog that records the notifications its controls send,
// input helpers that go through the screen (so focus, capture and the dialog manager take part),
// and a queue of steps as event source for modal loops.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/screen/EventSource.h"
#include "platform/screen/Screen.h"
#include "platform/win/DialogTemplate.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/WinApi.h"

namespace ctltest {

// Runs one queued step each time a modal loop waits for input; none left cancels the loop.
class StepSource : public plat::EventSource {
public:
    std::deque<std::function<void()>> steps;
    bool pump(const plat::ModalState&) override {
        if (steps.empty()) return false;
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
        return true;
    }
};

// Notifications the host dialog heard, one line each: "cmd <id> <code>", "notify <id> <code>",
// "vscroll <code>", "hscroll <code>", "draw <id> <state>".
extern std::vector<std::string> g_heard;
extern DRAWITEMSTRUCT g_lastDraw;
// Called for every message the host dialog gets before it records it; a non-zero result is the answer.
extern std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> g_hostHook;

LRESULT HostDialogProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp);

// A visible modeless dialog of 300 x 200 dialog units holding `items` (made with the builders of
// platform/win/DialogTemplate.h), run by HostDialogProc.
HWND OpenHost(std::vector<DialogItemTemplate> items);

// Fresh screen, empty records; the screen is reset again at the end.
struct Fixture {
    Fixture();
    ~Fixture();
};

// ---- input through the screen ----
POINT ScreenPoint(HWND hwnd, int clientX, int clientY);
void Click(HWND hwnd, int clientX, int clientY, bool right = false);
void MouseDown(HWND hwnd, int clientX, int clientY);
void MouseUp(HWND hwnd, int clientX, int clientY);
void ClickScreen(POINT screen);
void Press(UINT vk, bool shift = false, bool control = false);
void Type(const std::string& ansi);  // one WM_CHAR per character, GBK pairs in one
void TypeChar(UINT code);

// ---- reading ----
std::string TextOf(HWND hwnd);
std::pair<int, int> SelOf(HWND edit);
std::vector<std::string> Commands(int id);  // the recorded "cmd" lines of one control, as their codes
int CountOf(const std::string& line);

}  // namespace ctltest
