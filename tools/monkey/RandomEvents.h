// Random but realistic events for the innermost modal window, chosen from its window tree: the
// controls that are visible and enabled, by their class and style, the rows of its lists and the
// buttons of its toolbars, so that a page added later is covered without changes here. Texts mix what people
// type (digits, signs, exponents, Chinese) with what they should not (control characters, very long texts,
// huge numbers, nan, inf).
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/win/WinTypes.h"
#include "tools/monkey/MonkeyEvent.h"

namespace plat {
class Driver;
}

namespace monkey {

class RandomEvents {
public:
    explicit RandomEvents(uint64_t seed) : rng_(seed) {}

    // The next event for `window`, the innermost modal window; `sheet` when it is the sheet.
    Event next(const plat::Driver& driver, HWND window, bool sheet);
    // One of OK and Cancel, for a sheet whose events are spent.
    Event ending();
    int within(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

private:
    struct Control {
        HWND hwnd;
        int id;
        std::string cls;
        DWORD style;
    };
    std::vector<Control> controls(HWND window) const;
    const Control* pick(const std::vector<Control>& all, bool (*fits)(const Control&));
    int row(HWND list);
    std::optional<Event> listEvent(const std::vector<Control>& all, bool twice);
    std::optional<Event> cellEditorEvent(const std::vector<Control>& all);
    std::optional<Event> toolButtonEvent(HWND window, bool hover);
    std::string typedText();
    std::string pastedText();
    std::string keyName(bool sheet);

    std::mt19937_64 rng_;
};

}  // namespace monkey
