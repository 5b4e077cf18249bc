// The tab "外框和背景": switches the border and the background of the edited element's frame on
// or off, picks their styles in the host's style dialogs, and previews both with the host's
// display device. OK writes them to the frame, and the border switch also to the element.
#pragma once

#include "host/Host.h"
#include "platform/afx/Afx.h"
#include "platform/tabwnd/CGUIPPropertyPage.h"

class CPropPageFrame : public CGUIPPropertyPage {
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
    void OnPaint();
    DECLARE_MESSAGE_MAP()

    IDisplayDevice* m_pDisplay = nullptr;
    BOOL m_bShowBorder = FALSE;
    BOOL m_bShowBackground = FALSE;
    PATTERN_INFOstruct m_background{};
    LINSTYLE_INFOstruct m_borderLine{};
    CButton m_btnBackgroundStyle;
    CButton m_btnBorderStyle;
    ILayoutFrame* m_pFrame = nullptr;
    IElementFrame* m_pElementFrame = nullptr;
    CStatic m_preview;
    CButton m_checkBackground;
    CButton m_checkBorder;

private:
    // Points the display device at the preview control, in window pixels.
    void AttachDisplay();
    void DrawPreview();
};
