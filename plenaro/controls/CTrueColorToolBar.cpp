/*
 * Loads bitmap strips from resources, turns each into a masked image list and sends it to the
 * toolbar. LoadTrueColorToolBar runs the same steps for each look through SetTrueColorToolBar,
 * which differs only in the message it sends.
 */
#include "plenaro/controls/CTrueColorToolBar.h"

#include <vector>

#include "platform/afx/ModuleState.h"

BEGIN_MESSAGE_MAP(CTrueColorToolBar, CToolBar)
END_MESSAGE_MAP()

BOOL CTrueColorToolBar::LoadTrueColorToolBar(int buttonWidth, UINT normalBitmap, UINT hotBitmap,
                                             UINT disabledBitmap) {
    // The normal strip is required. When a later strip fails, the lists already sent stay in the
    // toolbar.
    if (!SetTrueColorToolBar(TB_SETIMAGELIST, normalBitmap, buttonWidth)) return FALSE;
    if (hotBitmap && !SetTrueColorToolBar(TB_SETHOTIMAGELIST, hotBitmap, buttonWidth)) return FALSE;
    if (disabledBitmap && !SetTrueColorToolBar(TB_SETDISABLEDIMAGELIST, disabledBitmap, buttonWidth))
        return FALSE;
    return TRUE;
}

BOOL CTrueColorToolBar::SetTrueColorToolBar(UINT message, UINT bitmapId, int buttonWidth) {
    if (buttonWidth <= 0) return FALSE;
    CBitmap strip;
    if (!strip.Attach(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCE(static_cast<int>(bitmapId)),
                                   IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE | LR_CREATEDIBSECTION)))
        return FALSE;
    BITMAP size{};
    if (!strip.GetBitmap(&size) || size.bmWidth <= 0 || size.bmHeight <= 0) return FALSE;

    // The first pixel in memory: the bottom row of a bottom-up bitmap, blue, green, red.
    BITMAPINFO info;
    info.bmiHeader.biWidth = size.bmWidth;
    info.bmiHeader.biHeight = size.bmHeight;
    info.bmiHeader.biBitCount = 24;
    // DIB rows are padded to multiples of 4 bytes: 17 pixels need 51 bytes and take 52.
    std::vector<BYTE> row(static_cast<size_t>((size.bmWidth * 24 + 31) / 32 * 4));
    if (::GetDIBits(nullptr, strip, 0, 1, row.data(), &info, DIB_RGB_COLORS) != 1) return FALSE;
    const COLORREF mask = RGB(row[2], row[1], row[0]);

    CImageList images;
    // A strip 64 wide with buttons of 16 makes room for 4 images.
    if (!images.Create(buttonWidth, size.bmHeight, ILC_COLOR24 | ILC_MASK, size.bmWidth / buttonWidth, 0))
        return FALSE;
    // `images` still owns the list here, so its destructor frees it on failure; Detach below ends
    // that ownership.
    if (images.Add(&strip, mask) == -1) return FALSE;
    // The toolbar owns the list from here on.
    SendMessage(message, 0, reinterpret_cast<LPARAM>(images.Detach()));
    return TRUE;
}
