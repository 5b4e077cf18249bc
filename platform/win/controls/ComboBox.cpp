/*
 * Turns window messages into changes of an item vector, a current index and a drop-down popup, and
 * keeps the shown text in step with them. Messages to the combo enter through handle() and those
 * to the child edit through EditProc; both lead to the same onKey(), gainedFocus() and
 * lostFocus(). Selection messages from code call select() alone and stay silent, while commit(),
 * stepSelection() and typeToSelect() call select() and then notify. While the list is open the
 * combo holds the mouse capture and passes mouse and keys on to the ComboList. A notification may
 * run a handler that destroys the combo, so open(), commit() and cancel() stop as soon as notify()
 * returns false.
 */
#include "platform/win/controls/ComboBox.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/screen/Screen.h"
#include "platform/win/Encoding.h"
#include "platform/win/controls/ComboList.h"
#include "platform/win/controls/FontMetrics.h"
#include "platform/win/controls/Theme.h"

namespace plat::controls {
namespace {

// The initialiser runs the registration during static initialisation; the bool only gives the call
// a place to run.
const bool g_registered = RegisterControlClass<ComboBox>("ComboBox");

constexpr int kEditId = 1001;
constexpr int kMinClosedHeight = 21;

// Folds case one byte at a time, so a multi-byte character is not folded as a unit. The casts
// matter because tolower is undefined for negative char values.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// An empty prefix matches every text, so a prefix search for it returns the first item it looks
// at.
bool StartsNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// The order of a CBS_SORT combo. Texts that differ only in case count as equal.
bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// The signed macros are needed because captured mouse positions can lie left of or above the
// combo: LOWORD would turn -5 into 65531.
POINT PointOf(LPARAM lp) {
    return POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
}

}  // namespace

// ---- dispatch ------------------------------------------------------------------------------------

LRESULT ComboBox::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_NCCREATE: {
            LRESULT r = defaultProc(msg, wp, lp);
            // The height asked for at creation has to be kept here, because fitHeight() later
            // shrinks the window to one row.
            if (auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lp)) droppedHeight_ = cs->cy;
            return r;
        }
        case WM_CREATE:
            onCreate(reinterpret_cast<const CREATESTRUCTA*>(lp));
            return 0;
        case WM_DESTROY:
            if (list_) DestroyWindow(list_);
            list_ = nullptr;
            // The flag is cleared directly and not through cancel(), so destruction sends no close
            // notifications.
            dropped_ = false;
            return 0;
        case WM_SETFONT: {
            // The default handling runs before fitHeight(), which measures with the font that
            // ControlFont() reports.
            LRESULT r = defaultProc(msg, wp, lp);
            if (edit_) SendMessageA(edit_, WM_SETFONT, wp, lp);
            fitHeight();
            return r;
        }
        case WM_WINDOWPOSCHANGED:
            // A height given from outside is the height with the list open.
            if (!fitting_) {
                Window* w = window();
                // A window that already has closedHeight_ was only moved or widened, so the open
                // height stays. With closedHeight_ 21, a resize to 150 stores 150 here, and
                // fitHeight() then brings the window back to 21.
                if (w->height() != closedHeight_) droppedHeight_ = w->height();
                fitHeight();
            }
            return 0;
        case WM_ENABLE:
            if (edit_) EnableWindow(edit_, wp ? TRUE : FALSE);
            // Disabling closes an open list with CBN_CLOSEUP but without CBN_SELENDCANCEL.
            if (!wp) cancel(false);
            invalidate();
            return 0;
        case WM_SETFOCUS:
            if (edit_) {
                SetFocus(edit_);
                // Moving the focus runs notification handlers, which may destroy the combo or send
                // the focus elsewhere, so both are checked before the text is selected.
                if (alive() && GetFocus() == edit_) SendMessageA(edit_, EM_SETSEL, 0, -1);
            } else {
                invalidate();
                gainedFocus();
            }
            return 0;
        case WM_KILLFOCUS: {
            HWND to = reinterpret_cast<HWND>(wp);
            if (to != edit_) lostFocus(to);
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Another window taking the capture ends the drop, since the list depends on the combo
            // receiving the mouse.
            if (dropped_ && reinterpret_cast<HWND>(lp) != hwnd()) cancel(true);
            return 0;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_MOUSEWHEEL:
            onMouse(msg, wp, PointOf(lp));
            return 0;
        case WM_KEYDOWN:
            onKey(static_cast<UINT>(wp));
            return 0;
        case WM_CHAR:
            if (!editable() && !dropped_) typeToSelect(static_cast<UINT>(wp));
            return 0;
        case WM_COMMAND:
            if (edit_ && reinterpret_cast<HWND>(lp) == edit_) return onEditCommand(HIWORD(wp));
            return 0;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX:
            // The edit's colours are the parent's to choose, as if it were the combo.
            if (HWND parent = GetParent(hwnd())) return SendMessageA(parent, msg, wp, lp);
            return defaultProc(msg, wp, lp);
        case WM_SETTEXT:
            return onSetText(reinterpret_cast<const char*>(lp));
        case CB_ADDSTRING:
            return add(reinterpret_cast<const char*>(lp));
        case CB_INSERTSTRING:
            // The cast through LONG_PTR keeps a wp of -1 negative, which insertAt() takes as
            // "append".
            return insertAt(static_cast<int>(static_cast<LONG_PTR>(wp)), reinterpret_cast<const char*>(lp));
        case CB_DELETESTRING:
            return remove(static_cast<int>(wp));
        case CB_RESETCONTENT:
            reset();
            return 0;
        case CB_GETCOUNT:
            return count();
        case CB_GETCURSEL:
            return cur_;
        case CB_SETCURSEL: {
            int index = static_cast<int>(static_cast<LONG_PTR>(wp));
            // An index outside the list, -1 included, clears the selection and is answered with
            // CB_ERR.
            select(valid(index) ? index : -1);
            return valid(index) ? index : CB_ERR;
        }
        case CB_GETLBTEXT: {
            int index = static_cast<int>(wp);
            auto* out = reinterpret_cast<char*>(lp);
            if (!valid(index) || !out) return CB_ERR;
            const std::string& t = items_[index].text;
            // The caller's buffer must hold the text and its terminating zero, one byte more than
            // CB_GETLBTEXTLEN reports.
            std::memcpy(out, t.c_str(), t.size() + 1);
            return static_cast<LRESULT>(t.size());
        }
        case CB_GETLBTEXTLEN: {
            int index = static_cast<int>(wp);
            return valid(index) ? static_cast<LRESULT>(items_[index].text.size()) : CB_ERR;
        }
        case CB_FINDSTRING:
            return find(static_cast<int>(static_cast<LONG_PTR>(wp)), reinterpret_cast<const char*>(lp),
                        false);
        case CB_FINDSTRINGEXACT:
            return find(static_cast<int>(static_cast<LONG_PTR>(wp)), reinterpret_cast<const char*>(lp), true);
        case CB_SELECTSTRING: {
            int index =
                find(static_cast<int>(static_cast<LONG_PTR>(wp)), reinterpret_cast<const char*>(lp), false);
            if (index >= 0) select(index);
            return index;
        }
        case CB_SETITEMDATA:
            if (!valid(static_cast<int>(wp))) return CB_ERR;
            items_[wp].data = lp;
            return TRUE;
        case CB_GETITEMDATA:
            return valid(static_cast<int>(wp)) ? items_[wp].data : CB_ERR;
        case CB_SHOWDROPDOWN:
            // Both calls do nothing when the list is already in the wanted state, so a repeated
            // message sends no second notification.
            if (wp)
                open();
            else
                cancel(false);
            return TRUE;
        case CB_GETDROPPEDSTATE:
            return dropped_ ? TRUE : FALSE;
        case CB_GETDROPPEDCONTROLRECT:
            if (auto* r = reinterpret_cast<RECT*>(lp)) *r = listScreenRect();
            return TRUE;
        case CB_SETEDITSEL:
            if (!edit_) return CB_ERR;
            // The halves of lp are sign-extended so that an end of -1 still means "to the end of
            // the text" to EM_SETSEL and does not become 65535.
            SendMessageA(edit_, EM_SETSEL,
                         static_cast<WPARAM>(static_cast<LONG_PTR>(static_cast<short>(LOWORD(lp)))),
                         static_cast<short>(HIWORD(lp)));
            return TRUE;
        case CB_GETEDITSEL:
            return edit_ ? SendMessageA(edit_, EM_GETSEL, wp, lp) : CB_ERR;
        case CB_LIMITTEXT:
            if (edit_) SendMessageA(edit_, EM_LIMITTEXT, wp, 0);
            return TRUE;
        case CB_GETITEMHEIGHT:
            // A negative wp asks for the closed field, zero or more for a list row.
            return static_cast<int>(static_cast<LONG_PTR>(wp)) < 0 ? closedHeight_ : itemHeight_;
        case CB_SETITEMHEIGHT:
            // Only the row height can be set. The closed height comes from the font in
            // fitHeight(), so a request for it is ignored.
            if (static_cast<int>(static_cast<LONG_PTR>(wp)) >= 0 && lp > 0)
                itemHeight_ = static_cast<int>(lp);
            return 0;
        case CB_GETTOPINDEX:
            if (auto* list = ControlOf<ComboList>(list_)) return list->topIndex();
            return lastTop_;
        default:
            return Control::handle(msg, wp, lp);
    }
}

