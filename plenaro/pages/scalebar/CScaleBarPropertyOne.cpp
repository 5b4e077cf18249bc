#include "plenaro/pages/scalebar/CScaleBarPropertyOne.h"

#include <climits>

namespace {

enum : int {
    IDC_EDIT_UNIT_DISTANCE = 1000,
    IDC_LIST_VALUE_FREQ = 1026,
    IDC_EDIT_TICK_COUNT = 1081,
    IDC_EDIT_SUB_TICK_COUNT = 1082,
    IDC_EDIT_VALUE_TO_BAR = 1085,
    IDC_LIST_TICK_LINE_FREQ = 1086,
    IDC_EDIT_TICK_HEIGHT = 1087,
    IDC_EDIT_SUB_TICK_HEIGHT = 1088,
};

// The frequency lists, in the order of their codes 1 to 5 (SCALEBAR_FREQ_...).
const char* const kValueFreqTexts[] = {"无刻度值", "两端的刻度值", "主刻度值", "主刻度值和第一个子刻度值",
                                       "主刻度值和所有子刻度值"};
const char* const kTickLineFreqTexts[] = {"无刻度线", "两端的刻度线", "主刻度线", "主刻度线和第一个子刻度线",
                                          "主刻度线和所有子刻度线"};

// The value-to-bar field shows the stored distance plus this.
constexpr double kValueToBarShown = 0.02;

void Fill(CComboBox& list, const char* const (&texts)[5], int code) {
    for (const char* text : texts)
        list.AddString(text);
    list.SetCurSel(code - 1);  // a code outside 1 to 5 selects nothing
}

}  // namespace

BEGIN_MESSAGE_MAP(CScaleBarPropertyOne, CGUIPPropertyPage)
    ON_EN_CHANGE(IDC_EDIT_TICK_COUNT, OnChangeTickCount)
    ON_EN_CHANGE(IDC_EDIT_SUB_TICK_COUNT, OnChangeSubTickCount)
    ON_EN_CHANGE(IDC_EDIT_UNIT_DISTANCE, OnChangeUnitDistance)
    ON_EN_CHANGE(IDC_EDIT_VALUE_TO_BAR, OnChangeValueToBar)
    ON_EN_CHANGE(IDC_EDIT_TICK_HEIGHT, OnChangeTickHeight)
    ON_EN_CHANGE(IDC_EDIT_SUB_TICK_HEIGHT, OnChangeSubTickHeight)
    ON_CBN_SELCHANGE(IDC_LIST_VALUE_FREQ, OnSelectValueFreq)
    ON_CBN_SELCHANGE(IDC_LIST_TICK_LINE_FREQ, OnSelectTickLineFreq)
END_MESSAGE_MAP()

CScaleBarPropertyOne::CScaleBarPropertyOne(ICartoElement* element) : CGUIPPropertyPage(IDD) {
    auto bar = plenaro::QueryHost<IScaleBarElement>(element);
    if (!bar) return;
    CScaleBarTmpl* tmpl = nullptr;
    CDrs_ScaleBar* body = nullptr;
    bar->GetScaleBarTemplate(&tmpl);
    bar->GetScaleBarBody(&body);
    if (!tmpl || !body) return;
    m_pTemplate = tmpl;
    m_pBody = body;
    m_template = *tmpl;
    m_body = *body;
}

CScaleBarPropertyOne::~CScaleBarPropertyOne() = default;

void CScaleBarPropertyOne::DoDataExchange(CDataExchange* dx) {
    CGUIPPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_TICK_COUNT, m_editTickCount);
    DDX_Control(dx, IDC_EDIT_SUB_TICK_COUNT, m_editSubTickCount);
    DDX_Control(dx, IDC_LIST_VALUE_FREQ, m_listValueFreq);
    DDX_Control(dx, IDC_EDIT_UNIT_DISTANCE, m_editUnitDistance);
    DDX_Control(dx, IDC_EDIT_VALUE_TO_BAR, m_editValueToBar);
    DDX_Control(dx, IDC_LIST_TICK_LINE_FREQ, m_listTickLineFreq);
    DDX_Control(dx, IDC_EDIT_TICK_HEIGHT, m_editTickHeight);
    DDX_Control(dx, IDC_EDIT_SUB_TICK_HEIGHT, m_editSubTickHeight);
    // A pasted negative count would turn the bar's rescaling inside out.
    DDX_Text(dx, IDC_EDIT_TICK_COUNT, m_nTickCount);
    DDV_MinMaxInt(dx, m_nTickCount, 0, SHRT_MAX);
    DDX_Text(dx, IDC_EDIT_SUB_TICK_COUNT, m_nSubTickCount);
    DDV_MinMaxInt(dx, m_nSubTickCount, 0, SHRT_MAX);
    DDX_Text(dx, IDC_EDIT_UNIT_DISTANCE, m_dUnitDistance);
    DDX_Text(dx, IDC_EDIT_VALUE_TO_BAR, m_dValueToBar);
    DDX_Text(dx, IDC_EDIT_TICK_HEIGHT, m_dTickHeight);
    DDX_Text(dx, IDC_EDIT_SUB_TICK_HEIGHT, m_dSubTickHeight);
}

