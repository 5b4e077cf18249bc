/*
 * Holds the settings of the 3D pie chart, copies them in and out, and scales them. The frame comes
 * from the drawing routine itself, so it follows what is drawn.
 */
#include "host/bodies/C3DPieTeam.h"

#include "refhost/bodies/ChartDrawing.h"
#include "refhost/bodies/TeamLog.h"

C3DPieTeam::C3DPieTeam() : CChartTeam(CHART_3DPIE), m_displayMode(0), m_valueText{}, m_info{} {}
C3DPieTeam::~C3DPieTeam() = default;

void C3DPieTeam::Get3DPieTeamInfo(TDPieTeam_Info* info) const {
    if (info) *info = m_info;
}

// Null is ignored and leaves the settings and the log untouched.
void C3DPieTeam::Set3DPieTeamInfo(const TDPieTeam_Info* info) {
    if (info == nullptr) return;
    m_info = *info;
    refhost::LogTeamCall("C3DPieTeam::Set3DPieTeamInfo", *this,
                         {{"clockwise", +m_info.clockwise},
                          {"longAxis", +m_info.longAxis},
                          {"shortAxis", +m_info.shortAxis},
                          {"thickness", +m_info.thickness}});
}

D_RECT C3DPieTeam::CalcFrameRect() const {
    return refhost::Draw3DPieTeam(*this).frame;
}

// Width follows zx, while the short axis and the thickness follow zy. The log gets the factors
// after UsableZoom, under the base class's name as in the other teams.
void C3DPieTeam::ZoomData(double zx, double zy) {
    zx = refhost::UsableZoom(zx);
    zy = refhost::UsableZoom(zy);
    m_info.longAxis = refhost::Zoomed(m_info.longAxis, zx);
    m_info.shortAxis = refhost::Zoomed(m_info.shortAxis, zy);
    m_info.thickness = refhost::Zoomed(m_info.thickness, zy);
    refhost::ZoomText(m_valueText, zx, zy);
    refhost::LogTeamCall("CBaseTeam::ZoomData", *this, {{"zx", zx}, {"zy", zy}});
}
