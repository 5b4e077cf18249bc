/*
 * Keeps the pie settings of a chart and derives the frame from the pie's own drawing, so a changed
 * axis shows in the next CalcFrameRect without any stored size to refresh.
 */
#include "host/bodies/CPieTeam.h"

#include "refhost/bodies/ChartDrawing.h"
#include "refhost/bodies/TeamLog.h"

CPieTeam::CPieTeam() : CChartTeam(CHART_PIE), m_valueText{}, m_displayMode(0), m_info{} {}
CPieTeam::~CPieTeam() = default;

void CPieTeam::GetPieTeamInfo(PieTeam_Info* info) const {
    if (info) *info = m_info;
}

void CPieTeam::SetPieTeamInfo(const PieTeam_Info* info) {
    if (info == nullptr) return;
    m_info = *info;
    // The unary plus passes each field's value, so no reference binds to the field itself.
    refhost::LogTeamCall(
        "CPieTeam::SetPieTeamInfo", *this,
        {{"clockwise", +m_info.clockwise}, {"longAxis", +m_info.longAxis}, {"shortAxis", +m_info.shortAxis}});
}

D_RECT CPieTeam::CalcFrameRect() const {
    return refhost::DrawPieTeam(*this).frame;
}

void CPieTeam::ZoomData(double zx, double zy) {
    // Cleans the factors first, so the log shows the ones really applied: a zx of 0 is used and
    // logged as 1.
    zx = refhost::UsableZoom(zx);
    zy = refhost::UsableZoom(zy);
    m_info.longAxis = refhost::Zoomed(m_info.longAxis, zx);
    m_info.shortAxis = refhost::Zoomed(m_info.shortAxis, zy);
    refhost::ZoomText(m_valueText, zx, zy);
    refhost::LogTeamCall("CBaseTeam::ZoomData", *this, {{"zx", zx}, {"zy", zy}});
}
