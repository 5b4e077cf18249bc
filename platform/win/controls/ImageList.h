// Image lists: a row of equal-sized images kept by index, each with an optional transparent
// colour. Tab strips, toolbars and list views take them by handle. Handles are never reused, so a
// list kept by handle after it was destroyed draws nothing instead of another list's images.
#pragma once

#include "platform/gdi/Gdi.h"

inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR24 = 0x0018;
inline constexpr UINT ILC_COLOR32 = 0x0020;
inline constexpr UINT ILD_NORMAL = 0x0000;
inline constexpr UINT ILD_TRANSPARENT = 0x0001;

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
// Adds the images of a strip `bitmap`, left to right (its width a multiple of the image width, its
// height at least the image height); with ILC_MASK, pixels of the `mask` colour are transparent
// when drawn. The list keeps copies: the caller still owns the bitmap. Returns the first new
// index, or -1 when nothing was added.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF mask);
// Adds (index -1) or replaces image `index` with an icon, scaled to the list's image size with the
// nearest pixels. With ILC_MASK the icon's transparent pixels stay transparent when drawn; without,
// they are black. Returns the image's index, or -1. The caller still owns the icon.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
inline int ImageList_AddIcon(HIMAGELIST list, HICON icon) {
    return ImageList_ReplaceIcon(list, -1, icon);
}
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
// This platform's own: the image greyed as the desktop shows a disabled button's image, made from
// its own colours (each pixel's brightness on a grey scale); transparent pixels stay transparent.
BOOL ImageList_DrawDisabled(HIMAGELIST list, int index, HDC dc, int x, int y);