LRESULT ComboBox::dialogCode(const MSG*) {
    // While the list is open, Enter, Escape and Tab must reach the combo and not the dialog's own
    // keyboard handling. Closed, a drop-down list also wants characters, for typeToSelect().
    if (dropped_) return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
    return DLGC_WANTARROWS | (editable() ? 0 : DLGC_WANTCHARS);
}

// ---- creation and geometry -----------------------------------------------------------------------

void ComboBox::onCreate(const CREATESTRUCTA* cs) {
    itemHeight_ = FontMetrics::of(ControlFont(hwnd())).lineHeight() + 2;
    if (!editable()) window()->text.clear();  // a drop-down list shows its selection only
    if (editable()) {
        // WS_DISABLED is passed on because WM_ENABLE reaches the edit only on later changes;
        // without it a combo created disabled would hold an enabled edit.
        DWORD editStyle = WS_CHILD | WS_VISIBLE | ((style() & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0) |
                          (style() & WS_DISABLED);
        edit_ = CreateWindowExA(0, "Edit", cs && cs->lpszName ? cs->lpszName : "", editStyle, 0, 0, 10, 10,
                                hwnd(), kEditId, nullptr, nullptr);
        // From here on messages to the edit go to EditProc first. editProc_ keeps the replaced
        // procedure, to which editMessage() hands what the combo does not consume.
        if (edit_)
            editProc_ = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProc)));
    }
    fitHeight();
}

