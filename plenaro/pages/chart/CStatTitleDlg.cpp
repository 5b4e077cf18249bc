/*
 * Copies the title's text, alignment and text attributes into members, shows the first two in
 * controls, and on OnOK sets them on the title part, calculating the frame after them because it
 * depends on the new title.
 */
#include "plenaro/pages/chart/CStatTitleDlg.h"

#include <cstring>
#include <string>

namespace {
enum : int { IDC_EDIT_TITLE = 1000, IDC_RADIO_LEFT = 1001, IDC_BUTTON_FONT = 1276 };
}  // namespace

BEGIN_MESSAGE_MAP(CStatTitleDlg, CDialog)
    ON_BN_CLICKED(IDC_BUTTON_FONT, OnFont)
END_MESSAGE_MAP()

CStatTitleDlg::CStatTitleDlg() = default;
CStatTitleDlg::~CStatTitleDlg() = default;

void CStatTitleDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_EDIT_TITLE, m_strTitle);
    DDX_Radio(dx, IDC_RADIO_LEFT, m_nAlign);
}

BOOL CStatTitleDlg::OnInitDialog() {
    // The members are filled before the base call, whose data exchange then shows them; after it,
    // they would need another UpdateData(FALSE).
    if (m_pTitleTeam) {
        const CTitleTeam& t = *m_pTitleTeam;
        m_strTitle = std::string(t.m_title, strnlen(t.m_title, sizeof t.m_title)).c_str();
        m_nAlign = t.m_align;
        m_textInfo = t.m_textInfo;
    }
    return CDialog::OnInitDialog();
}

// The host's text dialog edits the panel's copy in place; what it answers does not matter.
void CStatTitleDlg::OnFont() {
    ui_StrInfDlg(&m_textInfo, 0, nullptr, nullptr, nullptr, 0);
}

void CStatTitleDlg::OnOK() {
    if (!m_pTitleTeam || !UpdateData(TRUE)) return;
    m_pTitleTeam->SetTitle(m_strTitle);
    m_pTitleTeam->SetTitleAlign(static_cast<short>(m_nAlign));
    m_pTitleTeam->SetTextInfo(&m_textInfo);
    m_pTitleTeam->SetFrameRect(m_pTitleTeam->CalcFrameRect());
}
