/*
 * Paints list rows, header items, toolbar frames and tooltips from filled rectangles and DrawTextA
 * calls, keeping no state of its own between calls. A list row is built in layers: ListViewRow
 * lays the background and ListViewCell puts transparent text over it, so both need the same look
 * for the colours to match. Header items share the cell text routine, which leaves its text colour
 * and background mode set in the context.
 */
#include "platform/win/controls/ThemeLists.h"

#include "platform/win/WinApi.h"
#include "platform/win/controls/Theme.h"

namespace plat::theme {
namespace {

void Line(HDC dc, int x1, int y1, int x2, int y2, int colorIndex) {
    // FillRect leaves out the right and bottom edges, so a one-pixel line has its far coordinate
    // one greater: y1 = 5, y2 = 6 paints row 5. System colour brushes belong to the system and
    // must not be deleted.
    RECT r{x1, y1, x2, y2};
    FillRect(dc, &r, GetSysColorBrush(colorIndex));
}

UINT CellFormat(int format) {
    UINT align = format == LVCFMT_RIGHT ? DT_RIGHT : format == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
    return align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
}

void CellText(HDC dc, const RECT& cell, std::string_view text, int format, COLORREF color) {
    RECT r{cell.left + kListCellPadding, cell.top, cell.right - kListCellPadding, cell.bottom};
    // With 6 px taken from each side, a cell 12 px wide or narrower has no room and draws nothing.
    if (r.right <= r.left || text.empty()) return;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r, CellFormat(format));
}

}  // namespace

// ---- list views --------------------------------------------------------------------------------

void ListViewRow(HDC dc, const RECT& row, const ListRowLook& look) {
    if (look.selected) FillColor(dc, row, look.listFocused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
}

void ListViewCell(HDC dc, const RECT& cell, std::string_view text, int format, const ListRowLook& look) {
    // Disabled is tested first, so it wins over selection. A selected row in an unfocused list
    // keeps the window text colour because its background is button face.
    int color = look.disabled                       ? COLOR_GRAYTEXT
                : look.selected && look.listFocused ? COLOR_HIGHLIGHTTEXT
                                                    : COLOR_WINDOWTEXT;
    CellText(dc, cell, text, format, GetSysColor(color));
}

void HeaderBackground(HDC dc, const RECT& client) {
    FillColor(dc, client, COLOR_BTNFACE);
    Line(dc, client.left, client.bottom - 1, client.right, client.bottom, COLOR_BTNSHADOW);
}

void HeaderItem(HDC dc, const RECT& r, std::string_view text, int format) {
    FillColor(dc, r, COLOR_BTNFACE);
    // A raised button: light top and left, shadow right and bottom.
    Line(dc, r.left, r.top, r.right - 1, r.top + 1, COLOR_BTNHIGHLIGHT);
    // Both light lines stop one pixel short, leaving the top right and bottom left corners to the
    // shadow.
    Line(dc, r.left, r.top, r.left + 1, r.bottom - 1, COLOR_BTNHIGHLIGHT);
    Line(dc, r.right - 1, r.top, r.right, r.bottom, COLOR_BTNSHADOW);
    Line(dc, r.left, r.bottom - 1, r.right, r.bottom, COLOR_BTNSHADOW);
    CellText(dc, r, text, format, GetSysColor(COLOR_BTNTEXT));
}

// ---- toolbars ----------------------------------------------------------------------------------

void ToolbarBackground(HDC dc, const RECT& client) {
    FillColor(dc, client, COLOR_BTNFACE);
}

void ToolbarButton(HDC dc, const RECT& r, const ToolButtonLook& look) {
    if (look.flat && (look.disabled || (!look.hot && !look.pressed))) return;  // no frame at rest
    // Swapping the two colours makes the same four lines look sunken.
    int light = look.pressed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
    int dark = look.pressed ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW;
    Line(dc, r.left, r.top, r.right, r.top + 1, light);
    Line(dc, r.left, r.top, r.left + 1, r.bottom, light);
    Line(dc, r.right - 1, r.top, r.right, r.bottom, dark);
    Line(dc, r.left, r.bottom - 1, r.right, r.bottom, dark);
}

void ToolbarSeparator(HDC dc, const RECT& r) {
    // Two adjacent columns form a groove: for a slot from 0 to 8, shadow is at 3 and highlight at
    // 4.
    int x = (r.left + r.right) / 2 - 1;
    Line(dc, x, r.top + 2, x + 1, r.bottom - 2, COLOR_BTNSHADOW);
    Line(dc, x + 1, r.top + 2, x + 2, r.bottom - 2, COLOR_BTNHIGHLIGHT);
}

// ---- tooltips ----------------------------------------------------------------------------------

SIZE TooltipSize(HDC dc, std::string_view text) {
    RECT calc{0, 0, 0, 0};
    // Measures without drawing; a 50 by 13 text gives a 58 by 21 window, whose one-pixel border
    // lies within the padding.
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &calc, DT_CALCRECT | DT_NOPREFIX);
    return SIZE{calc.right - calc.left + 2 * kTooltipPadding, calc.bottom - calc.top + 2 * kTooltipPadding};
}

void Tooltip(HDC dc, const RECT& client, std::string_view text) {
    FillColor(dc, client, COLOR_INFOBK);
    FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
    RECT r{client.left + kTooltipPadding, client.top + kTooltipPadding, client.right - kTooltipPadding,
           client.bottom - kTooltipPadding};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r, DT_LEFT | DT_NOPREFIX);
}

}  // namespace plat::theme
