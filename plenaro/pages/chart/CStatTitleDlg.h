// The chart title's panel on the chart page (template 1027): the title's text, its alignment and,
// through "字体", its text attributes. It edits copies read when its window is made; OnOK, which
// the chart page calls on confirmation, writes them into the title part and refits its frame.
#pragma once

#include "host/Host.h"
#include "platform/afx/Afx.h"

class CStatTitleDlg : public CDialog {
public:
    enum { IDD = 1027 };

    CStatTitleDlg();
    ~CStatTitleDlg() override;

    // The part the panel edits; none leaves the panel empty and its confirmation a no-op.
    void Bind(CTitleTeam* title) { m_pTitleTeam = title; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnFont();
    DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    int m_nAlign = 0;  // 0 left, 1 centred, 2 right; any other value checks no button
    TEXT_INFO m_textInfo{};
    CTitleTeam* m_pTitleTeam = nullptr;  // the chart's; never freed here
};
