/*
 * Plays a user's mouse and keyboard on the program's windows and reads back what they show. An
 * action on a control looks it up afresh in the window that window() picks, checks that it is
 * enabled, works out a screen point and hands the input to Screen. settle() then delivers the
 * pending messages, so the next event or lookup sees their effects. Most mouse actions end in
 * clickAt(), which refuses points off the screen or covered by another window. Reads query the
 * same windows without producing input. The code relies on Fail() not returning.
 */
#include "platform/automation/Driver.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>

#include "platform/automation/DriverSupport.h"
#include "platform/automation/KeyNames.h"
#include "platform/automation/WindowDump.h"
#include "platform/screen/Screen.h"
#include "platform/win/Encoding.h"
#include "platform/win/WinInternal.h"
#include "platform/win/controls/ComboList.h"
#include "platform/win/controls/ContextMenu.h"

namespace plat {
using namespace driver;
namespace {

// ---- small readers -------------------------------------------------------------------------------

bool IsStatic(HWND hwnd) {
    return ClassIs(hwnd, "Static");
}

// The text without its mnemonic marks: "&X" -> "X", "&&" -> "&".
std::string WithoutMnemonics(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '&') {
            bool doubled = i + 1 < text.size() && text[i + 1] == '&';
            if (doubled) out += '&';
            // A single mark is dropped wherever it stands, even at the end. In "A&&&B" the first
            // two marks give one '&' and the third is skipped, so the result is "A&B".
            i += doubled ? 2 : 1;
            continue;
        }
        // Whole characters: a GBK trail byte may have the value of '&'.
        size_t n = GbkCharLength(text, i);
        out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

bool LabelMatches(const std::string& text, const std::string& label) {
    // The raw text is tried first, so a caller may write the label with its marks or without them:
    // both "&Name" and "Name" match a control whose text is "&Name".
    return text == label || WithoutMnemonics(text) == label;
}

bool IdMatches(HWND hwnd, int id) {
    // Only the low 16 bits count, so an id held as -1 and one held as 65535 are the same id: both
    // have the low word 0xFFFF.
    return LOWORD(static_cast<UINT_PTR>(GetDlgCtrlID(hwnd))) == LOWORD(id);
}

// Byte offset of character `index` in an ANSI text, clamped to its end.
size_t ByteOfChar(const std::string& text, int index) {
    // A negative index means the end of the text. Characters and bytes differ once a two-byte
    // character occurs: after one such character, index 1 is byte 2.
    return index < 0 ? text.size() : GbkByteOffsetOfChar(text, static_cast<size_t>(index));
}

std::map<std::string, Driver::RowLocator>& RowLocators() {
    // A function-local static is built on first use, so a locator can be registered even while
    // other static objects are still being constructed. All drivers share the map.
    static std::map<std::string, Driver::RowLocator> locators;
    return locators;
}

}  // namespace

// ---- ControlRef ----------------------------------------------------------------------------------

std::string ControlRef::describe() const {
    return byId() ? std::to_string(id_) : Quoted(*label_);
}

// ---- finding -------------------------------------------------------------------------------------

void Driver::registerRowLocator(const std::string& className, RowLocator locator) {
    // Registering a class name again replaces its earlier locator. doubleClick() looks the locator
    // up by the window's class name.
    RowLocators()[className] = std::move(locator);
}

HWND Driver::window() const {
    // A modal window takes precedence over the others. Without one, the list is walked from its
    // end, where the topmost window is, passing over destroyed, hidden and transparent windows.
    if (HWND modal = InnermostModalWindow()) return modal;
    const auto& tops = TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (!(*it)->destroyed && (*it)->isVisibleSelf() && !((*it)->exStyle & WS_EX_TRANSPARENT))
            return it->get();
    Fail("no window is open");
}

HWND Driver::findIn(HWND root, const ControlRef& ref, bool visibleOnly) const {
    // Depth-first search in child order: a child is tested first, then everything below it, before
    // its next sibling. With several matches the first in that order wins, so the order of the
    // controls decides what a repeated label refers to.
    std::vector<HWND> kids = Children(root);
    for (size_t i = 0; i < kids.size(); ++i) {
        HWND c = kids[i];
        // A hidden child is skipped with its whole subtree, since nothing below it can be visible
        // either.
        if (visibleOnly && !IsWindowVisible(c)) continue;
        if (ref.byId()) {
            // An id match returns the control itself, whatever its class. A label match on a
            // static goes on to the control it names: with "Name:", a hidden edit and a visible
            // combo box in a row, a visible-only search returns the combo box, and a full search
            // the edit.
            if (IdMatches(c, ref.id())) return c;
        } else if (IsStatic(c) && LabelMatches(WindowText(c), ref.label())) {
            // The control after the label in child order; the label itself when nothing follows.
            for (size_t j = i + 1; j < kids.size(); ++j)
                if (!visibleOnly || IsWindowVisible(kids[j])) return kids[j];
            return c;
        } else if (ClassIs(c, "Button") && LabelMatches(WindowText(c), ref.label())) {
            return c;
        }
        if (HWND found = findIn(c, ref, visibleOnly)) return found;
    }
    return nullptr;
}

HWND Driver::find(const ControlRef& ref) const {
    HWND root = window();
    if (HWND found = findIn(root, ref, true)) return found;
    // The second search, with hidden controls included, only chooses the error message; a hidden
    // control is never returned from here. findAny() is the call that returns one.
    if (findIn(root, ref, false))
        Fail("control " + ref.describe() + " is hidden in the window " + Quoted(WindowText(root)));
    Fail("no control " + ref.describe() + " in the window " + Quoted(WindowText(root)));
}

HWND Driver::findAny(const ControlRef& ref) const {
    HWND root = window();
    // A visible match is preferred even when a hidden control with the same id or label comes
    // earlier in child order.
    if (HWND found = findIn(root, ref, true)) return found;
    return findIn(root, ref, false);
}

// ---- input helpers -------------------------------------------------------------------------------

void Driver::settle() {
    PumpPending();
}

POINT Driver::centreOf(HWND hwnd) const {
    RECT r;
    GetWindowRect(hwnd, &r);
    // Screen coordinates, as clickAt() and WindowFromPoint() expect; points computed in client
    // coordinates must go through ClientToScreen() first.
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void Driver::ensureClickable(HWND hwnd, const ControlRef& ref) const {
    // Fails before any input is sent, and names both the reference asked for and the window it led
    // to.
    if (!EffectivelyEnabled(hwnd))
        Fail("control " + ref.describe() + " (" + Describe(hwnd) + ") is disabled");
}

void Driver::clickAt(POINT p, HWND expected, bool right) {
    Screen& screen = Screen::instance();
    // The width and height are exclusive limits: on a screen 800 wide, x = 799 is the last column
    // that can be clicked.
    if (p.x < 0 || p.y < 0 || p.x >= screen.width() || p.y >= screen.height())
        Fail(Describe(expected) + " lies outside the screen at (" + std::to_string(p.x) + "," +
             std::to_string(p.y) + ")");
    // The point must land on the control (or a child of it, as the edit inside a combo box), not on
    // a window that covers it.
    HWND hit = WindowFromPoint(p);
    if (hit != expected && !IsChild(expected, hit))
        Fail(Describe(expected) + " is covered at (" + std::to_string(p.x) + "," + std::to_string(p.y) +
             ") by " + (hit ? Describe(hit) : std::string("nothing")));
    // Messages are delivered after each of the three events, so the window has handled the move
    // before the press, and the press before the release. The click may open or destroy windows,
    // so callers look up what they need next after this returns.
    screen.mouseMove(p.x, p.y);
    settle();
    screen.mouseDown(p.x, p.y, right);
    settle();
    screen.mouseUp(p.x, p.y, right);
    settle();
}

void Driver::pressKey(UINT vk) {
    Screen::instance().keyDown(vk);
    settle();
    Screen::instance().keyUp(vk);
    settle();
}

// ---- actions -------------------------------------------------------------------------------------

void Driver::click(const ControlRef& ref) {
    // A tool button may have no window of its own to find by id. The toolbar is asked only when no
    // visible control has the id, so a real control wins; enabled() follows the same order.
    if (ref.byId() && !findIn(window(), ref, true) && findToolbar(ref.id(), nullptr))
        return clickToolButton(ref.id());
    HWND hwnd = find(ref);
    ensureClickable(hwnd, ref);
    POINT p = centreOf(hwnd);
    if (IsCheckable(hwnd)) {
        // Near the box: at the left, or at the right for text left of the box.
        RECT r;
        GetWindowRect(hwnd, &r);
        // The inset is 7 pixels, or half the width of a narrower control so that the point stays
        // inside. For a box from x = 100 to 200 the click is at 107, or at 200 - 1 - 7 = 192 with
        // BS_LEFTTEXT.
        int inset = std::min<int>(7, (r.right - r.left) / 2);
        p.x = (StyleOf(hwnd) & BS_LEFTTEXT) ? r.right - 1 - inset : r.left + inset;
    }
    clickAt(p, hwnd, false);
}

void Driver::rightClick(const ControlRef& ref) {
    HWND hwnd = find(ref);
    ensureClickable(hwnd, ref);
    clickAt(centreOf(hwnd), hwnd, true);
}

void Driver::doubleClick(const ControlRef& ref, int row) {
    HWND hwnd = find(ref);
    ensureClickable(hwnd, ref);
    POINT p = centreOf(hwnd);
    // A negative row means the centre of the control. List views work out the row's point through
    // rowPoint(); any other class needs a registered locator, which returns no value when the row
    // does not exist.
    if (row >= 0 && ClassIs(hwnd, "SysListView32")) {
        p = rowPoint(hwnd, row);
    } else if (row >= 0) {
        auto it = RowLocators().find(ClassOf(hwnd));
        if (it == RowLocators().end()) Fail(Describe(hwnd) + " has no rows to double-click");
        std::optional<POINT> at = it->second(hwnd, row);
        if (!at) Fail(Describe(hwnd) + " has no row " + std::to_string(row));
        p = *at;
    }
    // The same cover test as in clickAt(), repeated because the double click is sent by its own
    // Screen call.
    HWND hit = WindowFromPoint(p);
    if (hit != hwnd && !IsChild(hwnd, hit))
        Fail(Describe(hwnd) + " is covered by " + (hit ? Describe(hit) : std::string("nothing")));
    Screen::instance().mouseMove(p.x, p.y);
    settle();
    Screen::instance().mouseDoubleClick(p.x, p.y);
    settle();
}

void Driver::focus(const ControlRef& ref) {
    HWND hwnd = find(ref);
    ensureClickable(hwnd, ref);
    internal::DialogFocus(window(), hwnd);
    settle();
}

void Driver::caret(const ControlRef& ref, int pos, int end) {
    HWND hwnd = find(ref);
    ensureClickable(hwnd, ref);
    // A combo box's text is its edit child.
    if (ClassIs(hwnd, "ComboBox"))
        if (HWND edit = GetWindow(hwnd, GW_CHILD); edit && ClassIs(edit, "Edit")) hwnd = edit;
    if (!ClassIs(hwnd, "Edit")) Fail(Describe(hwnd) + " is not an edit; it has no caret");
    // The focus moves before the text is read and the range is set, so a handler that changes the
    // text or the selection on gaining focus cannot undo the caret position.
    if (GetFocus() != hwnd) SetFocus(hwnd);
    std::string text = WindowText(hwnd);
    size_t from = ByteOfChar(text, pos);
    // Without an end the range is empty and only the caret moves. With pos and end both negative,
    // it goes behind the last character.
    size_t to = ByteOfChar(text, end < 0 ? pos : end);
    SendMessageA(hwnd, EM_SETSEL, from, static_cast<LPARAM>(to));
    settle();
}

// All the characters are given at once, as fast typing gives them, and each finds its window when
// it is delivered: when one of them opens a modal window (a refusal's message box), the rest go to
// that window, and the step's next line meets it.
void Driver::type(std::string_view ansi) {
    for (size_t i = 0; i < ansi.size();) {
        size_t n = GbkCharLength(ansi, i);
        UINT code = static_cast<unsigned char>(ansi[i]);
        // A two-byte character goes in as one code with the lead byte high: the bytes 0xD6 0xD0
        // become 0xD6D0. Sent singly, the halves would arrive as two separate characters.
        if (n == 2) code = (code << 8) | static_cast<unsigned char>(ansi[i + 1]);
        Screen::instance().character(code);
        i += n;
    }
    settle();
}

bool Driver::isKeyName(std::string_view name) {
    // Uses the same parser as key(), so a name accepted here is never refused there as unknown.
    return ParseKeyName(name).has_value();
}

void Driver::key(std::string_view name) {
    std::optional<KeyStroke> stroke = ParseKeyName(name);
    if (!stroke) Fail("unknown key \"" + std::string(name) + "\"");
    // Each event is delivered before the next, so the dialog manager sees the modifier held.
    if (stroke->modifier) {
        Screen::instance().keyDown(stroke->modifier);
        settle();
    }
    pressKey(stroke->vk);
    // The modifier is released last, after the key's own release has been delivered. Left down, it
    // would still be held for the keys that follow.
    if (stroke->modifier) {
        Screen::instance().keyUp(stroke->modifier);
        settle();
    }
}

namespace {
// The edit's context menu, opened by the right click: the topmost visible menu window.
HWND OpenContextMenu() {
    const auto& tops = TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (!(*it)->destroyed && (*it)->isVisibleSelf() && ClassIs(it->get(), controls::kContextMenuClass))
            return it->get();
    return nullptr;
}
}  // namespace

void Driver::paste(const ControlRef& ref, const std::string& ansi) {
    HWND hwnd = find(ref);
    ensureClickable(hwnd, ref);
    SetClipboardText(ansi);
    // A right click keeps the caret where it is, so the text goes in at the caret as a person's
    // paste would.
    clickAt(centreOf(hwnd), hwnd, true);
    // Looked up only now, because clickAt() has already delivered the messages that open the menu.
    HWND menu = OpenContextMenu();
    if (!menu) Fail(Describe(hwnd) + " opened no context menu");
    for (HWND item : Children(menu)) {
        if (controls::MenuItemLabel(item) != "粘贴") continue;
        if (!IsWindowEnabled(item))
            Fail("the item " + Quoted("粘贴") + " of the context menu of " + Describe(hwnd) + " is disabled");
        clickAt(centreOf(item), item, false);
        // The click has been delivered by this point and the menu may be gone, so the remaining
        // item handles must not be used.
        return;
    }
    Fail("the context menu of " + Describe(hwnd) + " has no item " + Quoted("粘贴"));
}

namespace {
// The open list of a combo box: the topmost visible list popup.
HWND OpenComboList() {
    const auto& tops = TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (!(*it)->destroyed && (*it)->isVisibleSelf() && ClassIs(it->get(), controls::kComboListClass))
            return it->get();
    return nullptr;
}

bool RowShown(HWND list, int index, RECT* row) {
    if (SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(row)) ==
        LB_ERR)
        return false;
    // A row counts as shown only when its full height is inside the list. With a client height of
    // 100 and rows of 18, row 5 spans 90 to 108 and is refused, so its centre is never clicked
    // near a cut edge.
    RECT client{};
    GetClientRect(list, &client);
    return row->top >= client.top && row->bottom <= client.bottom;
}
}  // namespace

void Driver::select(const ControlRef& ref, int index) {
    HWND combo = find(ref);
    ensureClickable(combo, ref);
    int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    // Checked before the list is opened, so a bad index leaves the combo box untouched.
    if (index < 0 || index >= count)
        Fail(Describe(combo) + " has no item " + std::to_string(index) + " (it has " + std::to_string(count) +
             ")");
    // The drop arrow at the right opens the list of both kinds (an editable combo's edit covers
    // the rest).
    RECT r;
    GetWindowRect(combo, &r);
    // The point is 8 pixels in from the right edge, but never left of the control when it is
    // narrower than that.
    clickAt(POINT{std::max(r.left, r.right - 8), (r.top + r.bottom) / 2}, combo, false);
    HWND list = OpenComboList();
    if (!list || !SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0))
        Fail(Describe(combo) + " did not open its list");
    RECT row{};
    if (!RowShown(list, index, &row)) {
        // Out of view: the arrow keys move the highlight there, and the list follows it.
        for (int guard = 0; guard < count && !RowShown(list, index, &row); ++guard) {
            // The highlight is read again on each turn. With none set, LB_GETCURSEL gives -1,
            // which is below every valid index, so the search moves down. At most count key
            // presses are made, so a list that does not follow the keys ends in the error below,
            // not an endless loop.
            int hot = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
            pressKey(hot < index ? VK_DOWN : VK_UP);
        }
        if (!RowShown(list, index, &row))
            Fail(Describe(combo) + " cannot show its item " + std::to_string(index));
    }
    // RowShown() has filled the rectangle in the list's client coordinates, hence the conversion
    // before the click.
    POINT p{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
    ClientToScreen(list, &p);
    clickAt(p, list, false);
    if (SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)) Fail(Describe(combo) + " kept its list open");
}

