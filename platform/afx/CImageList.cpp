/*
 * Creates, fills and draws one native image list held in m_hImageList, which is null while the
 * object has none. Create and Attach fill the handle only when it is empty, DeleteImageList and
 * Detach empty it, and the adding and drawing methods fail on an empty one.
 */
#include "platform/afx/CImageList.h"

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    if (m_hImageList) return FALSE;
    m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != nullptr;
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    BOOL ok = ImageList_Destroy(m_hImageList);
    // Cleared even when the destroy fails, so a second call, such as the destructor's, does
    // nothing.
    m_hImageList = nullptr;
    return ok;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    if (!m_hImageList || !bitmap) return -1;
    return ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(bitmap->m_hObject), mask);
}

int CImageList::Add(HICON icon) {
    if (!m_hImageList) return -1;
    return ImageList_AddIcon(m_hImageList, icon);
}

BOOL CImageList::Draw(CDC* dc, int index, POINT p, UINT style) const {
    if (!m_hImageList || !dc) return FALSE;
    return ImageList_Draw(m_hImageList, index, dc->m_hDC, p.x, p.y, style);
}

BOOL CImageList::Attach(HIMAGELIST list) {
    // A held list is never replaced: detach or delete it first, or its handle would be lost.
    if (m_hImageList || !list) return FALSE;
    m_hImageList = list;
    return TRUE;
}

HIMAGELIST CImageList::Detach() {
    HIMAGELIST list = m_hImageList;
    m_hImageList = nullptr;
    return list;
}

BOOL CImageList::DrawDisabled(CDC* dc, int index, POINT p) const {
    if (!m_hImageList || !dc) return FALSE;
    return ImageList_DrawDisabled(m_hImageList, index, dc->m_hDC, p.x, p.y);
}
