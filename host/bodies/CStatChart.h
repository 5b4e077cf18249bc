// The body of a statistic chart element (chart library): its three parts, the title, the legend
// and the chart, placed inside the chart's frame. The chart part is made for the chart's type; a
// chart whose type has no part class has none. Coordinates are page millimetres relative to the
// chart's lower-left corner, y growing upwards.
#pragma once

#include <memory>

#include "host/HostApi.h"
#include "host/bodies/C3DPieTeam.h"
#include "host/bodies/CBarTeam.h"
#include "host/bodies/CBreakLineTeam.h"
#include "host/bodies/CLegendTeam.h"
#include "host/bodies/CPieTeam.h"
#include "host/bodies/CTitleTeam.h"

class HOST_API CStatChart {
public:
    CStatChart();
    ~CStatChart();
    CStatChart(const CStatChart&) = delete;
    CStatChart& operator=(const CStatChart&) = delete;

    // Part 0 the title (CTitleTeam), 1 the legend (CLegendTeam), 2 the chart (a CChartTeam of the
    // chart's type); null for another index or a chart without a chart part.
    CBaseTeam* GetTeam(int index) const;
    // The extent of the chart: the box of its three parts where they lie, together with the
    // chart's corner (0, 0).
    D_RECT GetChartRect() const;

    // Host side.
    CTitleTeam& Title() { return m_titleTeam; }
    CLegendTeam& Legend() { return m_legendTeam; }
    CChartTeam* Chart() const { return m_chartTeam.get(); }
    // Replaces the chart part by a new one of `type` (none for a type outside 1 to 7).
    CChartTeam* MakeChartTeam(LONG type);
    D_DOT GetOrigin() const { return m_origin; }
    void SetOrigin(const D_DOT& origin) { m_origin = origin; }
    void SetOwnerKey(LONG key);

    // Fields the pages read.
    double m_margin;  // the title keeps 10 × margin from the chart's left or right edge
    D_RECT m_frame;   // the room the parts are fitted into: its width and height bound them

private:
    CTitleTeam m_titleTeam;
    CLegendTeam m_legendTeam;
    std::unique_ptr<CChartTeam> m_chartTeam;
    D_DOT m_origin;  // the chart's lower-left corner on the page
    LONG m_ownerKey;
};
