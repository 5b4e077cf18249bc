/*
 * Reads a chart element from JSON and writes it back under the same keys, from title and legend
 * down to the values of the optional chart part. A function that takes its reader by value
 * finishes it after the last key; one that takes a reference shares the caller's reader and leaves
 * finishing to the caller. Input that breaks a check here ends in a DocumentError naming the
 * place. In a chart part the order matters: the type makes the object, the colours set the series
 * count, the names set the field counts, and the values are then checked against those counts.
 */
#include "refhost/document/ChartCodec.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "refhost/document/CodecFields.h"

namespace refhost {

namespace {

// A GBK name of a fixed field as UTF-8. A half character left at the end by a careless cut is
// dropped, so the document can always be written.
template <size_t N>
std::string NameUtf8(const char (&field)[N]) {
    return plat::AnsiToUtf8(plat::GbkCut(FieldText(field, N), N - 1));
}

// A size or distance: finite and not negative.
double Length(ObjectReader& in, const char* key) {
    double d = in.number(key);
    // Zero is allowed. Quantities that may lie below zero, such as the first tick of an axis, are
    // read with number() instead.
    if (d < 0) throw DocumentError(in.at(key), "a length cannot be negative");
    return d;
}

std::vector<std::string> ReadNames(ObjectReader& in, const char* key) {
    const Json& list = in.array(key);
    std::vector<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = Index(in.at(key), i);
        std::string gbk;
        // Checked before get, which would otherwise throw the JSON library's own exception without
        // the document path.
        if (!list[i].is_string()) throw DocumentError(where, "expected a text");
        if (!Utf8ToGbk(list[i].get<std::string>(), &gbk))
            throw DocumentError(where, "text has characters that GBK cannot hold");
        // The size is counted in GBK bytes with one more for the terminating zero, not in
        // characters: a name of ten Chinese characters needs 21 bytes. A name that is too long is
        // refused, not cut, so reading never shortens a text unnoticed.
        if (gbk.size() + 1 > CHART_FIELD_NAME_SIZE)
            throw DocumentError(where, "text of " + std::to_string(gbk.size()) + " bytes does not fit the " +
                                           std::to_string(CHART_FIELD_NAME_SIZE) + "-byte field");
        names.push_back(std::move(gbk));
    }
    return names;
}

Json WriteNames(const CChartTeam& part, bool secondary) {
    Json names = Json::array();
    // The flag selects both the count here and the getter in the loop; the two must stay on the
    // same list.
    int count = secondary ? part.GetSecondaryFieldNum() : part.GetMainFieldNum();
    for (int i = 0; i < count; ++i)
        names.push_back(plat::AnsiToUtf8(
            plat::GbkCut(secondary ? part.GetSecondaryFieldName(i) : part.GetMainFieldName(i),
                         CHART_FIELD_NAME_SIZE - 1)));
    return names;
}

// ---- what every part has --------------------------------------------------------------------

void ReadPlace(ObjectReader& in, CBaseTeam& team) {
    D_DOT pos = in.point("position");
    team.SetXYPos(pos);
    team.SetFrameRect(in.rect("frame"));
    // The flag is a number in the record and a boolean in the document, so a nonzero value other
    // than 1 comes back as 1 after a round trip.
    team.m_showFrame = in.boolean("showFrame") ? 1 : 0;
}

Json WritePlace(const CBaseTeam& team) {
    return {{"position", PointJson(team.GetXYPos())},
            {"frame", RectJson(team.GetFrameRect())},
            {"showFrame", team.m_showFrame != 0}};
}

// ---- title and legend -----------------------------------------------------------------------

void ReadTitle(ObjectReader in, CTitleTeam& title) {
    ReadPlace(in, title);
    char text[CHART_TITLE_SIZE];
    in.gbkField("title", text, sizeof text);
    title.SetTitle(text);
    // The range is that of a 16-bit short, so the cast loses nothing; a number beyond it is an
    // error.
    title.SetTitleAlign(static_cast<short>(in.integer("align", -32768, 32767)));
    TEXT_INFO style = in.record<TEXT_INFO>("textInfo");
    title.SetTextInfo(&style);
    in.finish();
}

Json WriteTitle(const CTitleTeam& title) {
    Json out = WritePlace(title);
    out["title"] = NameUtf8(title.m_title);
    out["align"] = title.m_align;
    out["textInfo"] = ToJson(title.m_textInfo);
    return out;
}

void ReadLegendTeam(ObjectReader in, CLegendTeam& legend) {
    ReadPlace(in, legend);
    ObjectReader layout = in.object("layout");
    // The layout is gathered in a zeroed local record and handed over once the whole object has
    // been read, so an error within it leaves the legend's old layout in place.
    LegendTeam_Info info{};
    info.columns = static_cast<LONG>(layout.integer("columns", 0, kLongMax));
    info.rows = static_cast<LONG>(layout.integer("rows", 0, kLongMax));
    info.symbolHeight = Length(layout, "symbolHeight");
    info.symbolWidth = Length(layout, "symbolWidth");
    info.rowSpacing = Length(layout, "rowSpacing");
    info.symbolToText = Length(layout, "symbolToText");
    info.columnSpacing = Length(layout, "columnSpacing");
    info.margin = Length(layout, "margin");
    layout.finish();
    legend.SetLegendTeamInfo(&info);
    legend.m_itemText = in.record<TEXT_INFO>("itemText");
    const Json& items = in.array("items");
    // The list is replaced, not extended; without this, reading into a legend that already has
    // items would append to them.
    legend.m_items.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        ObjectReader it(items[i], Index(in.at("items"), i));
        // Zeroed for each entry, so no bytes of a longer earlier name can remain behind a shorter
        // one.
        ChartLegend_Item item{};
        it.gbkField("name", item.name, sizeof item.name);
        item.color = static_cast<LONG>(it.integer("color", kLongMin, kLongMax));
        it.finish();
        legend.m_items.push_back(item);
    }
    in.finish();
}

