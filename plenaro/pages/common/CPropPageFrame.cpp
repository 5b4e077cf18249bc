/*
 * Keeps working copies of the frame's border line, background and two switches, which the handlers
 * change and the preview draws; the frame itself is written only in OnOK. The constructor finds
 * the frame and creates the display, and OnInitDialog attaches that display once the preview
 * control exists. Without a frame both switches start off, and OnOK can still set the border
 * switch on the element.
 */
#include "plenaro/pages/common/CPropPageFrame.h"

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

BEGIN_MESSAGE_MAP(CPropPageFrame, plenaro::CPreviewPage)
    ON_BN_CLICKED(IDC_CHECK_BORDER, OnShowBorder)
    ON_BN_CLICKED(IDC_CHECK_BACKGROUND, OnShowBackground)
    ON_BN_CLICKED(IDC_BUTTON_BACKGROUND_STYLE, OnBackgroundStyle)
    ON_BN_CLICKED(IDC_BUTTON_BORDER_STYLE, OnBorderStyle)
END_MESSAGE_MAP()

CPropPageFrame::CPropPageFrame(IFrameViewPort* viewport, ICartoElement* element) : CPreviewPage(IDD) {
    if (viewport) viewport->GetCurrentFrame(m_pFrame.out());
    m_pElementFrame = plenaro::QueryHost<IElementFrame>(element);
    if (m_pFrame) {
        BOOL shown = FALSE;
        m_pFrame->GetShowBorder(&shown);
        m_bShowBorder = Switch(shown);
    }
    CreateDisplay();
}

CPropPageFrame::~CPropPageFrame() = default;

void CPropPageFrame::DoDataExchange(CDataExchange* dx) {
    CPreviewPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_BUTTON_BACKGROUND_STYLE, m_btnBackgroundStyle);
    DDX_Control(dx, IDC_BUTTON_BORDER_STYLE, m_btnBorderStyle);
    DDX_Check(dx, IDC_CHECK_BORDER, m_bShowBorder);
    DDX_Control(dx, IDC_PREVIEW, m_preview);
    DDX_Control(dx, IDC_CHECK_BACKGROUND, m_checkBackground);
    DDX_Control(dx, IDC_CHECK_BORDER, m_checkBorder);
}

BOOL CPropPageFrame::OnInitDialog() {
    CPreviewPage::OnInitDialog();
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
    // Each style button is enabled only while its switch is on, a state the click handlers keep
    // up.
    m_btnBorderStyle.EnableWindow(m_bShowBorder);
    m_checkBorder.SetCheck(m_bShowBorder ? BST_CHECKED : BST_UNCHECKED);
    m_btnBackgroundStyle.EnableWindow(m_bShowBackground);
    m_checkBackground.SetCheck(m_bShowBackground ? BST_CHECKED : BST_UNCHECKED);
    DrawPreview();
    UpdateData(FALSE);
    return TRUE;
}

void CPropPageFrame::OnShowBorder() {
    // The member is flipped rather than read from the check box, so both must start out equal,
    // which OnInitDialog sees to.
    m_bShowBorder = !m_bShowBorder;
    m_btnBorderStyle.EnableWindow(m_bShowBorder);
    DrawPreview();
}

void CPropPageFrame::OnShowBackground() {
    // This switch has no entry in DoDataExchange: only OnInitDialog and this handler set it.
    m_bShowBackground = !m_bShowBackground;
    m_btnBackgroundStyle.EnableWindow(m_bShowBackground);
    DrawPreview();
}

void CPropPageFrame::OnBackgroundStyle() {
    // The dialog works on the member itself; any answer but 1 skips the redraw.
    if (AreaStyleDialog(&m_background, 1, GetSafeHwnd(), 0, 0, 0) != 1) return;
    DrawPreview();
    UpdateData(FALSE);
}

void CPropPageFrame::OnBorderStyle() {
    if (LineStyleDialog(&m_borderLine, 1, nullptr, 0, 0, 0) != 1) return;
    DrawPreview();
    UpdateData(FALSE);
}

// The preview area in the menu colour, the background filled and the border drawn along an
// outline a few pixels inside it.
void CPropPageFrame::DrawPreview() {
    DrawOnPreview([&](CDC& dc, CRect& area) {
        FillMenuColour(dc, area);
        // An area from 0,0 to 100,60 leaves an outline from 3,3 to 97,57.
        area.DeflateRect(kPreviewInset, kPreviewInset);
        const auto outline = plenaro::RectOutline(area);
        const LONG count = static_cast<LONG>(outline.size());
        // The fill comes first so that the border line lies on top of it.
        if (m_bShowBackground) m_pDisplay->DrawArea(outline.data(), &count, 1, &m_background, 0);
        if (m_bShowBorder) m_pDisplay->DrawLine(outline.data(), count, &m_borderLine, 0);
    });
}

void CPropPageFrame::OnOK() {
    // The element and the frame are tested separately, since either may be missing. The switches
    // are written as the click handlers left them, with no UpdateData here.
    if (m_pElementFrame) m_pElementFrame->SetBorderVisible(m_bShowBorder);
    if (m_pFrame) {
        m_pFrame->SetBorderLine(&m_borderLine);
        m_pFrame->SetBackground(&m_background);
        m_pFrame->SetShowBackground(m_bShowBackground);
        m_pFrame->SetShowBorder(m_bShowBorder);
    }
    CPreviewPage::OnOK();
}
