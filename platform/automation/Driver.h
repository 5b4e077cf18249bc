// The public way to act on the UI and read it back. Actions go through the screen's input functions,
// so the dialog manager, the pages' filters, focus and default buttons all take part, as they would
// for a person; reads ask the controls with their own messages.
//
// Controls are named by control id or by label, among the visible descendants of the innermost
// modal window (in a sheet: the active page's controls and the sheet's own buttons). Texts in and
// out are ANSI (GBK), like every window text; failures throw StepFailure with a UTF-8 message that
// says what was found.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/ScriptEventSource.h"
#include "platform/win/WinTypes.h"

namespace plat {

// A control named by its id, or by its label: the control's own text (buttons, check boxes, radios,
// group boxes) or the text of the static just before it ("X:" names the edit after it). A label
// matches exactly, or once its "&" mnemonics are removed.
class ControlRef {
public:
    ControlRef(int id) : id_(id) {}  // NOLINT: ids and labels read naturally at call sites
    ControlRef(const char* label) : label_(label ? label : "") {}  // NOLINT
    ControlRef(std::string label) : label_(std::move(label)) {}    // NOLINT

    bool byId() const { return !label_.has_value(); }
    int id() const { return id_; }
    const std::string& label() const { return *label_; }
    std::string describe() const;  // UTF-8: 1001 or "X:"

private:
    int id_ = 0;
    std::optional<std::string> label_;
};

class Driver {
public:
    // Finds the screen point of row `row` of a control of some class (list views), in screen
    // coordinates; nullopt when the row does not exist.
    using RowLocator = std::function<std::optional<POINT>(HWND control, int row)>;
    static void registerRowLocator(const std::string& className, RowLocator locator);

    // ---- finding ------------------------------------------------------------------------------
    // The innermost modal window; with no modal loop running, the topmost visible top-level window.
    HWND window() const;
    HWND find(const ControlRef& ref) const;     // a visible control; throws when there is none
    HWND findAny(const ControlRef& ref) const;  // visible first, then hidden ones; null when none

    // ---- actions ------------------------------------------------------------------------------
    void click(const ControlRef& ref);
    void rightClick(const ControlRef& ref);
    void doubleClick(const ControlRef& ref, int row = -1);
    void focus(const ControlRef& ref);  // as the Tab key gives focus: an edit selects all
    void caret(const ControlRef& ref, int pos, int end = -1);  // character indexes; end -1: pos
    // One WM_CHAR a character, each to the keyboard's target when it is delivered: the focused
    // control, or the focus of a modal window that an earlier character opened.
    void type(std::string_view ansi);
    // Backspace, Delete, Home, End, Left, Right, Up, Down, Tab, Shift+Tab, Enter, Escape, Space,
    // Ctrl+A .. Ctrl+Z (KeyNames.h). Throws for an unknown name.
    void key(std::string_view name);
    static bool isKeyName(std::string_view name);
    void paste(const ControlRef& ref, const std::string& ansi);  // through the edit's context menu
    void select(const ControlRef& ref, int index);               // a combo box item, by the mouse
    void select(const ControlRef& ref, const std::string& itemText);
    void scroll(const ControlRef& ref, bool up);  // clicks an arrow of the scroll bar
    void tab(const std::string& label);           // clicks the tab of the innermost modal window
    void ok() { pressButton(IDOK); }
    void cancel() { pressButton(IDCANCEL); }
    void apply() { pressButton(kApplyId); }
    void pressButton(int id);  // clicks that button of the innermost modal window
    void wait(DWORD ms);       // advances the screen clock; due timers fire
    void settle();             // delivers everything posted and paints

    // ---- list views, toolbars and tooltips (DriverLists.cpp) --------------------------------
    // Rows count from 0. A row out of view is first scrolled to with the list's scroll bar, as a
    // person would. A toolbar button is named by its command; click(ID) and enabled(ID) fall back
    // to a toolbar button when no control has that id.
    void clickRow(const ControlRef& list, int row);
    void hover(const ControlRef& ref, int row = -1);  // the mouse rests on the control (or row)
    void clickToolButton(int command);
    void hoverToolButton(int command);
    // Types into the in-place editor open on a list's cell (the list's owner opened it).
    void typeInCell(const ControlRef& list, std::string_view ansi);
    int rowCount(const ControlRef& list) const;
    std::string cellText(const ControlRef& list, int row, int column) const;
    int selectedRow(const ControlRef& list) const;  // the first selected row, -1 when none
    bool toolButtonEnabled(int command) const;
    // The text of the tooltip shown now, if one is.
    std::optional<std::string> tooltipText() const;

    // Screenshots go to this folder as NAME.png; a name is a plain file name, not a path.
    void setShotFolder(std::string folder) { shotFolder_ = std::move(folder); }
    std::string shot(const std::string& name);  // returns the file written
    // The innermost modal window's tree as stable UTF-8 text: class, id, text, rectangle, visible,
    // enabled, checked, selection; one window a line, indented by depth (WindowDump.h).
    std::string dump() const;
    void setDumpOutput(std::ostream* out) { dumpOut_ = out; }
    void printDump() const;  // dump() to the dump output (standard output by default)

    // ---- reads --------------------------------------------------------------------------------
    std::string text(const ControlRef& ref) const;
    bool enabled(const ControlRef& ref) const;
    bool visible(const ControlRef& ref) const;
    bool checked(const ControlRef& ref) const;
    int comboSelection(const ControlRef& ref) const;  // CB_ERR when nothing is selected
    std::vector<std::string> comboItems(const ControlRef& ref) const;
    std::vector<std::string> tabs() const;  // the labels of the innermost modal window's tabs
    int activeTab() const;
    std::string caption() const;  // of the innermost modal window
    // The text of the innermost modal window when it is a message box.
    std::optional<std::string> messageText() const;

    static constexpr int kApplyId = 12321;

private:
    HWND findIn(HWND root, const ControlRef& ref, bool visibleOnly) const;
    HWND findList(const ControlRef& ref) const;
    // The visible toolbar of the window that has a button for `command`, and the button's index.
    HWND findToolbar(int command, int* index) const;
    POINT rowPoint(HWND list, int row);  // scrolls the row into view first
    POINT toolButtonPoint(int command) const;
    void moveTo(POINT p, HWND expected);
    HWND tabStrip() const;
    POINT centreOf(HWND hwnd) const;
    void clickAt(POINT p, HWND expected, bool right);
    void ensureClickable(HWND hwnd, const ControlRef& ref) const;
    void pressKey(UINT vk);

    std::string shotFolder_;
    std::ostream* dumpOut_ = nullptr;
};

}  // namespace plat