Json WriteLegendTeam(const CLegendTeam& legend) {
    LegendTeam_Info info;
    legend.GetLegendTeamInfo(&info);
    Json items = Json::array();
    for (const ChartLegend_Item& item : legend.m_items)
        items.push_back({{"name", NameUtf8(item.name)}, {"color", item.color}});
    Json out = WritePlace(legend);
    // The unary plus makes a temporary value, so the JSON constructors do not bind a reference to
    // the record's own member, which a packed record would not permit. The other writers of
    // records here do the same.
    out["layout"] = {{"columns", +info.columns},
                     {"rows", +info.rows},
                     {"symbolHeight", +info.symbolHeight},
                     {"symbolWidth", +info.symbolWidth},
                     {"rowSpacing", +info.rowSpacing},
                     {"symbolToText", +info.symbolToText},
                     {"columnSpacing", +info.columnSpacing},
                     {"margin", +info.margin}};
    out["itemText"] = ToJson(legend.m_itemText);
    out["items"] = std::move(items);
    return out;
}

// ---- the chart part: data, axes, bars, lines, pies -------------------------------------------

// values[main][secondary][series], sized to the names (one entry where there are none) and the
// colour list.
void ReadValues(ObjectReader& in, CChartTeam& part) {
    const Json& values = in.array("values");
    const std::string at = in.at("values");
    // The type is tested as well as the size, because size() also answers for other JSON values: a
    // bare number has size 1 and would pass where one entry is expected.
    auto expect = [](const Json& list, size_t size, const std::string& where) {
        if (!list.is_array() || list.size() != size)
            throw DocumentError(where, "expected an array of " + std::to_string(size) + " entries");
    };
    // A list without names still has one slot. With 3 main names, no secondary names and 2
    // colours, the document must hold 3 arrays of 1 array of 2 numbers. The part's names and
    // series count therefore have to be set before this runs.
    const size_t mains = std::max(part.GetMainFieldNum(), 1),
                 secondaries = std::max(part.GetSecondaryFieldNum(), 1);
    expect(values, mains, at);
    for (size_t m = 0; m < mains; ++m) {
        expect(values[m], secondaries, Index(at, m));
        for (size_t s = 0; s < secondaries; ++s) {
            const std::string where = Index(Index(at, m), s);
            expect(values[m][s], static_cast<size_t>(part.SeriesCount()), where);
            for (size_t i = 0; i < values[m][s].size(); ++i) {
                const Json& v = values[m][s][i];
                // The type test comes first because get<double> throws the library's own exception
                // on a text or an array.
                if (!v.is_number() || !std::isfinite(v.get<double>()))
                    throw DocumentError(Index(where, i), "expected a finite number");
                part.SetValue(static_cast<int>(m), static_cast<int>(s), static_cast<int>(i), v.get<double>());
            }
        }
    }
}