// Derives the closed and row heights from the font, resizes the window if needed and lays out the
// edit. Runs at creation and again after font, size or position changes.
void ComboBox::fitHeight() {
    Window* w = window();
    if (!w) return;
    FontMetrics& fm = FontMetrics::of(ControlFont(hwnd()));
    // A line height of 13 gives 19, raised to the minimum of 21; a line height of 18 gives 24.
    closedHeight_ = std::max(kMinClosedHeight, fm.lineHeight() + 6);
    // Rows only grow here: a larger height from CB_SETITEMHEIGHT survives, a smaller one is raised
    // until a text line fits.
    itemHeight_ = std::max(itemHeight_, fm.lineHeight() + 2);
    if (w->height() != closedHeight_) {
        // SetWindowPos sends WM_WINDOWPOSCHANGED back to this combo; the flag keeps that message
        // from calling fitHeight() again.
        fitting_ = true;
        SetWindowPos(hwnd(), nullptr, 0, 0, w->width(), closedHeight_,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        fitting_ = false;
    }
    placeEdit();
}

RECT ComboBox::buttonRect() const {
    RECT c{};
    GetClientRect(hwnd(), &c);
    int b = theme::kComboBorder;
    // The left edge is held at the border, so a combo narrower than the button gets a narrower
    // button, not one that starts outside the window.
    return RECT{std::max<LONG>(b, c.right - b - theme::kComboButtonWidth), b, c.right - b, c.bottom - b};
}

void ComboBox::placeEdit() {
    if (!edit_) return;
    RECT c{};
    GetClientRect(hwnd(), &c);
    RECT button = buttonRect();
    int inset = theme::kComboBorder + 1;
    // The edit sits one pixel inside the border and ends before the button. The sizes are clamped
    // so that a tiny combo does not pass negative ones.
    MoveWindow(edit_, inset, inset, std::max<int>(0, button.left - inset - 1),
               std::max<int>(0, c.bottom - 2 * inset), TRUE);
}

RECT ComboBox::listScreenRect() {
    RECT combo{};
    GetWindowRect(hwnd(), &combo);
    int rows = std::max(1, count());
    int room = std::max(itemHeight_, droppedHeight_ - closedHeight_ - 2);
    // Whole rows only, at least one, plus 2 pixels. With an open height of 150, a closed height of
    // 21 and rows of 16, room is 127 and fits 7 rows: 20 items give 112 + 2 = 114, 3 items give 48
    // + 2 = 50, and an empty list still gets one row, 18.
    int height = std::min(rows * itemHeight_, std::max(itemHeight_, room / itemHeight_ * itemHeight_)) + 2;
    // This place below the combo also stands when the list fits neither below nor above, since the
    // flip needs a top of at least 0.
    RECT r{combo.left, combo.bottom, combo.right, combo.bottom + height};
    // Above the combo when the screen ends below it.
    if (r.bottom > Screen::instance().height() && combo.top - height >= 0)
        r = RECT{combo.left, combo.top - height, combo.right, combo.top};
    return r;
}

// ---- list contents ---------------------------------------------------------------------------------

LRESULT ComboBox::add(const char* text) {
    std::string t = text ? text : "";
    int index = count();
    // The binary search needs items_ already in LessNoCase order. upper_bound puts a new text
    // after its equals, so duplicates keep the order in which they were added.
    if (style() & CBS_SORT)
        index = static_cast<int>(
            std::upper_bound(items_.begin(), items_.end(), t,
                             [](const std::string& a, const Item& b) { return LessNoCase(a, b.text); }) -
            items_.begin());
    return insertAt(index, t.c_str());
}

LRESULT ComboBox::insertAt(int index, const char* text) {
    // Any index out of range appends, which covers the -1 of CB_INSERTSTRING.
    if (index < 0 || index > count()) index = count();
    items_.insert(items_.begin() + index, Item{text ? text : "", 0});
    // Keeps the same item selected: with item 2 selected, an insert at 1 makes it item 3. A cur_
    // of -1 stays, because index is never negative here.
    if (cur_ >= index) ++cur_;
    if (auto* list = ControlOf<ComboList>(list_)) list->inserted(index);
    return index;
}

LRESULT ComboBox::remove(int index) {
    if (!valid(index)) return CB_ERR;
    items_.erase(items_.begin() + index);
    // Removing the selected item clears the selection and its text. Removing an earlier one only
    // shifts the index: with 3 selected, removing 1 leaves 2.
    if (cur_ == index)
        select(-1);
    else if (cur_ > index)
        --cur_;
    if (auto* list = ControlOf<ComboList>(list_))
        list->removed();
    else
        lastTop_ = std::clamp(lastTop_, 0, std::max(0, count() - 1));
    return count();
}

void ComboBox::reset() {
    items_.clear();
    lastTop_ = 0;
    if (auto* list = ControlOf<ComboList>(list_)) list->removed();
    select(-1);
    if (edit_) setEditText("");
    // Comes last because it may send CBN_CLOSEUP, whose handler then finds the combo already
    // emptied.
    cancel(false);
}

// Case-insensitive search that wraps round. Null text or an empty list gives CB_ERR, which is
// negative, so callers test for less than 0.
int ComboBox::find(int after, const char* text, bool exact) const {
    if (!text || items_.empty()) return CB_ERR;
    int n = count();
    int start = (after < 0 || after >= n) ? 0 : after + 1;
    // From the item after `after` to the end, then from the top: the whole list once.
    for (int k = 0; k < n; ++k) {
        // With 5 items and after = 2 the order is 3, 4, 0, 1, 2, so the item at `after` is tried
        // last and can be its own match. With after = 4 the start of 5 wraps to 0.
        int i = (start + k) % n;
        const std::string& t = items_[i].text;
        if (exact ? EqualNoCase(t, text) : StartsNoCase(t, text)) return i;
    }
    return CB_ERR;
}

void ComboBox::select(int index) {
    cur_ = valid(index) ? index : -1;
    std::string shown = cur_ >= 0 ? items_[cur_].text : "";
    if (edit_)
        setEditText(shown);
    else if (Window* w = window())
        w->text = shown;
    invalidate();
}

void ComboBox::setEditText(const std::string& text) {
    if (Window* w = window()) w->text = text;
    if (!edit_) return;
    // Setting the text makes the edit send EN_UPDATE and EN_CHANGE. Without the flag
    // onEditCommand() would notify and set cur_ to -1, undoing the selection that select() has
    // just made.
    settingText_ = true;
    SetWindowTextA(edit_, text.c_str());
    settingText_ = false;
    if (alive() && GetFocus() == edit_) SendMessageA(edit_, EM_SETSEL, 0, -1);
}

LRESULT ComboBox::onSetText(const char* text) {
    std::string t = text ? text : "";
    if (edit_) {
        // An editable combo accepts any text; the selection becomes the item that equals it, or
        // -1.
        cur_ = find(-1, t.c_str(), true);
        setEditText(t);
        return TRUE;
    }
    // The exact match goes first so that "Red" finds "Red" even when "Reddish" stands earlier. A
    // drop-down list refuses text that matches no item and keeps its selection.
    int index = find(-1, t.c_str(), true);
    if (index < 0) index = find(-1, t.c_str(), false);
    if (index < 0) return CB_ERR;
    select(index);
    return TRUE;
}

// ---- dropping ------------------------------------------------------------------------------------

void ComboBox::open() {
    if (dropped_ || !enabled()) return;
    // Sent before the list is created, so a handler can still fill the combo; listScreenRect()
    // then counts the new items.
    if (!notify(CBN_DROPDOWN)) return;
    // The CBN_DROPDOWN handler may have opened the list itself, and a second popup must not
    // replace it.
    if (dropped_) return;
    int wanted = cur_;
    // Typing resets cur_ to -1, so typed text that equals an item is looked up again to highlight
    // that row.
    if (edit_ && wanted < 0) {
        Window* w = window();
        wanted = find(-1, w->text.c_str(), true);
    }
    list_ = ComboList::create(hwnd(), listScreenRect());
    auto* list = ControlOf<ComboList>(list_);
    if (!list) return;
    dropped_ = true;
    list->highlight(wanted);
    // Shown without activation, so the keyboard focus stays with the combo or its edit.
    ShowWindow(list_, SW_SHOWNA);
    // The combo takes the mouse, not the popup, so that it also hears of clicks outside both;
    // onMouse() forwards them to the list.
    SetCapture(hwnd());
    invalidate();
}

void ComboBox::hide() {
    if (!dropped_) return;
    // Must be cleared before ReleaseCapture(): the WM_CAPTURECHANGED that follows would otherwise
    // call cancel(true) and report a cancelled choice.
    dropped_ = false;
    pressed_ = false;
    HWND list = list_;
    list_ = nullptr;
    // Has to be read before DestroyWindow() below; CB_GETTOPINDEX answers with it while the list
    // is closed.
    if (auto* closing = ControlOf<ComboList>(list)) lastTop_ = closing->topIndex();
    if (GetCapture() == hwnd()) ReleaseCapture();
    if (list) DestroyWindow(list);
    invalidate();
}

void ComboBox::commit(int index) {
    // Worked out before select() overwrites cur_. Choosing the item already selected sends only
    // CBN_SELENDOK and CBN_CLOSEUP, and an index of -1 only CBN_CLOSEUP.
    bool changed = valid(index) && index != cur_;
    hide();
    if (valid(index)) select(index);
    if (changed && !notify(CBN_SELCHANGE)) return;
    if (valid(index) && !notify(CBN_SELENDOK)) return;
    notify(CBN_CLOSEUP);
}

void ComboBox::cancel(bool tellCancel) {
    if (!dropped_) return;
    // The list is gone before the notifications, so handlers see a closed combo, and a nested
    // cancel() returns at once.
    hide();
    if (tellCancel && !notify(CBN_SELENDCANCEL)) return;
    notify(CBN_CLOSEUP);
}

void ComboBox::onMouse(UINT msg, WPARAM wp, POINT client) {
    if (!dropped_) {
        if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
            HWND focusTarget = edit_ ? edit_ : hwnd();
            if (GetFocus() != focusTarget) {
                SetFocus(focusTarget);
                if (!alive()) return;
            }
            RECT button = buttonRect();
            // In an editable combo only the button opens the list; in a drop-down list the whole
            // field does.
            if (!edit_ || PtInRect(&button, client)) {
                pressed_ = true;
                open();
            }
        }
        // Ends the pushed look of a press whose open() dropped no list.
        if (msg == WM_LBUTTONUP && pressed_) {
            pressed_ = false;
            invalidate();
        }
        // One item per wheel message, whatever the size of the delta; rolling up moves towards the
        // first item.
        if (msg == WM_MOUSEWHEEL && !edit_) stepSelection(GET_WHEEL_DELTA_WPARAM(wp) > 0 ? -1 : 1);
        return;
    }
    // Open: the list follows the mouse, which the combo captures.
    auto* list = ControlOf<ComboList>(list_);
    if (!list) return;
    if (msg == WM_LBUTTONUP && pressed_) {
        pressed_ = false;
        invalidate();
    }
    // The popup is a window of its own, so the combo's client coordinates mean nothing to it and
    // are converted to screen ones.
    POINT screen = client;
    ClientToScreen(hwnd(), &screen);
    ComboList::MouseResult result = list->trackMouse(msg, wp, screen);
    // commit() and cancel() destroy the popup, so after them only the local result may be used,
    // not `list`.
    if (result.outcome == ComboList::Outcome::Chosen) commit(result.index);
    if (result.outcome == ComboList::Outcome::Dismissed) cancel(true);
}

