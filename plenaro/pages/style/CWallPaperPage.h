// The tab "区" of a wallpaper (area) element: fill colour, pattern, pattern size, angle and colour
// of the area's fill record, the host's full area-style dialog behind "更多风格...", and the fill
// drawn by the host's display device. OK hands the record back to the area's body.
#pragma once

#include "plenaro/controls/CMyPositiveEdit.h"
#include "plenaro/pages/PageKit.h"

class CWallPaperPage : public plenaro::CPreviewPage {
public:
    enum { IDD = 1019 };

    explicit CWallPaperPage(ICartoElement* element);
    ~CWallPaperPage() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnChangeHeight();
    void OnChangeWidth();
    void OnChangeAngle();
    void OnFillColor();
    void OnPatternColor();
    void OnPattern();
    void OnMoreStyles();
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    DECLARE_MESSAGE_MAP()

    CWallpaperGraphy* m_pWallpaper = nullptr;  // the element's own body; not reference counted
    PATTERN_INFOstruct m_reg{};                // the working copy of the area's fill
    CButton m_btnPattern;
    CMyPositiveEdit m_editHeight;
    CMyPositiveEdit m_editWidth;
    CMyPositiveEdit m_editAngle;
    float m_fHeight = 0;
    float m_fWidth = 0;
    float m_fAngle = 0;

private:
    void DrawPreview() override;
};
