/*
 * Paints the ground and edge first, then lends the device context to the stored painter, if one is
 * set.
 */
#include "refhost/dialogs/CStylePreview.h"

namespace refhost {

BEGIN_MESSAGE_MAP(CStylePreview, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CStylePreview::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    CRect edge = client;
    dc.DrawEdge(&edge, EDGE_SUNKEN, BF_RECT);
    CRect inside = client;
    inside.DeflateRect(2, 2);
    if (!painter_) return;
    // Restoring the saved state drops the clip region and whatever pens, brushes or modes the
    // painter left selected.
    int saved = dc.SaveDC();
    dc.IntersectClipRect(&inside);
    painter_(dc, inside);
    dc.RestoreDC(saved);
}

BOOL CStylePreview::OnEraseBkgnd(CDC*) {
    return TRUE;  // OnPaint covers the whole area
}

}  // namespace refhost
