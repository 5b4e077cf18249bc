// The framework's image list: owns an image list handle.
#pragma once

#include "platform/afx/AfxDefs.h"
#include "platform/win/controls/ImageList.h"

class CImageList {
public:
    CImageList() = default;
    ~CImageList() { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }  // NOLINT: passes as the handle
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    int Add(HBITMAP bitmap, COLORREF mask) { return ImageList_AddMasked(m_hImageList, bitmap, mask); }
    BOOL Draw(HDC dc, int index, POINT at, UINT style) const {
        return ImageList_Draw(m_hImageList, index, dc, at.x, at.y, style);
    }

    HIMAGELIST m_hImageList = nullptr;
};
