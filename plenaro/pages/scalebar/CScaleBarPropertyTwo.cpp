#include "plenaro/pages/scalebar/CScaleBarPropertyTwo.h"

#include <cmath>

namespace {

enum : int {
    IDC_EDIT_FONT_NAME = 1001,
    IDC_EDIT_BAR_LINE_WIDTH = 1016,
    IDC_SWATCH_BAR_FILL = 1019,
    IDC_SWATCH_BAR_LINE = 1021,
    IDC_BUTTON_FONT = 1024,
    IDC_SWATCH_TICK_LINE = 8130,
    IDC_LIST_UNIT = 8422,
    IDC_EDIT_TICK_LINE_WIDTH = 8523,
};

struct Unit {
    const char* text;
    double millimetres;
};

// Unit codes 1 to 10, in list order. The foot (254) and the mile (1609310) are not their true
// lengths, but the host's scale-bar drawing and the documents users keep use these values.
const Unit kUnits[] = {
    {"毫米", 1},    {"厘米", 10},  {"分米", 100}, {"米", 1000},      {"千米", 1000000},
    {"英寸", 25.4}, {"英尺", 254}, {"码", 914.4}, {"海里", 1852000}, {"英里", 1609310},
};
constexpr int kUnitCount = sizeof(kUnits) / sizeof(kUnits[0]);

constexpr LONG kFontNameSize = 128;

}  // namespace

BEGIN_MESSAGE_MAP(CScaleBarPropertyTwo, CGUIPPropertyPage)
    ON_CBN_SELCHANGE(IDC_LIST_UNIT, OnSelectUnit)
    ON_EN_CHANGE(IDC_EDIT_BAR_LINE_WIDTH, OnChangeBarLineWidth)
    ON_EN_CHANGE(IDC_EDIT_TICK_LINE_WIDTH, OnChangeTickLineWidth)
    ON_BN_CLICKED(IDC_SWATCH_BAR_FILL, OnBarFillColor)
    ON_BN_CLICKED(IDC_SWATCH_BAR_LINE, OnBarLineColor)
    ON_BN_CLICKED(IDC_SWATCH_TICK_LINE, OnTickLineColor)
    ON_BN_CLICKED(IDC_BUTTON_FONT, OnPickFont)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

double CScaleBarPropertyTwo::MillimetresPerUnit(int unit) {
    return unit >= 1 && unit <= kUnitCount ? kUnits[unit - 1].millimetres : 0;
}

// The same unit on both sides leaves the distance exactly as it was (no rounding through the
// factors, and nothing lost for a unit code the table does not know).
double CScaleBarPropertyTwo::ConvertDistance(double distance, int from, int to) {
    if (from == to) return distance;
    const double fromMm = MillimetresPerUnit(from);
    const double toMm = MillimetresPerUnit(to);
    if (fromMm == 0 || toMm == 0) return 0;
    double converted = fromMm * distance / toMm;
    // A distance near the largest double overflows in that order, not in the other.
    if (!std::isfinite(converted)) converted = fromMm / toMm * distance;
    return plenaro::HeldFinite(converted);
}

CScaleBarPropertyTwo::CScaleBarPropertyTwo(ICartoElement* element) : CGUIPPropertyPage(IDD) {
    auto bar = plenaro::QueryHost<IScaleBarElement>(element);
    if (!bar) return;
    CDrs_ScaleBar* body = nullptr;
    bar->GetScaleBarBody(&body);
    if (!body) return;
    m_pBody = body;
    m_nStartUnit = body->m_unit;
    m_body = *body;
}

CScaleBarPropertyTwo::~CScaleBarPropertyTwo() = default;

void CScaleBarPropertyTwo::DoDataExchange(CDataExchange* dx) {
    CGUIPPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST_UNIT, m_listUnit);
    DDX_Control(dx, IDC_EDIT_TICK_LINE_WIDTH, m_editTickLineWidth);
    DDX_Control(dx, IDC_EDIT_BAR_LINE_WIDTH, m_editBarLineWidth);
    DDX_Text(dx, IDC_EDIT_TICK_LINE_WIDTH, m_dTickLineWidth);
    DDX_Text(dx, IDC_EDIT_BAR_LINE_WIDTH, m_dBarLineWidth);
    DDX_Text(dx, IDC_EDIT_FONT_NAME, m_strFontName);
}

