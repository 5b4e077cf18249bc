// The tab "位置与大小": the lower-left corner and the size of the edited element's frame on the
// layout page, in page millimetres, with a button to centre the element on the page. It works on
// the frame the viewport reports for the element being edited. Centring moves the frame at once;
// Cancel puts it back where the sheet found it.
#pragma once

#include "plenaro/controls/CMyPositiveEdit.h"
#include "plenaro/controls/CNumberEdit.h"
#include "plenaro/pages/PageKit.h"

class CPosSizePage : public CGUIPPropertyPage {
public:
    enum { IDD = 106 };

    explicit CPosSizePage(IFrameViewPort* viewport);
    ~CPosSizePage() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnChangeField();
    void OnCentre();
    DECLARE_MESSAGE_MAP()

    CNumberEdit m_editX;
    CNumberEdit m_editY;
    CMyPositiveEdit m_editHeight;
    CMyPositiveEdit m_editWidth;
    float m_fX = 0;  // left edge
    float m_fY = 0;  // lower edge (y grows upwards)
    float m_fHeight = 0;
    float m_fWidth = 0;
    plenaro::HostRef<ILayoutFrame> m_pFrame;
    plenaro::HostRef<IFrameViewPort> m_pViewPort;
    bool m_bCentred = false;        // the frame was centred since the sheet opened (or OK)
    D_RECT m_rectBeforeCentring{};  // the frame before the first centring, for Cancel
    short m_validBeforeCentring = 0;

private:
    void Apply();
    // Moves the text body's start point by the frame's shift, so the text follows its frame.
    static void MoveTextStart(ITextElement* text, double dx, double dy);
};
