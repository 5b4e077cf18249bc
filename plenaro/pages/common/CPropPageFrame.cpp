#include "plenaro/pages/common/CPropPageFrame.h"

#include "plenaro/pages/common/PreviewDevice.h"

namespace {

enum : int {
    IDC_CHECK_BORDER = 1007,
    IDC_CHECK_BACKGROUND = 1008,
    IDC_BUTTON_BACKGROUND_STYLE = 1009,
    IDC_BUTTON_BORDER_STYLE = 1010,
    IDC_PREVIEW = 1110,
};

constexpr int kPreviewInset = 3;  // pixels between the preview area and the outline drawn in it

// A host switch as a check state: any non-zero value is on.
BOOL Switch(BOOL value) {
    return value ? TRUE : FALSE;
}

}  // namespace

BEGIN_MESSAGE_MAP(CPropPageFrame, CGUIPPropertyPage)
    ON_BN_CLICKED(IDC_CHECK_BORDER, OnShowBorder)
    ON_BN_CLICKED(IDC_CHECK_BACKGROUND, OnShowBackground)
    ON_BN_CLICKED(IDC_BUTTON_BACKGROUND_STYLE, OnBackgroundStyle)
    ON_BN_CLICKED(IDC_BUTTON_BORDER_STYLE, OnBorderStyle)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CPropPageFrame::CPropPageFrame(IFrameViewPort* viewport, ICartoElement* element) : CGUIPPropertyPage(IDD) {
    if (viewport) viewport->GetCurrentFrame(&m_pFrame);
    if (element) element->QueryInterface(IID_IElementFrame, reinterpret_cast<void**>(&m_pElementFrame));
    if (m_pFrame) {
        BOOL shown = FALSE;
        m_pFrame->GetShowBorder(&shown);
        m_bShowBorder = Switch(shown);
    }
    m_pDisplay = plenaro::CreatePreviewDevice();
}

CPropPageFrame::~CPropPageFrame() {
    if (m_pDisplay) m_pDisplay->Release();
    if (m_pElementFrame) m_pElementFrame->Release();
    if (m_pFrame) m_pFrame->Release();
}

void CPropPageFrame::DoDataExchange(CDataExchange* dx) {
    CGUIPPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_BUTTON_BACKGROUND_STYLE, m_btnBackgroundStyle);
    DDX_Control(dx, IDC_BUTTON_BORDER_STYLE, m_btnBorderStyle);
    DDX_Check(dx, IDC_CHECK_BORDER, m_bShowBorder);
    DDX_Control(dx, IDC_PREVIEW, m_preview);
    DDX_Control(dx, IDC_CHECK_BACKGROUND, m_checkBackground);
    DDX_Control(dx, IDC_CHECK_BORDER, m_checkBorder);
}

BOOL CPropPageFrame::OnInitDialog() {
    CGUIPPropertyPage::OnInitDialog();
    AttachDisplay();
    if (m_pFrame) {
        m_pFrame->GetBorderLine(&m_borderLine);
        m_pFrame->GetBackground(&m_background);
        BOOL shown = FALSE;
        m_pFrame->GetShowBackground(&shown);
        m_bShowBackground = Switch(shown);
        shown = FALSE;
        m_pFrame->GetShowBorder(&shown);
        m_bShowBorder = Switch(shown);
    }
    m_btnBorderStyle.EnableWindow(m_bShowBorder);
    m_checkBorder.SetCheck(m_bShowBorder ? BST_CHECKED : BST_UNCHECKED);
    m_btnBackgroundStyle.EnableWindow(m_bShowBackground);
    m_checkBackground.SetCheck(m_bShowBackground ? BST_CHECKED : BST_UNCHECKED);
    DrawPreview();
    UpdateData(FALSE);
    return TRUE;
}

void CPropPageFrame::AttachDisplay() {
    plenaro::AttachPreviewDevice(m_pDisplay, m_preview.GetSafeHwnd());
}

void CPropPageFrame::OnShowBorder() {
    m_bShowBorder = !m_bShowBorder;
    m_btnBorderStyle.EnableWindow(m_bShowBorder);
    DrawPreview();
}

void CPropPageFrame::OnShowBackground() {
    m_bShowBackground = !m_bShowBackground;
    m_btnBackgroundStyle.EnableWindow(m_bShowBackground);
    DrawPreview();
}

void CPropPageFrame::OnBackgroundStyle() {
    if (AreaStyleDialog(&m_background, 1, GetSafeHwnd(), 0, 0, 0) != 1) return;
    DrawPreview();
    UpdateData(FALSE);
}

void CPropPageFrame::OnBorderStyle() {
    if (LineStyleDialog(&m_borderLine, 1, nullptr, 0, 0, 0) != 1) return;
    DrawPreview();
    UpdateData(FALSE);
}

// The preview is drawn on the control from outside its own paint, so every paint of the page
// (which paints over it) draws it again.
void CPropPageFrame::OnPaint() {
    CPaintDC dc(this);
    DrawPreview();
}

// The preview area in the menu colour, the background filled and the border drawn along an
// outline a few pixels inside it.
void CPropPageFrame::DrawPreview() {
    if (!m_pDisplay || !m_preview.GetSafeHwnd()) return;
    CRect area;
    m_preview.GetClientRect(&area);
    CDC* dc = m_preview.GetDC();
    if (!dc) return;
    CBrush menu(::GetSysColor(COLOR_MENU));
    dc->FillRect(&area, &menu);

    area.DeflateRect(kPreviewInset, kPreviewInset);
    const D_DOT outline[5] = {{static_cast<double>(area.left), static_cast<double>(area.top)},
                              {static_cast<double>(area.right), static_cast<double>(area.top)},
                              {static_cast<double>(area.right), static_cast<double>(area.bottom)},
                              {static_cast<double>(area.left), static_cast<double>(area.bottom)},
                              {static_cast<double>(area.left), static_cast<double>(area.top)}};
    const LONG count = 5;
    m_pDisplay->BeginDraw(dc->GetSafeHdc(), 1);
    if (m_bShowBackground) m_pDisplay->DrawArea(outline, &count, 1, &m_background, 0);
    if (m_bShowBorder) m_pDisplay->DrawLine(outline, count, &m_borderLine, 0);
    m_pDisplay->EndDraw();
    m_preview.ReleaseDC(dc);
}

void CPropPageFrame::OnOK() {
    if (m_pElementFrame) m_pElementFrame->SetBorderVisible(m_bShowBorder);
    if (m_pFrame) {
        m_pFrame->SetBorderLine(&m_borderLine);
        m_pFrame->SetBackground(&m_background);
        m_pFrame->SetShowBackground(m_bShowBackground);
        m_pFrame->SetShowBorder(m_bShowBorder);
    }
    CGUIPPropertyPage::OnOK();
}
