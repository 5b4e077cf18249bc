/*
 * Moves a pie part's settings into the panel and back. OnInitDialog picks the flat or
 * three-dimensional class by the part's type and fills the copies; until OnOK, edits touch only
 * those copies and the controls. OnOK makes the same choice again, so the part's type must stay
 * the same while the panel is open.
 */
#include "plenaro/pages/chart/CPieDlg.h"

namespace {

enum : int {
    IDC_BUTTON_VALUE_FONT = 1123,
    IDC_EDIT_SHORT_AXIS = 1292,
    IDC_EDIT_THICKNESS = 1299,
    IDC_EDIT_LONG_AXIS = 1300,
    IDC_RADIO_REAL_VALUES = 1305,
    IDC_RADIO_PERCENTAGES = 1306,
};

constexpr int kDecimals = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CPieDlg, CDialog)
    ON_BN_CLICKED(IDC_BUTTON_VALUE_FONT, OnValueFont)
END_MESSAGE_MAP()

CPieDlg::CPieDlg(CChartTeam* chart) : m_pChartTeam(chart) {}
CPieDlg::~CPieDlg() = default;

void CPieDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // The edits are attached before their text is exchanged, and each range check directly follows
    // its own field, so a refusal focuses the right edit.
    DDX_Control(dx, IDC_EDIT_LONG_AXIS, m_editLongAxis);
    DDX_Control(dx, IDC_EDIT_SHORT_AXIS, m_editShortAxis);
    DDX_Control(dx, IDC_EDIT_THICKNESS, m_editThickness);
    DDX_Text(dx, IDC_EDIT_LONG_AXIS, m_dLongAxis);
    DDV_NonNegative(dx, m_dLongAxis);
    DDX_Text(dx, IDC_EDIT_SHORT_AXIS, m_dShortAxis);
    DDV_NonNegative(dx, m_dShortAxis);
    DDX_Text(dx, IDC_EDIT_THICKNESS, m_dThickness);
    DDV_NonNegative(dx, m_dThickness);
}

// The two pie classes keep the display mode and the value font in fields of their own.
BOOL CPieDlg::OnInitDialog() {
    // The base call creates the control bindings, so it must come before the edits are used below.
    CDialog::OnInitDialog();
    if (Is3D()) {
        auto* pie = static_cast<C3DPieTeam*>(m_pChartTeam);
        pie->Get3DPieTeamInfo(&m_pie3DInfo);
        m_dLongAxis = m_pie3DInfo.longAxis;
        m_dShortAxis = m_pie3DInfo.shortAxis;
        m_dThickness = m_pie3DInfo.thickness;
        m_displayMode = pie->m_displayMode;
        m_valueText = pie->m_valueText;
    } else if (IsPie()) {
        auto* pie = static_cast<CPieTeam*>(m_pChartTeam);
        pie->GetPieTeamInfo(&m_pieInfo);
        m_dLongAxis = m_pieInfo.longAxis;
        m_dShortAxis = m_pieInfo.shortAxis;
        m_displayMode = pie->m_displayMode;
        m_valueText = pie->m_valueText;
    }
    // A flat pie leaves the thickness at 0, which still passes the range check when the disabled
    // edit is read.
    GetDlgItem(IDC_EDIT_THICKNESS)->EnableWindow(Is3D());
    // Any nonzero mode selects percentages, so a stored 2 would go back as 1 on confirmation.
    CheckRadioButton(IDC_RADIO_REAL_VALUES, IDC_RADIO_PERCENTAGES,
                     m_displayMode ? IDC_RADIO_PERCENTAGES : IDC_RADIO_REAL_VALUES);
    UpdateData(FALSE);
    // After the values: the edits keep a text put in from code as given.
    for (CDigitalEdit* edit : {&m_editLongAxis, &m_editShortAxis, &m_editThickness})
        edit->SetBitsAfterDot(kDecimals);
    return TRUE;
}

void CPieDlg::OnValueFont() {
    // Changes only the panel's copy of the font; the part gets it in OnOK.
    ui_StrInfDlg(&m_valueText, 0, nullptr, nullptr, nullptr, 0);
}

void CPieDlg::OnOK() {
    // The base OnOK is not called, since it would end the dialog, and this panel is a child window
    // of the chart page.
    if (!(Is3D() || IsPie()) || !UpdateData(TRUE)) return;
    m_displayMode = IsDlgButtonChecked(IDC_RADIO_REAL_VALUES) ? 0 : 1;
    if (Is3D()) {
        auto* pie = static_cast<C3DPieTeam*>(m_pChartTeam);
        m_pie3DInfo.longAxis = m_dLongAxis;
        m_pie3DInfo.shortAxis = m_dShortAxis;
        m_pie3DInfo.thickness = m_dThickness;
        pie->Set3DPieTeamInfo(&m_pie3DInfo);
        pie->m_displayMode = m_displayMode;
        pie->m_valueText = m_valueText;
    } else {
        auto* pie = static_cast<CPieTeam*>(m_pChartTeam);
        m_pieInfo.longAxis = m_dLongAxis;
        m_pieInfo.shortAxis = m_dShortAxis;
        pie->SetPieTeamInfo(&m_pieInfo);
        pie->m_displayMode = m_displayMode;
        pie->m_valueText = m_valueText;
    }
}
