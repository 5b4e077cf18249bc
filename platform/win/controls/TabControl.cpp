/*
 * Keeps the tabs and the selection, measures and hit-tests them, and draws them through the theme.
 * Tabs are laid out from left to right by itemRect(), which fills in missing widths as it goes;
 * hit testing and painting both build on it, so they agree on where a tab is. cur_ is -1 or a
 * valid index, and insert(), remove() and the selection changes keep it so. User changes pass
 * through changeTo(), where the parent's answer can stop them, while messages from the program
 * write cur_ directly.
 */
#include "platform/win/controls/TabControl.h"

#include <algorithm>
#include <cstring>

#include "platform/win/Encoding.h"
#include "platform/win/controls/FontMetrics.h"
#include "platform/win/controls/Theme.h"

namespace plat::controls {
namespace {

const bool g_registered = RegisterControlClass<TabControl>("SysTabControl32");

constexpr int kTop = 2;  // unselected tabs sit this much lower than the selected one
// Leaves room on the left for the selected tab to grow: the first tab then starts at 2 - 2 = 0.
constexpr int kFirstX = 2;
constexpr int kPadding = 6;       // left and right of a label
constexpr int kSelectedGrow = 2;  // the selected tab is wider by this on each side
constexpr int kPaneInset = 4;     // from the pane's edge to the display area

}  // namespace

LRESULT TabControl::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            invalidate();
            return 0;
        case WM_SETFONT:
            // A width of -1 is measured again with the font in use at the next itemRect().
            for (Item& i : items_)
                i.width = -1;
            invalidate();
            return defaultProc(msg, wp, lp);
        case WM_LBUTTONDOWN: {
            int index = hitTest(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            if (index < 0) return 0;
            if (!(style() & TCS_FOCUSNEVER) && !focused()) {
                SetFocus(hwnd());
                // The focus change runs other handlers, which may destroy the control.
                if (!alive()) return 0;
            }
            if (index != cur_) changeTo(index);
            return 0;
        }
        case WM_KEYDOWN:
            // The bounds stop the selection at either end; it does not wrap.
            if (wp == VK_LEFT && cur_ > 0) changeTo(cur_ - 1);
            if (wp == VK_RIGHT && cur_ + 1 < count()) changeTo(cur_ + 1);
            return 0;
        case TCM_GETITEMCOUNT:
            return count();
        case TCM_INSERTITEM:
            return insert(static_cast<int>(wp), reinterpret_cast<const TCITEMA*>(lp));
        case TCM_DELETEITEM:
            return remove(static_cast<int>(wp));
        case TCM_DELETEALLITEMS:
            items_.clear();
            cur_ = -1;
            invalidate();
            return TRUE;
        case TCM_GETITEM:
            return getItem(static_cast<int>(wp), reinterpret_cast<TCITEMA*>(lp));
        case TCM_SETITEM:
            return setItem(static_cast<int>(wp), reinterpret_cast<const TCITEMA*>(lp));
        case TCM_GETCURSEL:
            return cur_;
        case TCM_SETCURSEL: {
            int index = static_cast<int>(wp);
            if (!valid(index)) return -1;
            int old = cur_;
            cur_ = index;
            invalidate();
            return old;
        }
        case TCM_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lp);
            if (!r || !valid(static_cast<int>(wp))) return FALSE;
            *r = itemRect(static_cast<int>(wp));
            return TRUE;
        }
        case TCM_HITTEST: {
            auto* info = reinterpret_cast<TCHITTESTINFO*>(lp);
            if (!info) return -1;
            int index = hitTest(info->pt);
            info->flags = index < 0 ? TCHT_NOWHERE : TCHT_ONITEM;
            return index;
        }
        case TCM_ADJUSTRECT:
            adjust(wp != 0, reinterpret_cast<RECT*>(lp));
            return 0;
        default:
            return Control::handle(msg, wp, lp);
    }
}

LRESULT TabControl::dialogCode(const MSG*) {
    return DLGC_WANTARROWS;
}

int TabControl::rowHeight() {
    return std::max(18, FontMetrics::of(ControlFont(hwnd())).lineHeight() + 6);
}

RECT TabControl::itemRect(int index) {
    FontMetrics& fm = FontMetrics::of(ControlFont(hwnd()));
    int x = kFirstX;
    int bottom = kTop + rowHeight();
    for (int i = 0; i <= index && i < count(); ++i) {
        Item& item = items_[i];
        // A short label still gets a tab of 2 * 6 + 8 = 20 pixels: text 5 wide would need 17 and
        // gets 20, text 30 wide gets 42.
        if (item.width < 0) item.width = std::max(2 * kPadding + 8, fm.runWidth(item.text) + 2 * kPadding);
        if (i == index) return RECT{x, kTop, x + item.width, bottom};
        x += item.width;
    }
    return RECT{};
}