bool ComboBox::onKey(UINT vk) {
    bool alt = GetKeyState(VK_MENU) < 0;
    if (dropped_) {
        auto* list = ControlOf<ComboList>(list_);
        switch (vk) {
            case VK_RETURN:
            case VK_TAB:
            case VK_F4:
                // Enter, Tab and F4 all take the highlighted row. With no row to take, -1 closes
                // the list without selecting.
                commit(list ? list->highlighted() : -1);
                return true;
            case VK_ESCAPE:
                cancel(true);
                return true;
            default:
                // The arrows, Home and End move the list's highlight; other keys are the
                // edit's, or nobody's in a drop-down list.
                return (list && list->moveHighlight(vk)) || !edit_;
        }
    }
    // Tested before the plain arrows, so that Alt+Down opens the list and does not step the
    // selection.
    if (vk == VK_F4 || (alt && (vk == VK_DOWN || vk == VK_UP))) {
        open();
        return true;
    }
    switch (vk) {
        case VK_UP:
            stepSelection(-1);
            return true;
        case VK_DOWN:
            stepSelection(1);
            return true;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_HOME:
        case VK_END:
            // In an editable combo these keys move the caret, so they are left to the edit.
            if (edit_) return false;
            if (vk == VK_LEFT) stepSelection(-1);
            if (vk == VK_RIGHT) stepSelection(1);
            // A step of the whole count relies on the clamp in stepSelection(): from item 3 of 10,
            // Home gives -7, clamped to 0, and End gives 13, clamped to 9.
            if (vk == VK_HOME) stepSelection(-count());
            if (vk == VK_END) stepSelection(count());
            return true;
        default:
            return false;
    }
}

