// The tab "排版框" of a map frame: the frame's lower-left corner and size on the layout page, in
// millimetres, and four ways to size it: to the map data at 1:1, to the data by a ratio, to the
// whole layout page, and to a target map scale. OK writes the rectangle into the frame, tells the
// viewport whether the map is output at 1:1 and has the layout page updated. Every new size is
// sent to the map at once (SetFrameSize), so the host can show it; Cancel puts the map's extent
// of the sheet's opening back.
#pragma once

#include "plenaro/controls/CMyPositiveEdit.h"
#include "plenaro/pages/PageKit.h"

class CFrameAdvSet2 : public CGUIPPropertyPage {
public:
    enum { IDD = 1048 };

    CFrameAdvSet2(IFrameViewPort* viewport, IGisDocument* document, ICartoElement* element);
    ~CFrameAdvSet2() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnChangeCorner();
    void OnChangeSize();
    void OnFitToData();
    void OnFitByRatio();
    void OnFitToPage();
    void OnFitToScale();
    void OnRatioChanged();
    void OnTargetScaleChanged();
    void OnSwap();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);
    DECLARE_MESSAGE_MAP()

    CMyPositiveEdit m_editHeight;
    CMyPositiveEdit m_editWidth;
    double m_dFrameX = 0;  // lower-left corner of the frame
    double m_dFrameY = 0;
    double m_dFrameHeight = 0;
    double m_dFrameWidth = 0;
    double m_dDataHeight = 0;  // the data's extent divided by the map item's data ratio
    double m_dDataWidth = 0;
    double m_dPageHeight = 0;  // the layout page
    double m_dPageWidth = 0;
    CString m_strMapScale;     // label 1340: "1:50000" or "比例尺不正确！"
    CString m_strUnit;         // label 1341: the name of the map's unit
    CString m_strTargetScale;  // combo 1342
    bool m_bScaleValid = true;
    short m_nUnitCode = 0;
    double m_dMapScale = 10000.0;  // denominator of the map's own scale
    int m_nOneToOne = 0;           // 1 only while the last action was the 1:1 fit
    bool m_bSizeSent = false;      // SetFrameSize was called since the sheet opened (or OK)
    bool m_bCancelled = false;     // the sheet is closing with Cancel: no more sizes are sent
    D_RECT m_extentBeforeSize{};   // the map's extent before that first call, for Cancel

    plenaro::HostRef<IFrameViewPort> m_pViewPort;
    plenaro::HostRef<ILayoutFrame> m_pFrame;
    plenaro::HostRef<IGisDocument> m_pDocument;
    plenaro::HostRef<IMapFrameElement> m_pMapFrame;

private:
    void FillLists();
    void ReadFrame();
    void ReadDataSize(IMapItem* item);
    void ReadPageSize();
    void ShowCurrentRatio();
    void ReadMapScale(IMapItem* item);
    void SetFrameSize();
    void ApplyRatio();
    void ApplyScale();
    void ShowMessage(const char* text);
    void UpdateLayoutPage();
};
