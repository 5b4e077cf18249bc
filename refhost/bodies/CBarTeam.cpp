/*
 * Holds the measures and text styles of bar charts, plain or stacked, and scales them together
 * with the coordinate axes. Settings go in and out as whole structures, and each change is logged.
 */
#include "host/bodies/CBarTeam.h"

#include "refhost/bodies/ChartDrawing.h"
#include "refhost/bodies/TeamLog.h"
#include "refhost/records/RecordFields.h"

CBarTeam::CBarTeam(LONG type)
    : CChartTeam(type), m_showValues(0), m_groupSpacing(0), m_mainSpacing(0), m_info{} {}
CBarTeam::~CBarTeam() = default;

void CBarTeam::GetBarTeamInfo(BarTeam_Info* info) const {
    if (info) *info = m_info;
}

void CBarTeam::SetBarTeamInfo(const BarTeam_Info* info) {
    // A null pointer changes nothing and logs nothing; otherwise the whole structure is replaced,
    // so a caller changing one field should get the current one first.
    if (info == nullptr) return;
    m_info = *info;
    refhost::LogTeamCall("CBarTeam::SetBarTeamInfo", *this,
                         {{"gap", +m_info.gap},
                          {"itemWidth", +m_info.itemWidth},
                          {"itemSpacing", +m_info.itemSpacing},
                          {"secondaryText", refhost::ToJson(m_info.secondaryText)},
                          {"valueText", refhost::ToJson(m_info.valueText)},
                          {"valueToBar", +m_info.valueToBar}});
}

D_RECT CBarTeam::CalcFrameRect() const {
    // Runs the drawing routine for its frame alone; the result is returned, not stored in the
    // team.
    return refhost::DrawBarTeam(*this).frame;
}

void CBarTeam::ZoomData(double zx, double zy) {
    // Both factors are made usable first, because every later line and the axes take them as they
    // are.
    zx = refhost::UsableZoom(zx);
    zy = refhost::UsableZoom(zy);
    m_info.gap = refhost::Zoomed(m_info.gap, zx);
    m_info.itemWidth = refhost::Zoomed(m_info.itemWidth, zx);
    m_info.itemSpacing = refhost::Zoomed(m_info.itemSpacing, zx);
    m_groupSpacing = refhost::Zoomed(m_groupSpacing, zx);
    m_mainSpacing = refhost::Zoomed(m_mainSpacing, zx);
    // The distance from value to bar is vertical, so it takes zy, unlike the spacings above.
    m_info.valueToBar = refhost::Zoomed(m_info.valueToBar, zy);
    refhost::ZoomText(m_info.secondaryText, zx, zy);
    refhost::ZoomText(m_info.valueText, zx, zy);
    m_coord.Zoom(zx, zy);
    refhost::LogTeamCall("CBaseTeam::ZoomData", *this, {{"zx", zx}, {"zy", zy}});
}