void ComboBox::stepSelection(int delta) {
    if (items_.empty()) return;
    // With nothing selected, Down starts at the first item and Up at the last. At either end the
    // clamp returns cur_, so no notification is sent.
    int index = cur_ < 0 ? (delta > 0 ? 0 : count() - 1) : std::clamp(cur_ + delta, 0, count() - 1);
    if (index == cur_) return;
    select(index);
    notify(CBN_SELCHANGE);
}

void ComboBox::typeToSelect(UINT ch) {
    // Control characters and bytes from 0x80 up are ignored.
    if (ch < 0x20 || ch >= 0x80) return;
    char prefix[2] = {static_cast<char>(ch), 0};
    // The search starts after the current item, so pressing a letter repeatedly walks through the
    // items that begin with it. A single match wraps round to itself and is not reported again.
    int index = find(cur_, prefix, false);
    if (index < 0 || index == cur_) return;
    select(index);
    notify(CBN_SELCHANGE);
}

// ---- focus and the edit ----------------------------------------------------------------------------

void ComboBox::gainedFocus() {
    // Combo and edit can both receive the focus in one move; hasFocus_ makes a single CBN_SETFOCUS
    // of it.
    if (hasFocus_) return;
    hasFocus_ = true;
    invalidate();
    notify(CBN_SETFOCUS);
}

