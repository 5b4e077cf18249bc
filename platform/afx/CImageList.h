// An image list object over the window system's image lists: same-sized images cut from bitmap
// strips (24-bit colour with a mask colour, for example), drawn by index with an optional
// transparent colour. The object destroys its list unless the list was detached.
#pragma once

#include "platform/afx/CDC.h"
#include "platform/afx/CGdiObject.h"
#include "platform/win/controls/ImageList.h"

class CImageList {
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList() { DeleteImageList(); }

    // Images of cx by cy pixels.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    // Takes over a list, or lets go of it without destroying it (a toolbar given it owns it then).
    BOOL Attach(HIMAGELIST list);
    HIMAGELIST Detach();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }  // NOLINT: passes as the handle

    int GetImageCount() const { return m_hImageList ? ImageList_GetImageCount(m_hImageList) : 0; }
    // Adds every image of the bitmap strip; with ILC_MASK, `mask` pixels are transparent when drawn.
    // Returns the index of the first image added, -1 when none was.
    int Add(CBitmap* bitmap, COLORREF mask);
    // Adds an icon, scaled to the list's image size; returns its index, -1 when it was not added.
    int Add(HICON icon);
    BOOL Draw(CDC* dc, int index, POINT p, UINT style) const;
    // The image greyed, as a disabled button shows it.
    BOOL DrawDisabled(CDC* dc, int index, POINT p) const;
    BOOL GetIconSize(int* cx, int* cy) const { return ImageList_GetIconSize(m_hImageList, cx, cy); }

    HIMAGELIST m_hImageList = nullptr;
};
