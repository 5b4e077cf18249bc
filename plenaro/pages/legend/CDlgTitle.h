// The dialog "标题设置" of the legend title: its text, whether it is shown, its alignment and its
// text style. It edits its own copies; the caller reads the members back after OK.
#pragma once

#include "host/Host.h"
#include "platform/afx/Afx.h"

class CDlgTitle : public CDialog {
public:
    enum { IDD = 1112 };

    CDlgTitle(CString title, int shown, int align, TEXT_INFO style, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strTitle;  // returned whole, however long; the caller limits it
    TEXT_INFO m_titleStyle;
    int m_nShown;  // 0 or 1
    int m_nAlign;  // 0 left, 1 centred, 2 right

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnFont();
    DECLARE_MESSAGE_MAP()
};
