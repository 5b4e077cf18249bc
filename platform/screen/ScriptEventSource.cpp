/*
 * Steps leave the queue from the front, through pump() inside a modal loop or runNext() outside
 * one, and both end in runFront(). A recorded failure is the shared stop signal: it makes both
 * return false without touching the queue until clear() is called.
 */
#include "platform/screen/ScriptEventSource.h"

#include "platform/win/Encoding.h"
#include "platform/win/WinApi.h"

namespace plat {

void ScriptEventSource::add(std::string where, std::function<void()> run) {
    steps_.push_back({std::move(where), std::move(run)});
}

void ScriptEventSource::addFront(std::string where, std::function<void()> run) {
    steps_.push_front({std::move(where), std::move(run)});
}

void ScriptEventSource::fail(const std::string& where, const std::string& message) {
    // Failures that follow from the first, as nested loops unwind, must not replace its message.
    if (failed()) return;
    failure_ = where.empty() ? message : where + ": " + message;
}

void ScriptEventSource::clear() {
    steps_.clear();
    failure_.clear();
    last_.clear();
}

std::string ScriptEventSource::waitingDescription(const ModalState& state) const {
    char caption[512] = "";
    GetWindowTextA(state.window, caption, sizeof caption);
    std::string text;
    if (GetMessageBoxInfo(state.window, &text, nullptr))
        return "the message box \"" + AnsiToUtf8(caption) + "\" saying \"" + AnsiToUtf8(text) + "\"";
    return "the window \"" + AnsiToUtf8(caption) + "\"";
}

bool ScriptEventSource::runFront() {
    // Taken off the queue before it runs, because the step may itself queue steps or start a loop
    // that pumps the next one.
    ScriptStep step = std::move(steps_.front());
    steps_.pop_front();
    // Set before the run, so a loop this step opens with no steps left is reported under this
    // step.
    last_ = step.where;
    // A step may open a modal loop that runs the following steps before this one returns; its own
    // failure is still reported under its own line.
    try {
        if (step.run) step.run();
    } catch (const StepFailure& e) {
        fail(step.where, e.what());
    } catch (const std::exception& e) {
        fail(step.where, std::string("error: ") + e.what());
    } catch (...) {
        fail(step.where, "error: an unknown exception");
    }
    // Also false when this step returned normally but one nested inside it failed.
    return !failed();
}

bool ScriptEventSource::pump(const ModalState& state) {
    if (failed()) return false;
    if (steps_.empty()) {
        std::string where = last_.empty() ? "before the first step" : last_;
        fail(where, "the script ran out of steps while " + waitingDescription(state) +
                        " waited for input (modal depth " + std::to_string(state.depth) + ")");
        return false;
    }
    return runFront();
}

bool ScriptEventSource::runNext() {
    if (failed() || steps_.empty()) return false;
    return runFront();
}

}  // namespace plat
