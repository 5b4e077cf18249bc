#include "plenaro/pages/style/CLinePage.h"

using plenaro::HostRef;
using plenaro::QueryHost;

namespace {

enum : int {
    IDC_EDIT_WIDTH = 1000,
    IDC_EDIT_XCOEF = 1001,
    IDC_EDIT_YCOEF = 1002,
    IDC_BUTTON_LINESTYLE = 1009,
    IDC_BUTTON_COLOR = 1010,
    IDC_BUTTON_MORE = 1105,
    IDC_PREVIEW = 1107,
};

constexpr int kLineStart = 5;  // pixels from the preview's left edge to the sample line
constexpr int kLineEnd = 3;    // pixels from its end to the preview's right edge

}  // namespace

BEGIN_MESSAGE_MAP(CLinePage, plenaro::CPreviewPage)
    ON_EN_CHANGE(IDC_EDIT_WIDTH, OnChangeWidth)
    ON_EN_CHANGE(IDC_EDIT_XCOEF, OnChangeXCoef)
    ON_EN_CHANGE(IDC_EDIT_YCOEF, OnChangeYCoef)
    ON_BN_CLICKED(IDC_BUTTON_COLOR, OnColor)
    ON_BN_CLICKED(IDC_BUTTON_LINESTYLE, OnLineStyle)
    ON_BN_CLICKED(IDC_BUTTON_MORE, OnMoreStyles)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CLinePage::CLinePage(ICartoElement* element) : CPreviewPage(IDD) {
    m_lin.width = m_fWidth;
    m_lin.xCoef = m_fXCoef;
    m_lin.yCoef = m_fYCoef;
    if (HostRef<ILineElement> line = QueryHost<ILineElement>(element)) line->GetWireGraphy(&m_pWire);
    CreateDisplay();
}

CLinePage::~CLinePage() = default;

void CLinePage::DoDataExchange(CDataExchange* dx) {
    CPreviewPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_WIDTH, m_editWidth);
    DDX_Text(dx, IDC_EDIT_WIDTH, m_fWidth);
    DDX_Control(dx, IDC_BUTTON_LINESTYLE, m_btnStyle);
    DDX_Control(dx, IDC_BUTTON_COLOR, m_btnColor);
    DDX_Control(dx, IDC_PREVIEW, m_preview);
    DDX_Control(dx, IDC_EDIT_XCOEF, m_editXCoef);
    DDX_Control(dx, IDC_EDIT_YCOEF, m_editYCoef);
    DDX_Text(dx, IDC_EDIT_XCOEF, m_fXCoef);
    DDX_Text(dx, IDC_EDIT_YCOEF, m_fYCoef);
}

BOOL CLinePage::OnInitDialog() {
    CPreviewPage::OnInitDialog();
    AttachDisplay();
    if (m_pWire) {
        m_lin = m_pWire->GetLinInfo();
        m_fWidth = m_lin.width;
        m_fXCoef = m_lin.xCoef;
        m_fYCoef = m_lin.yCoef;
    }
    UpdateData(FALSE);
    return TRUE;
}

// A new width repaints the whole page; the page's paint draws the preview again.
void CLinePage::OnChangeWidth() {
    UpdateData(TRUE);
    m_lin.width = m_fWidth;
    Invalidate();
}

void CLinePage::OnChangeXCoef() {
    UpdateData(TRUE);
    m_lin.xCoef = m_fXCoef;
    RepaintPreview();
}

void CLinePage::OnChangeYCoef() {
    UpdateData(TRUE);
    m_lin.yCoef = m_fYCoef;
    RepaintPreview();
}

void CLinePage::OnColor() {
    LONG colour = m_lin.color;
    if (PickColor(&colour, 0) == 1) m_lin.color = colour;
    m_btnColor.Invalidate();
    DrawPreview();
}

// The picker always starts on style 1, whatever the line's style is.
void CLinePage::OnLineStyle() {
    LONG style = 1;
    if (PickSymbol(PICK_LINE_STYLE, &style, 0, 0) == 1) m_lin.lineStyle = style;
    m_btnStyle.Invalidate();
    DrawPreview();
}

// The host's dialog edits the whole record; a confirmed style is also kept by the options store.
void CLinePage::OnMoreStyles() {
    if (LineStyleDialog(&m_lin, 1, nullptr, 0, 0, 0) != 1) return;
    StoreLineStyleOption(m_lin);
    m_fWidth = m_lin.width;
    m_fXCoef = m_lin.xCoef;
    m_fYCoef = m_lin.yCoef;
    Invalidate();
    UpdateData(FALSE);
}

void CLinePage::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
    COLORREF colour = plenaro::ScreenColour(m_lin.color);
    if (item && id == IDC_BUTTON_COLOR) plenaro::DrawSwatch(*item, colour);
    CPreviewPage::OnDrawItem(id, item);
}

// A horizontal sample line across the middle of the preview area, on the menu colour.
void CLinePage::DrawPreview() {
    DrawOnPreview([&](CDC& dc, const CRect& area) {
        FillMenuColour(dc, area);
        const double y = (area.top + area.bottom) / 2;
        const D_DOT line[2] = {{static_cast<double>(area.left + kLineStart), y},
                               {static_cast<double>(area.right - kLineEnd), y}};
        m_pDisplay->DrawLine(line, 2, &m_lin, 0);
    });
}

void CLinePage::OnOK() {
    if (m_pWire) {
        m_lin.width = m_fWidth;
        m_pWire->SetLinInfo(&m_lin);
    }
    CPreviewPage::OnOK();
}
