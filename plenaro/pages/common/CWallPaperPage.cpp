#include "plenaro/pages/common/CWallPaperPage.h"

#include "plenaro/pages/common/PreviewDevice.h"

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
constexpr COLORREF kNoColour = RGB(255, 255, 255);

COLORREF ScreenColour(LONG colorNo) {
    COLORREF colour = kNoColour;  // left as it is when the number has no colour
    GetCOLORREFByColorNo(colorNo, &colour, nullptr);
    return colour;
}

// A value as the host's area dialog hands it back: six decimals. The buffer holds the widest
// float "%f" writes (39 digits, the point, six decimals and a sign).
void SetFixedText(CWnd* page, int id, float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    page->SetDlgItemText(id, text);
}

void Swatch(LPDRAWITEMSTRUCT item, COLORREF colour) {
    CDC* dc = CDC::FromHandle(item->hDC);
    CBrush brush(colour);
    CBrush* old = dc->SelectObject(&brush);
    dc->Rectangle(&item->rcItem);
    dc->SelectObject(old);
}

}  // namespace

BEGIN_MESSAGE_MAP(CWallPaperPage, CGUIPPropertyPage)
    ON_EN_CHANGE(IDC_EDIT_HEIGHT, OnChangeHeight)
    ON_EN_CHANGE(IDC_EDIT_WIDTH, OnChangeWidth)
    ON_EN_CHANGE(IDC_EDIT_ANGLE, OnChangeAngle)
    ON_BN_CLICKED(IDC_BUTTON_FILLCOLOR, OnFillColor)
    ON_BN_CLICKED(IDC_BUTTON_PATCOLOR, OnPatternColor)
    ON_BN_CLICKED(IDC_BUTTON_PATTERN, OnPattern)
    ON_BN_CLICKED(IDC_BUTTON_MORE, OnMoreStyles)
    ON_WM_PAINT()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CWallPaperPage::CWallPaperPage(ICartoElement* element) : CGUIPPropertyPage(IDD) {
    m_reg.fillColor = kDefaultFillColour;
    if (element) {
        IWallpaperElement* wallpaper = nullptr;
        element->QueryInterface(IID_IWallpaperElement, reinterpret_cast<void**>(&wallpaper));
        if (wallpaper) {
            wallpaper->GetWallpaperGraphy(&m_pWallpaper);
            wallpaper->Release();
        }
    }
    m_pDisplay = plenaro::CreatePreviewDevice();
}

CWallPaperPage::~CWallPaperPage() {
    if (m_pDisplay) m_pDisplay->Release();
}

void CWallPaperPage::DoDataExchange(CDataExchange* dx) {
    CGUIPPropertyPage::DoDataExchange(dx);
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
    CGUIPPropertyPage::OnInitDialog();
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

void CWallPaperPage::AttachDisplay() {
    plenaro::AttachPreviewDevice(m_pDisplay, m_preview.GetSafeHwnd());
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

// The preview is drawn on the control from outside its own paint, so every paint of the page
// (which paints over it) draws it again.
void CWallPaperPage::OnPaint() {
    CPaintDC dc(this);
    DrawPreview();
}

void CWallPaperPage::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
    COLORREF fill = ScreenColour(m_reg.fillColor);
    COLORREF pattern = ScreenColour(m_reg.patColor);
    if (item && id == IDC_BUTTON_FILLCOLOR) Swatch(item, fill);
    if (item && id == IDC_BUTTON_PATCOLOR) Swatch(item, pattern);
    CGUIPPropertyPage::OnDrawItem(id, item);
}

void CWallPaperPage::RepaintPreview() {
    m_preview.Invalidate();
    DrawPreview();
}

// The fill covers the whole preview area, edge to edge.
void CWallPaperPage::DrawPreview() {
    if (!m_pDisplay || !m_preview.GetSafeHwnd()) return;
    CDC* dc = m_preview.GetDC();
    if (!dc) return;
    m_pDisplay->BeginDraw(dc->GetSafeHdc(), 1);
    CRect area;
    m_preview.GetClientRect(&area);
    const D_DOT outline[5] = {{static_cast<double>(area.left), static_cast<double>(area.top)},
                              {static_cast<double>(area.right), static_cast<double>(area.top)},
                              {static_cast<double>(area.right), static_cast<double>(area.bottom)},
                              {static_cast<double>(area.left), static_cast<double>(area.bottom)},
                              {static_cast<double>(area.left), static_cast<double>(area.top)}};
    const LONG count = 5;
    m_pDisplay->DrawArea(outline, &count, 1, &m_reg, 0);
    m_pDisplay->EndDraw();
    m_preview.ReleaseDC(dc);
}

void CWallPaperPage::OnOK() {
    if (m_pWallpaper) m_pWallpaper->SetRegInfo(&m_reg);
    CGUIPPropertyPage::OnOK();
}
