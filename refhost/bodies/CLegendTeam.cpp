/*
 * Holds the layout measures, text style and item names of a chart's legend. Settings are replaced
 * as a whole and logged, and the frame is worked out by the drawing routine from the current
 * state, so it should be asked for again after a change.
 */
#include "host/bodies/CLegendTeam.h"

#include <algorithm>

#include "platform/win/Encoding.h"
#include "refhost/bodies/ChartDrawing.h"
#include "refhost/bodies/TeamLog.h"
#include "refhost/records/RecordFields.h"

CLegendTeam::CLegendTeam() : m_itemText{}, m_info{} {
    // A new legend has one column; its other measures start at zero.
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
    // Renames existing items only; a bad index or a null name is ignored.
    if (index < 0 || index >= GetItemNum() || name == nullptr) return;
    plat::CopyToField(m_items[static_cast<size_t>(index)].name, CHART_ITEM_NAME_SIZE, name);
}

D_RECT CLegendTeam::CalcFrameRect() const {
    return refhost::DrawLegendTeam(*this).frame;
}

void CLegendTeam::ZoomData(double zx, double zy) {
    zx = refhost::UsableZoom(zx);
    zy = refhost::UsableZoom(zy);
    // Widths and gaps across take zx, heights and row spacing take zy.
    m_info.symbolWidth = refhost::Zoomed(m_info.symbolWidth, zx);
    m_info.symbolToText = refhost::Zoomed(m_info.symbolToText, zx);
    m_info.columnSpacing = refhost::Zoomed(m_info.columnSpacing, zx);
    m_info.symbolHeight = refhost::Zoomed(m_info.symbolHeight, zy);
    m_info.rowSpacing = refhost::Zoomed(m_info.rowSpacing, zy);
    // One margin serves both directions, so it takes the smaller factor: with zx = 2 and zy = 0.5
    // it is scaled by 0.5.
    m_info.margin = refhost::Zoomed(m_info.margin, std::min(zx, zy));
    refhost::ZoomText(m_itemText, zx, zy);
    refhost::LogTeamCall("CBaseTeam::ZoomData", *this, {{"zx", zx}, {"zy", zy}});
}
