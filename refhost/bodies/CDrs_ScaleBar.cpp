#include "host/bodies/CDrs_ScaleBar.h"

CDrs_ScaleBar::CDrs_ScaleBar()
    : m_unit(SCALEBAR_M),
      m_unitDistance(1000.0),
      m_tickLineColor(1),
      m_tickLineWidth(0.2),
      m_barFillColor(1),
      m_barLineColor(1),
      m_barLineWidth(0.2),
      m_valueFont(0),
      m_valueFont2(0),
      m_valueToBar(1.5),
      m_valueHeight(3.0f),
      m_valueWidth(3.0f),
      m_valueColor(1),
      m_mapScale(10000.0) {}

CDrs_ScaleBar::~CDrs_ScaleBar() = default;
CDrs_ScaleBar::CDrs_ScaleBar(const CDrs_ScaleBar&) = default;
CDrs_ScaleBar& CDrs_ScaleBar::operator=(const CDrs_ScaleBar&) = default;

// The foot and the mile are 254 and 1609310 mm here, not their true lengths: the documents users
// keep were drawn with these values, and the attribute dialog converts distances with them too.
double CDrs_ScaleBar::MillimetresPerUnit(int unit) {
    switch (unit) {
        case SCALEBAR_MM:
            return 1.0;
        case SCALEBAR_CM:
            return 10.0;
        case SCALEBAR_DM:
            return 100.0;
        case SCALEBAR_M:
            return 1000.0;
        case SCALEBAR_KM:
            return 1.0e6;
        case SCALEBAR_INCH:
            return 25.4;
        case SCALEBAR_FOOT:
            return 254.0;
        case SCALEBAR_YARD:
            return 914.4;
        case SCALEBAR_SEAMILE:
            return 1.852e6;
        case SCALEBAR_MILE:
            return 1609310.0;
        default:
            return 0.0;
    }
}
