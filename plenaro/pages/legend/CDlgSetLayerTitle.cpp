/*
 * Moves the flag and the alignment between controls and members through DoDataExchange, while the
 * text style is edited directly in its member.
 */
#include "plenaro/pages/legend/CDlgSetLayerTitle.h"

#include "plenaro/pages/legend/LegendTextStyle.h"

namespace {

enum : int {
    IDC_CHECK_SHOWN = 1214,
    IDC_RADIO_LEFT = 4015,
    IDC_BUTTON_FONT = 1215,
};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSetLayerTitle, CDialog)
    ON_BN_CLICKED(IDC_BUTTON_FONT, OnFont)
END_MESSAGE_MAP()

CDlgSetLayerTitle::CDlgSetLayerTitle(int shown, int align, TEXT_INFO style, CWnd* parent)
    : CDialog(IDD, parent), m_nShown(shown), m_nAlign(align), m_titleStyle(style) {}

void CDlgSetLayerTitle::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_CHECK_SHOWN, m_nShown);
    DDX_Radio(dx, IDC_RADIO_LEFT, m_nAlign);
}

BOOL CDlgSetLayerTitle::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

// The member changes before OK is pressed; after Cancel the change is lost because
// CDlgLegendSet::OnGroupTitle copies nothing back unless DoModal returns IDOK.
void CDlgSetLayerTitle::OnFont() {
    EditTextStyle(m_titleStyle);
}

void CDlgSetLayerTitle::OnOK() {
    UpdateData(TRUE);
    CDialog::OnOK();
}