void Driver::select(const ControlRef& ref, const std::string& itemText) {
    std::vector<std::string> items = comboItems(ref);
    // The whole text must match exactly. Among equal items the first is taken: with "A", "B", "B",
    // asking for "B" selects index 1.
    auto it = std::find(items.begin(), items.end(), itemText);
    if (it == items.end()) {
        std::string list;
        for (auto& i : items)
            list += (list.empty() ? "" : ", ") + Quoted(i);
        Fail(Describe(find(ref)) + " has no item " + Quoted(itemText) + " (items: " + list + ")");
    }
    select(ref, static_cast<int>(it - items.begin()));
}

void Driver::scroll(const ControlRef& ref, bool up) {
    HWND hwnd = find(ref);
    if (ClassIs(hwnd, "SysListView32")) {
        // A list scrolls by the bar it shows at its right.
        HWND bar = nullptr;
        for (HWND c : Children(hwnd))
            if (ClassIs(c, "ScrollBar") && IsWindowVisible(c)) bar = c;
        if (!bar) Fail(Describe(hwnd) + " shows no scroll bar: its rows fit");
        // From here on the bar stands in for the list: the enabled check, the rectangle and the
        // click all apply to it.
        hwnd = bar;
    }
    ensureClickable(hwnd, ref);
    RECT r;
    GetWindowRect(hwnd, &r);
    int w = r.right - r.left, h = r.bottom - r.top;
    POINT p;
    if (ClassIs(hwnd, "ScrollBar") && !(StyleOf(hwnd) & SBS_VERT)) {
        // An arrow is as long as the bar is thick, but at most half the bar's length. A bar 200
        // wide and 16 high has 16-pixel arrows, clicked 8 pixels from the left or 9 from the right
        // edge; one only 20 wide has arrows of 10.
        int arrow = std::min(h, w / 2);  // horizontal bar: square arrows at both ends
        p = POINT{up ? r.left + arrow / 2 : r.right - 1 - arrow / 2, (r.top + r.bottom) / 2};
    } else if (ClassIs(hwnd, "ScrollBar")) {
        int arrow = std::min(w, h / 2);
        p = POINT{(r.left + r.right) / 2, up ? r.top + arrow / 2 : r.bottom - 1 - arrow / 2};
    } else {
        Fail(Describe(hwnd) + " is not a scroll bar");
    }
    clickAt(p, hwnd, false);
}

