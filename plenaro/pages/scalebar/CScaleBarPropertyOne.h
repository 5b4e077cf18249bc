// The tab "属性一" of a scale bar: how the bar is divided (ticks and sub-ticks), which ticks carry
// values and tick lines, the tick lines' heights and the distance one tick interval stands for.
// It edits private copies of the element's template and body and assigns them back on OK.
#pragma once

#include "plenaro/controls/CMyPlusEdit.h"
#include "plenaro/controls/CPlusdigitEdit.h"
#include "plenaro/pages/PageKit.h"

class CScaleBarPropertyOne : public CGUIPPropertyPage {
public:
    enum { IDD = 1012 };

    explicit CScaleBarPropertyOne(ICartoElement* element);
    ~CScaleBarPropertyOne() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnChangeTickCount();
    void OnChangeSubTickCount();
    void OnChangeUnitDistance();
    void OnChangeValueToBar();
    void OnChangeTickHeight();
    void OnChangeSubTickHeight();
    void OnSelectValueFreq();
    void OnSelectTickLineFreq();
    DECLARE_MESSAGE_MAP()

    CMyPlusEdit m_editTickCount;
    CMyPlusEdit m_editSubTickCount;
    CPlusdigitEdit m_editUnitDistance;
    CPlusdigitEdit m_editValueToBar;
    CPlusdigitEdit m_editTickHeight;
    CPlusdigitEdit m_editSubTickHeight;
    CComboBox m_listValueFreq;
    CComboBox m_listTickLineFreq;

    short m_nTickCount = 0;
    short m_nSubTickCount = 0;
    double m_dUnitDistance = 0;
    double m_dValueToBar = 0;  // as shown: the stored distance + 0.02
    double m_dTickHeight = 0;
    double m_dSubTickHeight = 0;

    CScaleBarTmpl* m_pTemplate = nullptr;  // the element's own objects (host-owned)
    CDrs_ScaleBar* m_pBody = nullptr;
    CScaleBarTmpl m_template;  // what OK assigns to them
    CDrs_ScaleBar m_body;

private:
    bool HasBar() const { return m_pTemplate && m_pBody; }
    // A field emptied by the user reads as 0 and shows 0; otherwise every field is read.
    template <class T>
    void ReadAfterChange(int id, T& value);
    void RescaleForTickCount(short count);
    void ShowUnitDistance();
    void EnableTickHeights(bool enable);

    // The bar's total (tick count x unit distance) from before the count dropped to 0, so that
    // the next count gets it back; valid while m_bHeldTotal.
    double m_dHeldTotal = 0;
    bool m_bHeldTotal = false;
    bool m_bShowingDistance = false;  // the page itself is writing the unit distance field
};
