/*
 * Turns a legend into rectangles in two passes. The first measures each group on its own and
 * gathers column widths and row heights from the results; the second places the groups, since no
 * group's position is known until all those before it have been measured. Measuring and placing
 * use the same gaps and the same clamping through Room, and must change together or the parts will
 * no longer fill the measured boxes. Placement starts at the top edge and works downwards by
 * subtracting from y.
 */
#include "refhost/bodies/LegendLayout.h"

#include <algorithm>

#include "refhost/bodies/TextMeasure.h"
#include "refhost/records/GbkText.h"

namespace refhost {

namespace {

// Sizes from a document or a caller may be negative or not numbers; they take no room then.
double Room(double value) {
    // The order of the arguments matters: std::max returns its first argument when the comparison
    // fails, so a NaN gives 0.0 here but would come through if the two were swapped.
    return std::max(0.0, value);
}

struct TextSize {
    double width = 0, height = 0;
};

TextSize Measure(std::string_view gbk, const TEXT_INFO& style) {
    // An empty text has no height either, so a title that is switched on but blank takes neither a
    // line nor the gap below it.
    if (gbk.empty()) return {};
    return {Room(TextLineWidth(gbk, style.width, style.height, style.spacing)), Room(style.height)};
}

template <size_t N>
std::string_view Text(const char (&field)[N]) {
    return FieldText(field, N);
}

// Left edge of something `width` wide aligned within [left, left + room]: 0 left, 1 centred, 2 right.
double AlignedLeft(BYTE align, double left, double room, double width) {
    // With left 10, room 50 and width 20, centring gives 25 and right alignment 40.
    if (align == 1) return left + (room - width) / 2;
    if (align == 2) return left + room - width;
    return left;
}

// A group's own size, and its parts placed as if its upper-left corner were at (0, 0).
struct GroupMeasure {
    // Width and height include the margin on both sides; names and rowHeights run parallel to the
    // group's items.
    double width = 0, height = 0, margin = 0;
    TextSize title;
    double titleGap = 0;  // group title to the first item
    std::vector<TextSize> names;
    std::vector<double> rowHeights;
};

GroupMeasure MeasureGroup(const CMapLegend& legend, const CDrs_Legend& group) {
    GroupMeasure m;
    if (group.m_titleShown) m.title = Measure(Text(group.m_title), group.m_titleStyle);
    double content = m.title.width, height = m.title.height;
    if (!group.m_items.empty()) {
        double widest = 0, rows = 0;
        for (const LEGENDITEM& item : group.m_items) {
            TextSize name = Measure(Text(item.name), group.m_itemStyle);
            double row = std::max(Room(legend.m_itemHeight), Room(group.m_itemStyle.height));
            m.names.push_back(name);
            m.rowHeights.push_back(row);
            widest = std::max(widest, name.width);
            rows += row;
        }
        if (m.title.height > 0) m.titleGap = Room(legend.m_groupTitleToItems);
        // The subtraction cannot wrap below zero because this branch needs at least one item.
        // Three rows of 5 with a distance of 2 come to 19.
        rows += static_cast<double>(group.m_items.size() - 1) * Room(legend.m_itemRowDistance);
        // Title and rows lie one above the other, so the wider of the two sets the content width.
        // Symbol and gap widths are reserved even if the descriptions are blank.
        content = std::max(content, Room(legend.m_symbolWidth) + Room(legend.m_symbolToText) + widest);
        height += m.titleGap + rows;
    }
    // Either of the two lowest flag bits is enough to bring in the margin.
    if (group.m_flags & 3) m.margin = Room(group.m_margin);
    m.width = content + 2 * m.margin;
    m.height = height + 2 * m.margin;
    return m;
}

// Takes the group's upper-left corner and walks down from it, using the sizes MeasureGroup found
// for the same group.
LegendGroupPlace PlaceGroup(const CMapLegend& legend, const CDrs_Legend& group, const GroupMeasure& m,
                            double left, double top) {
    LegendGroupPlace place{&group, {left, top - m.height, left + m.width, top}, m.title.height > 0, {}, {}};
    double innerLeft = left + m.margin, innerWidth = m.width - 2 * m.margin;
    double y = top - m.margin;
    double titleLeft = AlignedLeft(group.m_titleAlign, innerLeft, innerWidth, m.title.width);
    place.title = {titleLeft, y - m.title.height, titleLeft + m.title.width, y};
    y -= m.title.height + m.titleGap;
    // Both edges are the same for all items, so descriptions line up whatever their own widths.
    const double symbolRight = innerLeft + Room(legend.m_symbolWidth);
    const double textLeft = symbolRight + Room(legend.m_symbolToText);
    for (size_t i = 0; i < group.m_items.size(); ++i) {
        double row = m.rowHeights[i], middle = y - row / 2, h = m.names[i].height;
        // A text lower than its row is centred: in a row of 8 with its top at y = 100, a text 4
        // high lies between 94 and 98.
        place.items.push_back({&group.m_items[i],
                               {innerLeft, y - row, symbolRight, y},
                               {textLeft, middle - h / 2, textLeft + m.names[i].width, middle + h / 2}});
        y -= row + Room(legend.m_itemRowDistance);
    }
    return place;
}

}  // namespace

LegendLayout LayOutLegend(const CMapLegend& legend) {
    // The layout keeps these pointers, and pointers to the groups' items, so it is valid only
    // while the legend's groups and item lists stay unchanged.
    std::vector<const CDrs_Legend*> groups;
    for (POSITION pos = legend.m_groups.GetHeadPosition(); pos;)
        if (auto* group = static_cast<const CDrs_Legend*>(legend.m_groups.GetNext(pos)))
            groups.push_back(group);

    // No more columns than groups, however many the legend asks for.
    const size_t columns = std::clamp<size_t>(static_cast<size_t>(std::max<LONG>(1, legend.m_groupColumns)),
                                              1, std::max<size_t>(1, groups.size()));
    std::vector<GroupMeasure> measures;
    std::vector<double> columnWidth(columns, 0.0), rowHeight;
    for (size_t i = 0; i < groups.size(); ++i) {
        measures.push_back(MeasureGroup(legend, *groups[i]));
        // Groups come in order, so i / columns grows by at most one and a single push is enough.
        // Five groups in two columns fall into rows 0, 0, 1, 1, 2.
        if (i / columns >= rowHeight.size()) rowHeight.push_back(0.0);
        columnWidth[i % columns] = std::max(columnWidth[i % columns], measures[i].width);
        rowHeight[i / columns] = std::max(rowHeight[i / columns], measures[i].height);
    }
    const double columnGap = Room(legend.m_groupColumnDistance), rowGap = Room(legend.m_groupRowDistance);
    double groupsWidth = 0, groupsHeight = 0;
    for (size_t c = 0; c < std::min(columns, groups.size()); ++c)
        groupsWidth += columnWidth[c] + (c > 0 ? columnGap : 0);
    for (size_t r = 0; r < rowHeight.size(); ++r)
        groupsHeight += rowHeight[r] + (r > 0 ? rowGap : 0);

    TextSize title = legend.m_titleShown ? Measure(Text(legend.m_title), legend.m_titleStyle) : TextSize{};
    // The gap separates two things, so it is dropped when either the title or the groups are
    // absent.
    const double titleGap = title.height > 0 && !groups.empty() ? Room(legend.m_titleToGroups) : 0;
    const double width = std::max(groupsWidth, title.width);
    const double height = title.height + titleGap + groupsHeight;
    const D_DOT origin = legend.GetOrigin();
    // The origin is the lower-left corner, so the total height must be known before the top edge,
    // from which everything hangs, can be set.
    const double top = origin.y + height;

    LegendLayout layout{{origin.x, origin.y, origin.x + width, top}, title.height > 0, {}, {}};
    double titleLeft = AlignedLeft(legend.m_titleAlign, origin.x, width, title.width);
    layout.title = {titleLeft, top - title.height, titleLeft + title.width, top};

    // Every entry starts at the first column's left or the first row's top; the loops then derive
    // the others from their predecessor. With origin x 10, a first column 30 wide and a gap of 5,
    // the second column starts at 45.
    std::vector<double> columnLeft(columns, origin.x),
        rowTop(rowHeight.size(), top - title.height - titleGap);
    for (size_t c = 1; c < columns; ++c)
        columnLeft[c] = columnLeft[c - 1] + columnWidth[c - 1] + columnGap;
    for (size_t r = 1; r < rowHeight.size(); ++r)
        rowTop[r] = rowTop[r - 1] - rowHeight[r - 1] - rowGap;
    // A group keeps its own size at the upper-left corner of its cell and is not stretched to the
    // column width or row height.
    for (size_t i = 0; i < groups.size(); ++i)
        layout.groups.push_back(
            PlaceGroup(legend, *groups[i], measures[i], columnLeft[i % columns], rowTop[i / columns]));
    return layout;
}

}  // namespace refhost
