// The look of the list view, its header, the toolbar and the tooltip: the part of the theme for
// those controls (Theme.h holds the others). Rectangles are in the control's client coordinates;
// text is ANSI and drawn with the font selected in the context.
#pragma once

#include <string_view>

#include "platform/gdi/Gdi.h"

namespace plat::theme {

// ---- list views --------------------------------------------------------------------------------
inline constexpr int kListCellPadding = 6;  // between a cell's edges and its text
struct ListRowLook {
    bool selected = false;     // shown selected (the list has the focus, or shows it always)
    bool listFocused = false;  // the highlight colour; a list without the focus shows button face
    bool disabled = false;
};
// The row's background: the selection colour when selected, nothing otherwise.
void ListViewRow(HDC dc, const RECT& row, const ListRowLook& look);
// One cell's text, on one line, cut with "..." when it does not fit; `format` is LVCFMT_*.
void ListViewCell(HDC dc, const RECT& cell, std::string_view text, int format, const ListRowLook& look);
void HeaderBackground(HDC dc, const RECT& client);
void HeaderItem(HDC dc, const RECT& r, std::string_view text, int format);

// ---- toolbars ----------------------------------------------------------------------------------
inline constexpr int kToolbarSeparatorWidth = 8;
struct ToolButtonLook {
    bool flat = true;      // raised only under the mouse; otherwise always
    bool hot = false;      // under the mouse: raised
    bool pressed = false;  // held down or checked: sunken
    bool disabled = false;
};
void ToolbarBackground(HDC dc, const RECT& client);
// The frame of a flat button; the image is drawn by the toolbar.
void ToolbarButton(HDC dc, const RECT& r, const ToolButtonLook& look);
void ToolbarSeparator(HDC dc, const RECT& r);

// ---- tooltips ----------------------------------------------------------------------------------
inline constexpr int kTooltipPadding = 4;
// The size of the tip window for a text (one line a "\n"-separated part), border included.
SIZE TooltipSize(HDC dc, std::string_view text);
void Tooltip(HDC dc, const RECT& client, std::string_view text);

}  // namespace plat::theme
