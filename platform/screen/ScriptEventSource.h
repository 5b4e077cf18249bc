// The script event source: a queue of steps that modal loops run one at a time when they are idle.
// A run that needs input when the queue is empty fails with the waiting window's caption instead of
// hanging; a step that throws fails the run with its source line. After the first failure no step
// runs and every modal loop is cancelled, so the run unwinds to its caller.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/screen/EventSource.h"

namespace plat {

// Thrown by a step whose check failed or whose action could not be done; the message is UTF-8 and
// says what was found.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptStep {
    std::string where;  // "file:line" of a script file, or a label for a C++ step
    std::function<void()> run;
};

class ScriptEventSource : public EventSource {
public:
    void add(std::string where, std::function<void()> run);
    // Queues a step that runs before every other queued step.
    void addFront(std::string where, std::function<void()> run);

    bool pump(const ModalState& state) override;

    // Runs the next step outside any modal loop (a modeless window under test); false when there
    // is none or the run has failed.
    bool runNext();

    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }  // UTF-8; empty while nothing failed
    size_t pending() const { return steps_.size(); }
    // Where the next unrun step comes from; empty when none is left.
    std::string nextWhere() const { return steps_.empty() ? std::string() : steps_.front().where; }
    // Where the last step that started comes from; empty before the first.
    const std::string& lastWhere() const { return last_; }

    // Records a failure (the first one wins) and stops the run.
    void fail(const std::string& where, const std::string& message);
    // Forgets every step and the failure.
    void clear();

private:
    bool runFront();
    std::string waitingDescription(const ModalState& state) const;

    std::deque<ScriptStep> steps_;
    std::string failure_;
    std::string last_;
};

}  // namespace plat
