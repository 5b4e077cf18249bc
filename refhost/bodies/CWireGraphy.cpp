/*
 * Keeps a line's points and style and works out the rectangle it covers, including the thickness
 * of the stroke. Nothing is cached, so CalcDataRect follows whatever SetPoints and SetLinInfo
 * stored last.
 */
#include "host/bodies/CWireGraphy.h"

#include <algorithm>

#include "refhost/records/RecordFields.h"
#include "refhost/services/CallLog.h"

CWireGraphy::CWireGraphy() : m_lin{}, m_ownerKey(0) {}
CWireGraphy::~CWireGraphy() = default;
CWireGraphy::CWireGraphy(const CWireGraphy&) = default;
CWireGraphy& CWireGraphy::operator=(const CWireGraphy&) = default;

LINSTYLE_INFOstruct CWireGraphy::GetLinInfo() const {
    return m_lin;
}

void CWireGraphy::SetLinInfo(const LINSTYLE_INFOstruct* info) {
    if (info == nullptr) return;
    m_lin = *info;
    refhost::CallLog::instance().append("SetLinInfo",
                                        {{"key", m_ownerKey}, {"line", refhost::ToJson(m_lin)}});
}

void CWireGraphy::SetPoints(std::vector<D_DOT> points) {
    m_points = std::move(points);
}

D_RECT CWireGraphy::CalcDataRect() const {
    // Without points there is no first one to start from, so the result is an all-zero rectangle.
    if (m_points.empty()) return {};
    D_RECT r{m_points[0].x, m_points[0].y, m_points[0].x, m_points[0].y};
    for (const D_DOT& p : m_points) {
        r.xmin = std::min(r.xmin, p.x);
        r.ymin = std::min(r.ymin, p.y);
        r.xmax = std::max(r.xmax, p.x);
        r.ymax = std::max(r.ymax, p.y);
    }
    float width = m_lin.width;
    // Half the stroke lies on either side of the line, and a negative width counts as 0. Points
    // (0, 0) and (10, 4) with width 2 give (-1, -1) to (11, 5).
    double half = std::max(0.0f, width) * 0.5;
    return {r.xmin - half, r.ymin - half, r.xmax + half, r.ymax + half};
}
