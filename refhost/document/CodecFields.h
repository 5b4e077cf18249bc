// Small pieces every element codec writes with: integer bounds of 32-bit fields, points and
// rectangles, the place of an array entry, and fixed GBK fields as UTF-8.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "host/HostApi.h"
#include "platform/win/Encoding.h"
#include "refhost/records/GbkText.h"
#include "refhost/records/RecordFields.h"

namespace refhost {

inline constexpr long long kLongMin = std::numeric_limits<LONG>::min();
inline constexpr long long kLongMax = std::numeric_limits<LONG>::max();

inline Json PointJson(const D_DOT& p) {
    return Json::array({p.x, p.y});
}
inline Json PointsJson(const std::vector<D_DOT>& points) {
    Json out = Json::array();
    for (const D_DOT& p : points)
        out.push_back(PointJson(p));
    return out;
}
inline Json RectJson(const D_RECT& r) {
    return Json::array({r.xmin, r.ymin, r.xmax, r.ymax});
}

// "items[3]" for entry 3 of the array at "items".
inline std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

template <size_t N>
std::string FieldUtf8(const char (&field)[N]) {
    return plat::AnsiToUtf8(FieldText(field, N));
}

}  // namespace refhost
