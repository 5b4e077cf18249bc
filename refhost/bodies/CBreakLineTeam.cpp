/*
 * Holds the measures of the line and point charts, whose type is chosen at construction, and
 * scales them with their axes. As in the bar chart, the frame is found by running the drawing
 * routine.
 */
#include "host/bodies/CBreakLineTeam.h"

#include "refhost/bodies/ChartDrawing.h"
#include "refhost/bodies/TeamLog.h"
#include "refhost/records/RecordFields.h"

CBreakLineTeam::CBreakLineTeam(LONG type) : CChartTeam(type), m_showValues(0), m_info{} {}
CBreakLineTeam::~CBreakLineTeam() = default;

void CBreakLineTeam::GetBrkLinTeamInfo(BrkLinTeam_Info* info) const {
    if (info) *info = m_info;
}

void CBreakLineTeam::SetBrkLinTeamInfo(const BrkLinTeam_Info* info) {
    // Null is ignored. Any other structure replaces the old one entirely and is logged after it is
    // stored.
    if (info == nullptr) return;
    m_info = *info;
    refhost::LogTeamCall("CBreakLineTeam::SetBrkLinTeamInfo", *this,
                         {{"gap", +m_info.gap},
                          {"itemWidth", +m_info.itemWidth},
                          {"itemSpacing", +m_info.itemSpacing},
                          {"lineWidth", refhost::FloatForJson(m_info.lineWidth)},
                          {"valueText", refhost::ToJson(m_info.valueText)},
                          {"valueToPoint", +m_info.valueToPoint}});
}

D_RECT CBreakLineTeam::CalcFrameRect() const {
    return refhost::DrawBreakLineTeam(*this).frame;
}

// Horizontal measures take zx and the value's distance from its point takes zy: with factors 2 and
// 3 the item width doubles and that distance triples. The line width is not scaled.
void CBreakLineTeam::ZoomData(double zx, double zy) {
    zx = refhost::UsableZoom(zx);
    zy = refhost::UsableZoom(zy);
    m_info.gap = refhost::Zoomed(m_info.gap, zx);
    m_info.itemWidth = refhost::Zoomed(m_info.itemWidth, zx);
    m_info.itemSpacing = refhost::Zoomed(m_info.itemSpacing, zx);
    m_info.valueToPoint = refhost::Zoomed(m_info.valueToPoint, zy);
    refhost::ZoomText(m_info.valueText, zx, zy);
    m_coord.Zoom(zx, zy);
    refhost::LogTeamCall("CBaseTeam::ZoomData", *this, {{"zx", zx}, {"zy", zy}});
}