int TabControl::hitTest(POINT p) {
    // The selected tab stands out a little, so it is tested first.
    if (valid(cur_)) {
        // The grown rectangle has to match the one paint() draws. It overlaps its neighbours by
        // two pixels, and the selected tab wins there.
        RECT r = itemRect(cur_);
        InflateRect(&r, kSelectedGrow, 0);
        r.top = 0;
        if (PtInRect(&r, p)) return cur_;
    }
    for (int i = 0; i < count(); ++i) {
        RECT r = itemRect(i);
        if (PtInRect(&r, p)) return i;
    }
    return -1;
}

void TabControl::changeTo(int index) {
    if (!valid(index) || index == cur_) return;
    if (notifyHeader(TCN_SELCHANGING) != 0) return;
    // The parent's handler may have destroyed the control or removed tabs, so both are checked
    // again before cur_ is written.
    if (!alive() || !valid(index)) return;
    cur_ = index;
    invalidate();
    notifyHeader(TCN_SELCHANGE);
}

LRESULT TabControl::insert(int index, const TCITEMA* item) {
    if (!item || index < 0) return -1;
    index = std::min(index, count());
    Item it;
    if ((item->mask & TCIF_TEXT) && item->pszText) it.text = item->pszText;
    if (item->mask & TCIF_IMAGE) it.image = item->iImage;
    if (item->mask & TCIF_PARAM) it.param = item->lParam;
    items_.insert(items_.begin() + index, std::move(it));
    // The first tab is selected at once. Later inserts keep the same tab selected: with cur_ 1, an
    // insert at 0 moves it to 2.
    if (count() == 1)
        cur_ = 0;
    else if (cur_ >= index)
        ++cur_;
    invalidate();
    return index;
}

LRESULT TabControl::remove(int index) {
    if (!valid(index)) return FALSE;
    items_.erase(items_.begin() + index);
    // Removing the selected tab leaves none selected, and the parent is not told; a tab removed
    // before it shifts cur_ down by one.
    if (cur_ == index)
        cur_ = -1;
    else if (cur_ > index)
        --cur_;
    invalidate();
    return TRUE;
}

LRESULT TabControl::getItem(int index, TCITEMA* item) const {
    if (!item || !valid(index)) return FALSE;
    const Item& it = items_[index];
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        // One byte of the caller's buffer is kept for the terminator, so a cchTextMax of 10 gives
        // a limit of 9.
        std::string_view cut = GbkCut(it.text, static_cast<size_t>(item->cchTextMax - 1));
        std::memcpy(item->pszText, cut.data(), cut.size());
        item->pszText[cut.size()] = 0;
    }
    if (item->mask & TCIF_IMAGE) item->iImage = it.image;
    if (item->mask & TCIF_PARAM) item->lParam = it.param;
    return TRUE;
}

LRESULT TabControl::setItem(int index, const TCITEMA* item) {
    if (!item || !valid(index)) return FALSE;
    Item& it = items_[index];
    if (item->mask & TCIF_TEXT) {
        it.text = item->pszText ? item->pszText : "";
        it.width = -1;
    }
    if (item->mask & TCIF_IMAGE) it.image = item->iImage;
    if (item->mask & TCIF_PARAM) it.param = item->lParam;
    invalidate();
    return TRUE;
}

void TabControl::adjust(bool larger, RECT* r) {
    if (!r) return;
    // With a row height of 18 the top inset is 2 + 18 + 4 = 24, so a window of {0, 0, 200, 100}
    // gives the display area {4, 24, 196, 96}. larger flips the signs and undoes exactly that.
    int top = kTop + rowHeight() + kPaneInset;
    int d = larger ? -1 : 1;
    r->left += d * kPaneInset;
    r->top += d * top;
    r->right -= d * kPaneInset;
    r->bottom -= d * kPaneInset;
}

void TabControl::paint(HDC dc, const RECT& client) {
    theme::FillColor(dc, client, COLOR_BTNFACE);
    bool disabled = !enabled();
    int paneTop = kTop + rowHeight();
    for (int i = 0; i < count(); ++i)
        if (i != cur_) theme::TabItem(dc, itemRect(i), items_[i].text, false, false, disabled);
    // The pane goes over the unselected tabs and under the selected one, which covers the pane's
    // top line where they meet.
    theme::TabPane(dc, RECT{client.left, paneTop, client.right, client.bottom});
    if (valid(cur_)) {
        RECT r = itemRect(cur_);
        InflateRect(&r, kSelectedGrow, 0);
        r.top = 0;
        theme::TabItem(dc, r, items_[cur_].text, true, focused(), disabled);
    }
}

}  // namespace plat::controls