void ComboBox::lostFocus(HWND to) {
    // A move between the combo and its edit is no loss. A null `to` counts as leaving.
    if (to && (to == hwnd() || to == edit_)) return;
    if (!hasFocus_) return;
    hasFocus_ = false;
    cancel(true);
    // cancel() may have run a handler that destroyed the combo.
    if (!alive()) return;
    invalidate();
    notify(CBN_KILLFOCUS);
}

LRESULT ComboBox::onEditCommand(UINT code) {
    switch (code) {
        case EN_UPDATE:
            if (!settingText_) notify(CBN_EDITUPDATE);
            return 0;
        case EN_CHANGE: {
            Window* w = window();
            Window* e = FromHandle(edit_);
            // The window text follows the edit even when the combo itself set it, so this copy
            // comes before the settingText_ test.
            if (w && e) w->text = e->text;
            if (settingText_) return 0;
            // Typed text is no selection, even when it equals an item.
            cur_ = -1;
            notify(CBN_EDITCHANGE);
            return 0;
        }
        default:
            return 0;
    }
}

LRESULT ComboBox::EditProc(HWND edit, UINT msg, WPARAM wp, LPARAM lp) {
    // Held for the call: a handler of the combo's notifications may destroy the combo.
    std::shared_ptr<ComboBox> combo = SharedControlOf<ComboBox>(GetParent(edit));
    if (!combo) {
        // Without a combo there is no editProc_ to use, so the edit's class procedure is taken
        // from its window.
        WNDPROC classProc = FromHandle(edit) ? FromHandle(edit)->classProc : nullptr;
        return CallWindowProcA(classProc, edit, msg, wp, lp);
    }
    return combo->editMessage(msg, wp, lp);
}

