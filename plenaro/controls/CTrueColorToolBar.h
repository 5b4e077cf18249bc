// A toolbar whose button images come from 24-bit bitmap strips instead of its toolbar resource's
// own bitmap: one strip each for the normal, the hot (under the mouse) and the disabled look.
// Image i of a strip is its columns i * w to (i + 1) * w - 1 for the button width w; the colour of
// the strip's first pixel in memory (the bottom-left one of a bottom-up bitmap) is transparent.
//
//     m_toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS);
//     m_toolBar.LoadToolBar(1154);
//     m_toolBar.LoadTrueColorToolBar(16, 1159, 1159, 1160);
#pragma once

#include "platform/afx/CToolBar.h"

class CTrueColorToolBar : public CToolBar {
public:
    CTrueColorToolBar() = default;
    ~CTrueColorToolBar() override = default;

    // The three looks from bitmap resources of the current resource module; a hot or disabled id
    // of 0 leaves that look as it is. Stops at the first strip that cannot be used (FALSE).
    BOOL LoadTrueColorToolBar(int buttonWidth, UINT normalBitmap, UINT hotBitmap = 0,
                              UINT disabledBitmap = 0);
    // Builds an image list from one strip and hands it to the toolbar with `message`
    // (TB_SETIMAGELIST, TB_SETHOTIMAGELIST or TB_SETDISABLEDIMAGELIST). FALSE, with the toolbar's
    // images unchanged, when the bitmap is missing or unreadable or the list cannot be built.
    BOOL SetTrueColorToolBar(UINT message, UINT bitmapId, int buttonWidth);

protected:
    DECLARE_MESSAGE_MAP()
};
