/*
 * Runs the popup that drops down from a combo box, reading the rows from the combo each time and
 * storing only the highlighted row and the first visible row. Indexes pass through highlight and
 * setTopIndex, which bound them against the combo's current item count. Mouse input arrives
 * through trackMouse, whose result tells the caller whether to choose, dismiss or carry on. Hit
 * testing, item rectangles and painting share the same geometry helpers, so a change to row height
 * or scroll strip width has to go through those helpers.
 */
#include "platform/win/controls/ComboList.h"

#include <algorithm>
#include <cstring>

#include "platform/win/controls/ComboBox.h"
#include "platform/win/controls/Theme.h"

namespace plat::controls {
namespace {

// Initialising this constant registers the window class during static initialisation, so create
// can use the class name later.
const bool g_registered = RegisterControlClass<ComboList>(kComboListClass);

// Serves as both the width of the scroll strip and the height of each arrow button in it.
constexpr int kScrollWidth = theme::kScrollArrowSize;

}  // namespace

HWND ComboList::create(HWND combo, const RECT& screen) {
    HWND hwnd = CreateWindowExA(WS_EX_TOPMOST, kComboListClass, "", WS_POPUP | WS_BORDER, screen.left,
                                screen.top, screen.right - screen.left, screen.bottom - screen.top,
                                GetAncestorTopLevel(combo), 0, nullptr, nullptr);
    auto* list = ControlOf<ComboList>(hwnd);
    if (!list) return nullptr;
    // The link is set only after CreateWindowExA returns, so messages handled during creation find
    // no combo. That is why combo() may be null and count() then gives 0.
    list->combo_ = combo;
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont(combo)), 0);
    return hwnd;
}

ComboBox* ComboList::combo() const {
    return ControlOf<ComboBox>(combo_);
}

int ComboList::count() const {
    ComboBox* c = combo();
    return c ? static_cast<int>(c->items().size()) : 0;
}

// ---- highlight and scrolling -----------------------------------------------------------------------

void ComboList::highlight(int index) {
    // Rejecting the current index keeps repeated mouse moves over one row from repainting the
    // list.
    if (index < 0 || index >= count() || index == hot_) return;
    hot_ = index;
    int rows = visibleRows();
    if (hot_ < top_) setTopIndex(hot_);
    // Scrolls just far enough to make the row the last full one: with 8 rows visible from 0,
    // highlighting row 8 gives a top of 8 - 8 + 1 = 1.
    if (hot_ >= top_ + rows) setTopIndex(hot_ - rows + 1);
    invalidate();
}

void ComboList::setTopIndex(int top) {
    // The last page stays full: 20 items in 8 rows limit the top to 0..12. The inner max matters
    // for short lists, because std::clamp requires its upper bound not to be below the lower one.
    top_ = std::clamp(top, 0, std::max(0, count() - visibleRows()));
    invalidate();
}

// A handled key returns true even when the highlight cannot move, as with Down on the last row.
// With no items the computed index is either -1 or 0, and highlight ignores both.
bool ComboList::moveHighlight(UINT vk) {
    switch (vk) {
        case VK_UP:
            highlight(std::max(0, hot_ - 1));
            return true;
        case VK_DOWN:
            highlight(hot_ < 0 ? 0 : std::min(count() - 1, hot_ + 1));
            return true;
        case VK_HOME:
            highlight(0);
            return true;
        case VK_END:
            highlight(count() - 1);
            return true;
        default:
            return false;
    }
}

void ComboList::inserted(int index) {
    // Keeps the same item highlighted when a row goes in at or before it: highlight 4 becomes 5
    // after an insertion at 2. With nothing highlighted, -1 stays -1.
    if (hot_ >= index) ++hot_;
    invalidate();
}

