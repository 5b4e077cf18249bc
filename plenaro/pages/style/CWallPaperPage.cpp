#include "plenaro/pages/style/CWallPaperPage.h"

#include <cstdio>

namespace {

enum : int {
    IDC_EDIT_HEIGHT = 1000,
    IDC_EDIT_WIDTH = 1001,
    IDC_EDIT_ANGLE = 1002,
    IDC_BUTTON_FILLCOLOR = 1009,
    IDC_BUTTON_PATTERN = 1102,
    IDC_BUTTON_MORE = 1104,
    IDC_BUTTON_PATCOLOR = 1105,
    IDC_PREVIEW = 1108,
};

constexpr LONG kDefaultFillColour = 16;

// A value as the host's area dialog hands it back: six decimals. The buffer holds the widest
// float "%f" writes (39 digits, the point, six decimals and a sign).
void SetFixedText(CWnd* page, int id, float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    page->SetDlgItemText(id, text);
}

}  // namespace

BEGIN_MESSAGE_MAP(CWallPaperPage, plenaro::CPreviewPage)
    ON_EN_CHANGE(IDC_EDIT_HEIGHT, OnChangeHeight)
    ON_EN_CHANGE(IDC_EDIT_WIDTH, OnChangeWidth)
    ON_EN_CHANGE(IDC_EDIT_ANGLE, OnChangeAngle)
    ON_BN_CLICKED(IDC_BUTTON_FILLCOLOR, OnFillColor)
    ON_BN_CLICKED(IDC_BUTTON_PATCOLOR, OnPatternColor)
    ON_BN_CLICKED(IDC_BUTTON_PATTERN, OnPattern)
    ON_BN_CLICKED(IDC_BUTTON_MORE, OnMoreStyles)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CWallPaperPage::CWallPaperPage(ICartoElement* element) : CPreviewPage(IDD) {
    m_reg.fillColor = kDefaultFillColour;
    if (auto wallpaper = plenaro::QueryHost<IWallpaperElement>(element))
        wallpaper->GetWallpaperGraphy(&m_pWallpaper);
    CreateDisplay();
}

CWallPaperPage::~CWallPaperPage() = default;

void CWallPaperPage::DoDataExchange(CDataExchange* dx) {
    CPreviewPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_BUTTON_PATTERN, m_btnPattern);
    DDX_Control(dx, IDC_EDIT_HEIGHT, m_editHeight);
    DDX_Control(dx, IDC_EDIT_WIDTH, m_editWidth);
    DDX_Control(dx, IDC_EDIT_ANGLE, m_editAngle);
    DDX_Text(dx, IDC_EDIT_HEIGHT, m_fHeight);
    DDX_Text(dx, IDC_EDIT_WIDTH, m_fWidth);
    DDX_Text(dx, IDC_EDIT_ANGLE, m_fAngle);
    DDX_Control(dx, IDC_PREVIEW, m_preview);
}

BOOL CWallPaperPage::OnInitDialog() {
    CPreviewPage::OnInitDialog();
    if (m_pWallpaper) {
        m_reg = m_pWallpaper->GetRegInfo();
        m_fHeight = m_reg.patHeight;
        m_fWidth = m_reg.patWidth;
        m_fAngle = m_reg.patAngle;
    }
    AttachDisplay();
    UpdateData(FALSE);
    return TRUE;
}

// Each field reads all three, and copies only its own value into the record.
void CWallPaperPage::OnChangeHeight() {
    UpdateData(TRUE);
    m_reg.patHeight = m_fHeight;
    RepaintPreview();
}

void CWallPaperPage::OnChangeWidth() {
    UpdateData(TRUE);
    m_reg.patWidth = m_fWidth;
    RepaintPreview();
}

void CWallPaperPage::OnChangeAngle() {
    UpdateData(TRUE);
    m_reg.patAngle = m_fAngle;
    RepaintPreview();
}

void CWallPaperPage::OnFillColor() {
    LONG colour = m_reg.fillColor;
    if (PickColor(&colour, 0) != 1) return;
    m_reg.fillColor = colour;
    GetDlgItem(IDC_BUTTON_FILLCOLOR)->Invalidate();
    RepaintPreview();
}

void CWallPaperPage::OnPatternColor() {
    LONG colour = m_reg.patColor;
    if (PickColor(&colour, 0) != 1) return;
    m_reg.patColor = colour;
    GetDlgItem(IDC_BUTTON_PATCOLOR)->Invalidate();
    RepaintPreview();
}

// The picker always starts on pattern 1, whatever the area's pattern is.
void CWallPaperPage::OnPattern() {
    LONG pattern = 1;
    if (PickSymbol(PICK_FILL_PATTERN, &pattern, 0, 0) == 1) m_reg.pattern = pattern;
    RepaintPreview();
}

// The host's dialog edits the whole record; a confirmed style is also kept by the options store.
// Its size and angle come back through the fields, so the record holds what the fields read.
void CWallPaperPage::OnMoreStyles() {
    if (AreaStyleDialog(&m_reg, 1, GetSafeHwnd(), 0, 0, 0) != 1) return;
    StoreAreaStyleOption(m_reg);
    m_fHeight = m_reg.patHeight;
    m_fWidth = m_reg.patWidth;
    m_fAngle = m_reg.patAngle;
    m_preview.Invalidate();
    GetDlgItem(IDC_BUTTON_PATCOLOR)->Invalidate();
    GetDlgItem(IDC_BUTTON_FILLCOLOR)->Invalidate();
    // Each text runs its field's change handler, which reads all three fields back and copies only
    // its own into the record: so the texts come from the record, which still holds the dialog's
    // values for the fields not yet written (the members already hold the fields' old texts).
    SetFixedText(this, IDC_EDIT_ANGLE, m_reg.patAngle);
    SetFixedText(this, IDC_EDIT_HEIGHT, m_reg.patHeight);
    SetFixedText(this, IDC_EDIT_WIDTH, m_reg.patWidth);
    DrawPreview();
    UpdateData(FALSE);
}

void CWallPaperPage::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
    COLORREF fill = plenaro::ScreenColour(m_reg.fillColor);
    COLORREF pattern = plenaro::ScreenColour(m_reg.patColor);
    if (item && id == IDC_BUTTON_FILLCOLOR) plenaro::DrawSwatch(*item, fill);
    if (item && id == IDC_BUTTON_PATCOLOR) plenaro::DrawSwatch(*item, pattern);
    CPreviewPage::OnDrawItem(id, item);
}

// The fill covers the whole preview area, edge to edge.
void CWallPaperPage::DrawPreview() {
    DrawOnPreview([&](CDC&, const CRect& area) {
        const auto outline = plenaro::RectOutline(area);
        const LONG count = static_cast<LONG>(outline.size());
        m_pDisplay->DrawArea(outline.data(), &count, 1, &m_reg, 0);
    });
}

void CWallPaperPage::OnOK() {
    if (m_pWallpaper) m_pWallpaper->SetRegInfo(&m_reg);
    CPreviewPage::OnOK();
}
