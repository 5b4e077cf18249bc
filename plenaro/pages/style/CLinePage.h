// The tab "线" of a line element: colour, width, line style and the two pattern coefficients of
// the line's style record, the host's full line-style dialog behind "更多风格...", and a sample
// line drawn by the host's display device. OK hands the record back to the line's body.
#pragma once

#include "plenaro/controls/CMyPositiveEdit.h"
#include "plenaro/pages/PageKit.h"

class CLinePage : public plenaro::CPreviewPage {
public:
    enum { IDD = 1021 };

    explicit CLinePage(ICartoElement* element);
    ~CLinePage() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnChangeWidth();
    void OnChangeXCoef();
    void OnChangeYCoef();
    void OnColor();
    void OnLineStyle();
    void OnMoreStyles();
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    DECLARE_MESSAGE_MAP()

    CWireGraphy* m_pWire = nullptr;  // the element's own body; not reference counted
    LINSTYLE_INFOstruct m_lin{};     // the working copy of the line's style
    CButton m_btnStyle;
    CButton m_btnColor;
    CMyPositiveEdit m_editWidth;
    CMyPositiveEdit m_editXCoef;
    CMyPositiveEdit m_editYCoef;
    float m_fWidth = 0.5f;
    float m_fXCoef = 10.0f;
    float m_fYCoef = 10.0f;

private:
    void DrawPreview() override;
};
