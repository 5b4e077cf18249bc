/*
 * Holds the settings of a chart's axes, with the two axis names kept as GBK text in fixed fields.
 * The owner's key and index serve to label its log entries.
 */
#include "host/bodies/CCoord.h"

#include <string>

#include "platform/win/Encoding.h"
#include "refhost/bodies/ChartDrawing.h"
#include "refhost/bodies/TeamLog.h"
#include "refhost/records/GbkText.h"
#include "refhost/records/RecordFields.h"

namespace {

// Keeps a name to its field: a terminator inside it, and no half character before that.
void KeepToField(char* field, size_t size) {
    // Copied out first, because the field is both source and destination.
    std::string text(refhost::FieldText(field, size));
    plat::CopyToField(field, size, text);
}

}  // namespace

CCoord::CCoord() : m_info{}, m_ownerKey(0), m_ownerIndex(-1) {
    // Everything not set here starts at zero, including both names.
    m_info.tickSpacing = 10;
    m_info.valueScale = 1;
    m_info.axisWidth = 0.2f;
    m_info.axisColor = 1;
}
CCoord::~CCoord() = default;

void CCoord::GetCoordInfo(Coord_Info* info) const {
    if (info) *info = m_info;
}

void CCoord::SetCoordInfo(const Coord_Info* info) {
    if (info == nullptr) return;
    m_info = *info;
    // The names are trimmed right after the copy, so that the log below and later readers find
    // them terminated.
    KeepToField(m_info.xName, sizeof m_info.xName);
    KeepToField(m_info.yName, sizeof m_info.yName);
    refhost::LogTeamCall("CCoord::SetCoordInfo", m_ownerKey, m_ownerIndex,
                         {{"xName", refhost::LogText(m_info.xName)},
                          {"yName", refhost::LogText(m_info.yName)},
                          {"nameText", refhost::ToJson(m_info.nameText)},
                          {"minTick", +m_info.minTick},
                          {"tickSpacing", +m_info.tickSpacing},
                          {"valueScale", +m_info.valueScale}});
}

void CCoord::SetOwner(LONG key, int index) {
    m_ownerKey = key;
    m_ownerIndex = index;
}

// Takes the factors as given; the bar and line teams pass them through UsableZoom beforehand. Tick
// values stay as they are, since only the scale turns them into lengths.
void CCoord::Zoom(double zx, double zy) {
    m_info.valueScale = refhost::Zoomed(m_info.valueScale, zy);
    refhost::ZoomText(m_info.nameText, zx, zy);
}
