#include "plenaro/pages/chart/CBarDlg.h"

#include <cstring>

#include "platform/win/Encoding.h"

namespace {

enum : int {
    IDC_LIST_MAIN_FIELDS = 1118,
    IDC_LIST_SECONDARY_FIELDS = 1119,
    IDC_EDIT_TICK_SPACING = 1288,
    IDC_EDIT_X_NAME = 1289,
    IDC_EDIT_GAP = 1290,
    IDC_EDIT_ITEM_SPACING = 1291,
    IDC_EDIT_ITEM_WIDTH = 1293,
    IDC_EDIT_Y_NAME = 1294,
    IDC_BUTTON_AXIS_FONT = 1296,
    IDC_EDIT_MIN_TICK = 1297,
    IDC_CHECK_SHOW_VALUES = 1301,
};

constexpr int kRowHeight = 20;
constexpr COLORREF kHighlight = RGB(49, 106, 197);
constexpr int kDecimals = 4;
// The bar part's two derived spacings, in item spacings.
constexpr double kGroupSpacingFactor = 1.5;
constexpr double kMainSpacingFactor = 3;
// The secondary field labels are drawn this much smaller than the values.
constexpr float kSecondaryTextShrink = 1.5f;

// A one-column list of names, as wide as the list, with a row for each name.
template <class NameAt>
void FillNames(CPatSymListCtrl& list, const char* title, int count, NameAt nameAt) {
    const int textColumn[] = {0};
    const LPCSTR titles[] = {title};
    list.InsertColumns(nullptr, 0, nullptr, 0, textColumn, 1, titles);
    CRect client;
    list.GetClientRect(&client);
    list.SetColumnWidth(0, client.Width());
    list.SetItemHeight(kRowHeight);
    list.SetHilightClr(kHighlight);
    list.DeleteAllItems();
    for (int i = 0; i < count; ++i) {
        const char* name = nameAt(i);
        LPCSTR texts[] = {name ? name : ""};
        list.SetItem(i, nullptr, 0, nullptr, 0, texts, 1);
    }
    list.ShowWindow(SW_SHOW);
}

}  // namespace

BEGIN_MESSAGE_MAP(CBarDlg, CDialog)
    ON_BN_CLICKED(IDC_BUTTON_AXIS_FONT, OnAxisFont)
END_MESSAGE_MAP()

CBarDlg::CBarDlg(CChartTeam* chart) : m_pChartTeam(chart) {}
CBarDlg::~CBarDlg() = default;

bool CBarDlg::IsBar() const {
    return m_pChartTeam &&
           (m_pChartTeam->m_chartType == CHART_BAR || m_pChartTeam->m_chartType == CHART_STACKED_BAR);
}

bool CBarDlg::IsBrokenLine() const {
    return m_pChartTeam && m_pChartTeam->m_chartType >= CHART_LINE &&
           m_pChartTeam->m_chartType <= CHART_POINTS;
}

// The part's class follows its type, so the type tells which axes to take.
CCoord* CBarDlg::Axes() const {
    if (IsBar()) return &static_cast<CBarTeam*>(m_pChartTeam)->m_coord;
    if (IsBrokenLine()) return &static_cast<CBreakLineTeam*>(m_pChartTeam)->m_coord;
    return nullptr;
}

void CBarDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_GAP, m_editGap);
    DDX_Control(dx, IDC_EDIT_ITEM_WIDTH, m_editItemWidth);
    DDX_Control(dx, IDC_EDIT_ITEM_SPACING, m_editItemSpacing);
    DDX_Control(dx, IDC_EDIT_TICK_SPACING, m_editTickSpacing);
    DDX_Control(dx, IDC_EDIT_MIN_TICK, m_editMinTick);
    DDX_Control(dx, IDC_LIST_MAIN_FIELDS, m_listMainFields);
    DDX_Control(dx, IDC_LIST_SECONDARY_FIELDS, m_listSecondaryFields);
    DDX_Text(dx, IDC_EDIT_GAP, m_dGap);
    DDV_NonNegative(dx, m_dGap);
    DDX_Text(dx, IDC_EDIT_ITEM_WIDTH, m_dItemWidth);
    DDV_NonNegative(dx, m_dItemWidth);
    DDX_Text(dx, IDC_EDIT_ITEM_SPACING, m_dItemSpacing);
    DDV_NonNegative(dx, m_dItemSpacing);
    DDX_Text(dx, IDC_EDIT_TICK_SPACING, m_dTickSpacing);
    DDX_Text(dx, IDC_EDIT_MIN_TICK, m_dMinTick);
    DDX_Text(dx, IDC_EDIT_X_NAME, m_strXName);
    DDX_Text(dx, IDC_EDIT_Y_NAME, m_strYName);
    DDX_Check(dx, IDC_CHECK_SHOW_VALUES, m_bShowValues);
}

