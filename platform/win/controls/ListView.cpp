/*
 * Keeps a table of rows and columns in memory and serves it through the LVM_ messages, which
 * `handle` passes to the methods below. Selection and focus change in `changeState` and
 * `clearOthers`, which update a row first and then tell the parent. Geometry is derived from
 * `top_`, `rowHeight_` and the column widths, so painting, hit testing and the editor agree.
 * Header, scroll bar and in-place editor are child windows placed by `layoutChildren`. A
 * notification runs the parent's code, which may remove rows or destroy the list, so code that
 * continues after one must check `alive()` and `valid()` again.
 */
#include "platform/win/controls/ListView.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/win/Encoding.h"
#include "platform/win/controls/FontMetrics.h"
#include "platform/win/controls/ImageList.h"
#include "platform/win/controls/Theme.h"
#include "platform/win/controls/ThemeLists.h"

namespace plat::controls {
namespace {

const bool g_registered = RegisterControlClass<ListView>(kListViewClass);

constexpr int kEditId = 1;  // the in-place editor, as the desktop's list view names it
constexpr int kWheelRows = 3;
// Icon view: the widest cell, and the margins around an entry's image and label.
constexpr int kIconSpacing = 75;
constexpr int kIconMargin = 4;

// LPSTR_TEXTCALLBACKA is a marker pointer, not a string, so it is compared and not read. Such a
// cell is stored as empty text.
const char* TextOrEmpty(const char* text) {
    return text && text != LPSTR_TEXTCALLBACKA ? text : "";
}

// Copies `text` into a caller's buffer of `size` bytes, never splitting a GBK character; returns
// the bytes copied.
int CopyText(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // One byte is reserved for the terminator: a buffer of 1 receives an empty string and the
    // result is 0.
    std::string_view cut = GbkCut(text, static_cast<size_t>(size - 1));
    std::memcpy(buffer, cut.data(), cut.size());
    buffer[cut.size()] = 0;
    return static_cast<int>(cut.size());
}

}  // namespace

// ---- dispatch ------------------------------------------------------------------------------------

LRESULT ListView::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE:
            // The header window is created in every view and merely left hidden when its height is
            // 0, so LVM_GETHEADER has a handle to return in icon view as well.
            header_ = CreateWindowExA(0, kHeaderClass, "", WS_CHILD | (headerHeight() > 0 ? WS_VISIBLE : 0),
                                      0, 0, 0, 0, hwnd(), 0, nullptr, nullptr);
            measureRows();
            layoutChildren();
            return 0;
        case WM_DESTROY:
            if (edit_) DestroyWindow(edit_);
            edit_ = nullptr;
            return 0;
        case WM_SETFONT: {
            // Default handling comes first so that the measuring below works with the new font.
            // The header gets the same font because its height is computed from it.
            LRESULT r = defaultProc(msg, wp, lp);
            if (header_) SendMessageA(header_, WM_SETFONT, wp, lp);
            measureRows();
            layoutChildren();
            invalidate();
            return r;
        }
        case WM_WINDOWPOSCHANGED:
            // Owner-drawn lists ask their parent for the row height again, as the desktop's do.
            if (ownerDrawn()) measureRows();
            layoutChildren();
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            invalidate();
            return 0;
        case WM_LBUTTONDOWN:
            onMouseDown(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        case WM_LBUTTONUP:
            onMouseUp(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        case WM_LBUTTONDBLCLK:
            onDoubleClick(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        case WM_CAPTURECHANGED:
            // Losing the mouse capture cancels the press, so a later button release reports no
            // click.
            pressed_ = false;
            return 0;
        case WM_KEYDOWN:
            onKeyDown(static_cast<UINT>(wp));
            return 0;
        case WM_MOUSEWHEEL:
            onWheel(GET_WHEEL_DELTA_WPARAM(wp));
            return 0;
        case WM_VSCROLL:
            if (reinterpret_cast<HWND>(lp) == scrollBar_) onVScroll(LOWORD(wp));
            return 0;
        case WM_COMMAND:
            return 0;  // the editor's own notifications
        case LVM_GETITEMCOUNT:
            return count();
        case LVM_SETIMAGELIST: {
            HIMAGELIST& slot = wp == LVSIL_NORMAL ? normalImages_ : smallImages_;
            // The previous handle goes back to the caller. The list view destroys neither the old
            // nor the new image list.
            HIMAGELIST old = std::exchange(slot, reinterpret_cast<HIMAGELIST>(lp));
            invalidate();
            return reinterpret_cast<LRESULT>(old);
        }
        case LVM_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(wp == LVSIL_NORMAL ? normalImages_ : smallImages_);
        case LVM_INSERTITEMA:
            return insertItem(reinterpret_cast<const LVITEMA*>(lp));
        case LVM_SETITEMA:
            return setItem(reinterpret_cast<const LVITEMA*>(lp));
        case LVM_GETITEMA:
            return getItem(reinterpret_cast<LVITEMA*>(lp));
        case LVM_DELETEITEM:
            return deleteItem(static_cast<int>(wp));
        case LVM_DELETEALLITEMS:
            deleteAll();
            return TRUE;
        case LVM_GETITEMTEXTA:
            return getItemText(static_cast<int>(wp), reinterpret_cast<LVITEMA*>(lp));
        case LVM_SETITEMTEXTA: {
            const auto* item = reinterpret_cast<const LVITEMA*>(lp);
            return item ? setItemText(static_cast<int>(wp), item->iSubItem, item->pszText) : FALSE;
        }
        case LVM_SETITEMSTATE: {
            const auto* item = reinterpret_cast<const LVITEMA*>(lp);
            // The cast through LONG_PTR preserves a row of -1, which setState() takes to mean
            // every row.
            return item ? setState(static_cast<int>(static_cast<LONG_PTR>(wp)), item->state, item->stateMask)
                        : FALSE;
        }
        case LVM_GETITEMSTATE:
            return valid(static_cast<int>(wp)) ? rows_[wp].state & static_cast<UINT>(lp) : 0;
        case LVM_GETNEXTITEM:
            return nextItem(static_cast<int>(static_cast<LONG_PTR>(wp)), static_cast<UINT>(lp));
        case LVM_GETSELECTEDCOUNT:
            return std::count_if(rows_.begin(), rows_.end(),
                                 [](const Row& r) { return r.state & LVIS_SELECTED; });
        case LVM_GETSELECTIONMARK:
            return mark_;
        case LVM_SETSELECTIONMARK: {
            int old = mark_;
            // A row that does not exist clears the mark instead of storing a dangling index.
            mark_ = valid(static_cast<int>(lp)) ? static_cast<int>(lp) : -1;
            return old;
        }
        case LVM_INSERTCOLUMNA:
            return insertColumn(static_cast<int>(wp), reinterpret_cast<const LVCOLUMNA*>(lp));
        case LVM_GETCOLUMNA:
            return getColumn(static_cast<int>(wp), reinterpret_cast<LVCOLUMNA*>(lp));
        case LVM_SETCOLUMNA:
            return setColumn(static_cast<int>(wp), reinterpret_cast<const LVCOLUMNA*>(lp));
        case LVM_DELETECOLUMN:
            return deleteColumn(static_cast<int>(wp));
        case LVM_GETCOLUMNWIDTH:
            // The comparison is unsigned, so a negative column arrives as a huge number and is
            // refused as well.
            return wp < columns_.size() ? columns_[wp].width : 0;
        case LVM_SETCOLUMNWIDTH: {
            LVCOLUMNA c;
            c.mask = LVCF_WIDTH;
            // The width is the signed low word; setColumn() raises a negative one to 0.
            c.cx = static_cast<int>(GET_X_LPARAM(lp));
            return setColumn(static_cast<int>(wp), &c);
        }
        case LVM_GETHEADER:
            return reinterpret_cast<LRESULT>(header_);
        case LVM_GETITEMRECT:
            return getItemRect(static_cast<int>(wp), reinterpret_cast<RECT*>(lp));
        case LVM_GETSUBITEMRECT:
            return getSubItemRect(static_cast<int>(wp), reinterpret_cast<RECT*>(lp));
        case LVM_HITTEST:
        case LVM_SUBITEMHITTEST: {
            auto* info = reinterpret_cast<LVHITTESTINFO*>(lp);
            if (!info) return -1;
            info->iItem = hitTest(info->pt, &info->iSubItem);
            info->flags = info->iItem >= 0 ? LVHT_ONITEM : LVHT_NOWHERE;
            return info->iItem;
        }
        case LVM_GETTOPINDEX:
            return top_;
        case LVM_GETCOUNTPERPAGE:
            return perPage();
        case LVM_SCROLL:
            return scrollPixels(static_cast<int>(static_cast<LONG_PTR>(lp))) ? TRUE : FALSE;
        case LVM_ENSUREVISIBLE:
            if (!valid(static_cast<int>(wp))) return FALSE;
            ensureVisible(static_cast<int>(wp));
            return TRUE;
        case LVM_EDITLABELA:
            return reinterpret_cast<LRESULT>(editCell(static_cast<int>(wp), 0));
        case LVM_EDITSUBITEMA:
            return reinterpret_cast<LRESULT>(editCell(static_cast<int>(wp), static_cast<int>(lp)));
        case LVM_GETEDITCONTROL:
            return reinterpret_cast<LRESULT>(edit_);
        case LVM_CANCELEDITLABEL:
            endEdit(false);
            return 0;
        default:
            return Control::handle(msg, wp, lp);
    }
}

LRESULT ListView::dialogCode(const MSG*) {
    // In a dialog, this makes arrow keys and characters reach the list instead of moving the focus
    // or choosing a mnemonic.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

// ---- rows and columns ----------------------------------------------------------------------------

LRESULT ListView::insertItem(const LVITEMA* item) {
    if (!item || item->iSubItem != 0) return -1;
    // An index past the end appends: with 3 rows, iItem 1000 becomes 3. A negative one inserts at
    // the front.
    int index = std::clamp(item->iItem, 0, count());
    Row row;
    // A row has at least one cell even before any column exists, so cells[0] can be written
    // without a check.
    row.cells.resize(std::max<size_t>(1, columns_.size()));
    if (item->mask & LVIF_TEXT) row.cells[0] = TextOrEmpty(item->pszText);
    if (item->mask & LVIF_PARAM) row.data = item->lParam;
    if (item->mask & LVIF_IMAGE) row.image = item->iImage;
    rows_.insert(rows_.begin() + index, std::move(row));
    // Indexes at or after the new row move down with their rows.
    for (int* at : {&focusedRow_, &mark_, &editRow_})
        if (*at >= index) ++*at;
    syncScrollBar();
    layoutChildren();
    invalidate();
    // State comes last because it notifies the parent, which should find the row in place and the
    // scroll bar up to date. The returned index is where the row was inserted, whatever the parent
    // did meanwhile.
    if ((item->mask & LVIF_STATE) && (item->state & item->stateMask))
        setState(index, item->state, item->stateMask);
    return index;
}

LRESULT ListView::setItem(const LVITEMA* item) {
    if (!item || !valid(item->iItem)) return FALSE;
    // Text is tried first, so a bad column fails the call before any other field has changed.
    if ((item->mask & LVIF_TEXT) && !setItemText(item->iItem, item->iSubItem, item->pszText)) return FALSE;
    // Data, image and state belong to the row as a whole. For other sub-items they are ignored and
    // the call still succeeds.
    if (item->iSubItem != 0) return TRUE;
    if (item->mask & LVIF_PARAM) rows_[item->iItem].data = item->lParam;
    if (item->mask & LVIF_IMAGE) {
        rows_[item->iItem].image = item->iImage;
        invalidate();
    }
    if (item->mask & LVIF_STATE) setState(item->iItem, item->state, item->stateMask);
    return TRUE;
}

LRESULT ListView::getItem(LVITEMA* item) const {
    if (!item || !valid(item->iItem)) return FALSE;
    const Row& row = rows_[item->iItem];
    if (item->mask & LVIF_TEXT) {
        size_t column = static_cast<size_t>(std::max(0, item->iSubItem));
        // Rows may hold fewer cells than there are columns; a missing cell reads as empty text.
        CopyText(column < row.cells.size() ? row.cells[column] : std::string(), item->pszText,
                 item->cchTextMax);
    }
    if (item->mask & LVIF_PARAM) item->lParam = row.data;
    if (item->mask & LVIF_IMAGE) item->iImage = row.image;
    if (item->mask & LVIF_STATE) item->state = row.state & item->stateMask;
    return TRUE;
}

LRESULT ListView::getItemText(int row, LVITEMA* item) const {
    if (!item || !valid(row) || item->iSubItem < 0) return 0;
    const Row& r = rows_[static_cast<size_t>(row)];
    size_t column = static_cast<size_t>(item->iSubItem);
    return CopyText(column < r.cells.size() ? r.cells[column] : std::string(), item->pszText,
                    item->cchTextMax);
}

LRESULT ListView::setItemText(int row, int column, const char* text) {
    // Column 0 exists before any column is inserted; other cells need their column.
    if (!valid(row) || column < 0 || column >= std::max<int>(1, static_cast<int>(columns_.size())))
        return FALSE;
    Row& r = rows_[static_cast<size_t>(row)];
    // Cells grow on demand: setting column 3 of a row that has one cell makes four, with the two
    // in between empty.
    if (r.cells.size() <= static_cast<size_t>(column)) r.cells.resize(static_cast<size_t>(column) + 1);
    r.cells[static_cast<size_t>(column)] = TextOrEmpty(text);
    InvalidateRect(hwnd(), nullptr, TRUE);
    return TRUE;
}

LRESULT ListView::deleteItem(int row) {
    if (!valid(row)) return FALSE;
    // The editor goes without an LVN_ENDLABELEDITA, as its row is about to disappear. This must
    // precede the erase, while editRow_ still names that row.
    if (editRow_ == row) dropEditor();
    rows_.erase(rows_.begin() + row);
    // After deleting row 3, a focus on 3 becomes -1, a mark on 5 becomes 4, and an index of 1 is
    // unchanged.
    for (int* at : {&focusedRow_, &mark_, &editRow_}) {
        if (*at == row)
            *at = -1;
        else if (*at > row)
            --*at;
    }
    // Fewer rows lower the largest valid top: with 10 rows and 4 per page it was 6 and is now 5,
    // so a list scrolled to its end moves up by one.
    top_ = std::min(top_, maxTop());
    syncScrollBar();
    layoutChildren();
    invalidate();
    return TRUE;
}

void ListView::deleteAll() {
    // dropEditor() also resets editRow_ and editColumn_, which is why only the focus and the mark
    // are cleared below.
    dropEditor();
    rows_.clear();
    focusedRow_ = mark_ = -1;
    top_ = 0;
    syncScrollBar();
    invalidate();
}

LRESULT ListView::insertColumn(int index, const LVCOLUMNA* column) {
    if (!column || index < 0) return -1;
    // A position beyond the last column appends; a negative one was refused above.
    index = std::min(index, static_cast<int>(columns_.size()));
    Column c;
    if (column->mask & LVCF_TEXT) c.title = TextOrEmpty(column->pszText);
    if (column->mask & LVCF_WIDTH) c.width = std::max(0, column->cx);
    if (column->mask & LVCF_FMT) c.format = column->fmt;
    columns_.insert(columns_.begin() + index, std::move(c));
    // Cells follow their columns: a cell at or right of the new column moves right with it. The
    // first column inserted takes over the rows' texts, which exist before any column.
    if (columns_.size() > 1)
        for (Row& r : rows_)
            if (r.cells.size() > static_cast<size_t>(index))
                r.cells.insert(r.cells.begin() + index, std::string());
    if (header_) InvalidateRect(header_, nullptr, TRUE);
    invalidate();
    return index;
}

LRESULT ListView::getColumn(int index, LVCOLUMNA* column) const {
    if (!column || index < 0 || index >= static_cast<int>(columns_.size())) return FALSE;
    const Column& c = columns_[static_cast<size_t>(index)];
    if (column->mask & LVCF_TEXT) CopyText(c.title, column->pszText, column->cchTextMax);
    if (column->mask & LVCF_WIDTH) column->cx = c.width;
    if (column->mask & LVCF_FMT) column->fmt = c.format;
    if (column->mask & LVCF_SUBITEM) column->iSubItem = index;
    return TRUE;
}

LRESULT ListView::setColumn(int index, const LVCOLUMNA* column) {
    if (!column || index < 0 || index >= static_cast<int>(columns_.size())) return FALSE;
    Column& c = columns_[static_cast<size_t>(index)];
    if (column->mask & LVCF_TEXT) c.title = TextOrEmpty(column->pszText);
    if (column->mask & LVCF_WIDTH) c.width = std::max(0, column->cx);
    if (column->mask & LVCF_FMT) c.format = column->fmt;
    if (header_) InvalidateRect(header_, nullptr, TRUE);
    layoutChildren();
    invalidate();
    return TRUE;
}

LRESULT ListView::deleteColumn(int index) {
    if (index < 0 || index >= static_cast<int>(columns_.size())) return FALSE;
    if (editColumn_ == index) dropEditor();
    columns_.erase(columns_.begin() + index);
    // A row's only cell is kept, so no row is left without cells. It is the same text that
    // insertColumn() hands to the first column inserted later.
    for (Row& r : rows_)
        if (r.cells.size() > static_cast<size_t>(index) && r.cells.size() > 1)
            r.cells.erase(r.cells.begin() + index);
    if (header_) InvalidateRect(header_, nullptr, TRUE);
    invalidate();
    return TRUE;
}

LRESULT ListView::nextItem(int start, UINT flags) const {
    // The search starts after `start`, so -1 begins at row 0 and passing each result back walks
    // through all matches. Flags combine: a row must satisfy every one given, and with none the
    // next row is returned.
    for (int i = std::max(0, start + 1); i < count(); ++i) {
        UINT s = rows_[static_cast<size_t>(i)].state;
        if ((flags & LVNI_SELECTED) && !(s & LVIS_SELECTED)) continue;
        if ((flags & LVNI_FOCUSED) && !(s & LVIS_FOCUSED)) continue;
        return i;
    }
    return -1;
}

// ---- states --------------------------------------------------------------------------------------

bool ListView::setState(int row, UINT state, UINT mask) {
    // Only selection and focus are stored; other state bits a program passes are dropped here.
    mask &= LVIS_SELECTED | LVIS_FOCUSED;
    if (row == -1) {
        // Every row; focusing all of them, or selecting all in a single-selection list, is refused.
        if ((state & mask & LVIS_FOCUSED) || ((state & mask & LVIS_SELECTED) && singleSelection()))
            return false;
        for (int i = 0; i < count(); ++i)
            changeState(i, (rows_[static_cast<size_t>(i)].state & ~mask) | (state & mask));
        return true;
    }
    if (!valid(row)) return false;
    // Bits outside the mask survive: a focused row given LVIS_SELECTED with mask LVIS_SELECTED
    // ends up with both.
    changeState(row, (rows_[static_cast<size_t>(row)].state & ~mask) | (state & mask));
    return true;
}

// Takes one state bit from every row but `row`; -1 spares none. The rows are collected first
// because each notification may change the list while the loop runs.
void ListView::clearOthers(int row, UINT bit) {
    std::vector<int> others;
    for (int i = 0; i < count(); ++i)
        if (i != row && (rows_[static_cast<size_t>(i)].state & bit)) others.push_back(i);
    for (int i : others) {
        if (!valid(i)) continue;  // a handler of an earlier notification removed rows
        Row& r = rows_[static_cast<size_t>(i)];
        UINT old = r.state;
        r.state &= ~bit;
        // focusedRow_ is brought in line with the bit before the parent is told, so a handler that
        // asks for the focused row gets no stale answer.
        if (bit & LVIS_FOCUSED && focusedRow_ == i) focusedRow_ = -1;
        // `r` must not be used after this call: a handler that inserts or deletes rows can
        // invalidate the reference.
        notifyChanged(i, old, r.state);
        if (!alive()) return;
    }
}

// Gives a row its complete new state, not a mask. Other rows lose the selection or focus first, so
// the parent hears about deselected rows before the newly selected one, and at most one row is
// focused.
void ListView::changeState(int row, UINT wanted) {
    // Read before clearOthers(), which resets focusedRow_ when the old row gives up the focus.
    bool hadFocus = focusedRow_ >= 0;
    if ((wanted & LVIS_SELECTED) && singleSelection()) clearOthers(row, LVIS_SELECTED);
    if (wanted & LVIS_FOCUSED) clearOthers(row, LVIS_FOCUSED);
    if (!alive() || !valid(row)) return;
    Row& r = rows_[static_cast<size_t>(row)];
    UINT old = r.state;
    if (wanted & LVIS_FOCUSED) {
        // The first row a program focuses counts as marked, as the desktop's list view has it.
        if (!hadFocus && mark_ < 0) mark_ = row;
        focusedRow_ = row;
    } else if (focusedRow_ == row) {
        focusedRow_ = -1;
    }
    r.state = wanted;
    // Setting the state a row already has sends nothing, so the parent can set states from its
    // handler without an endless exchange.
    if (old != wanted) notifyChanged(row, old, wanted);
}

// Makes this the one selected row even in a multi-selection list, where changeState() alone would
// leave the others selected.
void ListView::selectOnly(int row) {
    clearOthers(row, LVIS_SELECTED);
    if (!alive() || !valid(row)) return;
    // The mark moves before the state, so a handler of LVN_ITEMCHANGED that reads it already sees
    // the new row.
    mark_ = row;
    changeState(row, LVIS_SELECTED | LVIS_FOCUSED);
}

void ListView::notifyChanged(int row, UINT oldState, UINT newState) {
    // Only the row's look changes: clicking through a long list repaints two rows, not the page.
    RECT changed{};
    RECT rowRect = itemRect(row), area = rowsArea();
    // A row scrolled out of view does not intersect the area and repaints nothing, but its
    // notification is still sent.
    if (IntersectRect(&changed, &rowRect, &area)) InvalidateRect(hwnd(), &changed, TRUE);
    NMLISTVIEW nm;
    nm.iItem = row;
    nm.uOldState = oldState;
    nm.uNewState = newState;
    nm.uChanged = LVIF_STATE;
    nm.lParam = rows_[static_cast<size_t>(row)].data;
    sendNotify(nm.hdr, LVN_ITEMCHANGED);
}

void ListView::notifyClick(UINT code, POINT p) {
    NMITEMACTIVATE nm;
    // A click on empty space is reported too, with iItem -1, so the parent can tell it from a
    // click on a row.
    nm.iItem = hitTest(p, &nm.iSubItem);
    nm.ptAction = p;
    if (valid(nm.iItem)) nm.lParam = rows_[static_cast<size_t>(nm.iItem)].data;
    sendNotify(nm.hdr, code);
}

// ---- geometry and scrolling ----------------------------------------------------------------------

void ListView::measureRows() {
    int height = FontMetrics::of(ControlFont(hwnd())).lineHeight() + 3;
    if (ownerDrawn()) {
        MEASUREITEMSTRUCT mis;
        mis.CtlType = ODT_LISTVIEW;
        mis.CtlID = static_cast<UINT>(id());
        // The parent receives the list's own height as a suggestion; if it leaves the field alone,
        // that height stands.
        mis.itemHeight = static_cast<UINT>(height);
        if (HWND parent = GetParent(hwnd()))
            SendMessageA(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        height = static_cast<int>(mis.itemHeight);
    }
    int old = rowHeight_;
    // At least 1, because the height is a divisor in perPage(), hitTest() and scrollPixels().
    rowHeight_ = std::max(1, height);
    if (old != rowHeight_) {
        // Taller or shorter rows change how many fit, so the top row is limited again before the
        // scroll bar takes it over.
        top_ = std::min(top_, maxTop());
        syncScrollBar();
        invalidate();
    }
}

int ListView::headerHeight() const {
    // A height of 0 stands for no header and also decides, at creation, whether the header window
    // is visible. Only report view has one.
    if ((style() & LVS_NOCOLUMNHEADER) || (style() & LVS_TYPEMASK) != LVS_REPORT) return 0;
    return FontMetrics::of(ControlFont(hwnd())).lineHeight() + 7;
}

RECT ListView::rowsArea() const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    // In a window lower than its header the area becomes empty instead of upside down.
    r.top = std::min(r.bottom, static_cast<LONG>(headerHeight()));
    if (scrollBar_ && IsWindowVisible(scrollBar_))
        r.right = std::max(r.left, r.right - theme::kScrollArrowSize);
    return r;
}

int ListView::perPage() const {
    // This also makes maxTop() 0.
    if (iconView()) return count();  // every entry counts as shown: icon view does not scroll
    RECT a = rowsArea();
    // Only whole rows count: 100 pixels with rows of 19 give 5, and the 5 pixels left over belong
    // to a row that paint() draws but paging ignores. A very low window gives 0, so callers that
    // need a step use at least 1.
    return rowHeight_ > 0 ? std::max(0, static_cast<int>(a.bottom - a.top) / rowHeight_) : 0;
}

int ListView::maxTop() const {
    // With 20 rows and 5 per page the result is 15, which puts row 19 last on the page. If
    // everything fits, it is 0.
    return std::max(0, count() - std::max(1, perPage()));
}

int ListView::totalWidth() const {
    int w = 0;
    for (const Column& c : columns_)
        w += c.width;
    return w;
}

RECT ListView::itemRect(int row) const {
    if (iconView()) return iconCellRect(row);
    RECT a = rowsArea();
    // Works for rows out of view as well, which then lie above or below the area. With a 20-pixel
    // header, rows of 19 and top_ 3, row 5 spans 58 to 77.
    int top = a.top + (row - top_) * rowHeight_;
    return RECT{0, top, totalWidth(), top + rowHeight_};
}

RECT ListView::cellRect(int row, int column) const {
    RECT r = itemRect(row);
    int x = 0;
    for (int i = 0; i < column && i < static_cast<int>(columns_.size()); ++i)
        x += columns_[static_cast<size_t>(i)].width;
    // A column that does not exist gets zero width at the right of the existing ones; so does
    // column 0 while there are no columns.
    int width = column < static_cast<int>(columns_.size()) ? columns_[static_cast<size_t>(column)].width : 0;
    return RECT{x, r.top, x + width, r.bottom};
}

LRESULT ListView::getItemRect(int row, RECT* r) const {
    if (!r || !valid(row)) return FALSE;
    // The caller passes the wanted part in `left`, which must be read before the rectangle is
    // overwritten with the answer.
    int code = r->left;
    if (iconView()) {
        *r = code == LVIR_ICON    ? iconImageRect(row)
             : code == LVIR_LABEL ? iconLabelRect(row)
                                  : iconCellRect(row);
        return TRUE;
    }
    if (code == LVIR_LABEL)
        *r = cellRect(row, 0);
    else if (code == LVIR_ICON)
        *r = RECT{0, itemRect(row).top, 0, itemRect(row).bottom};
    else
        *r = itemRect(row);
    return TRUE;
}

LRESULT ListView::getSubItemRect(int row, RECT* r) const {
    if (!r || !valid(row)) return FALSE;
    // The rectangle carries the question in: `top` holds the column and `left` the part.
    int column = r->top;
    int code = r->left;
    if (column < 0 || column >= std::max<int>(1, static_cast<int>(columns_.size()))) return FALSE;
    // As on the desktop, the bounds of column 0 are those of the whole row.
    *r = column == 0 && code == LVIR_BOUNDS ? itemRect(row) : cellRect(row, column);
    return TRUE;
}

int ListView::hitTest(POINT p, int* column) const {
    if (column) *column = 0;
    if (iconView()) {
        for (int row = 0; row < count(); ++row) {
            RECT cell = iconCellRect(row);
            if (PtInRect(&cell, p)) return row;
        }
        return -1;
    }
    RECT a = rowsArea();
    // Points on the header, on the scroll bar or right of the last column hit no row.
    if (rowHeight_ <= 0 || !PtInRect(&a, p) || p.x >= totalWidth()) return -1;
    // With a 20-pixel header, rows of 19 and top_ 3, y 60 gives 3 + 40 / 19 = 5.
    int row = top_ + (p.y - a.top) / rowHeight_;
    if (!valid(row)) return -1;
    if (column) {
        int x = 0;
        for (size_t i = 0; i < columns_.size(); ++i) {
            x += columns_[i].width;
            // The first column whose right edge lies beyond the point is taken, so an edge pixel
            // belongs to the next column and a column of width 0 cannot be hit.
            if (p.x < x) {
                *column = static_cast<int>(i);
                break;
            }
        }
    }
    return row;
}

void ListView::scrollTo(int top) {
    top = std::clamp(top, 0, maxTop());
    if (top == top_) return;
    // The editor sits at a fixed place over its cell, so its text is offered to the parent before
    // the rows move beneath it. A request that changes nothing has already returned, and leaves
    // the edit open.
    endEdit(true);
    if (!alive()) return;
    top_ = top;
    syncScrollBar();
    invalidate();
}

bool ListView::scrollPixels(int dy) {
    if (rowHeight_ <= 0) return false;
    // Report views scroll by whole rows: the distance is rounded to the nearest row.
    int half = rowHeight_ / 2;
    // For rows of 19, half is 9: a distance of 10 gives 19 / 19 = 1 row and 9 gives 18 / 19 = 0.
    // Negative distances are turned positive first, so upward scrolling rounds the same way.
    int rows = dy >= 0 ? (dy + half) / rowHeight_ : -((-dy + half) / rowHeight_);
    scrollTo(top_ + rows);
    return true;
}

// Scrolls as little as possible: a row above becomes the top one, a row below the last whole one.
// From top 0 with 5 per page, row 7 scrolls to 3, showing rows 3 to 7.
void ListView::ensureVisible(int row) {
    int page = std::max(1, perPage());
    if (row < top_)
        scrollTo(row);
    else if (row >= top_ + page)
        scrollTo(row - page + 1);
}

void ListView::syncScrollBar() {
    // The bar is created the first time it is needed and afterwards only shown or hidden. Icon
    // view and LVS_NOSCROLL lists do without.
    bool need = !(style() & LVS_NOSCROLL) && !iconView() && count() > perPage();
    if (need && !scrollBar_)
        scrollBar_ =
            CreateWindowExA(0, "ScrollBar", "", WS_CHILD | SBS_VERT, 0, 0, 0, 0, hwnd(), 0, nullptr, nullptr);
    if (!scrollBar_) return;
    bool shown = IsWindowVisible(scrollBar_) != FALSE;
    if (need) {
        // The range goes first, because a scroll bar limits its position to the range it has at
        // that moment.
        SendMessageA(scrollBar_, SBM_SETRANGE, 0, maxTop());
        SendMessageA(scrollBar_, SBM_SETPOS, static_cast<WPARAM>(top_), TRUE);
    }
    // The bar takes width from the header and the rows, so the children are laid out again only
    // when its visibility changes.
    if (need != shown) {
        ShowWindow(scrollBar_, need ? SW_SHOWNA : SW_HIDE);
        layoutChildren();
        invalidate();
    }
}

void ListView::layoutChildren() {
    RECT c{};
    GetClientRect(hwnd(), &c);
    int bar = scrollBar_ && IsWindowVisible(scrollBar_) ? theme::kScrollArrowSize : 0;
    if (header_) MoveWindow(header_, 0, 0, std::max<int>(0, c.right - bar), headerHeight(), TRUE);
    if (scrollBar_)
        MoveWindow(scrollBar_, c.right - theme::kScrollArrowSize, 0, theme::kScrollArrowSize, c.bottom, TRUE);
    // An open editor follows its cell when the row moves, a column is resized or the bar appears.
    if (edit_ && valid(editRow_)) {
        RECT r = cellRect(editRow_, editColumn_);
        MoveWindow(edit_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
}

void ListView::onVScroll(UINT code) {
    // scrollTo() limits its target, so none of the steps below checks for the ends.
    int page = std::max(1, perPage());
    switch (code) {
        case SB_LINEUP:
            scrollTo(top_ - 1);
            break;
        case SB_LINEDOWN:
            scrollTo(top_ + 1);
            break;
        case SB_PAGEUP:
            scrollTo(top_ - page);
            break;
        case SB_PAGEDOWN:
            scrollTo(top_ + page);
            break;
        case SB_TOP:
            scrollTo(0);
            break;
        case SB_BOTTOM:
            scrollTo(maxTop());
            break;
        default:
            break;
    }
}

// ---- input ---------------------------------------------------------------------------------------

void ListView::onMouseDown(POINT p) {
    if (!focused()) {
        SetFocus(hwnd());
        // Taking the focus runs other windows' handlers, one of which may have destroyed this
        // list.
        if (!alive()) return;
    }
    pressed_ = true;
    int row = hitTest(p);
    if (row >= 0)
        selectOnly(row);
    else
        clearOthers(-1, LVIS_SELECTED);
}

void ListView::onMouseUp(POINT p) {
    // A release counts as a click only if the press began on this list and was not cancelled in
    // between.
    if (!pressed_) return;
    pressed_ = false;
    notifyClick(NM_CLICK, p);
}

void ListView::onDoubleClick(POINT p) {
    // The first click of the pair has chosen the row; the second only reports the double click, and
    // its release reports nothing.
    pressed_ = false;
    notifyClick(NM_DBLCLK, p);
}

void ListView::onKeyDown(UINT vk) {
    // F2 respects LVS_EDITLABELS, whereas the LVM_EDIT messages call editCell() regardless of the
    // style.
    if (vk == VK_F2 && (style() & LVS_EDITLABELS) && valid(focusedRow_)) {
        editCell(focusedRow_, 0);
        return;
    }
    if (count() == 0) return;
    int page = std::max(1, perPage());
    int from = focusedRow_;
    int to = from;
    // In an icon grid of 4 columns, Down from entry 5 goes to 9, the one beneath it; in report
    // view the step is one row.
    int gridRow = iconView() ? iconColumns() : 1;  // the step of Up and Down
    switch (vk) {
        case VK_UP:
            // With no focused row, `from` is -1. Up, Left and Right then choose row 0 directly,
            // and Down in report view reaches it as -1 + 1.
            to = from < 0 ? 0 : from - gridRow;
            break;
        case VK_DOWN:
            to = from + gridRow;
            break;
        case VK_LEFT:
        case VK_RIGHT:
            if (!iconView()) return;
            to = from < 0 ? 0 : from + (vk == VK_LEFT ? -1 : 1);
            break;
        case VK_PRIOR:
            to = from - page;
            break;
        case VK_NEXT:
            to = from + page;
            break;
        case VK_HOME:
            to = 0;
            break;
        case VK_END:
            to = count() - 1;
            break;
        default:
            return;
    }
    // Steps beyond either end stop at the first or last row: a target of 9 among 8 rows becomes 7.
    to = std::clamp(to, 0, count() - 1);
    // Scrolling first means that the repaint rectangles of the state change are worked out for the
    // final position. It can also end an edit and so call the parent, hence the check before
    // selecting.
    ensureVisible(to);
    if (alive()) selectOnly(to);
}

void ListView::onWheel(short delta) {
    // Turning the wheel down by two notches sends -240, and -240 / 120 * 3 = -6 moves the top row
    // 6 further down.
    scrollTo(top_ - delta / WHEEL_DELTA * kWheelRows);
}

// ---- in-place editing ----------------------------------------------------------------------------

HWND ListView::editCell(int row, int column) {
    // One editor exists at a time: an open one is ended first and its text offered to the parent,
    // whose handler may change the rows; so the arguments are checked afterwards.
    endEdit(true);
    if (!alive() || !valid(row) || column < 0 ||
        column >= std::max<int>(1, static_cast<int>(columns_.size())))
        return nullptr;
    ensureVisible(row);
    if (!alive()) return nullptr;
    const std::vector<std::string>& cells = rows_[static_cast<size_t>(row)].cells;
    // A copy, because the parent receives a writable pointer and its handler may also change the
    // row's cells.
    std::string text = static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : "";
    NMLVDISPINFOA info;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.pszText = text.data();
    // A nonzero answer from the parent forbids the edit. The row is checked again because the
    // handler may have deleted it.
    if (sendNotify(info.hdr, LVN_BEGINLABELEDITA) != 0 || !alive() || !valid(row)) return nullptr;
    RECT r = cellRect(row, column);
    edit_ =
        CreateWindowExA(0, "Edit", text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, r.left,
                        r.top, r.right - r.left, r.bottom - r.top, hwnd(), kEditId, nullptr, nullptr);
    if (!edit_) return nullptr;
    SendMessageA(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont(hwnd())), 0);
    // The edit's own procedure is kept so that editMessage() can pass on what it does not handle.
    // `edit_` is already set by now, which EditProc needs to recognise the window.
    editProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProc)));
    editRow_ = row;
    editColumn_ = column;
    // All text is selected, so typing replaces it.
    SendMessageA(edit_, EM_SETSEL, 0, -1);
    SetFocus(edit_);
    // Read again after the focus change: if a handler ended the edit in the meantime, the caller
    // gets null instead of a dead handle.
    return edit_;
}

// Closes the editor without keeping its text or telling the parent. The fields are cleared before
// the window is destroyed, so a focus loss during destruction finds no edit to end.
void ListView::dropEditor() {
    HWND edit = edit_;
    edit_ = nullptr;
    editRow_ = editColumn_ = -1;
    if (edit) DestroyWindow(edit);
}

void ListView::endEdit(bool keep) {
    if (!edit_) return;
    HWND edit = edit_;
    int row = editRow_, column = editColumn_;
    char buffer[1024] = "";
    GetWindowTextA(edit, buffer, sizeof buffer);
    std::string text = buffer;
    // The editor is forgotten first: the focus change and the parent's handler must not end it again.
    edit_ = nullptr;
    editRow_ = editColumn_ = -1;
    // The focus returns to the list only if the editor still has it; after Tab or a click
    // elsewhere it stays where the user put it.
    if (GetFocus() == edit) SetFocus(hwnd());
    if (!alive()) return;
    NMLVDISPINFOA info;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    // A null text tells the parent that the edit was cancelled.
    info.item.pszText = keep ? text.data() : nullptr;
    if (valid(row)) info.item.lParam = rows_[static_cast<size_t>(row)].data;
    LRESULT accepted = sendNotify(info.hdr, LVN_ENDLABELEDITA);
    // The new text is stored only if the parent answers nonzero, and only if list and row outlived
    // its handler.
    if (alive() && keep && accepted && valid(row)) setItemText(row, column, text.c_str());
    if (IsWindow(edit)) DestroyWindow(edit);
}

LRESULT ListView::EditProc(HWND edit, UINT msg, WPARAM wp, LPARAM lp) {
    // The shared pointer keeps the list object in existence until this message is done, even if a
    // handler destroys the list's window.
    std::shared_ptr<ListView> list = SharedControlOf<ListView>(GetParent(edit));
    // An editor the list has already forgotten, but not yet destroyed, falls back to its class
    // procedure, so its last messages do not start a second endEdit().
    if (!list || list->edit_ != edit) {
        Window* w = FromHandle(edit);
        return CallWindowProcA(w ? w->classProc : nullptr, edit, msg, wp, lp);
    }
    return list->editMessage(msg, wp, lp);
}

LRESULT ListView::editMessage(UINT msg, WPARAM wp, LPARAM lp) {
    // Both are copied because endEdit() clears `edit_` while a message is still being handled.
    HWND edit = edit_;
    WNDPROC proc = editProc_;
    switch (msg) {
        case WM_GETDLGCODE: {
            // Enter and Escape end the edit: the dialog's default and cancel buttons do not see them.
            // Tab still moves on, which ends the edit as any focus loss does.
            LRESULT code = CallWindowProcA(proc, edit, msg, wp, lp);
            // The message pointer is null when a dialog asks in general rather than about one key;
            // the edit's own answer then stands.
            const auto* m = reinterpret_cast<const MSG*>(lp);
            bool ends =
                m && (m->message == WM_KEYDOWN || m->message == WM_CHAR) &&
                (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE || m->wParam == '\r' || m->wParam == 0x1B);
            return ends ? code | DLGC_WANTALLKEYS : code;
        }
        case WM_KEYDOWN:
            if (wp == VK_RETURN || wp == VK_ESCAPE) {
                endEdit(wp == VK_RETURN);
                return 0;
            }
            break;
        case WM_CHAR:
            // The characters that go with Enter and Escape are swallowed, so the edit's own
            // procedure does not see them as input.
            if (wp == '\r' || wp == 0x1B) return 0;
            break;
        case WM_KILLFOCUS: {
            // The edit handles the focus loss itself first, since endEdit() destroys its window.
            LRESULT r = CallWindowProcA(proc, edit, msg, wp, lp);
            endEdit(true);
            return r;
        }
        default:
            break;
    }
    return CallWindowProcA(proc, edit, msg, wp, lp);
}

// ---- painting ------------------------------------------------------------------------------------

void ListView::paint(HDC dc, const RECT& client) {
    theme::FillColor(dc, client, COLOR_WINDOW);
    if (iconView()) {
        for (int row = 0; row < count(); ++row)
            drawIconItem(dc, row);
        return;
    }
    RECT a = rowsArea();
    // Without this clip, a partly visible last row or a wide column would draw over the scroll
    // bar.
    IntersectClipRect(dc, a.left, a.top, a.right, a.bottom);
    // An owner's drawing may change the rows: each row is checked before it is drawn.
    int last = top_ + perPage() + 1;
    // Rows outside the area being painted keep their pixels and are not drawn again.
    RECT box{};
    const bool clipped = GetClipBox(dc, &box) != NULLREGION;
    // With top_ 3 and 5 whole rows per page, this covers rows 3 to 8, the last being the partly
    // visible one at the bottom.
    for (int row = top_; row < last && alive() && valid(row); ++row) {
        RECT r = itemRect(row), visible{};
        if (!clipped || IntersectRect(&visible, &r, &box)) drawRow(dc, row);
    }
}

void ListView::drawRow(HDC dc, int row) {
    const Row& r = rows_[static_cast<size_t>(row)];
    bool selected = (r.state & LVIS_SELECTED) != 0;
    bool focusedRow = (r.state & LVIS_FOCUSED) != 0 && focused();
    if (ownerDrawn()) {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_LISTVIEW;
        dis.CtlID = static_cast<UINT>(id());
        dis.itemID = static_cast<UINT>(row);
        dis.itemAction = ODA_DRAWENTIRE;
        // The owner learns of a selection even while the list lacks the focus, unlike the list's
        // own drawing below, which then shows it only with LVS_SHOWSELALWAYS.
        dis.itemState =
            (selected ? ODS_SELECTED : 0) | (focusedRow ? ODS_FOCUS : 0) | (enabled() ? 0 : ODS_DISABLED);
        dis.hwndItem = hwnd();
        dis.hDC = dc;
        dis.rcItem = itemRect(row);
        dis.itemData = static_cast<UINT_PTR>(r.data);
        if (HWND parent = GetParent(hwnd()))
            SendMessageA(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        // Nothing is drawn over the owner's work, and `r` is not touched again, as the handler may
        // have changed the rows.
        return;
    }
    theme::ListRowLook look;
    look.selected = selected && (focused() || (style() & LVS_SHOWSELALWAYS));
    look.listFocused = focused();
    look.disabled = !enabled();
    RECT bounds = itemRect(row);
    theme::ListViewRow(dc, bounds, look);
    for (size_t c = 0; c < columns_.size(); ++c)
        theme::ListViewCell(dc, cellRect(row, static_cast<int>(c)),
                            c < r.cells.size() ? r.cells[c] : std::string(), columns_[c].format, look);
    if (focusedRow) theme::FocusRect(dc, bounds);
}

// ---- icon view -----------------------------------------------------------------------------------

SIZE ListView::iconCell() const {
    int cx = 32, cy = 32;
    if (normalImages_) ImageList_GetIconSize(normalImages_, &cx, &cy);
    RECT c{};
    GetClientRect(hwnd(), &c);
    // A 32-pixel image needs at least 32 + 2 * 4 = 40. In a wide window the cell is 75 across; in
    // a 50-pixel one it is 50, and in a 20-pixel one it stays 40.
    int width = std::max(cx + 2 * kIconMargin, std::min<int>(kIconSpacing, c.right));
    int height =
        kIconMargin + cy + kIconMargin + FontMetrics::of(ControlFont(hwnd())).lineHeight() + kIconMargin;
    return SIZE{width, height};
}

int ListView::iconColumns() const {
    RECT c{};
    GetClientRect(hwnd(), &c);
    // At least one column, however narrow the window, since iconCellRect() divides by the result.
    // A 300-pixel window with cells of 75 has 4.
    return std::max(1, static_cast<int>(c.right) / static_cast<int>(iconCell().cx));
}

RECT ListView::iconCellRect(int row) const {
    SIZE cell = iconCell();
    int columns = iconColumns();
    int x = row % columns * cell.cx;
    int y = row / columns * cell.cy;
    return RECT{x, y, x + cell.cx, y + cell.cy};
}

RECT ListView::iconImageRect(int row) const {
    int cx = 32, cy = 32;
    if (normalImages_) ImageList_GetIconSize(normalImages_, &cx, &cy);
    RECT cell = iconCellRect(row);
    // Centred across the cell: a 32-pixel image in a cell from 0 to 75 starts at 43 / 2 = 21.
    int x = (cell.left + cell.right - cx) / 2;
    return RECT{x, cell.top + kIconMargin, x + cx, cell.top + kIconMargin + cy};
}

// The label's line under the image, as wide as its text with the cell's padding, at most the cell.
RECT ListView::iconLabelRect(int row) const {
    RECT cell = iconCellRect(row);
    RECT image = iconImageRect(row);
    const std::vector<std::string>& cells = rows_[static_cast<size_t>(row)].cells;
    int text = FontMetrics::of(ControlFont(hwnd())).textWidth(cells.empty() ? std::string() : cells[0]);
    int width = std::min<int>(cell.right - cell.left, text + 2 * theme::kListCellPadding);
    int x = (cell.left + cell.right - width) / 2;
    // With a 32-pixel image and 16-pixel text lines, the label runs from 38 to 56 within a cell 60
    // high, so it does not touch the entry beneath.
    int top = image.bottom + kIconMargin / 2;
    return RECT{x, top, x + width, top + FontMetrics::of(ControlFont(hwnd())).lineHeight() + 2};
}

void ListView::drawIconItem(HDC dc, int row) {
    const Row& r = rows_[static_cast<size_t>(row)];
    RECT image = iconImageRect(row);
    // An entry without an image keeps the space for one, so labels on the same line of the grid
    // stay level.
    if (normalImages_ && r.image >= 0)
        ImageList_Draw(normalImages_, r.image, dc, image.left, image.top, ILD_NORMAL);
    theme::ListRowLook look;
    look.selected = (r.state & LVIS_SELECTED) && (focused() || (style() & LVS_SHOWSELALWAYS));
    look.listFocused = focused();
    look.disabled = !enabled();
    RECT label = iconLabelRect(row);
    // Selection and focus are shown on the label alone; the image looks the same in either state.
    theme::ListViewRow(dc, label, look);
    theme::ListViewCell(dc, label, r.cells.empty() ? std::string() : r.cells[0], LVCFMT_CENTER, look);
    if ((r.state & LVIS_FOCUSED) && focused()) theme::FocusRect(dc, label);
}

}  // namespace plat::controls