Json WriteValues(const CChartTeam& part) {
    Json values = Json::array();
    // Uses the same minimum of one entry as ReadValues; if the two differed, a chart without names
    // could be written but not read back.
    for (int m = 0; m < std::max(part.GetMainFieldNum(), 1); ++m) {
        Json secondaries = Json::array();
        for (int s = 0; s < std::max(part.GetSecondaryFieldNum(), 1); ++s) {
            Json series = Json::array();
            for (int i = 0; i < part.SeriesCount(); ++i)
                series.push_back(part.GetValue(m, s, i));
            secondaries.push_back(std::move(series));
        }
        values.push_back(std::move(secondaries));
    }
    return values;
}

void ReadCoord(ObjectReader in, CCoord& coord) {
    Coord_Info info{};
    in.gbkField("xName", info.xName, sizeof info.xName);
    in.gbkField("yName", info.yName, sizeof info.yName);
    info.nameText = in.record<TEXT_INFO>("nameText");
    // The first tick and the spacing are taken with their sign, while the scale below must not be
    // negative.
    info.minTick = in.number("minTick");
    info.tickSpacing = in.number("tickSpacing");
    info.valueScale = Length(in, "valueScale");
    info.axisWidth = in.number32("axisWidth");
    info.axisColor = static_cast<LONG>(in.integer("axisColor", kLongMin, kLongMax));
    in.finish();
    // Stored last, after the reader is finished, so that an error in any key leaves the axes'
    // previous record whole.
    coord.SetCoordInfo(&info);
}

Json WriteCoord(const CCoord& coord) {
    const Coord_Info& c = coord.Info();
    return {{"xName", NameUtf8(c.xName)},
            {"yName", NameUtf8(c.yName)},
            {"nameText", ToJson(c.nameText)},
            {"minTick", +c.minTick},
            {"tickSpacing", +c.tickSpacing},
            {"valueScale", +c.valueScale},
            {"axisWidth", FloatForJson(c.axisWidth)},
            {"axisColor", +c.axisColor}};
}

void ReadBars(ObjectReader& in, CBarTeam& bars) {
    ReadCoord(in.object("coord"), bars.m_coord);
    ObjectReader b = in.object("bar");
    BarTeam_Info info{};
    info.gap = Length(b, "gap");
    info.itemWidth = Length(b, "itemWidth");
    info.itemSpacing = Length(b, "itemSpacing");
    info.secondaryText = b.record<TEXT_INFO>("secondaryText");
    info.valueText = b.record<TEXT_INFO>("valueText");
    info.valueToBar = Length(b, "valueToBar");
    // These two spacings are members of the team and not of BarTeam_Info, though the document
    // keeps them in the same "bar" object. They are set directly, and must be read before b is
    // finished.
    bars.m_groupSpacing = Length(b, "groupSpacing");
    bars.m_mainSpacing = Length(b, "mainSpacing");
    b.finish();
    bars.SetBarTeamInfo(&info);
    bars.m_showValues = in.boolean("showValues") ? 1 : 0;
}

Json WriteBars(const CBarTeam& bars) {
    const BarTeam_Info& b = bars.Info();
    return {{"coord", WriteCoord(bars.m_coord)},
            {"bar",
             {{"gap", +b.gap},
              {"itemWidth", +b.itemWidth},
              {"itemSpacing", +b.itemSpacing},
              {"secondaryText", ToJson(b.secondaryText)},
              {"valueText", ToJson(b.valueText)},
              {"valueToBar", +b.valueToBar},
              {"groupSpacing", bars.m_groupSpacing},
              {"mainSpacing", bars.m_mainSpacing}}},
            {"showValues", bars.m_showValues != 0}};
}

