// The dialog "分组标题设置" of the settings all group titles of a legend share: whether they are
// shown, their alignment and their text style. The caller reads the members back after OK.
#pragma once

#include "host/Host.h"
#include "platform/afx/Afx.h"

class CDlgSetLayerTitle : public CDialog {
public:
    enum { IDD = 1113 };

    CDlgSetLayerTitle(int shown, int align, TEXT_INFO style, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nShown;  // 0 or 1
    int m_nAlign;  // 0 left, 1 centred, 2 right
    TEXT_INFO m_titleStyle;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnFont();
    DECLARE_MESSAGE_MAP()
};
