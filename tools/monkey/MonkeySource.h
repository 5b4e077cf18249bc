// The event source of a random sheet run. Each modal loop that waits for input gets random events
// until its budget is spent (the sheet's budget is large, a dialog's or message box's small); then
// it is closed: the sheet with OK or Cancel, a dialog with Cancel, Escape or OK. A modal loop that
// is still open after a few closing tries blocks the run, which is a failure.
#pragma once

#include <functional>
#include <vector>

#include "platform/screen/EventSource.h"
#include "tools/monkey/MonkeyEvent.h"
#include "tools/monkey/RandomEvents.h"
#include "tools/monkey/Trail.h"

namespace plat {
class Driver;
}

namespace monkey {

struct Budgets {
    int sheetMin = 20, sheetMax = 300;  // events for the sheet
    int dialogMin = 2, dialogMax = 20;  // events for a dialog or message box it opens
};

class MonkeySource : public plat::EventSource {
public:
    // `performed` is called after each event that was done, saying whether it opened a modal window.
    using Performed = std::function<void(const Event&, bool openedDialog)>;
    MonkeySource(plat::Driver& driver, RandomEvents& random, Trail& trail, Budgets budgets,
                 Performed performed);
    bool pump(const plat::ModalState& state) override;

private:
    static constexpr int kClosingTries = 12;
    struct Loop {
        HWND window = nullptr;
        int budget = 0;
        int used = 0;
        int closing = 0;  // closing tries so far
    };
    int budgetFor(size_t depth);
    Event closingEvent(const Loop& loop, bool sheet);
    void perform(const Event& event, size_t depth);

    plat::Driver& driver_;
    RandomEvents& random_;
    Trail& trail_;
    Budgets budgets_;
    Performed performed_;
    std::vector<Loop> loops_;  // by modal depth, outermost first
    size_t deepest_ = 0;       // the deepest modal loop that asked for input since the event began
    int sheetEvents_ = 0;      // random events in the sheet and the windows it opened
};

}  // namespace monkey
