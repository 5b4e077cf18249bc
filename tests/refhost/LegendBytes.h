// A legend's fields as bytes, for tests that check what was written or read back: the legend's
// own fields from the title flag to the column count, and each group's fields before its item
// list followed by its items.
#pragma once

#include <cstddef>
#include <string>

#include "host/Host.h"

namespace legendbytes {

inline std::string OwnBytes(const CMapLegend& l) {
    const char* first = reinterpret_cast<const char*>(&l.m_titleShown);
    const char* end = reinterpret_cast<const char*>(&l.m_groupColumns + 1);
    return std::string(first, end);
}

inline std::string GroupBytes(const CDrs_Legend& g) {
    std::string bytes(reinterpret_cast<const char*>(&g),
                      offsetof(CDrs_Legend, m_itemStyle) + sizeof(TEXT_INFO));
    for (const LEGENDITEM& item : g.m_items)
        bytes.append(reinterpret_cast<const char*>(&item), sizeof item);
    return bytes;
}

inline std::string LegendBytes(const CMapLegend& l) {
    std::string bytes = OwnBytes(l);
    for (int i = 0; i < l.GetItemNum(); ++i)
        bytes += GroupBytes(*l.GetGroup(i));
    return bytes;
}

}  // namespace legendbytes
