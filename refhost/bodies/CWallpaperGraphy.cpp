/*
 * Keeps the fill settings of an area object, giving them out as a copy and logging each change
 * under the owner key.
 */
#include "host/bodies/CWallpaperGraphy.h"

#include "refhost/records/RecordFields.h"
#include "refhost/services/CallLog.h"

CWallpaperGraphy::CWallpaperGraphy() : m_reg{}, m_rect{}, m_ownerKey(0) {}
CWallpaperGraphy::~CWallpaperGraphy() = default;
CWallpaperGraphy::CWallpaperGraphy(const CWallpaperGraphy&) = default;
CWallpaperGraphy& CWallpaperGraphy::operator=(const CWallpaperGraphy&) = default;

PATTERN_INFOstruct CWallpaperGraphy::GetRegInfo() const {
    return m_reg;
}

void CWallpaperGraphy::SetRegInfo(const PATTERN_INFOstruct* info) {
    // Null leaves the old fill in place and writes no log entry.
    if (info == nullptr) return;
    m_reg = *info;
    refhost::CallLog::instance().append("SetRegInfo",
                                        {{"key", m_ownerKey}, {"fill", refhost::ToJson(m_reg)}});
}
