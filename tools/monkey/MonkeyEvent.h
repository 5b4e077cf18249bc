// One user action of the monkey: performed through the automation driver, and written as a line of
// the UI script language (docs/script-language.md), so that a run can be replayed by plenaro-host.
#pragma once

#include <string>
#include <utility>

namespace plat {
class Driver;
}

namespace monkey {

struct Event {
    // clang-format off
    enum class Kind { Tab, Click, ClickRow, DoubleClick, Hover, Focus, Caret, Type, TypeCell, Key, Paste, Select, Scroll, Ok, Cancel, Apply, Wait };
    // clang-format on
    Event(Kind k, int control = 0, std::string ansi = {}, int a = 0, int b = -1)
        : kind(k), id(control), text(std::move(ansi)), first(a), second(b) {}

    Kind kind;
    int id;            // the control acted on, or a toolbar button's command
    std::string text;  // ANSI: a tab label, a typed, pasted or cell text, a key name
    int first;         // caret position, item index, row (-1: none), scroll up (1) or down (0), milliseconds
    int second;        // the caret's other end (-1: none)
};

// The script line, UTF-8.
std::string ScriptLine(const Event& event);
// Throws (plat::StepFailure) when the action cannot be done: no such control, disabled, hidden.
void Perform(plat::Driver& driver, const Event& event);

}  // namespace monkey
