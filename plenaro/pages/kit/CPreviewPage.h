// The skeleton of the pages with a preview drawn by the host's display device: the line, text,
// area and frame-and-background pages.
#pragma once

#include <array>

#include "host/Host.h"
#include "platform/afx/Afx.h"
#include "platform/tabwnd/CGUIPPropertyPage.h"
#include "plenaro/pages/kit/HostRef.h"

namespace plenaro {

// The outline of a rectangle as a closed ring of five points, from the top-left corner clockwise.
std::array<D_DOT, 5> RectOutline(const CRect& r);

// A page with a preview that the host's display device draws on a static control. The page
// creates the device last in its constructor (CreateDisplay), binds m_preview in DoDataExchange,
// attaches the device in OnInitDialog (AttachDisplay) and draws in DrawPreview, which every paint
// of the page calls again (the page paints over the control). Without a device, or before the
// control exists, the page has no preview and draws nothing.
class CPreviewPage : public CGUIPPropertyPage {
protected:
    explicit CPreviewPage(UINT idd) : CGUIPPropertyPage(idd) {}

    // The host's display device, or none when the host cannot create one.
    void CreateDisplay();
    // Switches the device to window pixels and attaches it to the preview control.
    void AttachDisplay();
    // Draws the preview from outside the control's paint; a page with a preview overrides it.
    virtual void DrawPreview() {}
    // Invalidates the control and draws the preview again at once.
    void RepaintPreview();

    // Runs `draw(CDC& dc, CRect& area)` with a context on the preview control and its client area,
    // between the device's BeginDraw and EndDraw.
    template <class Draw>
    void DrawOnPreview(Draw&& draw) {
        if (!m_pDisplay || !m_preview.GetSafeHwnd()) return;
        CRect area;
        m_preview.GetClientRect(&area);
        CDC* dc = m_preview.GetDC();
        if (!dc) return;
        m_pDisplay->BeginDraw(dc->GetSafeHdc(), 1);
        draw(*dc, area);
        m_pDisplay->EndDraw();
        m_preview.ReleaseDC(dc);
    }
    // Fills `area` with the menu colour, the previews' background.
    static void FillMenuColour(CDC& dc, const CRect& area);

    void OnPaint();
    DECLARE_MESSAGE_MAP()

    HostRef<IDisplayDevice> m_pDisplay;
    CStatic m_preview;
};

}  // namespace plenaro
