/*
 * Shows a scrolling grid of cells that a supplied painter draws, and tracks one selected cell.
 * SetCells fixes the layout and clears the selection and scroll position, so a selection has to be
 * set after it. Mouse and key input goes through selectByUser, which updates the state and then
 * tells the parent by WM_COMMAND, whereas SetCurSel changes the state silently. Painting,
 * hit-testing and the automation's row lookup all work from the same topRow_, column count and
 * cell height.
 */
#include "refhost/dialogs/CCellGrid.h"

#include <algorithm>
#include <optional>

#include "platform/automation/Driver.h"

namespace refhost {

BEGIN_MESSAGE_MAP(CCellGrid, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_GETDLGCODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(CCellGrid::kGetCellRect, OnGetCellRect)
END_MESSAGE_MAP()

namespace {

LRESULT GridClassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return ::DefWindowProcA(hwnd, msg, wp, lp);
}

// Finds a cell's centre in screen coordinates for the automation. The message scrolls the cell
// into view before it fills the rectangle, so a cell at 36..54 across gives x = 45 before
// conversion; a cell that does not exist yields nullopt.
std::optional<POINT> LocateCell(HWND grid, int cell) {
    RECT r{};
    if (!::SendMessageA(grid, CCellGrid::kGetCellRect, static_cast<WPARAM>(cell),
                        reinterpret_cast<LPARAM>(&r)))
        return std::nullopt;
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(grid, &p);
    return p;
}

}  // namespace

void CCellGrid::RegisterWindowClass() {
    // The static's initializer runs on the first call alone, so later dialogs neither register the
    // class nor add the locator again.
    static const bool registered = [] {
        WNDCLASSA wc;
        wc.lpfnWndProc = GridClassProc;
        wc.hbrBackground = ::GetSysColorBrush(COLOR_WINDOW);
        wc.lpszClassName = kClassName;
        ::RegisterClassA(&wc);
        plat::Driver::registerRowLocator(kClassName, LocateCell);
        return true;
    }();
    (void)registered;
}

void CCellGrid::SetCells(int count, int columns, int cellHeight, Painter painter) {
    count_ = std::max(0, count);
    // The lower limits keep later divisions by columns_ and cellHeight_ away from zero.
    columns_ = std::max(1, columns);
    cellHeight_ = std::max(4, cellHeight);
    painter_ = std::move(painter);
    selected_ = -1;
    topRow_ = 0;
    if (m_hWnd) Invalidate();
}

int CCellGrid::CellOfNumber(long long number, long long firstNumber) const {
    // The first test also guards the subtraction: with firstNumber 1, LLONG_MIN - 1 would
    // overflow. In a 20-cell grid starting at 1, number 5 gives cell 4 and number 21 gives -1.
    if (number < firstNumber || number - firstNumber >= count_) return -1;
    return static_cast<int>(number - firstNumber);
}

void CCellGrid::SetCurSel(int cell) {
    selected_ = cell >= 0 && cell < count_ ? cell : -1;
    if (selected_ >= 0) EnsureVisible(selected_);
    if (m_hWnd) Invalidate();
}

int CCellGrid::visibleRows() const {
    CRect client;
    GetClientRect(&client);
    // Counts whole rows, but at least one, so paging still moves in a very low window.
    return std::max(1, client.Height() / cellHeight_);
}

CRect CCellGrid::CellRect(int cell) const {
    CRect client;
    GetClientRect(&client);
    int width = client.Width() / columns_;
    int row = cell / columns_ - topRow_, column = cell % columns_;
    return CRect(column * width, row * cellHeight_, (column + 1) * width, (row + 1) * cellHeight_);
}

int CCellGrid::CellFromPoint(CPoint p) const {
    CRect client;
    GetClientRect(&client);
    int width = client.Width() / columns_;
    if (p.x < 0 || p.y < 0 || width <= 0 || p.x >= width * columns_) return -1;
    int cell = (p.y / cellHeight_ + topRow_) * columns_ + p.x / width;
    // Rejects empty places after the last cell and the partial row at the bottom, which OnPaint
    // leaves blank. The check against width * columns_ above does the same for pixels left over at
    // the right.
    return cell < count_ && p.y / cellHeight_ < visibleRows() ? cell : -1;
}

void CCellGrid::EnsureVisible(int cell) {
    if (cell < 0 || cell >= count_ || !m_hWnd) return;
    int row = cell / columns_, shown = visibleRows();
    if (row < topRow_) scrollTo(row);
    // With four rows shown from row 0, row 7 scrolls to 7 - 4 + 1 = 4, making it the bottom row.
    if (row >= topRow_ + shown) scrollTo(row - shown + 1);
}

void CCellGrid::scrollTo(int topRow) {
    // The last page stays full: 10 rows with 4 visible stop at top row 6. A grid that fits
    // entirely stays at 0.
    int top = std::clamp(topRow, 0, std::max(0, rows() - visibleRows()));
    if (top == topRow_) return;
    topRow_ = top;
    Invalidate();
}

void CCellGrid::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
    int last = std::min(count_, (topRow_ + visibleRows()) * columns_);
    for (int cell = topRow_ * columns_; cell < last; ++cell) {
        CRect box = CellRect(cell);
        // Saving and restoring the context confines the painter's clip, colours and modes to its
        // own cell.
        int saved = dc.SaveDC();
        dc.IntersectClipRect(&box);
        if (painter_) painter_(dc, cell, box);
        dc.RestoreDC(saved);
    }
    if (selected_ >= 0 && selected_ < last && selected_ >= topRow_ * columns_) {
        // Black outside, white inside: visible on every colour.
        CRect frame = CellRect(selected_);
        CBrush black(RGB(0, 0, 0)), white(RGB(255, 255, 255));
        dc.FrameRect(&frame, &black);
        frame.DeflateRect(1, 1);
        dc.FrameRect(&frame, &black);
        frame.DeflateRect(1, 1);
        dc.FrameRect(&frame, &white);
    }
    if (::GetFocus() == m_hWnd) {
        CBrush focus(::GetSysColor(COLOR_HIGHLIGHT));
        dc.FrameRect(&client, &focus);
    }
}

