// The body of a scale bar (drawing-template library): unit, distances, colours and value font.
#pragma once

#include "host/HostApi.h"

// Unit codes of a scale bar.
enum : BYTE {
    SCALEBAR_MM = 1,
    SCALEBAR_CM = 2,
    SCALEBAR_DM = 3,
    SCALEBAR_M = 4,
    SCALEBAR_KM = 5,
    SCALEBAR_INCH = 6,
    SCALEBAR_FOOT = 7,
    SCALEBAR_YARD = 8,
    SCALEBAR_SEAMILE = 9,
    SCALEBAR_MILE = 10,
};

class HOST_API CDrs_ScaleBar {
public:
    CDrs_ScaleBar();
    ~CDrs_ScaleBar();
    CDrs_ScaleBar(const CDrs_ScaleBar&);
    CDrs_ScaleBar& operator=(const CDrs_ScaleBar&);

    // Host side: millimetres of one unit (SCALEBAR_...); 0 for a code outside 1 to 10.
    static double MillimetresPerUnit(int unit);

    // Fields, in the order of the object.
    BYTE m_unit;             // SCALEBAR_MM ... SCALEBAR_MILE
    double m_unitDistance;   // the ground distance one tick interval stands for, in the unit
    LONG m_tickLineColor;    // colour numbers ...
    double m_tickLineWidth;  // line widths in page millimetres
    LONG m_barFillColor;
    LONG m_barLineColor;
    double m_barLineWidth;
    short m_valueFont;  // font numbers of the tick values
    short m_valueFont2;
    double m_valueToBar;  // distance between the tick values and the bar, page millimetres
    float m_valueHeight;  // character height of the tick values
    float m_valueWidth;   // character width of the tick values
    LONG m_valueColor;    // colour number of the tick values
    double m_mapScale;    // scale denominator of the map the bar measures
};