BOOL CScaleBarPropertyTwo::OnInitDialog() {
    CGUIPPropertyPage::OnInitDialog();
    for (const Unit& unit : kUnits)
        m_listUnit.AddString(unit.text);
    m_listUnit.SetCurSel(m_body.m_unit - 1);  // a code outside 1 to 10 selects nothing
    m_nBarFillColor = m_body.m_barFillColor;
    m_nBarLineColor = m_body.m_barLineColor;
    m_nTickLineColor = m_body.m_tickLineColor;
    m_dTickLineWidth = m_body.m_tickLineWidth;
    m_dBarLineWidth = m_body.m_barLineWidth;
    ReadFontName(m_body.m_valueFont);
    UpdateData(FALSE);
    return TRUE;
}

void CScaleBarPropertyTwo::ReadFontName(short font) {
    MapFontLib* fonts = GetMapFontLib();
    if (!fonts) return;
    char name[kFontNameSize] = {};
    fonts->GetFontName(font, name, kFontNameSize);
    name[kFontNameSize - 1] = '\0';
    m_strFontName = name;
}

void CScaleBarPropertyTwo::OnSelectUnit() {
    UpdateData(TRUE);
    m_body.m_unit = static_cast<BYTE>(m_listUnit.GetCurSel() + 1);
}

// A field emptied by the user reads as 0 and shows 0; otherwise every field is read.
template <class T>
void CScaleBarPropertyTwo::ReadAfterChange(int id, T& value) {
    if (GetDlgItem(id)->GetWindowTextLength() == 0) {
        value = 0;
        UpdateData(FALSE);
    } else {
        UpdateData(TRUE);
    }
}

void CScaleBarPropertyTwo::OnChangeBarLineWidth() {
    ReadAfterChange(IDC_EDIT_BAR_LINE_WIDTH, m_dBarLineWidth);
    m_body.m_barLineWidth = m_dBarLineWidth;
}

void CScaleBarPropertyTwo::OnChangeTickLineWidth() {
    ReadAfterChange(IDC_EDIT_TICK_LINE_WIDTH, m_dTickLineWidth);
    m_body.m_tickLineWidth = m_dTickLineWidth;
}

void CScaleBarPropertyTwo::OnBarFillColor() {
    PickColorFor(IDC_SWATCH_BAR_FILL, m_nBarFillColor, m_body.m_barFillColor);
}

void CScaleBarPropertyTwo::OnBarLineColor() {
    PickColorFor(IDC_SWATCH_BAR_LINE, m_nBarLineColor, m_body.m_barLineColor);
}

void CScaleBarPropertyTwo::OnTickLineColor() {
    PickColorFor(IDC_SWATCH_TICK_LINE, m_nTickLineColor, m_body.m_tickLineColor);
}

void CScaleBarPropertyTwo::PickColorFor(int id, LONG& number, LONG& field) {
    LONG chosen = number;
    if (PickColor(&chosen, 0) != 1) return;
    number = chosen;
    field = chosen;
    GetDlgItem(id)->RedrawWindow();
}

// The picker always starts on font 0; the value font and its second font take the choice.
void CScaleBarPropertyTwo::OnPickFont() {
    LONG font = 0;
    if (PickFont(&font, 0, 0) != 1) return;
    UpdateData(TRUE);
    const auto chosen = static_cast<short>(font & 0xFFFF);
    m_body.m_valueFont = chosen;
    m_body.m_valueFont2 = chosen;
    ReadFontName(chosen);
    UpdateData(FALSE);
}

LONG* CScaleBarPropertyTwo::SwatchColor(int id) {
    switch (id) {
        case IDC_SWATCH_BAR_FILL:
            return &m_nBarFillColor;
        case IDC_SWATCH_BAR_LINE:
            return &m_nBarLineColor;
        case IDC_SWATCH_TICK_LINE:
            return &m_nTickLineColor;
        default:
            return nullptr;
    }
}

// A swatch is the button less 2 pixels left and right and 1 top and bottom, filled with its
// colour and outlined with the context's pen. A number with no colour shows the button face.
void CScaleBarPropertyTwo::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
    const LONG* number = SwatchColor(id);
    if (!number || !item) return;
    plenaro::DrawSwatch(*item, plenaro::ScreenColour(*number, ::GetSysColor(COLOR_BTNFACE)), 2, 1);
}

void CScaleBarPropertyTwo::OnOK() {
    if (m_pBody) {
        // The page "属性一", confirmed first, may have just written the unit distance: it is in the
        // starting unit, and goes into the unit chosen here.
        const double distance = m_pBody->m_unitDistance;
        *m_pBody = m_body;
        m_pBody->m_unitDistance = ConvertDistance(distance, m_nStartUnit, m_pBody->m_unit);
    }
    CGUIPPropertyPage::OnOK();
}