BOOL CCellGrid::OnEraseBkgnd(CDC*) {
    return TRUE;  // OnPaint covers the whole client area
}

void CCellGrid::selectByUser(int cell) {
    if (cell < 0 || cell == selected_) return;
    // The selection changes before the parent hears of it, so its handler reads the new cell from
    // GetCurSel. A handler may call SetCurSel in turn without starting a loop, as that sends
    // nothing.
    SetCurSel(cell);
    notify(kSelChange);
}

void CCellGrid::notify(UINT code) {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), static_cast<int>(code)),
                            reinterpret_cast<LPARAM>(m_hWnd));
}

void CCellGrid::OnLButtonDown(UINT, CPoint point) {
    SetFocus();
    selectByUser(CellFromPoint(point));
}

void CCellGrid::OnLButtonDblClk(UINT, CPoint point) {
    int cell = CellFromPoint(point);
    if (cell < 0) return;
    selectByUser(cell);
    notify(kDoubleClick);
}

void CCellGrid::OnKeyDown(UINT vk, UINT, UINT) {
    if (count_ == 0) return;
    int from = selected_ < 0 ? 0 : selected_;
    int to = from;
    switch (vk) {
        case VK_LEFT:
            to = from - 1;
            break;
        case VK_RIGHT:
            to = from + 1;
            break;
        case VK_UP:
            to = from - columns_;
            break;
        case VK_DOWN:
            to = from + columns_;
            break;
        case VK_PRIOR:
            to = from - columns_ * visibleRows();
            break;
        case VK_NEXT:
            to = from + columns_ * visibleRows();
            break;
        case VK_HOME:
            to = 0;
            break;
        case VK_END:
            to = count_ - 1;
            break;
        default:
            return;
    }
    // With nothing selected, any handled key picks cell 0, even End. Otherwise the target is
    // clamped: in a 20-cell grid of 16 columns, Down from cell 10 aims at 26 and lands on 19.
    selectByUser(selected_ < 0 ? from : std::clamp(to, 0, count_ - 1));
}

BOOL CCellGrid::OnMouseWheel(UINT, short delta, CPoint) {
    // One row per message, whatever the size of delta; the selection stays put even when it leaves
    // the view.
    scrollTo(topRow_ + (delta > 0 ? -1 : 1));
    return TRUE;
}

UINT CCellGrid::OnGetDlgCode() {
    // Without this the dialog would use the arrow keys to move the focus between controls.
    return DLGC_WANTARROWS;
}

void CCellGrid::OnSetFocus(CWnd*) {
    // The focus frame is part of OnPaint, so gaining or losing the focus needs a repaint.
    Invalidate();
}

void CCellGrid::OnKillFocus(CWnd*) {
    Invalidate();
}

LRESULT CCellGrid::OnGetCellRect(WPARAM wp, LPARAM lp) {
    int cell = static_cast<int>(wp);
    if (cell < 0 || cell >= count_ || lp == 0) return FALSE;
    EnsureVisible(cell);
    *reinterpret_cast<RECT*>(lp) = CellRect(cell);
    return TRUE;
}

}  // namespace refhost
