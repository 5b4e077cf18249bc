/*
 * Owns a list of legend groups, hands them out by index and leaves the measuring of the legend to
 * the layout routine, which reads the whole object.
 */
#include "host/bodies/CMapLegend.h"

#include <algorithm>
#include <limits>

#include "refhost/bodies/LegendLayout.h"

CMapLegend::CMapLegend()
    : m_titleShown(1),
      m_titleAlign(1),
      m_title{},
      m_titleStyle{},
      m_titleToGroups(0),
      m_groupTitleToItems(0),
      m_itemRowDistance(0),
      m_symbolToText(0),
      m_groupRowDistance(0),
      m_groupColumnDistance(0),
      m_symbolWidth(0),
      m_itemHeight(0),
      m_groupColumns(1),
      m_origin{} {}

CMapLegend::~CMapLegend() {
    // Unlinks each group before deleting it, so the list never holds a pointer to a deleted group.
    while (!m_groups.IsEmpty())
        delete static_cast<CDrs_Legend*>(m_groups.RemoveHead());
}

LONG CMapLegend::CalRect(D_RECT& rect) {
    rect = refhost::LayOutLegend(*this).bounds;
    return 0;
}

// Stops at 32767, so that a longer list cannot wrap to a negative count.
short CMapLegend::GetItemNum() const {
    return static_cast<short>(
        std::min(m_groups.GetCount(), static_cast<int>(std::numeric_limits<short>::max())));
}

CDrs_Legend* CMapLegend::GetGroup(int index) const {
    // A negative index never reaches FindIndex, and an index without a position gives null.
    POSITION pos = index >= 0 ? m_groups.FindIndex(index) : nullptr;
    return pos ? static_cast<CDrs_Legend*>(m_groups.GetAt(pos)) : nullptr;
}