void ReadLines(ObjectReader& in, CBreakLineTeam& lines) {
    ReadCoord(in.object("coord"), lines.m_coord);
    ObjectReader l = in.object("line");
    BrkLinTeam_Info info{};
    info.gap = Length(l, "gap");
    info.itemWidth = Length(l, "itemWidth");
    info.itemSpacing = Length(l, "itemSpacing");
    // The line width is a float in the record, so it goes through the 32-bit reader here and
    // through FloatForJson when written, unlike the double lengths around it.
    info.lineWidth = l.number32("lineWidth");
    info.valueText = l.record<TEXT_INFO>("valueText");
    info.valueToPoint = Length(l, "valueToPoint");
    l.finish();
    lines.SetBrkLinTeamInfo(&info);
    lines.m_showValues = in.boolean("showValues") ? 1 : 0;
}

Json WriteLines(const CBreakLineTeam& lines) {
    const BrkLinTeam_Info& l = lines.Info();
    return {{"coord", WriteCoord(lines.m_coord)},
            {"line",
             {{"gap", +l.gap},
              {"itemWidth", +l.itemWidth},
              {"itemSpacing", +l.itemSpacing},
              {"lineWidth", FloatForJson(l.lineWidth)},
              {"valueText", ToJson(l.valueText)},
              {"valueToPoint", +l.valueToPoint}}},
            {"showValues", lines.m_showValues != 0}};
}

// A pie's record (a 3-D pie's with its thickness), its value text and its display mode.
template <class Info, class Pie>
void ReadPie(ObjectReader& in, Pie& pie, void (Pie::*set)(const Info*)) {
    ObjectReader p = in.object("pie");
    Info info{};
    // The full byte range is kept instead of a boolean, so values other than 0 and 1 survive a
    // round trip.
    info.clockwise = static_cast<BYTE>(p.integer("clockwise", 0, 255));
    info.longAxis = Length(p, "longAxis");
    info.shortAxis = Length(p, "shortAxis");
    // Decided at compile time by whether the record type has the member, so one template serves
    // both pies and the key is asked for just where the record can hold it. The setter comes in as
    // a member pointer because its name differs between the two classes.
    if constexpr (requires { info.thickness; }) info.thickness = Length(p, "thickness");
    p.finish();
    (pie.*set)(&info);
    pie.m_valueText = in.record<TEXT_INFO>("valueText");
    pie.m_displayMode = static_cast<BYTE>(in.integer("displayMode", 0, 255));
}

template <class Pie>
Json WritePie(const Pie& pie) {
    // Deduced from the pie's own Info(), so the thickness test below sees the same record type
    // that ReadPie was given.
    const auto& info = pie.Info();
    Json record = {
        {"clockwise", +info.clockwise}, {"longAxis", +info.longAxis}, {"shortAxis", +info.shortAxis}};
    if constexpr (requires { info.thickness; }) record["thickness"] = +info.thickness;
    return {{"pie", std::move(record)},
            {"valueText", ToJson(pie.m_valueText)},
            {"displayMode", pie.m_displayMode}};
}

