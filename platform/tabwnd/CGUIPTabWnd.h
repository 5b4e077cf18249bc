// The tab strip: three-dimensional tabs along the top of its window (location 1), drawn by the
// theme in the system colours, with scroll arrows when the tabs do not fit. The window
// class is "GUIPTabWnd". A strip lies below its sibling windows, as the backdrop of the windows
// it shows, so it never covers them.
#pragma once

#include "platform/tabwnd/CGUIPBaseTabWnd.h"

class CGUIPTabWnd : public CGUIPBaseTabWnd {
public:
    enum Style { STYLE_3D = 0 };
    enum Location { LOCATION_BOTTOM = 0, LOCATION_TOP = 1 };

    CGUIPTabWnd();

    // tabStyle: STYLE_3D (the only look); location: LOCATION_TOP (a row at the bottom is drawn at
    // the top as well); boldActive: the active tab's label in bold.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, int tabStyle = STYLE_3D,
                int location = LOCATION_TOP, BOOL boldActive = FALSE);
    // The images of the tabs (a tab with an image index draws it left of its label).
    void SetImageList(HIMAGELIST images);
    HIMAGELIST GetImageList() const { return m_hImageList; }

    BOOL SetActiveTab(int index) override;
    void EnsureVisible(int index) override;

protected:
    void OnPaint();
    void DrawTab(CDC& dc, int index, const CRect& rect, bool active);
    DECLARE_MESSAGE_MAP()

    int m_nTabStyle = STYLE_3D;
    int m_nLocation = LOCATION_TOP;
    BOOL m_bBoldActive = FALSE;
};
