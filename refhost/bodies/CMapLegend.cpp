#include "host/bodies/CMapLegend.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "refhost/bodies/TextMeasure.h"
#include "refhost/records/GbkText.h"

namespace {

double TextWidth(std::string_view gbk, const TEXT_INFO& style) {
    return refhost::TextLineWidth(gbk, style.width, style.height, style.spacing);
}

// Lays out one group: its title row, then one row per item (symbol, gap, description); a frame or
// background adds the margin around it.
void MeasureGroup(const CMapLegend& legend, CDrs_Legend& group) {
    double width = 0, height = 0;
    size_t n = group.m_items.size();
    if (group.m_titleShown) {
        width = TextWidth(refhost::FieldText(group.m_title, sizeof(group.m_title)), group.m_titleStyle);
        height = group.m_titleStyle.height;
        if (n > 0) height += legend.m_groupTitleToItems;
    }
    if (n > 0) {
        double names = 0;
        for (const LEGENDITEM& item : group.m_items)
            names = std::max(names,
                             TextWidth(refhost::FieldText(item.name, sizeof(item.name)), group.m_itemStyle));
        width = std::max(width, legend.m_symbolWidth + legend.m_symbolToText + names);
        height += static_cast<double>(n) * legend.m_itemHeight +
                  static_cast<double>(n - 1) * legend.m_itemRowDistance;
    }
    if (group.m_flags & 3) {
        width += 2.0 * group.m_margin;
        height += 2.0 * group.m_margin;
    }
    group.m_naturalWidth = width;
    group.m_naturalHeight = height;
}

}  // namespace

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
    for (CDrs_Legend* group : m_groups)
        delete group;
}

// Groups fill the columns row by row; each column is as wide as its widest group, each row as high
// as its highest. The title sits above the groups.
LONG CMapLegend::CalRect(D_RECT& rect) {
    size_t columns = static_cast<size_t>(std::max<LONG>(1, m_groupColumns));
    std::vector<double> columnWidth(columns, 0.0), rowHeight;
    size_t i = 0;
    for (CDrs_Legend* group : m_groups) {
        if (group == nullptr) continue;
        MeasureGroup(*this, *group);
        size_t column = i % columns, row = i / columns;
        if (row >= rowHeight.size()) rowHeight.push_back(0.0);
        columnWidth[column] = std::max(columnWidth[column], group->m_naturalWidth);
        rowHeight[row] = std::max(rowHeight[row], group->m_naturalHeight);
        ++i;
    }
    size_t usedColumns = std::min(i, columns);
    double groupsWidth = 0, groupsHeight = 0;
    for (size_t c = 0; c < usedColumns; ++c)
        groupsWidth += columnWidth[c];
    if (usedColumns > 1) groupsWidth += static_cast<double>(usedColumns - 1) * m_groupColumnDistance;
    for (double h : rowHeight)
        groupsHeight += h;
    if (rowHeight.size() > 1) groupsHeight += static_cast<double>(rowHeight.size() - 1) * m_groupRowDistance;

    std::string_view title = refhost::FieldText(m_title, sizeof(m_title));
    double titleWidth = 0, titleHeight = 0;
    if (m_titleShown && !title.empty()) {
        titleWidth = TextWidth(title, m_titleStyle);
        titleHeight = m_titleStyle.height;
        if (i > 0) titleHeight += m_titleToGroups;
    }
    double width = std::max(groupsWidth, titleWidth);
    double height = titleHeight + groupsHeight;
    rect = {m_origin.x, m_origin.y, m_origin.x + width, m_origin.y + height};
    return 0;
}

short CMapLegend::GetItemNum() const {
    return static_cast<short>(std::min<size_t>(m_groups.size(), std::numeric_limits<short>::max()));
}
