// UI scripts: a UTF-8 text file with one action a line, turned into steps of a ScriptEventSource
// that act through a Driver. docs/script-language.md describes the language.
//
// A file is read and checked whole before anything is queued: a bad line (unknown action, missing
// or extra argument, unterminated text, bad number, invalid UTF-8) fails the load with file:line, and
// no step of that file runs. At run time an `expect` that does not hold fails the run with file:line,
// the line and what was found.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Driver.h"
#include "platform/screen/ScriptEventSource.h"

namespace plat {

// Every problem of a script file, one a line, each "file:line: what is wrong" (UTF-8).
class ScriptError : public std::runtime_error {
public:
    struct Problem {
        std::string where;  // file:line
        std::string message;
    };
    explicit ScriptError(std::vector<Problem> problems);
    const std::vector<Problem>& problems() const { return problems_; }

private:
    std::vector<Problem> problems_;
};

// The arguments of one line, after the action's name. The readers throw std::invalid_argument with
// a message naming the argument; the loader adds file:line.
class ScriptArgs {
public:
    struct Arg {
        std::string value;  // UTF-8; a quoted text without its quotes and escapes
        bool quoted = false;
    };
    ScriptArgs(std::string action, std::vector<Arg> args)
        : action_(std::move(action)), args_(std::move(args)) {}

    const std::string& action() const { return action_; }
    size_t size() const { return args_.size(); }
    bool quoted(size_t i) const { return i < args_.size() && args_[i].quoted; }
    // Fails unless there are between min and max arguments; `usage` shows the right form.
    void require(size_t min, size_t max, std::string_view usage) const;
    std::string text(size_t i) const;              // a quoted text, converted to ANSI
    std::string word(size_t i) const;              // a bare word, as written
    std::string name(size_t i) const;              // a bare word or a quoted text, as written (UTF-8)
    int number(size_t i, int min, int max) const;  // a bare decimal number within [min, max]
    ControlRef control(size_t i) const;            // a control id, or a quoted label

private:
    const Arg& at(size_t i) const;
    std::string action_;
    std::vector<Arg> args_;
};

class Script {
public:
    // Checks a line's arguments and returns what the step does when it runs. The host program adds
    // its own actions this way (`answer SERVICE RESULT ...`).
    using Action = std::function<std::function<void()>(const ScriptArgs& args)>;

    // The steps a script queues act through `driver`, which must outlive them; the Script itself
    // may go once its files are loaded.
    explicit Script(Driver& driver);
    // Adds an action, or replaces the one of that name.
    void addAction(const std::string& name, Action action);
    bool hasAction(const std::string& name) const { return actions_.count(name) > 0; }

    // Reads a script file and queues its steps on `source`; throws ScriptError and queues nothing
    // when a line is wrong or the file cannot be read.
    void load(const std::string& path, ScriptEventSource& source) const;
    // The same for text in memory; `name` stands for the file in messages.
    void loadText(std::string_view utf8, const std::string& name, ScriptEventSource& source) const;

private:
    void addBuiltins();
    void addExpectations();
    void addListSteps();  // list views, toolbars, tooltips (ScriptListSteps.cpp)
    std::function<void()> compile(const ScriptArgs& args) const;

    Driver& driver_;
    std::map<std::string, Action> actions_;
    std::map<std::string, Action> expectations_;  // `expect KIND ...`, by kind
};

}  // namespace plat
