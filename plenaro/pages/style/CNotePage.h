// The tab "文本" of a title (text) element: the title itself, its angle, character spacing, colour
// and font, and through the host's text-style dialog ("更多风格...") its character size, second
// font and style code, with a sample text drawn by the host's display device. OK writes the style
// and the title into the text's body and fits the element's frame to its new extent.
#pragma once

#include "plenaro/controls/CMyPositiveEdit.h"
#include "plenaro/controls/CPlusdigitEdit.h"
#include "plenaro/pages/PageKit.h"

class CNotePage : public plenaro::CPreviewPage {
public:
    enum { IDD = 1015 };

    CNotePage(IGisDocument* document, IFrameViewPort* viewport, ICartoElement* element);
    ~CNotePage() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnChangeAngle();
    void OnChangeSpacing();
    void OnColor();
    void OnFont();
    void OnMoreStyles();
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    float m_fAngle = 0;
    float m_fSpace = 0;
    short m_nFont = 0;
    TEXT_GENERAL_INFO m_info{};            // the working copy of the text's style
    TEXT_GENERAL_INFO* m_pInfo = nullptr;  // the body's own record
    CStringGraphy* m_pString = nullptr;    // the element's own body; not reference counted
    // Held for the length of the call without references of their own.
    ICartoElement* m_pElement = nullptr;
    IFrameViewPort* m_pViewPort = nullptr;
    IGisDocument* m_pDocument = nullptr;

    CPlusdigitEdit m_editAngle;
    CMyPositiveEdit m_editSpace;
    CButton m_btnColor;

private:
    // Shows the name of font `font` in its field and redraws the preview; nothing without the
    // host's font library.
    void ShowFontName(short font);
    void DrawPreview() override;
    // Fits the element's frame to the element's extent and redraws that part of the view.
    void FitFrame(ILayoutFrame* frame);
};