HWND Driver::tabStrip() const {
    // The tab control of the window, or the framework's tab strip: whatever answers the tab
    // control's messages. The standard controls are skipped so they are never asked.
    std::vector<HWND> todo = Children(window());
    while (!todo.empty()) {
        HWND c = todo.front();
        // Taking from the front and adding children at the back visits the windows level by level,
        // so a strip near the top is found before one nested inside a page. A hidden window's
        // children are never added.
        todo.erase(todo.begin());
        if (!IsWindowVisible(c)) continue;
        bool standard = ClassIs(c, "Button") || ClassIs(c, "Edit") || ClassIs(c, "Static") ||
                        ClassIs(c, "ComboBox") || ClassIs(c, "ScrollBar");
        if (!standard && SendMessageA(c, TCM_GETITEMCOUNT, 0, 0) > 0) return c;
        for (HWND k : Children(c))
            todo.push_back(k);
    }
    return nullptr;
}

void Driver::tab(const std::string& label) {
    HWND strip = tabStrip();
    if (!strip) Fail("the window " + Quoted(caption()) + " has no tabs");
    // The labels are in the strip's item order, so the position of a match is also the index for
    // TCM_GETITEMRECT.
    std::vector<std::string> labels = tabs();
    for (size_t i = 0; i < labels.size(); ++i) {
        if (!LabelMatches(labels[i], label)) continue;
        RECT r{};
        if (!SendMessageA(strip, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r)))
            Fail("the tab " + Quoted(label) + " has no place on the tab strip");
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(strip, &p);
        clickAt(p, strip, false);
        return;
    }
    std::string list;
    for (auto& l : labels)
        list += (list.empty() ? "" : ", ") + Quoted(l);
    Fail("no tab " + Quoted(label) + " (tabs: " + list + ")");
}

