// The tab "属性二" of a scale bar: the unit of its values, the widths of the bar's outline and of
// the tick lines, the bar's fill and outline colours, the tick lines' colour and the values' font.
// It edits a private copy of the element's body and assigns it back on OK, converting the unit
// distance into the unit chosen here.
#pragma once

#include "plenaro/controls/CPlusdigitEdit.h"
#include "plenaro/pages/PageKit.h"

class CScaleBarPropertyTwo : public CGUIPPropertyPage {
public:
    enum { IDD = 1003 };

    explicit CScaleBarPropertyTwo(ICartoElement* element);
    ~CScaleBarPropertyTwo() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Millimetres in one unit of code 1 ("毫米") to 10 ("英里"); 0 for any other code. The foot
    // and the mile hold 254 and 1609310, as the host draws them (see docs/scale-bar-units.md).
    static double MillimetresPerUnit(int unit);
    // A distance in unit `from` expressed in unit `to`; unchanged when the units are the same,
    // 0 when either code is not a unit.
    static double ConvertDistance(double distance, int from, int to);

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnSelectUnit();
    void OnChangeBarLineWidth();
    void OnChangeTickLineWidth();
    void OnBarFillColor();
    void OnBarLineColor();
    void OnTickLineColor();
    void OnPickFont();
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    DECLARE_MESSAGE_MAP()

    CComboBox m_listUnit;
    CPlusdigitEdit m_editTickLineWidth;
    CPlusdigitEdit m_editBarLineWidth;

    double m_dTickLineWidth = 0;
    double m_dBarLineWidth = 0;
    LONG m_nBarFillColor = 0;  // colour numbers
    LONG m_nBarLineColor = 0;
    LONG m_nTickLineColor = 0;
    CString m_strFontName;
    BYTE m_nStartUnit = 0;  // the unit the body had when the page was built

    CDrs_ScaleBar* m_pBody = nullptr;  // the element's own body (host-owned)
    CDrs_ScaleBar m_body;              // what OK assigns to it

private:
    template <class T>
    void ReadAfterChange(int id, T& value);
    // Opens the colour picker on `number`; a confirmed colour goes into the page and `field`.
    void PickColorFor(int id, LONG& number, LONG& field);
    LONG* SwatchColor(int id);
    // The value font's name, when the host has a font library.
    void ReadFontName(short font);
};
