// The driver's actions and reads on list views, toolbars and tooltips.
#include <algorithm>

#include "platform/automation/Driver.h"
#include "platform/automation/DriverSupport.h"
#include "platform/screen/Screen.h"
#include "platform/win/Encoding.h"
#include "platform/win/Window.h"
#include "platform/win/controls/ListView.h"
#include "platform/win/controls/Toolbar.h"
#include "platform/win/controls/Tooltip.h"

namespace plat {
using namespace driver;
namespace {

bool IsList(HWND hwnd) {
    return ClassIs(hwnd, controls::kListViewClass);
}

int RowCount(HWND list) {
    return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

// LVM_GETITEMRECT reads the wanted part of the row from `left` before it overwrites the whole
// structure, so `left` must be set on each call. The answer is in the list's client coordinates;
// rowPoint converts it to the screen.
RECT RowRect(HWND list, int row) {
    RECT r{};
    r.left = LVIR_BOUNDS;
    SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
    return r;
}

// The list's own vertical scroll bar, when it shows one.
HWND ListScrollBar(HWND list) {
    // Only direct children count, and a hidden bar is passed over, since it offers nothing to
    // click. On null, rowPoint fails for a row that is out of view.
    for (HWND c : Children(list))
        if (ClassIs(c, "ScrollBar") && IsWindowVisible(c)) return c;
    return nullptr;
}

// The row travels in the message's first parameter, so `iItem` stays unset. The buffer limits a
// cell to 4095 characters and the terminator. The returned length trims the buffer; a negative one
// becomes 0 first, because as a size_t it would ask for a huge string.
std::string CellText(HWND list, int row, int column) {
    std::string text(4096, '\0');
    LVITEMA item;
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    auto n = SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    text.resize(static_cast<size_t>(std::max<LRESULT>(0, n)));
    return text;
}

// The columns are counted by the list's header, a window of its own. Without a header this gives
// 0, which both callers raise to 1, so that column 0 can still be read.
int ColumnCount(HWND list) {
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    return header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

}  // namespace

std::string driver::ItemsOf(HWND hwnd, int depth) {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    std::string out;
    if (IsList(hwnd)) {
        int columns = std::max(1, ColumnCount(hwnd));
        for (int row = 0; row < RowCount(hwnd); ++row) {
            out += indent + "row " + std::to_string(row);
            // The conversion to UTF-8 must come before Escaped. The second byte of a GBK character
            // can be 0x5C, the code of the backslash, and escaping the ANSI bytes would tear such
            // a character apart. A row with two cells reads: row 0 "a" | "b" selected.
            for (int c = 0; c < columns; ++c)
                out += std::string(c ? " | \"" : " \"") + Escaped(AnsiToUtf8(CellText(hwnd, row, c))) + "\"";
            UINT state = static_cast<UINT>(
                SendMessageA(hwnd, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED | LVIS_FOCUSED));
            out += std::string(state & LVIS_SELECTED ? " selected" : "") +
                   (state & LVIS_FOCUSED ? " focused" : "") + "\n";
        }
    } else if (ClassIs(hwnd, controls::kToolbarClass)) {
        int n = static_cast<int>(SendMessageA(hwnd, TB_BUTTONCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            TBBUTTON b;
            SendMessageA(hwnd, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&b));
            // A separator has no command worth printing, but it still takes a line, so the dump
            // shows the buttons' grouping and order.
            if (b.fsStyle & TBSTYLE_SEP) {
                out += indent + "separator\n";
                continue;
            }
            out += indent + "button " + std::to_string(b.idCommand) +
                   (b.fsState & TBSTATE_ENABLED ? " enabled" : " disabled") +
                   (b.fsState & TBSTATE_CHECKED ? " checked" : "") +
                   (b.fsState & TBSTATE_HIDDEN ? " hidden" : "") + "\n";
        }
    }
    return out;
}

HWND Driver::findList(const ControlRef& ref) const {
    HWND hwnd = find(ref);
    if (!IsList(hwnd)) Fail(Describe(hwnd) + " is not a list");
    return hwnd;
}

// Turns a row into a screen point that can be clicked, and may click the scroll bar on the way, so
// it changes the list's state. The row must exist; an empty list fails for each row number.
POINT Driver::rowPoint(HWND list, int row) {
    int count = RowCount(list);
    if (row < 0 || row >= count)
        Fail(Describe(list) + " has no row " + std::to_string(row) + " (it has " + std::to_string(count) +
             ")");
    // Out of view: the scroll bar's arrows bring it in, one row a click.
    for (int guard = 0; guard <= count; ++guard) {
        // Both values are read again on each pass because a click moves the top row. With top 0
        // and page 5, row 7 is out of view; three clicks down make top 3, and 7 < 3 + 5 ends the
        // loop. The page is at least 1, so a list too low for one full row can still show its top
        // row. The guard ends the loop even if the bar does not move.
        int top = static_cast<int>(SendMessageA(list, LVM_GETTOPINDEX, 0, 0));
        int page = std::max(1, static_cast<int>(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0)));
        if (row >= top && row < top + page) break;
        HWND bar = ListScrollBar(list);
        if (!bar) Fail(Describe(list) + " cannot show its row " + std::to_string(row));
        RECT b;
        GetWindowRect(bar, &b);
        // An arrow is taken to be square, as high as the bar is wide, but at most half the bar. A
        // bar 16 wide and 100 high gives 16, so the click lands 8 pixels from an end; one only 20
        // high gives 10. `bottom` lies just outside the rectangle, hence the - 1.
        int arrow = std::min<int>(b.right - b.left, (b.bottom - b.top) / 2);
        bool up = row < top;
        clickAt(POINT{(b.left + b.right) / 2, up ? b.top + arrow / 2 : b.bottom - 1 - arrow / 2}, bar, false);
    }
    RECT r = RowRect(list, row);
    // The point lies 20 pixels into the row, or at its middle when the row is narrower than 40.
    // The bounds span all columns and can be wider than the list, so the middle of a wide row
    // might fall outside the window.
    POINT p{r.left + std::min<LONG>(20, (r.right - r.left) / 2), (r.top + r.bottom) / 2};
    ClientToScreen(list, &p);
    return p;
}

// ensureClickable comes before rowPoint, because rowPoint may already click the list's scroll bar.
void Driver::clickRow(const ControlRef& ref, int row) {
    HWND list = findList(ref);
    ensureClickable(list, ref);
    clickAt(rowPoint(list, row), list, false);
}

// The mouse goes to whatever window lies under the point, so the move is refused unless that is
// `expected` or a descendant of it at any depth. The settle afterwards delivers what the move
// posted before the caller reads the result.
void Driver::moveTo(POINT p, HWND expected) {
    HWND hit = WindowFromPoint(p);
    if (hit != expected && !IsChild(expected, hit))
        Fail(Describe(expected) + " is covered by " + (hit ? Describe(hit) : std::string("nothing")));
    Screen::instance().mouseMove(p.x, p.y);
    settle();
}

// A negative row means the control itself, at its centre. A row on another class is refused here,
// before rowPoint sends it messages that only a list view understands.
void Driver::hover(const ControlRef& ref, int row) {
    HWND hwnd = find(ref);
    if (row >= 0 && !IsList(hwnd)) Fail(Describe(hwnd) + " has no rows");
    moveTo(row >= 0 ? rowPoint(hwnd, row) : centreOf(hwnd), hwnd);
}

// Searches level by level, so a toolbar nearer the window wins over a deeper one with the same
// command. A hidden window is dropped with its whole subtree. `index` may be null when the caller
// needs only the toolbar.
HWND Driver::findToolbar(int command, int* index) const {
    std::vector<HWND> todo = Children(window());
    while (!todo.empty()) {
        HWND c = todo.front();
        todo.erase(todo.begin());
        if (!IsWindowVisible(c)) continue;
        if (ClassIs(c, controls::kToolbarClass)) {
            int at = static_cast<int>(SendMessageA(c, TB_COMMANDTOINDEX, static_cast<WPARAM>(command), 0));
            if (at >= 0) {
                if (index) *index = at;
                return c;
            }
        }
        for (HWND k : Children(c))
            todo.push_back(k);
    }
    return nullptr;
}

// TB_GETITEMRECT wants the button's index, not its command, which is why findToolbar hands the
// index back. The rectangle is in the toolbar's client coordinates.
POINT Driver::toolButtonPoint(int command) const {
    int index = -1;
    HWND bar = findToolbar(command, &index);
    if (!bar) Fail("no toolbar button " + std::to_string(command) + " in the window " + Quoted(caption()));
    RECT r{};
    SendMessageA(bar, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(bar, &p);
    return p;
}

// toolButtonPoint runs first because it fails with a message when no toolbar has the command;
// after it, `bar` can be used without a null check.
void Driver::clickToolButton(int command) {
    POINT p = toolButtonPoint(command);
    HWND bar = findToolbar(command, nullptr);
    if (!toolButtonEnabled(command)) Fail("the toolbar button " + std::to_string(command) + " is disabled");
    clickAt(p, bar, false);
}

void Driver::hoverToolButton(int command) {
    POINT p = toolButtonPoint(command);
    moveTo(p, findToolbar(command, nullptr));
}

void Driver::typeInCell(const ControlRef& ref, std::string_view ansi) {
    HWND list = findList(ref);
    HWND edit = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETEDITCONTROL, 0, 0));
    if (!edit) Fail(Describe(list) + " has no cell open for editing");
    // type() sends characters to the focused control, not to a window of our choice. Without this
    // check the text could end up in another control.
    if (GetFocus() != edit) Fail("the cell editor of " + Describe(list) + " does not have the focus");
    type(ansi);
}

int Driver::rowCount(const ControlRef& ref) const {
    return RowCount(findList(ref));
}

// Row and column are checked here so that a cell that does not exist fails, instead of reading
// like an empty one.
std::string Driver::cellText(const ControlRef& ref, int row, int column) const {
    HWND list = findList(ref);
    int count = RowCount(list);
    if (row < 0 || row >= count)
        Fail(Describe(list) + " has no row " + std::to_string(row) + " (it has " + std::to_string(count) +
             ")");
    if (column < 0 || column >= std::max(1, ColumnCount(list)))
        Fail(Describe(list) + " has no column " + std::to_string(column));
    return CellText(list, row, column);
}

// Starting the search at -1 includes row 0. The message itself answers -1 when no row is selected.
int Driver::selectedRow(const ControlRef& ref) const {
    return static_cast<int>(
        SendMessageA(findList(ref), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// A button's own flag does not change when its toolbar or dialog is disabled, so both are asked:
// the window chain first, then the button.
bool Driver::toolButtonEnabled(int command) const {
    HWND bar = findToolbar(command, nullptr);
    if (!bar) Fail("no toolbar button " + std::to_string(command) + " in the window " + Quoted(caption()));
    return EffectivelyEnabled(bar) &&
           SendMessageA(bar, TB_ISBUTTONENABLED, static_cast<WPARAM>(command), 0) != FALSE;
}

// Searches from the end of the top-level list and takes the first visible tooltip. Destroyed
// windows can still be in that list and are skipped. A tooltip with an empty text gives an empty
// string, which differs from nullopt.
std::optional<std::string> Driver::tooltipText() const {
    const auto& tops = TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (!(*it)->destroyed && (*it)->isVisibleSelf() && ClassIs(it->get(), controls::kTooltipClass))
            return WindowText(it->get());
    return std::nullopt;
}

}  // namespace plat
