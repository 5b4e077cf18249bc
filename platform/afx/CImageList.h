// An image list object over the window system's image lists: same-sized images cut from bitmap
// strips, drawn by index with an optional transparent colour.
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
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }  // NOLINT: passes as the handle

    int GetImageCount() const { return m_hImageList ? ImageList_GetImageCount(m_hImageList) : 0; }
    // Adds every image of the bitmap strip; with ILC_MASK, `mask` pixels are transparent when drawn.
    // Returns the index of the first image added, -1 when none was.
    int Add(CBitmap* bitmap, COLORREF mask);
    BOOL Draw(CDC* dc, int index, POINT p, UINT style) const;

    HIMAGELIST m_hImageList = nullptr;
};