void Driver::pressButton(int id) {
    HWND root = window();
    HWND button = nullptr;
    // The window's own buttons first (a sheet's OK beside a page that may reuse the id).
    for (HWND c : Children(root))
        if (IdMatches(c, id) && IsWindowVisible(c) && ClassIs(c, "Button")) button = c;
    if (!button) button = findIn(root, ControlRef(id), true);
    if (!button) Fail("the window " + Quoted(WindowText(root)) + " has no button " + std::to_string(id));
    ensureClickable(button, ControlRef(id));
    clickAt(centreOf(button), button, false);
}

void Driver::wait(DWORD ms) {
    // Nothing sleeps here: the screen's clock is moved forward, then pending messages are
    // delivered.
    Screen::instance().advanceClock(ms);
    settle();
}

std::string Driver::shot(const std::string& name) {
    // A plain file name: the script decides what a picture is called, never where it goes.
    bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos && name.front() != '.' &&
                 name.find('\0') == std::string::npos;
    if (!plain) Fail("a screenshot name is a plain file name, not \"" + name + "\"");
    if (shotFolder_.empty()) Fail("no folder for screenshots was set");
    std::string file = name;
    // The ending is compared case-sensitively: "main" becomes "main.png", "main.png" stays. The
    // length test comes first because size() - 4 would wrap around for a shorter name and make
    // compare() throw.
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0) file += ".png";
    std::error_code error;
    // The error is not examined here: if the folder cannot be made, writing the picture fails and
    // reports the path.
    std::filesystem::create_directories(shotFolder_, error);
    std::string path = (std::filesystem::path(shotFolder_) / file).string();
    if (!Screen::instance().snapshot(path)) Fail("cannot write the screenshot " + path);
    return path;
}

