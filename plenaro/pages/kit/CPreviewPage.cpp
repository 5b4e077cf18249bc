#include "plenaro/pages/kit/CPreviewPage.h"

namespace plenaro {

std::array<D_DOT, 5> RectOutline(const CRect& r) {
    const double left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}};
}

BEGIN_MESSAGE_MAP(CPreviewPage, CGUIPPropertyPage)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CPreviewPage::CreateDisplay() {
    HostCreateInstance(CLSID_DisplayDevice, IID_IDisplayDevice, reinterpret_cast<void**>(m_pDisplay.out()));
}

// Bit 0 of the first word of the device's parameters makes it take points in window pixels.
void CPreviewPage::AttachDisplay() {
    if (!m_pDisplay) return;
    HostRef<IDisplayParameters> params;
    m_pDisplay->GetParameters(params.out());
    if (params) {
        DISPLAY_PARAMS block{};
        params->GetBlock(&block);
        block.flags |= DISPLAY_PIXEL_COORDS;
        params->SetBlock(block);
    }
    if (HostRef<IDisplayDeviceSetup> setup = QueryHost<IDisplayDeviceSetup>(m_pDisplay))
        setup->AttachWindow(m_preview.GetSafeHwnd());
}

void CPreviewPage::RepaintPreview() {
    m_preview.Invalidate();
    DrawPreview();
}

void CPreviewPage::FillMenuColour(CDC& dc, const CRect& area) {
    CBrush menu(::GetSysColor(COLOR_MENU));
    dc.FillRect(&area, &menu);
}

// The preview is drawn on the control from outside its own paint, so every paint of the page
// (which paints over it) draws it again.
void CPreviewPage::OnPaint() {
    CPaintDC dc(this);
    DrawPreview();
}

}  // namespace plenaro
