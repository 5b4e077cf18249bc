#include "tools/monkey/MonkeySource.h"

#include <algorithm>

#include "platform/automation/Driver.h"
#include "platform/win/Encoding.h"
#include "platform/win/WinApi.h"

namespace monkey {

MonkeySource::MonkeySource(plat::Driver& driver, RandomEvents& random, Trail& trail, Budgets budgets,
                           Performed performed)
    : driver_(driver), random_(random), trail_(trail), budgets_(budgets), performed_(std::move(performed)) {}

bool MonkeySource::pump(const plat::ModalState& state) {
    size_t depth = static_cast<size_t>(std::max(state.depth, 1));
    deepest_ = std::max(deepest_, depth);
    loops_.resize(depth);  // deeper loops have ended, or this one would not be asking
    bool sheet = depth == 1;
    if (loops_[depth - 1].window != state.window) loops_[depth - 1] = {state.window, budgetFor(depth)};
    Loop& loop = loops_[depth - 1];
    Event event = Event::Kind::Wait;
    if (loop.used < loop.budget) {
        ++loop.used;
        ++sheetEvents_;
        event = random_.next(driver_, state.window, sheet);
    } else {
        if (loop.closing == kClosingTries) {
            char caption[256] = {};
            GetWindowTextA(state.window, caption, sizeof caption);
            trail_.fail("blocks", "the modal window \"" + plat::AnsiToUtf8(caption) + "\" (depth " +
                                      std::to_string(depth) + ") did not close after " +
                                      std::to_string(kClosingTries) + " tries with OK, Cancel and Escape");
        }
        ++loop.closing;
        event = closingEvent(loop, sheet);
    }
    perform(event, depth);
    // A window that ended may be followed by another at the same address: that one starts afresh.
    if (!IsWindow(state.window) || !IsWindowVisible(state.window)) loops_.resize(depth - 1);
    return true;
}

// A message box gets a few events at most: it has little but its buttons. Once the sheet's events
// are spent many times over in the windows it opens (a prompt for each key of a long text), they
// get none and are closed at once.
int MonkeySource::budgetFor(size_t depth) {
    if (depth == 1) return random_.within(budgets_.sheetMin, budgets_.sheetMax);
    if (sheetEvents_ > 4 * budgets_.sheetMax) return 0;
    if (driver_.messageText()) return random_.within(0, 2);
    return random_.within(budgets_.dialogMin, budgets_.dialogMax);
}

// The sheet ends as its random ending says first, then with Cancel; a dialog with Cancel, Escape
// or OK, in turn.
Event MonkeySource::closingEvent(const Loop& loop, bool sheet) {
    if (sheet && loop.closing == 1) return random_.ending();
    switch (loop.closing % 3) {
        case 0:
            return {Event::Kind::Cancel};
        case 1:
            return {Event::Kind::Key, 0, "Escape"};
        default:
            return {sheet ? Event::Kind::Cancel : Event::Kind::Ok};
    }
}

void MonkeySource::perform(const Event& event, size_t depth) {
    trail_.line("T " + ScriptLine(event));
    size_t outer = deepest_;
    deepest_ = depth;
    try {
        Perform(driver_, event);
    } catch (const plat::StepFailure&) {
        trail_.line("S");  // not applicable here: not part of the run
        deepest_ = std::max(outer, deepest_);
        return;
    }
    bool openedDialog = deepest_ > depth;
    deepest_ = std::max(outer, deepest_);
    trail_.line("D");
    if (performed_) performed_(event, openedDialog);
}

}  // namespace monkey
