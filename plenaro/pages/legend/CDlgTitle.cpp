/*
 * Runs the title's text, flag and alignment through DoDataExchange in both directions; the text
 * style bypasses it and changes in OnFont.
 */
#include "plenaro/pages/legend/CDlgTitle.h"

#include "plenaro/pages/legend/LegendTextStyle.h"

namespace {

enum : int {
    IDC_CHECK_SHOWN = 1203,
    IDC_RADIO_LEFT = 4015,
    // In CDlgSetLayerTitle 1214 is the check box, so the two id lists cannot be merged.
    IDC_EDIT_TITLE = 1214,
    IDC_BUTTON_FONT = 1215,
};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTitle, CDialog)
    ON_BN_CLICKED(IDC_BUTTON_FONT, OnFont)
END_MESSAGE_MAP()

CDlgTitle::CDlgTitle(CString title, int shown, int align, TEXT_INFO style, CWnd* parent)
    : CDialog(IDD, parent),
      m_strTitle(std::move(title)),
      m_titleStyle(style),
      m_nShown(shown),
      m_nAlign(align) {}

void CDlgTitle::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_CHECK_SHOWN, m_nShown);
    // The value is the checked button's index in the group starting at IDC_RADIO_LEFT, so 2
    // selects the third button, right.
    DDX_Radio(dx, IDC_RADIO_LEFT, m_nAlign);
    DDX_Text(dx, IDC_EDIT_TITLE, m_strTitle);
}

BOOL CDlgTitle::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;  // the focus goes to the first control
}

void CDlgTitle::OnFont() {
    EditTextStyle(m_titleStyle);
}

void CDlgTitle::OnOK() {
    UpdateData(TRUE);
    CDialog::OnOK();
}