std::string Driver::dump() const {
    return DumpWindowTree(window());
}

void Driver::printDump() const {
    (dumpOut_ ? *dumpOut_ : std::cout) << dump() << std::flush;
}

// ---- reads ---------------------------------------------------------------------------------------

std::string Driver::text(const ControlRef& ref) const {
    return WindowText(find(ref));
}

bool Driver::enabled(const ControlRef& ref) const {
    if (ref.byId() && !findIn(window(), ref, true) && findToolbar(ref.id(), nullptr))
        return toolButtonEnabled(ref.id());
    return EffectivelyEnabled(find(ref));
}

bool Driver::visible(const ControlRef& ref) const {
    // Accepts hidden controls, so a hidden one gives false; only a control that does not exist is
    // an error.
    HWND hwnd = findAny(ref);
    if (!hwnd) Fail("no control " + ref.describe() + " in the window " + Quoted(caption()));
    return IsWindowVisible(hwnd) != FALSE;
}

bool Driver::checked(const ControlRef& ref) const {
    // A three-state box in its indeterminate state reads as not checked.
    return SendMessageA(find(ref), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int Driver::comboSelection(const ControlRef& ref) const {
    return static_cast<int>(SendMessageA(find(ref), CB_GETCURSEL, 0, 0));
}

std::vector<std::string> Driver::comboItems(const ControlRef& ref) const {
    HWND hwnd = find(ref);
    std::vector<std::string> items;
    int count = static_cast<int>(SendMessageA(hwnd, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        int length = static_cast<int>(SendMessageA(hwnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0));
        // CB_GETLBTEXTLEN leaves out the terminating zero, so one byte is added for it. An error
        // result of -1 counts as length 0, and the string is then cut at the first zero byte.
        std::string item(static_cast<size_t>(std::max(0, length)) + 1, '\0');
        SendMessageA(hwnd, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
        item.resize(std::strlen(item.c_str()));
        items.push_back(item);
    }
    return items;
}

std::vector<std::string> Driver::tabs() const {
    std::vector<std::string> labels;
    HWND strip = tabStrip();
    // A window without tabs gives an empty list here and -1 from activeTab(); only tab() treats it
    // as an error.
    if (!strip) return labels;
    int count = static_cast<int>(SendMessageA(strip, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char buffer[256] = "";
        TCITEMA item;
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        SendMessageA(strip, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        // A control may point pszText at its own storage instead of filling the buffer.
        labels.emplace_back(item.pszText ? item.pszText : "");
    }
    return labels;
}

int Driver::activeTab() const {
    HWND strip = tabStrip();
    return strip ? static_cast<int>(SendMessageA(strip, TCM_GETCURSEL, 0, 0)) : -1;
}

std::string Driver::caption() const {
    return WindowText(window());
}

std::optional<std::string> Driver::messageText() const {
    std::string text;
    // Gives no value when the innermost modal window is not a message box, which a caller can tell
    // apart from a box with empty text.
    if (!GetMessageBoxInfo(InnermostModalWindow(), &text, nullptr)) return std::nullopt;
    return text;
}

}  // namespace plat
