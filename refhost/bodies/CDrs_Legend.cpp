/*
 * Keeps a legend's items in a list read by short index; calls that take an index return 0 on
 * success and -1 when it is out of range.
 */
#include "host/bodies/CDrs_Legend.h"

#include <algorithm>
#include <cstring>
#include <limits>

CDrs_Legend::CDrs_Legend()
    : m_titleShown(1),
      m_title{},
      m_titleAlign(0),
      m_titleStyle{},
      m_frameColor(0),
      m_frameWidth(0),
      m_backColor(0),
      m_backPattern(0),
      m_margin(0),
      m_flags(0),
      m_itemStyle{},
      m_reserved{} {}

CDrs_Legend::~CDrs_Legend() = default;

short CDrs_Legend::GetItemNum() const {
    // Capped at 32767, the largest short; items beyond that stay stored but cannot be reached by
    // index.
    return static_cast<short>(std::min<size_t>(m_items.size(), std::numeric_limits<short>::max()));
}

LONG CDrs_Legend::GetItem(short index, LEGENDITEM& item) const {
    if (index < 0 || index >= GetItemNum()) return -1;
    std::memcpy(&item, &m_items[static_cast<size_t>(index)], sizeof(LEGENDITEM));
    return 0;
}

// Takes ownership: the item must come from new and is gone after the call. Use AddItem for one the
// caller keeps.
LONG CDrs_Legend::AppendItem(LEGENDITEM& item) {
    m_items.push_back(item);
    delete &item;
    return 0;
}

LONG CDrs_Legend::DelItem(short index) {
    if (index < 0 || index >= GetItemNum()) return -1;
    m_items.erase(m_items.begin() + index);
    return 0;
}

LONG CDrs_Legend::RemoveAll() {
    m_items.clear();
    return 0;
}

void CDrs_Legend::AddItem(const LEGENDITEM& item) {
    m_items.push_back(item);
}