BOOL CScaleBarPropertyOne::OnInitDialog() {
    CGUIPPropertyPage::OnInitDialog();
    if (HasBar()) {
        m_nTickCount = m_pTemplate->m_tickCount;
        m_nSubTickCount = m_pTemplate->m_subTickCount;
        m_dTickHeight = m_pTemplate->m_tickHeight;
        m_dSubTickHeight = m_pTemplate->m_subTickHeight;
        m_dUnitDistance = m_pBody->m_unitDistance;
        m_dValueToBar = m_pBody->m_valueToBar + kValueToBarShown;
        Fill(m_listValueFreq, kValueFreqTexts, m_pTemplate->m_valueFreq);
        Fill(m_listTickLineFreq, kTickLineFreqTexts, m_pTemplate->m_tickLineFreq);
        if (m_pTemplate->m_tickLineFreq == SCALEBAR_FREQ_NONE) EnableTickHeights(false);
    }
    // Without a scale bar the fields show 0, so that leaving the page finds numbers in them.
    UpdateData(FALSE);
    return TRUE;
}

template <class T>
void CScaleBarPropertyOne::ReadAfterChange(int id, T& value) {
    if (GetDlgItem(id)->GetWindowTextLength() == 0) {
        value = 0;
        UpdateData(FALSE);
    } else {
        UpdateData(TRUE);
    }
}

void CScaleBarPropertyOne::OnChangeTickCount() {
    ReadAfterChange(IDC_EDIT_TICK_COUNT, m_nTickCount);
    RescaleForTickCount(m_nTickCount);
    ShowUnitDistance();
}

// The bar keeps the total length it stands for (tick count x unit distance) when the count
// changes. A count of 0 makes the unit distance 0; the total is held meanwhile, so emptying the
// field to type a new count, or passing through 0, does not lose it.
void CScaleBarPropertyOne::RescaleForTickCount(short count) {
    const short old = m_template.m_tickCount;
    double& distance = m_body.m_unitDistance;
    if (count == 0) {
        if (old != 0) {
            m_dHeldTotal = plenaro::HeldFinite(old * distance);
            m_bHeldTotal = true;
        }
        distance = 0;
    } else if (old != 0) {
        distance = plenaro::HeldFinite(static_cast<double>(old) / count * distance);
    } else if (m_bHeldTotal) {
        distance = m_dHeldTotal / count;
    }  // else the bar had no intervals and no total to keep: the distance stays as it is
    m_template.m_tickCount = count;
}

// Shows the rescaled unit distance, which is what OK will write; only that field is written, so
// the count being typed keeps its caret.
void CScaleBarPropertyOne::ShowUnitDistance() {
    m_dUnitDistance = m_body.m_unitDistance;
    m_bShowingDistance = true;
    SetDlgItemText(IDC_EDIT_UNIT_DISTANCE, afx::FormatDouble(m_dUnitDistance).c_str());
    m_bShowingDistance = false;
}

void CScaleBarPropertyOne::OnChangeSubTickCount() {
    ReadAfterChange(IDC_EDIT_SUB_TICK_COUNT, m_nSubTickCount);
    m_template.m_subTickCount = m_nSubTickCount;
}

void CScaleBarPropertyOne::OnChangeUnitDistance() {
    if (m_bShowingDistance) return;  // our own rescaled value, already in the copy
    ReadAfterChange(IDC_EDIT_UNIT_DISTANCE, m_dUnitDistance);
    m_body.m_unitDistance = m_dUnitDistance;
    m_bHeldTotal = false;  // a distance typed while the count is 0 wins over the held total
}

void CScaleBarPropertyOne::OnChangeValueToBar() {
    ReadAfterChange(IDC_EDIT_VALUE_TO_BAR, m_dValueToBar);
    m_body.m_valueToBar = m_dValueToBar - kValueToBarShown;
}

void CScaleBarPropertyOne::OnChangeTickHeight() {
    ReadAfterChange(IDC_EDIT_TICK_HEIGHT, m_dTickHeight);
    m_template.m_tickHeight = m_dTickHeight;
}

void CScaleBarPropertyOne::OnChangeSubTickHeight() {
    ReadAfterChange(IDC_EDIT_SUB_TICK_HEIGHT, m_dSubTickHeight);
    m_template.m_subTickHeight = m_dSubTickHeight;
}

void CScaleBarPropertyOne::OnSelectValueFreq() {
    UpdateData(TRUE);
    m_template.m_valueFreq = static_cast<BYTE>(m_listValueFreq.GetCurSel() + 1);
}

void CScaleBarPropertyOne::OnSelectTickLineFreq() {
    UpdateData(TRUE);
    const int position = m_listTickLineFreq.GetCurSel();
    m_template.m_tickLineFreq = static_cast<BYTE>(position + 1);
    EnableTickHeights(position != 0);  // "无刻度线": no tick lines, so no heights
}

void CScaleBarPropertyOne::EnableTickHeights(bool enable) {
    GetDlgItem(IDC_EDIT_TICK_HEIGHT)->EnableWindow(enable);
    GetDlgItem(IDC_EDIT_SUB_TICK_HEIGHT)->EnableWindow(enable);
}

void CScaleBarPropertyOne::OnOK() {
    if (HasBar()) {
        *m_pTemplate = m_template;
        *m_pBody = m_body;
    }
    CGUIPPropertyPage::OnOK();
}