void ReadChartPart(ObjectReader in, CStatChart& chart) {
    // The range is checked before the part is made, since the returned pointer is dereferenced at
    // once.
    LONG type = static_cast<LONG>(in.integer("type", CHART_BAR, CHART_POINTS));
    CChartTeam& part = *chart.MakeChartTeam(type);
    ReadPlace(in, part);
    // The limit is the largest 32-bit unsigned value, which needs a long long constant to stay
    // positive in the comparison.
    part.m_fieldLevel = static_cast<DWORD>(in.integer("fieldLevel", 0, 0xFFFFFFFFLL));
    const Json& colors = in.array("colors");
    // Must come before the loop, which indexes m_colors, and before ReadValues, which expects one
    // number per series: three colours mean three numbers in each innermost array.
    part.SetSeriesCount(static_cast<int>(colors.size()));
    for (size_t i = 0; i < colors.size(); ++i) {
        // The type is tested first, then the range on the wide value; after the cast to LONG a
        // number too large could no longer be recognised.
        if (!colors[i].is_number_integer() || colors[i].get<long long>() < kLongMin ||
            colors[i].get<long long>() > kLongMax)
            throw DocumentError(Index(in.at("colors"), i), "expected a colour number");
        part.m_colors[i] = static_cast<LONG>(colors[i].get<long long>());
    }
    // The names fix the first two dimensions of the values, so they have to be in place before
    // ReadValues compares sizes and stores numbers. The two lists are found by key, so it does not
    // matter which argument is evaluated first.
    part.SetFieldNames(ReadNames(in, "mainFields"), ReadNames(in, "secondaryFields"));
    ReadValues(in, part);
    // The remaining keys depend on the class of the part that was made, not on the type number
    // again, so a type that shares one of these classes shares its keys.
    if (auto* bars = dynamic_cast<CBarTeam*>(&part)) ReadBars(in, *bars);
    if (auto* lines = dynamic_cast<CBreakLineTeam*>(&part)) ReadLines(in, *lines);
    if (auto* pie = dynamic_cast<CPieTeam*>(&part)) ReadPie(in, *pie, &CPieTeam::SetPieTeamInfo);
    if (auto* pie = dynamic_cast<C3DPieTeam*>(&part)) ReadPie(in, *pie, &C3DPieTeam::Set3DPieTeamInfo);
    in.finish();
}

Json WriteChartPart(const CChartTeam& part) {
    Json out = {{"type", part.m_chartType}};
    // Merged into the same object and not nested, because ReadPlace looks for position and frame
    // beside the type.
    out.update(WritePlace(part));
    out["fieldLevel"] = part.m_fieldLevel;
    out["colors"] = part.m_colors;
    out["mainFields"] = WriteNames(part, false);
    out["secondaryFields"] = WriteNames(part, true);
    out["values"] = WriteValues(part);
    Json kind;
    if (auto* bars = dynamic_cast<const CBarTeam*>(&part)) kind = WriteBars(*bars);
    if (auto* lines = dynamic_cast<const CBreakLineTeam*>(&part)) kind = WriteLines(*lines);
    if (auto* pie = dynamic_cast<const CPieTeam*>(&part)) kind = WritePie(*pie);
    if (auto* pie = dynamic_cast<const C3DPieTeam*>(&part)) kind = WritePie(*pie);
    // The keys of the kind also go directly into the part's object, where ReadBars, ReadLines and
    // ReadPie look for them through the shared reader.
    out.update(kind);
    return out;
}

}  // namespace

// Settings are stored while the document is read, so after a DocumentError the element holds the
// new values up to that point and its old ones beyond it.
void ReadChart(ObjectReader in, ChartElement& element) {
    CStatChart& chart = element.chart();
    chart.SetOrigin(in.point("origin"));
    chart.m_margin = Length(in, "margin");
    chart.m_frame = in.rect("frame");
    ReadTitle(in.object("title"), chart.Title());
    ReadLegendTeam(in.object("legend"), chart.Legend());
    // Runs whether or not the key is present, so an element read from a document without a chart
    // part does not keep the part it had before.
    chart.MakeChartTeam(0);
    if (in.has("chartPart")) ReadChartPart(in.object("chartPart"), chart);
    in.finish();
}

Json WriteChart(ChartElement& element) {
    CStatChart& chart = element.chart();
    Json out = {{"origin", PointJson(chart.GetOrigin())},
                {"margin", chart.m_margin},
                {"frame", RectJson(chart.m_frame)},
                {"title", WriteTitle(chart.Title())},
                {"legend", WriteLegendTeam(chart.Legend())}};
    // A chart without a part leaves the key out instead of writing null, which matches the has()
    // test in ReadChart.
    if (const CChartTeam* part = chart.Chart()) out["chartPart"] = WriteChartPart(*part);
    return out;
}

}  // namespace refhost
