#include "tools/monkey/RandomEvents.h"

#include <algorithm>
#include <map>

#include "platform/automation/Driver.h"
#include "platform/win/WinApi.h"

namespace monkey {
namespace {

using Kind = Event::Kind;

// What people type, and what they should not: control characters (no line ends: those are Enter).
const char* const kTyped[] = {
    "0",    "1",     "7",    "12",     "12.5", "-3",      "+7",   "-",          "+",    ".",
    "e",    "E",     "1e5",  "2.5E-3", "e-5",  "00012",   "-0",   "0.0",        "360",  "361",
    "-1",   "99999", "1:5",  "5:1",    ":",    "1:2.5万", "地图", "位置与大小", "北",   "图例 标题",
    "\x01", "\x08",  "\x1b", "\x7f",   "\t",   "abc",     " ",    "1 2",        "１２", "，",
};
// What people paste: the numbers a double or an int cannot hold, and the ones they can only just.
const char* const kPasted[] = {
    "1e999",
    "-1e999",
    "1e308",
    "1.7976931348623157e308",
    "4.9e-324",
    "1e-400",
    "nan",
    "NaN",
    "inf",
    "-inf",
    "-0",
    "0x1p3",
    "2147483647",
    "2147483648",
    "-2147483648",
    "4294967296",
    "9223372036854775808",
    "99999999999999999999",
    "3.4028235e38",
    "3.5e38",
    "  12  ",
    "",
    "12abc",
    "1,5",
    "1:0",
    "0:1",
    "-1:5",
};
const char* const kKeys[] = {
    "Enter", "Escape", "Tab",   "Shift+Tab", "Backspace", "Delete", "Home",   "End",    "Left",   "Right",
    "Up",    "Down",   "Space", "Ctrl+A",    "Ctrl+C",    "Ctrl+V", "Ctrl+X", "Ctrl+Z", "Ctrl+B", "Ctrl+Q",
};

bool IsEdit(const std::string& cls) {
    return cls == "Edit";
}
bool IsButton(DWORD style) {
    DWORD type = style & BS_TYPEMASK;
    return type != BS_GROUPBOX;
}

bool IsList(const std::string& cls) {
    return cls == "SysListView32";
}

int Length(HWND hwnd) {
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

int RowCount(HWND list) {
    return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

// The commands of the buttons on the visible, enabled toolbars of `window` (a button has no window
// of its own, and the toolbars of a page may share one id).
std::vector<int> ToolButtons(HWND window) {
    std::vector<int> commands;
    std::vector<HWND> stack{window};
    while (!stack.empty()) {
        HWND parent = stack.back();
        stack.pop_back();
        for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child) || !IsWindowEnabled(child)) continue;
            stack.push_back(child);
            char cls[64] = {};
            GetClassNameA(child, cls, sizeof cls);
            if (std::string(cls) != "ToolbarWindow32") continue;
            int count = static_cast<int>(SendMessageA(child, TB_BUTTONCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                TBBUTTON b{};
                SendMessageA(child, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&b));
                if (!(b.fsStyle & TBSTYLE_SEP) && !(b.fsState & TBSTATE_HIDDEN))
                    commands.push_back(b.idCommand);
            }
        }
    }
    return commands;
}

}  // namespace

std::vector<RandomEvents::Control> RandomEvents::controls(HWND window) const {
    // Each id once: a control the driver finds by its id is the first visible one of it.
    std::map<int, int> seen;
    std::vector<Control> out;
    std::vector<HWND> stack{window};
    while (!stack.empty()) {
        HWND parent = stack.back();
        stack.pop_back();
        char cls[64] = {};
        GetClassNameA(parent, cls, sizeof cls);
        bool inCombo = std::string(cls) == "ComboBox";
        for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child)) continue;
            if (!inCombo) stack.push_back(child);  // a combo's own edit and list are the combo's
            if (inCombo || !IsWindowEnabled(child)) continue;
            int id = GetDlgCtrlID(child);
            char name[64] = {};
            GetClassNameA(child, name, sizeof name);
            if (id <= 0 || std::string(name) == "Static") continue;
            if (++seen[id] == 1)
                out.push_back({child, id, name, static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE))});
        }
    }
    // Ids that two visible controls share cannot be told apart by the driver: leave them out.
    out.erase(std::remove_if(out.begin(), out.end(), [&](const Control& c) { return seen[c.id] > 1; }),
              out.end());
    return out;
}

const RandomEvents::Control* RandomEvents::pick(const std::vector<Control>& all,
                                                bool (*fits)(const Control&)) {
    std::vector<const Control*> fitting;
    for (const Control& c : all)
        if (fits(c)) fitting.push_back(&c);
    if (fitting.empty()) return nullptr;
    return fitting[static_cast<size_t>(within(0, static_cast<int>(fitting.size()) - 1))];
}

// A row of a list: often its last, where lists keep the empty row that adds one.
int RandomEvents::row(HWND list) {
    int count = RowCount(list);
    if (count <= 0) return -1;
    return chance(1.0 / 3) ? count - 1 : within(0, count - 1);
}

// A click or double click on a row of a list.
std::optional<Event> RandomEvents::listEvent(const std::vector<Control>& all, bool twice) {
    const Control* list = pick(all, [](const Control& c) { return IsList(c.cls); });
    if (!list) return std::nullopt;
    int at = row(list->hwnd);
    if (at < 0) return std::nullopt;
    return Event{twice ? Kind::DoubleClick : Kind::ClickRow, list->id, {}, at};
}

