/*
 * Puts a statistic chart together from a title, a legend and a replaceable chart part. GetTeam
 * maps an index to a part, and the loops over all parts go through it, skipping a chart part that
 * does not exist yet. SetOwnerKey passes the chart's key and each part's index down to the parts.
 */
#include "host/bodies/CStatChart.h"

#include <algorithm>

CStatChart::CStatChart() : m_margin(0), m_frame{}, m_origin{}, m_ownerKey(0) {
    SetOwnerKey(0);
}
CStatChart::~CStatChart() = default;

CBaseTeam* CStatChart::GetTeam(int index) const {
    switch (index) {
        case CHART_TEAM_TITLE:
            return const_cast<CTitleTeam*>(&m_titleTeam);
        case CHART_TEAM_LEGEND:
            return const_cast<CLegendTeam*>(&m_legendTeam);
        case CHART_TEAM_CHART:
            return m_chartTeam.get();
        default:
            return nullptr;
    }
}

D_RECT CStatChart::GetChartRect() const {
    // Starts from an empty box at (0, 0), so the origin is always inside: parts reaching from 10
    // to 30 give 0 to 30.
    D_RECT box{};
    for (int i = CHART_TEAM_TITLE; i <= CHART_TEAM_CHART; ++i)
        if (const CBaseTeam* team = GetTeam(i)) {
            D_RECT r = team->GetPlacedRect();
            box = {std::min(box.xmin, r.xmin), std::min(box.ymin, r.ymin), std::max(box.xmax, r.xmax),
                   std::max(box.ymax, r.ymax)};
        }
    return box;
}

CChartTeam* CStatChart::MakeChartTeam(LONG type) {
    // Deletes the former chart part, so pointers to it from GetTeam or an earlier call become
    // invalid.
    m_chartTeam.reset(CChartTeam::Create(type));
    // The new part does not know its owner yet, so the key is handed out again.
    SetOwnerKey(m_ownerKey);
    return m_chartTeam.get();
}

void CStatChart::SetOwnerKey(LONG key) {
    m_ownerKey = key;
    for (int i = CHART_TEAM_TITLE; i <= CHART_TEAM_CHART; ++i)
        if (CBaseTeam* team = GetTeam(i)) team->SetOwner(key, i);
    // The coordinate part inside bars or lines has no index in GetTeam and needs the key
    // separately.
    if (auto* bars = dynamic_cast<CBarTeam*>(m_chartTeam.get()))
        bars->m_coord.SetOwner(key, CHART_TEAM_CHART);
    if (auto* lines = dynamic_cast<CBreakLineTeam*>(m_chartTeam.get()))
        lines->m_coord.SetOwner(key, CHART_TEAM_CHART);
}
