#include "host/bodies/CLegendTeam.h"

#include <algorithm>

#include "platform/win/Encoding.h"
#include "refhost/bodies/ChartDrawing.h"
#include "refhost/bodies/TeamLog.h"
#include "refhost/records/RecordFields.h"

CLegendTeam::CLegendTeam() : m_itemText{}, m_info{} {
    m_info.columns = 1;
}
CLegendTeam::~CLegendTeam() = default;

void CLegendTeam::GetLegendTeamInfo(LegendTeam_Info* info) const {
    if (info) *info = m_info;
}

void CLegendTeam::SetLegendTeamInfo(const LegendTeam_Info* info) {
    if (info == nullptr) return;
    m_info = *info;
    refhost::LogTeamCall("CLegendTeam::SetLegendTeamInfo", *this,
                         {{"columns", +m_info.columns},
                          {"rows", +m_info.rows},
                          {"symbolHeight", +m_info.symbolHeight},
                          {"symbolWidth", +m_info.symbolWidth},
                          {"rowSpacing", +m_info.rowSpacing},
                          {"symbolToText", +m_info.symbolToText},
                          {"columnSpacing", +m_info.columnSpacing},
                          {"margin", +m_info.margin}});
}

void CLegendTeam::SetItemName(int index, const char* name) {
    if (index < 0 || index >= GetItemNum() || name == nullptr) return;
    plat::CopyToField(m_items[static_cast<size_t>(index)].name, CHART_ITEM_NAME_SIZE, name);
}

D_RECT CLegendTeam::CalcFrameRect() const {
    return refhost::DrawLegendTeam(*this).frame;
}

void CLegendTeam::ZoomData(double zx, double zy) {
    zx = refhost::UsableZoom(zx);
    zy = refhost::UsableZoom(zy);
    refhost::Zoom(m_info.symbolWidth, zx);
    refhost::Zoom(m_info.symbolToText, zx);
    refhost::Zoom(m_info.columnSpacing, zx);
    refhost::Zoom(m_info.symbolHeight, zy);
    refhost::Zoom(m_info.rowSpacing, zy);
    refhost::Zoom(m_info.margin, std::min(zx, zy));
    refhost::ZoomText(m_itemText, zx, zy);
    refhost::LogTeamCall("CBaseTeam::ZoomData", *this, {{"zx", zx}, {"zy", zy}});
}