// While a list's cell editor has the focus, mostly text for it, then Enter (keep) or Escape (drop);
// a click elsewhere, which keeps the text too, comes from the other events.
std::optional<Event> RandomEvents::cellEditorEvent(const std::vector<Control>& all) {
    for (const Control& c : all) {
        if (!IsList(c.cls)) continue;
        HWND editor = reinterpret_cast<HWND>(SendMessageA(c.hwnd, LVM_GETEDITCONTROL, 0, 0));
        if (!editor || GetFocus() != editor) continue;
        int roll = within(0, 99);
        if (roll < 55) return Event{Kind::TypeCell, c.id, chance(0.1) ? pastedText() : typedText()};
        if (roll < 80) return Event{Kind::Key, 0, chance(0.75) ? "Enter" : "Escape"};
        return std::nullopt;
    }
    return std::nullopt;
}

// A click on a toolbar button, or the mouse resting on one (its tooltip shows after a wait).
std::optional<Event> RandomEvents::toolButtonEvent(HWND window, bool hover) {
    std::vector<int> commands = ToolButtons(window);
    if (commands.empty()) return std::nullopt;
    int command = commands[static_cast<size_t>(within(0, static_cast<int>(commands.size()) - 1))];
    return Event{hover ? Kind::Hover : Kind::Click, command};
}

std::string RandomEvents::typedText() {
    // Typing goes a character at a time, with a repaint after each: long texts are typed now and
    // then, and pasted (10,000 characters) more often.
    if (chance(0.003)) return std::string(static_cast<size_t>(within(100, 400)), "0123456789"[within(0, 9)]);
    std::string text;
    for (int parts = within(1, 3); parts > 0; --parts)
        text += kTyped[within(0, std::size(kTyped) - 1)];
    return text;
}

std::string RandomEvents::pastedText() {
    if (chance(0.1)) {
        std::string pattern = chance(0.5) ? "9" : "地图x";
        std::string text;
        while (text.size() < 10000)
            text += pattern;
        return text;
    }
    return kPasted[within(0, std::size(kPasted) - 1)];
}

// Enter and Escape end a sheet (its default button, its Cancel): there they are rare, so that a
// sheet gets its events before it ends.
std::string RandomEvents::keyName(bool sheet) {
    if (sheet && !chance(1.0 / 40)) return kKeys[within(2, std::size(kKeys) - 1)];
    return kKeys[within(0, std::size(kKeys) - 1)];
}

Event RandomEvents::ending() {
    return {chance(0.5) ? Kind::Ok : Kind::Cancel};
}

Event RandomEvents::next(const plat::Driver& driver, HWND window, bool sheet) {
    std::vector<Control> all = controls(window);
    // The sheet's own OK and Cancel end it: that is the ending's part (see ending()).
    if (sheet)
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [](const Control& c) { return c.id == IDOK || c.id == IDCANCEL; }),
                  all.end());
    auto edits = [](const Control& c) { return IsEdit(c.cls); };
    if (std::optional<Event> e = cellEditorEvent(all)) return *e;
    for (int attempt = 0; attempt < 8; ++attempt) {
        int roll = within(0, 99);
        if (roll < 10) {
            std::vector<std::string> tabs = driver.tabs();
            if (!tabs.empty()) return {Kind::Tab, 0, tabs[static_cast<size_t>(within(0, tabs.size() - 1))]};
        } else if (roll < 26) {
            // Where there are lists and toolbars, they get half the clicks.
            int target = within(0, 3);
            if (target == 0)
                if (std::optional<Event> e = toolButtonEvent(window, false)) return *e;
            if (target == 1)
                if (std::optional<Event> e = listEvent(all, false)) return *e;
            auto clickable = [](const Control& c) {
                return !IsEdit(c.cls) && (c.cls != "Button" || IsButton(c.style));
            };
            if (const Control* c = pick(all, clickable)) return {Kind::Click, c->id};
        } else if (roll < 40) {
            if (const Control* c =
                    pick(all, [](const Control& c) { return IsEdit(c.cls) || c.cls == "ComboBox"; }))
                return {Kind::Focus, c->id};
        } else if (roll < 54) {
            return {Kind::Type, 0, typedText()};
        } else if (roll < 61) {
            if (const Control* c = pick(all, edits)) return {Kind::Paste, c->id, pastedText()};
        } else if (roll < 67) {
            if (const Control* c = pick(all, edits)) {
                int length = Length(c->hwnd);
                int from = within(0, length + 1);
                return {Kind::Caret, c->id, {}, from, chance(0.5) ? within(0, length + 1) : -1};
            }
        } else if (roll < 80) {
            return {Kind::Key, 0, keyName(sheet)};
        } else if (roll < 87) {
            if (const Control* c = pick(all, [](const Control& c) { return c.cls == "ComboBox"; })) {
                int count = static_cast<int>(SendMessageA(c->hwnd, CB_GETCOUNT, 0, 0));
                if (count > 0) return {Kind::Select, c->id, {}, within(0, count - 1)};
            }
        } else if (roll < 92) {
            if (const Control* c = pick(all, [](const Control& c) { return c.cls == "ScrollBar"; }))
                return {Kind::Scroll, c->id, {}, within(0, 1)};
        } else if (roll < 96) {
            if (chance(0.5))
                if (std::optional<Event> e = listEvent(all, true)) return *e;
            if (const Control* c = pick(all, [](const Control& c) { return c.cls != "Button"; }))
                return {Kind::DoubleClick,
                        c->id,
                        {},
                        IsEdit(c->cls) || c->cls == "ComboBox" ? -1 : within(-1, 40)};
        } else if (roll < 98) {
            if (chance(0.3))
                if (std::optional<Event> e = toolButtonEvent(window, true)) return *e;
            return {Kind::Wait, 0, {}, within(1, 1500)};
        } else {
            return {Kind::Apply};
        }
    }
    return {Kind::Key, 0, keyName(sheet)};
}

}  // namespace monkey