LRESULT ComboBox::editMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_GETDLGCODE: {
            LRESULT code = CallWindowProcA(editProc_, edit_, msg, wp, lp);
            // With the list open the edit must also claim Enter, Escape and Tab, or a dialog would
            // act on them before they close the list.
            return dropped_ ? code | DLGC_WANTALLKEYS : code;
        }
        case WM_KEYDOWN: {
            UINT vk = static_cast<UINT>(wp);
            // Up, Down and F4 are always offered to the combo; Enter, Escape, Tab, Home and End
            // only while the list is open. What onKey() declines goes on to the edit.
            bool comboKey = vk == VK_UP || vk == VK_DOWN || vk == VK_F4 ||
                            (dropped_ && (vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_TAB ||
                                          vk == VK_HOME || vk == VK_END));
            if (comboKey && onKey(vk)) return 0;
            break;
        }
        case WM_CHAR:
            // Enter, Escape and Tab close the open list; they are no text.
            if (dropped_ && (wp == '\r' || wp == 27 || wp == '\t')) return 0;
            break;
        case WM_SETFOCUS: {
            // The edit handles the focus change first, so its own state is up to date when the
            // notification handler runs.
            LRESULT r = CallWindowProcA(editProc_, edit_, msg, wp, lp);
            gainedFocus();
            return r;
        }
        case WM_KILLFOCUS: {
            LRESULT r = CallWindowProcA(editProc_, edit_, msg, wp, lp);
            lostFocus(reinterpret_cast<HWND>(wp));
            return r;
        }
        default:
            break;
    }
    return CallWindowProcA(editProc_, edit_, msg, wp, lp);
}

// ---- painting ------------------------------------------------------------------------------------

void ComboBox::paint(HDC dc, const RECT& client) {
    bool disabled = !enabled();
    // The message chosen decides which colours the parent is asked for: static when disabled,
    // otherwise edit or list box by the kind of combo.
    HBRUSH brush =
        parentBrush(disabled ? WM_CTLCOLORSTATIC : (edit_ ? WM_CTLCOLOREDIT : WM_CTLCOLORLISTBOX), dc);
    FillRect(dc, &client, brush);
    theme::ComboBorder(dc, client);
    RECT button = buttonRect();
    theme::ComboButton(dc, button, pressed_, disabled);
    // An editable combo's text is drawn by its child edit, so only a drop-down list draws its
    // field.
    if (!edit_) {
        int b = theme::kComboBorder;
        RECT field{b, b, button.left, client.bottom - b};
        Window* w = window();
        // The field shows no focus while the list is open.
        theme::ComboField(dc, field, w->text, focused() && !dropped_, disabled);
    }
}

}  // namespace plat::controls
