/*
 * Reads and writes the JSON body of a legend at three levels: the legend, its groups, and the
 * items of each group. Each level checks its own object and closes it with finish before its
 * result goes to the level above, so a refused item or group is never attached. The kind of an
 * item selects the member that holds its style. Layout numbers pass through one table used in both
 * directions, which keeps their names the same for loading and saving.
 */
#include "refhost/document/LegendCodec.h"

#include <limits>
#include <memory>

#include "refhost/document/CodecFields.h"

namespace refhost {

namespace {

// ---- items ----------------------------------------------------------------------------------

// A kind the host does not know keeps its 52 style bytes, as lower-case hexadecimal digits.
void ReadRawStyle(ObjectReader& in, SYMBOL_STYLE& style) {
    // The reader comes by reference so that "style" is noted in ReadItem's own reader; with a
    // copy, the finish there would refuse the member.
    std::string hex = in.text("style");
    // Length and digits are both checked here, so the conversion below always gets two valid
    // digits and std::stoi cannot throw.
    if (hex.size() != 2 * sizeof(style.raw) || hex.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw DocumentError(in.at("style"), "expected 104 lower-case hexadecimal digits");
    // Two digits make one byte, the high half first: "0aff" gives 10 and then 255.
    for (size_t i = 0; i < sizeof(style.raw); ++i)
        style.raw[i] = static_cast<BYTE>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
}

std::string RawStyleText(const SYMBOL_STYLE& style) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    // The reverse of ReadRawStyle: 0x3c splits into 3 and 12, which gives "3c". The digits must
    // stay lower-case, since reading refuses capitals.
    for (BYTE b : style.raw)
        hex += {digits[b >> 4], digits[b & 15]};
    return hex;
}

LEGENDITEM ReadItem(ObjectReader in) {
    LEGENDITEM item{};
    // Read first because it selects the style member below. The range is that of the BYTE it is
    // stored in, so the cast loses nothing.
    item.kind = static_cast<BYTE>(in.integer("kind", 0, 255));
    in.gbkField("name", item.name, sizeof(item.name));
    switch (item.kind) {
        case LEGENDITEM_POINT:
            item.style.point = in.record<POINTSTYLE_INFOstruct>("point");
            break;
        case LEGENDITEM_LINE:
            item.style.line = in.record<LINSTYLE_INFOstruct>("line");
            break;
        case LEGENDITEM_AREA:
            item.style.area = in.record<PATTERN_INFOstruct>("area");
            break;
        default:
            ReadRawStyle(in, item.style);
    }
    // Refuses a style that does not belong to the kind, such as "area" on a line item.
    in.finish();
    return item;
}

// Writes only the style member that the kind selects, under the name ReadItem expects for it; a
// second one would be refused on loading.
Json WriteItem(const LEGENDITEM& item) {
    Json out = {{"kind", item.kind}, {"name", FieldUtf8(item.name)}};
    switch (item.kind) {
        case LEGENDITEM_POINT:
            out["point"] = ToJson(item.style.point);
            break;
        case LEGENDITEM_LINE:
            out["line"] = ToJson(item.style.line);
            break;
        case LEGENDITEM_AREA:
            out["area"] = ToJson(item.style.area);
            break;
        default:
            out["style"] = RawStyleText(item.style);
    }
    return out;
}

// ---- groups ---------------------------------------------------------------------------------

std::unique_ptr<CDrs_Legend> ReadGroup(ObjectReader in) {
    // Owned by a unique_ptr while it is filled, so a fault in a later member or item frees the
    // group.
    auto group = std::make_unique<CDrs_Legend>();
    group->m_titleShown = in.boolean("titleShown") ? 1 : 0;
    in.gbkField("title", group->m_title, sizeof(group->m_title));
    group->m_titleAlign = static_cast<BYTE>(in.integer("titleAlign", 0, 255));
    group->m_titleStyle = in.record<TEXT_INFO>("titleStyle");
    group->m_frameColor = static_cast<LONG>(in.integer("frameColor", kLongMin, kLongMax));
    group->m_frameWidth = in.number32("frameWidth");
    group->m_backColor = static_cast<LONG>(in.integer("backColor", kLongMin, kLongMax));
    group->m_backPattern = static_cast<LONG>(in.integer("backPattern", kLongMin, kLongMax));
    group->m_margin = in.number32("margin");
    group->m_flags = static_cast<LONG>(in.integer("flags", kLongMin, kLongMax));
    group->m_itemStyle = in.record<TEXT_INFO>("itemStyle");
    const Json& items = in.array("items");
    // Tested before any item is read: 32767 items are accepted and 32768 are refused.
    if (items.size() > static_cast<size_t>(std::numeric_limits<short>::max()))
        throw DocumentError(in.at("items"), "more items than a group can count");
    // The path grows with each level, so a fault in an item is named like
    // elements[0].legend.groups[1].items[3].
    for (size_t i = 0; i < items.size(); ++i)
        group->AddItem(ReadItem(ObjectReader(items[i], Index(in.at("items"), i))));
    in.finish();
    return group;
}

Json WriteGroup(const CDrs_Legend& g) {
    Json items = Json::array();
    for (const LEGENDITEM& item : g.m_items)
        items.push_back(WriteItem(item));
    return {{"titleShown", g.m_titleShown != 0},  {"title", FieldUtf8(g.m_title)},
            {"titleAlign", g.m_titleAlign},       {"titleStyle", ToJson(g.m_titleStyle)},
            {"frameColor", g.m_frameColor},       {"frameWidth", FloatForJson(g.m_frameWidth)},
            {"backColor", g.m_backColor},         {"backPattern", g.m_backPattern},
            {"margin", FloatForJson(g.m_margin)}, {"flags", g.m_flags},
            {"itemStyle", ToJson(g.m_itemStyle)}, {"items", std::move(items)}};
}

// ---- the legend -----------------------------------------------------------------------------

// The nine layout numbers by name. Distances take no negative value, and there is at least one
// column of groups.
struct LayoutNumber {
    const char* name;
    // A pointer to member, which lets one loop reach each field in whichever legend it is given.
    LONG CMapLegend::*field;
    // The lowest value accepted when reading. Writing does not look at it.
    long long min;
};
// An entry added here is written on saving and also required on loading, so documents without it
// are refused from then on.
const LayoutNumber kLayoutNumbers[] = {
    {"titleToGroups", &CMapLegend::m_titleToGroups, 0},
    {"groupTitleToItems", &CMapLegend::m_groupTitleToItems, 0},
    {"itemRowDistance", &CMapLegend::m_itemRowDistance, 0},
    {"symbolToText", &CMapLegend::m_symbolToText, 0},
    {"groupRowDistance", &CMapLegend::m_groupRowDistance, 0},
    {"groupColumnDistance", &CMapLegend::m_groupColumnDistance, 0},
    {"symbolWidth", &CMapLegend::m_symbolWidth, 0},
    {"itemHeight", &CMapLegend::m_itemHeight, 0},
    {"groupColumns", &CMapLegend::m_groupColumns, 1},
};

}  // namespace

// Fills the legend that the element already has and appends the groups, so it expects one without
// groups, as in the new element that ReadElement passes. An exception leaves it partly filled, and
// ReadElement then discards it.
void ReadLegend(ObjectReader in, LegendElement& element) {
    CMapLegend& l = element.legend();
    l.SetOrigin(in.point("origin"));
    l.m_titleShown = in.boolean("titleShown") ? 1 : 0;
    l.m_titleAlign = static_cast<BYTE>(in.integer("titleAlign", 0, 255));
    in.gbkField("title", l.m_title, sizeof(l.m_title));
    l.m_titleStyle = in.record<TEXT_INFO>("titleStyle");
    // The expression l.*n.field means l.*(n.field), as the dot binds tighter. A groupColumns of 0
    // is refused as outside 1 to 2147483647.
    for (const LayoutNumber& n : kLayoutNumbers)
        l.*n.field = static_cast<LONG>(in.integer(n.name, n.min, kLongMax));
    const Json& groups = in.array("groups");
    // The list holds plain pointers, so release() gives up the unique_ptr's ownership once
    // ReadGroup has returned a complete group. Adding at the tail keeps the order of the document.
    for (size_t i = 0; i < groups.size(); ++i)
        l.m_groups.AddTail(ReadGroup(ObjectReader(groups[i], Index(in.at("groups"), i))).release());
    in.finish();
}

Json WriteLegend(LegendElement& element) {
    CMapLegend& l = element.legend();
    Json out = {{"origin", PointJson(l.GetOrigin())},
                {"titleShown", l.m_titleShown != 0},
                {"titleAlign", l.m_titleAlign},
                {"title", FieldUtf8(l.m_title)},
                {"titleStyle", ToJson(l.m_titleStyle)}};
    for (const LayoutNumber& n : kLayoutNumbers)
        out[n.name] = l.*n.field;
    Json groups = Json::array();
    // GetNext returns the entry at pos and moves pos on, to null after the last one. Null entries
    // are skipped, and the cast relies on the list holding nothing but CDrs_Legend objects, as
    // ReadLegend adds them.
    for (POSITION pos = l.m_groups.GetHeadPosition(); pos;)
        if (auto* g = static_cast<const CDrs_Legend*>(l.m_groups.GetNext(pos)))
            groups.push_back(WriteGroup(*g));
    out["groups"] = std::move(groups);
    return out;
}

}  // namespace refhost
