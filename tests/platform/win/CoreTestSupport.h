// Small pieces the window-system tests share: a queue of steps as event source, and a plain
// control class whose dialog code and focus history the tests set and read.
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

namespace coretest {

// Runs one queued step each time a modal loop waits for input; none left cancels the loop.
class StepSource : public plat::EventSource {
public:
    std::deque<std::function<void()>> steps;
    int dryPumps = 0;
    bool pump(const plat::ModalState&) override {
        if (steps.empty()) {
            ++dryPumps;
            return false;
        }
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
        return true;
    }
};

// "CoreProbe": a control that takes focus on click and reports a fixed dialog code from its text:
// "radio" -> DLGC_RADIOBUTTON (checks itself on BM_CLICK), "push" -> DLGC_UNDEFPUSHBUTTON (BM_CLICK
// sends BN_CLICKED), anything else -> 0.
void RegisterProbeClass();
extern std::vector<std::string> g_events;  // "focus <id>", "clicked <id>", ...

DialogItemTemplate Probe(int id, const char* text, int x, int y, DWORD style = WS_TABSTOP, int cx = 40,
                         int cy = 12);

struct ScreenReset {
    ScreenReset() {
        RegisterProbeClass();
        plat::Screen::instance().reset();
        g_events.clear();
    }
    ~ScreenReset() { plat::Screen::instance().reset(); }
};

}  // namespace coretest
