// The tab "外框和背景": switches the border and the background of the edited element's frame on
// or off, picks their styles in the host's style dialogs, and previews both with the host's
// display device. OK writes them to the frame, and the border switch also to the element.
#pragma once

#include "plenaro/pages/PageKit.h"

class CPropPageFrame : public plenaro::CPreviewPage {
public:
    enum { IDD = 1017 };

    CPropPageFrame(IFrameViewPort* viewport, ICartoElement* element);
    ~CPropPageFrame() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnShowBorder();
    void OnShowBackground();
    void OnBackgroundStyle();
    void OnBorderStyle();
    DECLARE_MESSAGE_MAP()

    BOOL m_bShowBorder = FALSE;
    BOOL m_bShowBackground = FALSE;
    PATTERN_INFOstruct m_background{};
    LINSTYLE_INFOstruct m_borderLine{};
    CButton m_btnBackgroundStyle;
    CButton m_btnBorderStyle;
    plenaro::HostRef<ILayoutFrame> m_pFrame;
    plenaro::HostRef<IElementFrame> m_pElementFrame;
    CButton m_checkBackground;
    CButton m_checkBorder;

private:
    void DrawPreview() override;
};