void ComboList::removed() {
    // Expects the combo to have dropped the rows already, since count() reads its items. An
    // emptied list gives -1, meaning no highlight.
    if (hot_ >= count()) hot_ = count() - 1;
    // Passing the current top through the clamp again pulls it back if the list became too short,
    // and also repaints.
    setTopIndex(top_);
}

ComboList::MouseResult ComboList::trackMouse(UINT msg, WPARAM wp, POINT screen) {
    POINT inList = screen;
    ScreenToClient(hwnd(), &inList);
    HitResult hit = hitTest(inList);
    RECT listRect{};
    GetWindowRect(hwnd(), &listRect);
    // Uses the whole window rectangle, border included, whereas hitTest covers only the client
    // area. A press on the border therefore hits nothing but does not dismiss the list.
    bool overList = PtInRect(&listRect, screen) != FALSE;
    switch (msg) {
        case WM_MOUSEMOVE:
            if (hit.hit == Hit::Item) highlight(hit.index);
            return {};
        case WM_MOUSEWHEEL:
            // A positive wheel delta moves towards the start of the list; setTopIndex stops the
            // three-row step at either end.
            setTopIndex(top_ + (GET_WHEEL_DELTA_WPARAM(wp) > 0 ? -3 : 3));
            return {};
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (hit.hit == Hit::ScrollUp) setTopIndex(top_ - 1);
            if (hit.hit == Hit::ScrollDown) setTopIndex(top_ + 1);
            if (hit.hit == Hit::Item) highlight(hit.index);
            // A press on the combo itself or anywhere outside closes the list unchanged.
            if (!overList) return {Outcome::Dismissed, -1};
            return {};
        case WM_LBUTTONUP:
            // Only a release on a row chooses. Releasing on an arrow or outside the list leaves it
            // open.
            if (hit.hit == Hit::Item) return {Outcome::Chosen, hit.index};
            return {};
        default:
            return {};
    }
}

// ---- geometry --------------------------------------------------------------------------------------

int ComboList::visibleRows() {
    ComboBox* c = combo();
    RECT client{};
    GetClientRect(hwnd(), &client);
    // Counts fully visible rows but never returns less than 1, so the scrolling arithmetic still
    // has a page to work with in a very low window.
    return c ? std::max(1, static_cast<int>(client.bottom) / c->itemHeight()) : 1;
}

bool ComboList::scrolls() {
    return count() > visibleRows();
}

RECT ComboList::scrollArea() {
    RECT client{};
    GetClientRect(hwnd(), &client);
    // An empty rectangle contains no point, so hitTest needs no separate case for a list without a
    // scroll strip.
    if (!scrolls()) return RECT{};
    return RECT{client.right - kScrollWidth, 0, client.right, client.bottom};
}

RECT ComboList::itemRect(int index) {
    ComboBox* c = combo();
    if (!c) return RECT{};
    RECT client{};
    GetClientRect(hwnd(), &client);
    int right = client.right - (scrolls() ? kScrollWidth : 0);
    // The position is relative to the first visible row and is not clipped: with a top of 5 and
    // 16-pixel rows, row 3 starts at -32.
    int top = (index - top_) * c->itemHeight();
    return RECT{0, top, right, top + c->itemHeight()};
}

ComboList::HitResult ComboList::hitTest(POINT p) {
    ComboBox* c = combo();
    RECT client{};
    GetClientRect(hwnd(), &client);
    if (!c || !PtInRect(&client, p)) return {};
    RECT sa = scrollArea();
    if (PtInRect(&sa, p)) {
        if (p.y < sa.top + kScrollWidth) return {Hit::ScrollUp, -1};
        if (p.y >= sa.bottom - kScrollWidth) return {Hit::ScrollDown, -1};
        return {};
    }
    // With a top of 4 and 16-pixel rows, y = 35 gives 4 + 35 / 16 = row 6. Space below the last
    // item yields an index past the end, which the next check rejects.
    int index = top_ + p.y / c->itemHeight();
    if (index < 0 || index >= count()) return {};
    return {Hit::Item, index};
}