BOOL CBarDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ReadPart();
    m_listMainFields.ShowWindow(SW_HIDE);
    m_listSecondaryFields.ShowWindow(SW_HIDE);
    if (m_pChartTeam && m_pChartTeam->m_fieldLevel >= 2)
        FillNames(m_listMainFields, "主字段名称", m_pChartTeam->GetMainFieldNum(),
                  [this](int i) { return m_pChartTeam->GetMainFieldName(i); });
    if (m_pChartTeam && m_pChartTeam->m_fieldLevel > 2)
        FillNames(m_listSecondaryFields, "次字段名称", m_pChartTeam->GetSecondaryFieldNum(),
                  [this](int i) { return m_pChartTeam->GetSecondaryFieldName(i); });
    UpdateData(FALSE);
    // After the values: the edits keep a text put in from code as given. The item width keeps the
    // edit's own way.
    for (CDigitalEdit* edit : {&m_editGap, &m_editItemSpacing, &m_editTickSpacing, &m_editMinTick})
        edit->SetBitsAfterDot(kDecimals);
    return TRUE;
}

// The axes and the spacings into the panel's copies and fields.
void CBarDlg::ReadPart() {
    CCoord* axes = Axes();
    if (!axes) return;
    axes->GetCoordInfo(&m_coordInfo);
    m_strXName =
        CString(m_coordInfo.xName, static_cast<int>(strnlen(m_coordInfo.xName, sizeof m_coordInfo.xName)));
    m_strYName =
        CString(m_coordInfo.yName, static_cast<int>(strnlen(m_coordInfo.yName, sizeof m_coordInfo.yName)));
    m_dMinTick = m_coordInfo.minTick;
    m_dTickSpacing = m_coordInfo.tickSpacing;
    if (IsBar()) {
        auto* bar = static_cast<CBarTeam*>(m_pChartTeam);
        bar->GetBarTeamInfo(&m_barInfo);
        m_dGap = m_barInfo.gap;
        m_dItemWidth = m_barInfo.itemWidth;
        m_dItemSpacing = m_barInfo.itemSpacing;
        m_bShowValues = bar->m_showValues;
    } else {
        auto* line = static_cast<CBreakLineTeam*>(m_pChartTeam);
        line->GetBrkLinTeamInfo(&m_lineInfo);
        m_dGap = m_lineInfo.gap;
        m_dItemWidth = m_lineInfo.itemWidth;
        m_dItemSpacing = m_lineInfo.itemSpacing;
        m_bShowValues = line->m_showValues;
    }
}

// The host's text dialog edits the axis names' attributes in the panel's copy of the axes; they
// reach the part with the confirmation.
void CBarDlg::OnAxisFont() {
    ui_StrInfDlg(&m_coordInfo.nameText, 0, nullptr, nullptr, nullptr, 0);
}

void CBarDlg::OnOK() {
    CCoord* axes = Axes();
    if (!axes || !UpdateData(TRUE)) return;
    // Each name fits its field with the terminator, cut between two characters.
    plat::CopyToField(m_coordInfo.xName, sizeof m_coordInfo.xName, m_strXName.str());
    plat::CopyToField(m_coordInfo.yName, sizeof m_coordInfo.yName, m_strYName.str());
    m_coordInfo.minTick = m_dMinTick;
    m_coordInfo.tickSpacing = m_dTickSpacing;
    axes->SetCoordInfo(&m_coordInfo);
    if (IsBar())
        WriteBar();
    else
        WriteBrokenLine();
    WriteFieldNames();
    m_pChartTeam->SetFrameRect(m_pChartTeam->CalcFrameRect());
}

void CBarDlg::WriteBrokenLine() {
    auto* line = static_cast<CBreakLineTeam*>(m_pChartTeam);
    m_lineInfo.gap = m_dGap;
    m_lineInfo.itemWidth = m_dItemWidth;
    m_lineInfo.itemSpacing = m_dItemSpacing;
    line->m_showValues = m_bShowValues;
    line->SetBrkLinTeamInfo(&m_lineInfo);
}

// The secondary field labels take the values' text attributes, smaller by a factor of 1.5.
void CBarDlg::WriteBar() {
    auto* bar = static_cast<CBarTeam*>(m_pChartTeam);
    m_barInfo.gap = m_dGap;
    m_barInfo.itemWidth = m_dItemWidth;
    m_barInfo.itemSpacing = m_dItemSpacing;
    bar->m_groupSpacing = kGroupSpacingFactor * m_dItemSpacing;
    bar->m_mainSpacing = kMainSpacingFactor * m_dItemSpacing;
    bar->m_showValues = m_bShowValues;
    TEXT_INFO secondary = m_barInfo.valueText;
    secondary.height /= kSecondaryTextShrink;
    secondary.width /= kSecondaryTextShrink;
    secondary.spacing /= kSecondaryTextShrink;
    m_barInfo.secondaryText = secondary;
    bar->SetBarTeamInfo(&m_barInfo);
}

// The part's setters keep each name to the part's own name buffer.
void CBarDlg::WriteFieldNames() {
    if (m_pChartTeam->m_fieldLevel >= 2)
        for (int i = 0; i < m_pChartTeam->GetMainFieldNum() && i < m_listMainFields.GetItemCount(); ++i)
            m_pChartTeam->SetMainFieldName(i, m_listMainFields.GetItemText(i, 0));
    if (m_pChartTeam->m_fieldLevel > 2)
        for (int i = 0; i < m_pChartTeam->GetSecondaryFieldNum() && i < m_listSecondaryFields.GetItemCount();
             ++i)
            m_pChartTeam->SetSecondaryFieldName(i, m_listSecondaryFields.GetItemText(i, 0));
}
