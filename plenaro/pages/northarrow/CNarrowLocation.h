// The tab "指北针属性" of a north arrow: a live drawing of the element's template, the arrow's
// colour and angle, and "更多样式", which loads another style from a map database straight into
// the element's template. OK writes the colour and angle into the element's style record and
// refits the element's frame to the element's new extent.
#pragma once

#include "plenaro/controls/CPlusdigitEdit.h"
#include "plenaro/pages/PageKit.h"

class CNarrowLocation : public CGUIPPropertyPage {
public:
    enum { IDD = 1008 };

    CNarrowLocation(IGisDocument* document, IFrameViewPort* viewport, ICartoElement* element);
    ~CNarrowLocation() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnPaint();
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnKillFocus(CWnd* next);
    void OnChangeAngle();
    void OnColor();
    void OnMoreStyles();
    DECLARE_MESSAGE_MAP()

    CPlusdigitEdit m_editAngle;
    CScrollBar m_scrollAngle;
    float m_fAngle = 0;                    // degrees, bound to the edit
    CNArrowTmpl* m_pTmpl = nullptr;        // the element's own template, drawn live
    LONG m_lColorNo = 1;                   // colour number of the arrow
    COLORREF m_crColor = 0;                // its screen colour
    LONG m_lColorToWrite = 1;              // written into the element on OK
    float m_fAngleToWrite = 0;             // written into the element on OK
    NArrowStyle_Info* m_pStyle = nullptr;  // the element's style record
    plenaro::HostRef<ICartoElement> m_pElement;
    plenaro::HostRef<IFrameViewPort> m_pViewPort;
    plenaro::HostRef<IGisDocument> m_pDocument;

private:
    // Draws the template into static 1050 on `dc`, or on a context of the page when null.
    void Redraw(CDC* dc = nullptr);
    void LookUpScreenColor();
};