// ---- messages and painting ---------------------------------------------------------------------------

LRESULT ComboList::handle(UINT msg, WPARAM wp, LPARAM lp) {
    ComboBox* c = combo();
    int n = count();
    // A null combo makes n zero, so no index is valid and the cases that test it first can
    // dereference c.
    auto valid = [&](WPARAM i) { return static_cast<int>(i) >= 0 && static_cast<int>(i) < n; };
    switch (msg) {
        case LB_GETCOUNT:
            return n;
        case LB_GETCURSEL:
            // With no highlight this returns -1, the same value as LB_ERR, as a list box does when
            // it has no selection.
            return c ? hot_ : LB_ERR;
        case LB_GETTOPINDEX:
            return c ? top_ : 0;
        case LB_SETTOPINDEX:
            if (c) setTopIndex(static_cast<int>(wp));
            return 0;
        case LB_GETTEXTLEN:
            return valid(wp) ? static_cast<LRESULT>(c->items()[wp].text.size()) : LB_ERR;
        case LB_GETTEXT: {
            auto* out = reinterpret_cast<char*>(lp);
            if (!valid(wp) || !out) return LB_ERR;
            const std::string& t = c->items()[wp].text;
            // Copies the terminating zero too. The message carries no buffer size, so the sender
            // must provide LB_GETTEXTLEN + 1 bytes.
            std::memcpy(out, t.c_str(), t.size() + 1);
            return static_cast<LRESULT>(t.size());
        }
        case LB_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lp);
            if (!valid(wp) || !r) return LB_ERR;
            *r = itemRect(static_cast<int>(wp));
            return 0;
        }
        case LB_ITEMFROMPOINT: {
            HitResult hit = hitTest(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            if (hit.hit == Hit::Item) return MAKELPARAM(hit.index, 0);
            // A high word of 1 reports that the point is on no row; on a hit the low word holds
            // the index.
            return MAKELPARAM(0, 1);
        }
        default:
            return Control::handle(msg, wp, lp);
    }
}

void ComboList::paint(HDC dc, const RECT& client) {
    ComboBox* c = combo();
    if (!c) return;
    // The list's colours are those of the combo's parent, as for a list box of the dialog.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(
        combo_, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd())));
    if (!brush) brush = GetSysColorBrush(COLOR_WINDOW);
    FillRect(dc, &client, brush);
    int n = count();
    // One row beyond the full ones is drawn to fill a partial row at the bottom: 8 full rows from
    // a top of 10 draw rows 10 to 18.
    int last = std::min(n, top_ + visibleRows() + 1);
    for (int i = top_; i < last; ++i)
        theme::ListItem(dc, itemRect(i), c->items()[i].text, i == hot_);
    if (!scrolls()) return;
    RECT sa = scrollArea();
    RECT up{sa.left, sa.top, sa.right, sa.top + kScrollWidth};
    RECT down{sa.left, sa.bottom - kScrollWidth, sa.right, sa.bottom};
    RECT track{sa.left, up.bottom, sa.right, down.top};
    theme::ScrollTrack(dc, track);
    int range = std::max(1, n - visibleRows());
    int thumbLength = std::min<int>(track.bottom - track.top, kScrollWidth);
    // Maps the top row onto the free travel of the thumb: 30 items in 10 rows give a range of 20,
    // so a top of 5 with 100 pixels of travel puts the thumb 25 pixels down. It touches the bottom
    // when the top equals the range.
    int at = track.top + (track.bottom - track.top - thumbLength) * top_ / range;
    if (thumbLength > 4) theme::ScrollThumb(dc, RECT{sa.left, at, sa.right, at + thumbLength});
    theme::ScrollArrowButton(dc, up, theme::Arrow::Up, false, top_ == 0);
    theme::ScrollArrowButton(dc, down, theme::Arrow::Down, false, top_ >= range);
}

}  // namespace plat::controls
