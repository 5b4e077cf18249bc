/*
 * Keeps a text with its style and start point, together with the upright rectangle that encloses
 * it once turned. The setters for style, title and start each store their value, log it and then
 * call Recompute, so the rectangle follows every such change. Recompute measures the lines as an
 * unturned block, turns its corners about the start point and takes their extremes.
 */
#include "host/bodies/CStringGraphy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "refhost/bodies/TextMeasure.h"
#include "refhost/records/RecordFields.h"
#include "refhost/services/CallLog.h"

CStringGraphy::CStringGraphy() : m_info{}, m_start{}, m_dataRect{}, m_ownerKey(0) {}
CStringGraphy::~CStringGraphy() = default;
CStringGraphy::CStringGraphy(const CStringGraphy&) = default;
CStringGraphy& CStringGraphy::operator=(const CStringGraphy&) = default;

void CStringGraphy::SetTextInfo(const TEXT_GENERAL_INFO* info) {
    if (info == nullptr) return;
    // Skips the copy when given its own record, as memcpy must not work on overlapping memory.
    if (info != &m_info) std::memcpy(&m_info, info, sizeof(m_info));
    refhost::CallLog::instance().append("SetTextInfo",
                                        {{"key", m_ownerKey}, {"info", refhost::ToJson(m_info)}});
    Recompute();
}

void CStringGraphy::SetTitle(const char* title) {
    // Null counts as an empty title.
    m_title = title != nullptr ? title : "";
    refhost::CallLog::instance().append("SetTitle",
                                        {{"key", m_ownerKey}, {"title", refhost::LogText(m_title)}});
    Recompute();
}

// Either pointer may be null when only one coordinate is wanted.
void CStringGraphy::GetStartPos(double* x, double* y) const {
    if (x) *x = m_start.x;
    if (y) *y = m_start.y;
}

void CStringGraphy::SetStartPos(double x, double y) {
    m_start = {x, y};
    refhost::CallLog::instance().append("SetStartPos", {{"key", m_ownerKey}, {"x", x}, {"y", y}});
    Recompute();
}

void CStringGraphy::CalcDataRect() {
    // Measures afresh, so the logged rectangle fits the current fields.
    Recompute();
    D_RECT r = m_dataRect;
    refhost::CallLog::instance().append("CalcDataRect",
                                        {{"key", m_ownerKey}, {"rect", {r.xmin, r.ymin, r.xmax, r.ymax}}});
}

void CStringGraphy::Recompute() {
    std::vector<std::string_view> lines = refhost::SplitLines(m_title);
    double width = 0;
    for (std::string_view line : lines)
        width = std::max(width, refhost::TextLineWidth(line, m_info.width, m_info.height, m_info.spacing));
    double n = static_cast<double>(lines.size());
    // The gaps lie only between lines: three lines of height 5 with a gap of 2 take 3 * 5 + 2 * 2
    // = 19. Without lines the height is 0, since the formula would give a negative gap.
    double height = lines.empty() ? 0 : n * m_info.height + (n - 1) * m_info.lineGap;

    // The block hangs down from the start point and turns about it.
    double a = m_info.angle * std::numbers::pi / 180.0;
    double c = std::cos(a), s = std::sin(a);
    // Heights are negative because y grows upwards and the text lies below its start.
    const D_DOT corners[4] = {{0, 0}, {width, 0}, {width, -height}, {0, -height}};
    // Starting from the start point loses nothing, as it is itself the first corner. A block 20
    // wide and 5 high turned by 90 degrees reaches from the start 5 to the right and 20 up.
    D_RECT r{m_start.x, m_start.y, m_start.x, m_start.y};
    for (const D_DOT& p : corners) {
        double x = m_start.x + p.x * c - p.y * s;
        double y = m_start.y + p.x * s + p.y * c;
        r.xmin = std::min(r.xmin, x);
        r.xmax = std::max(r.xmax, x);
        r.ymin = std::min(r.ymin, y);
        r.ymax = std::max(r.ymax, y);
    }
    m_dataRect = r;
}
