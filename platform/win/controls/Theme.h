// The look of the platform, in one place: classic three-dimensional controls, window frames, the
// message box's icons and the tab strip, drawn in the system colours. Windows decide what happens
// on a key or a click and what state they are in; these functions only draw that state. Rectangles
// are in the drawing window's coordinates; text is ANSI and drawn with the font selected in the
// context.
#pragma once

#include <string_view>

#include "platform/gdi/Gdi.h"

namespace plat::theme {

inline constexpr int kCheckSize = 13;    // check box square and radio circle
inline constexpr int kCheckTextGap = 4;  // between the box and the label
inline constexpr int kComboButtonWidth = 16;
inline constexpr int kComboBorder = 2;
inline constexpr int kScrollArrowSize = 16;
inline constexpr int kMenuItemHeight = 20;
inline constexpr int kMenuSeparatorHeight = 8;
inline constexpr int kMenuTextIndent = 20;
inline constexpr int kMessageIconSize = 32;

enum class Arrow { Up, Down, Left, Right };

struct ButtonLook {
    bool pushed = false;
    bool focused = false;
    bool isDefault = false;
    bool disabled = false;
};

// ---- pieces ------------------------------------------------------------------------------------
void FillColor(HDC dc, const RECT& r, int colorIndex);
void FocusRect(HDC dc, const RECT& r);  // dotted, one pixel every other pixel
// Text in the context's text colour, or embossed grey when disabled. `format` as DrawText's.
void Label(HDC dc, RECT r, std::string_view text, UINT format, bool disabled);
void ArrowGlyph(HDC dc, const RECT& box, Arrow direction, bool disabled);

// ---- buttons -----------------------------------------------------------------------------------
void PushButton(HDC dc, const RECT& client, std::string_view text, const ButtonLook& look, bool multiLine);
// Check box or radio button: the mark at the left (or right with leftText), the label beside it.
// `check` is BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
void CheckBox(HDC dc, const RECT& client, std::string_view text, UINT check, const ButtonLook& look,
              bool leftText, bool multiLine);
void RadioButton(HDC dc, const RECT& client, std::string_view text, bool checked, const ButtonLook& look,
                 bool leftText, bool multiLine);
// Etched frame with its text in a gap of the top line; the gap is filled with `background`.
void GroupBox(HDC dc, const RECT& client, std::string_view text, bool disabled, HBRUSH background);

// ---- statics -----------------------------------------------------------------------------------
// Frames and rectangles of SS_ETCHEDFRAME, SS_GRAYFRAME, SS_BLACKFRAME, SS_WHITEFRAME and
// SS_GRAYRECT, SS_BLACKRECT, SS_WHITERECT; the inside of a frame is left as it is.
void StaticShape(HDC dc, const RECT& client, unsigned kind);
void SunkenBorder(HDC dc, const RECT& client);  // the one-pixel half-sunken border of SS_SUNKEN

// ---- edits -------------------------------------------------------------------------------------
// A run of edit text at (x, y); a selected run sits on the highlight colour.
void EditRun(HDC dc, int x, int y, int width, int height, std::string_view text, bool selected);
void Caret(HDC dc, int x, int top, int height);

// ---- combo boxes and their lists -----------------------------------------------------------------
void ComboBorder(HDC dc, const RECT& client);
void ComboButton(HDC dc, const RECT& r, bool pushed, bool disabled);
// The field of a drop-down list: the selected text, highlighted while focused.
void ComboField(HDC dc, const RECT& r, std::string_view text, bool focused, bool disabled);
void ListItem(HDC dc, const RECT& r, std::string_view text, bool selected);

// ---- scroll bars -------------------------------------------------------------------------------
void ScrollArrowButton(HDC dc, const RECT& r, Arrow direction, bool pushed, bool disabled);
void ScrollTrack(HDC dc, const RECT& r);
void ScrollThumb(HDC dc, const RECT& r);

// ---- tab controls ------------------------------------------------------------------------------
void TabPane(HDC dc, const RECT& r);  // the raised frame of the display area
void TabItem(HDC dc, const RECT& r, std::string_view text, bool selected, bool focused, bool disabled);

// ---- menus -------------------------------------------------------------------------------------
void MenuFrame(HDC dc, const RECT& client);
void MenuItem(HDC dc, const RECT& r, std::string_view text, bool hot, bool disabled);
void MenuSeparator(HDC dc, const RECT& r);

// ---- window frames -----------------------------------------------------------------------------
// The whole of a top-level window with a caption: the face and a raised edge around it.
void WindowFrame(HDC dc, const RECT& window);
// The caption bar with the window's text in bold, in the active or inactive caption colours.
void CaptionBar(HDC dc, const RECT& bar, std::string_view text, bool active);
void CloseBox(HDC dc, const RECT& box);
// The borders of other windows, from the outside in; each returns the rectangle inside it.
RECT DialogBorder(HDC dc, const RECT& r);  // WS_DLGFRAME, WS_EX_DLGMODALFRAME: raised, 3 px
RECT PlainBorder(HDC dc, const RECT& r);   // WS_BORDER: 1 px of the frame colour
RECT ClientEdge(HDC dc, const RECT& r);    // WS_EX_CLIENTEDGE: sunken, 2 px
void StaticEdge(HDC dc, const RECT& r);    // WS_EX_STATICEDGE: 1 px of shadow

// ---- message boxes -----------------------------------------------------------------------------
// The icon of an MB_ICON... type, kMessageIconSize square, its top left at (x, y); none for 0.
void MessageIcon(HDC dc, int x, int y, UINT icon);

// ---- tab strips (the tab-window library's CGUIPTabWnd) -------------------------------------------
// The strip's face, and the double raised frame of its body from the row's bottom down.
void StripBody(HDC dc, const RECT& client, int rowHeight);
// One tab in its slot of the row. An inactive tab stands 2 px lower and draws the body's top line
// under itself; the active one is 2 px wider each side and covers that line, so it joins the
// body. Returns where the tab's image and label go.
RECT StripTab(HDC dc, const RECT& slot, bool active);
// A label in the selected font, centred; grey on a disabled strip.
void StripLabel(HDC dc, const RECT& r, std::string_view text, bool disabled);
// A scroll arrow of the row, pointing left or right; grey when it cannot scroll further.
void StripArrow(HDC dc, const RECT& r, bool left, bool enabled);

}  // namespace plat::theme
