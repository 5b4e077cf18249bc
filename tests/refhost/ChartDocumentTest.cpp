// A statistic chart in a layout document: every field of the body, its parts, their records,
// names, colours and data goes through saving and loading byte for byte, and a malformed chart is
// refused with its place and nothing loaded.
#include "HostFixture.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "host/Host.h"
#include "refhost/elements/ChartElement.h"
#include "refhost/model/RefRegistry.h"
#include "refhost/records/RecordFields.h"

namespace refhost::test {
namespace {

// Builds a document of charts, saves it to text, loads the text again and compares both documents
// through ChartBytes, which flattens a chart into one string of bytes. ChartDocument supplies the
// charts and gives them the keys 1 to 5, so the chart with key k is elements[k - 1] in the saved
// JSON. The malformed cases start from that same saved text, change one member of a chart and
// expect an exact error message. Another test takes its charts from the example files instead and
// expects their text back unchanged.
TEXT_INFO TextStyle(float height, short font) {
    return TEXT_INFO{font, 7, 1, height, height * 0.9f, 0.3f, 15.0f, 5};
}

// Copies the object's memory as it lies, so R must be a plain record. A std::string or a vector
// passed here would add its pointers and not its content, and two equal charts would then differ.
template <class R>
void Append(std::string& out, const R& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Everything the chart holds, as bytes, so that a field moved, dropped or rounded shows.
std::string ChartBytes(CStatChart& chart) {
    std::string out;
    Append(out, chart.GetOrigin());
    Append(out, chart.m_margin);
    Append(out, chart.m_frame);
    // A part the chart does not have comes back null and adds no bytes, so a part lost in loading
    // makes the string shorter and the comparison fails.
    for (int i = 0; i < 3; ++i)
        if (CBaseTeam* team = chart.GetTeam(i)) {
            Append(out, team->GetXYPos());
            Append(out, team->GetFrameRect());
            Append(out, team->m_showFrame);
        }
    CTitleTeam& title = chart.Title();
    Append(out, title.m_title);
    Append(out, title.m_textInfo);
    Append(out, title.m_align);
    LegendTeam_Info legend;
    chart.Legend().GetLegendTeamInfo(&legend);
    Append(out, legend);
    Append(out, chart.Legend().m_itemText);
    for (const ChartLegend_Item& item : chart.Legend().m_items)
        Append(out, item);
    CChartTeam* part = chart.Chart();
    // The chart with key 5 ends here. Title, legend and frame are already in the string by then,
    // so they are still compared for a chart without a part.
    if (part == nullptr) return out;
    Append(out, part->m_chartType);
    Append(out, part->m_fieldLevel);
    for (LONG c : part->m_colors)
        Append(out, c);
    // The bar after each name keeps the borders between names visible: without it "ab", "c" and
    // "a", "bc" would give the same bytes.
    for (int i = 0; i < part->GetMainFieldNum(); ++i)
        out += std::string(part->GetMainFieldName(i)) + '|';
    for (int i = 0; i < part->GetSecondaryFieldNum(); ++i)
        out += std::string(part->GetSecondaryFieldName(i)) + '|';
    // Taking at least 1 for both counts means that a part without field names still has its values
    // at index 0 compared. With 3 main fields, 2 secondary fields and 2 series the loops add 12
    // values.
    for (int m = 0; m < std::max(part->GetMainFieldNum(), 1); ++m)
        for (int s = 0; s < std::max(part->GetSecondaryFieldNum(), 1); ++s)
            for (int i = 0; i < part->SeriesCount(); ++i)
                Append(out, part->GetValue(m, s, i));
    // From here on the fields depend on the class of the part. Each cast gives null for a part of
    // another class, so its block is skipped; a new class of part needs its own block here, or its
    // fields go unchecked.
    if (auto* bars = dynamic_cast<CBarTeam*>(part)) {
        Append(out, bars->m_coord.Info());
        Append(out, bars->Info());
        Append(out, bars->m_showValues);
        Append(out, bars->m_groupSpacing);
        Append(out, bars->m_mainSpacing);
    }
    if (auto* lines = dynamic_cast<CBreakLineTeam*>(part)) {
        Append(out, lines->m_coord.Info());
        Append(out, lines->Info());
        Append(out, lines->m_showValues);
    }
    if (auto* pie = dynamic_cast<CPieTeam*>(part)) {
        Append(out, pie->Info());
        Append(out, pie->m_valueText);
        Append(out, pie->m_displayMode);
    }
    if (auto* pie = dynamic_cast<C3DPieTeam*>(part)) {
        Append(out, pie->Info());
        Append(out, pie->m_valueText);
        Append(out, pie->m_displayMode);
    }
    return out;
}

// Gives the axis settings for one chart; the seed makes them differ from chart to chart, so axes
// loaded into the wrong chart would show.
Coord_Info Axes(int seed) {
    // Zeroing the record matters because ChartBytes compares the whole of it, including the bytes
    // behind the end of the two names, which strcpy leaves alone.
    Coord_Info c{};
    std::strcpy(c.xName, "年份");
    std::strcpy(c.yName, "人口(万人)");
    c.nameText = TextStyle(1.8f + seed, 3);
    // Seed 0 gives negative zero and seed 1 gives -0.1. The byte comparison tells -0.0 from 0.0,
    // which == would not.
    c.minTick = -0.1 * seed;
    // One third has no finite binary or decimal form, so it comes back unchanged only if enough
    // digits are written.
    c.tickSpacing = 1.0 / 3;
    c.valueScale = 0.7 + seed;
    c.axisWidth = 0.1f;
    c.axisColor = 200 + seed;
    return c;
}

// One chart of each type with every field set, and one without a chart part.
std::unique_ptr<Document> ChartDocument() {
    auto doc = std::make_unique<Document>(297, 210);
    // The position in this list decides the key: stacked bars get 1, points 2, the pie 3, the 3-D
    // pie 4. The 0 makes no chart part, which is the case of key 5. The key comments and error
    // paths of the malformed cases rely on this order.
    const LONG types[] = {CHART_STACKED_BAR, CHART_POINTS, CHART_PIE, CHART_3DPIE, 0};
    for (int k = 0; k < 5; ++k) {
        auto element = std::make_unique<ChartElement>(k + 1, U8(u8"统计图"));
        CStatChart& chart = element->chart();
        chart.SetOrigin({10.25 + k, 20.5});
        chart.m_margin = 0.1 + k;
        chart.m_frame = {0, 0, 60.5, 45.25};
        chart.Title().SetTitle("各乡镇人口");
        chart.Title().SetTitleAlign(static_cast<short>(k - 1));  // -1: outside 0 to 2, kept as it is
        TEXT_INFO titleText = TextStyle(3.3f, 2);
        chart.Title().SetTextInfo(&titleText);
        // The eight lengths all differ, so two of them swapped in saving or loading would change
        // the bytes.
        LegendTeam_Info legend{3, 2, 2.5, 3.5, 1.25, 0.75, 2.125, 0.5};
        chart.Legend().SetLegendTeamInfo(&legend);
        chart.Legend().m_itemText = TextStyle(2.2f, 1);
        chart.Legend().m_items = {ChartLegend_Item{"城镇", 5}, ChartLegend_Item{"乡村", -3}};
        // The part is made before the loop below, because that loop skips a part that is null and
        // the chart part would otherwise keep its default position and frame.
        CChartTeam* part = chart.MakeChartTeam(types[k]);
        for (int i = 0; i < 3; ++i)
            if (CBaseTeam* team = chart.GetTeam(i)) {
                team->SetXYPos({1.5 * i, 2.25 * i + k});
                team->SetFrameRect(0, 0, 10.1 + i, 5.3 + i);
                // Just the middle one of the three indexes has its frame shown, so the flag is
                // tested both set and clear.
                team->m_showFrame = i == 1;
            }
        element->chart().SetOwnerKey(k + 1);
        // Null for the fifth chart, whose type is 0. The casts further down also give null then,
        // so no type settings are applied to it.
        if (part) {
            part->m_fieldLevel = 3 + k;
            part->SetSeriesCount(2);
            // The second colour is the largest signed 32-bit number; a colour passed through a
            // float on the way would come back changed.
            part->m_colors = {5, 0x7FFFFFFF};
            part->SetFieldNames({"2000", "2010", "2020"}, {"上半年", "下半年"});
            // Fills 3 x 2 x 2 values, matching the field names and the series count set above. For
            // m = 2 and s = 0 the sum holds 0.1 * 3, which is 0.30000000000000004 in a double, so
            // a writer that stops at 16 digits would change it.
            for (int m = 0; m < 3; ++m)
                for (int s = 0; s < 2; ++s)
                    for (int i = 0; i < 2; ++i)
                        part->SetValue(m, s, i, 0.1 * (m + 1) + s - 1e-300 * i);
        }
        if (auto* bars = dynamic_cast<CBarTeam*>(part)) {
            Coord_Info axes = Axes(k);
            bars->m_coord.SetCoordInfo(&axes);
            // The two text styles carry different fonts, 4 and 5, so that swapping them shows; the
            // round-trip test looks for font 5 under "valueText".
            BarTeam_Info info{1.5, 2.25, 0.4, TextStyle(1.2f, 4), TextStyle(1.8f, 5), 0.6};
            bars->SetBarTeamInfo(&info);
            bars->m_showValues = 1;
            bars->m_groupSpacing = 0.6;
            bars->m_mainSpacing = 1.2;
        }
        if (auto* lines = dynamic_cast<CBreakLineTeam*>(part)) {
            Coord_Info axes = Axes(k);
            lines->m_coord.SetCoordInfo(&axes);
            BrkLinTeam_Info info{3, 1.5, 12, 0.45f, TextStyle(2, 6), 1.1};
            lines->SetBrkLinTeamInfo(&info);
            lines->m_showValues = 1;
        }
        if (auto* pie = dynamic_cast<CPieTeam*>(part)) {
            PieTeam_Info info{2, 40.5, 30.25};
            pie->SetPieTeamInfo(&info);
            pie->m_valueText = TextStyle(2.5f, 7);
            pie->m_displayMode = 1;
        }
        if (auto* pie = dynamic_cast<C3DPieTeam*>(part)) {
            TDPieTeam_Info info{1, 50, 25.5, 6.125};
            pie->Set3DPieTeamInfo(&info);
            pie->m_valueText = TextStyle(2.5f, 8);
            pie->m_displayMode = 7;
        }
        FrameState frame;
        frame.rect = {10, 20, 70, 65};
        doc->addElement(std::move(element), frame);
    }
    return doc;
}

// The key must belong to a chart element, since the result of the cast is used without a check.
// The reference points into the document and is valid only as long as the document lives.
CStatChart& ChartOf(Document& doc, LONG key) {
    return dynamic_cast<ChartElement*>(doc.elementByKey(key))->chart();
}

class ChartDocumentTest : public HostFixture {};

TEST_F(ChartDocumentTest, EveryFieldRoundTripsByteForByte) {
    std::unique_ptr<Document> doc = ChartDocument();
    const std::string text = DocumentText(*doc);
    LoadResult again = LoadDocumentText(text);
    // This has to stop the test, because a refused load leaves the document null and the lines
    // below dereference it.
    ASSERT_EQ(again.error, "");
    for (LONG key = 1; key <= 5; ++key)
        EXPECT_EQ(ChartBytes(ChartOf(*again.document, key)), ChartBytes(ChartOf(*doc, key))) << key;
    EXPECT_EQ(ChartOf(*again.document, 5).Chart(), nullptr);
    // Saving the loaded copy must give the same text again. This also covers what ChartBytes does
    // not look at, such as the elements' keys and frames.
    EXPECT_EQ(DocumentText(*again.document), text);

    // Named fields, not blobs.
    Json saved = Json::parse(text)["elements"];
    // The index is the key less one, so saved[0] is the stacked bars and saved[3] the 3-D pie.
    // Reading members by name proves what the byte comparison cannot: that the text holds readable
    // fields.
    EXPECT_EQ(saved[0]["chart"]["chartPart"]["bar"]["valueText"]["font"], 5);
    EXPECT_EQ(saved[1]["chart"]["chartPart"]["coord"]["yName"], U8(u8"人口(万人)"));
    EXPECT_EQ(saved[1]["chart"]["chartPart"]["secondaryFields"][1], U8(u8"下半年"));
    EXPECT_EQ(saved[3]["chart"]["chartPart"]["pie"]["thickness"], 6.125);
    EXPECT_EQ(saved[0]["chart"]["legend"]["items"][1]["name"], U8(u8"乡村"));
}

// The sample's chart and the examples' broken lines and pies load, and save as they were written.
TEST_F(ChartDocumentTest, TheExampleChartsSaveAsTheyWereWritten) {
    for (const char* file : {"examples/sample-layout.json", "examples/chart-layout.json"}) {
        SCOPED_TRACE(file);
        LoadResult r = LoadDocumentFile(SourcePath(file));
        ASSERT_EQ(r.error, "");
        // Binary mode keeps the line endings as they are in the file, so the comparison is exact
        // to the byte.
        std::ifstream in(SourcePath(file), std::ios::binary);
        std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(DocumentText(*r.document), original);
    }
}

// A name a careless cut left with half a character still saves: the half is dropped.
TEST_F(ChartDocumentTest, AHalfCharacterLeftInANameIsDroppedOnSaving) {
    std::unique_ptr<Document> doc = ChartDocument();
    ChartLegend_Item& item = ChartOf(*doc, 1).Legend().m_items[0];
    // 62 letters and a character of two bytes in GBK fill the 64 bytes of the field. With one byte
    // needed for the terminator 63 remain, which would cut the character in two, so the 62 letters
    // alone are expected back.
    std::string name = std::string(62, 'a') + "汉";
    std::memcpy(item.name, name.data(), sizeof item.name);  // 64 bytes, no terminator
    LoadResult again = LoadDocumentText(DocumentText(*doc));
    ASSERT_EQ(again.error, "");
    EXPECT_EQ(std::string(ChartOf(*again.document, 1).Legend().m_items[0].name), std::string(62, 'a'));
}

struct BadChartCase {
    const char* name;
    LONG key;  // 1 bars, 2 points, 3 pie, 4 3-D pie
    // A plain function pointer, so the lambdas in the table cannot capture anything. It receives
    // the "chart" member of the chosen element and not the whole document.
    void (*breakIt)(Json& chart);
    // The complete message, compared for equality, so a change of wording in the loader has to be
    // made here too.
    const char* error;
};
// GoogleTest finds this by the type of its argument and prints the case name in failures;
// otherwise it would dump the bytes of the struct.
void PrintTo(const BadChartCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedChartTest : public ChartDocumentTest, public ::testing::WithParamInterface<BadChartCase> {};

TEST_P(MalformedChartTest, IsRefusedWithItsPlace) {
    // The document made here is a temporary and is destroyed at the end of this statement, so its
    // objects are gone before the live count is taken two lines below.
    Json doc = Json::parse(DocumentText(*ChartDocument()));
    GetParam().breakIt(doc["elements"][GetParam().key - 1]["chart"]);
    size_t live = RefRegistry::instance().liveCount();
    LoadResult r = LoadDocumentText(doc.dump());
    EXPECT_EQ(r.document, nullptr);
    EXPECT_EQ(r.error, GetParam().error);
    // The same count as before the load means that the elements built before the error was met
    // have been released again.
    EXPECT_EQ(RefRegistry::instance().liveCount(), live);
}

// The last lambda turns the case names into test names, so they must be unique and made of
// letters, digits or underscores. A text needs room for its terminator: 64 bytes are refused for a
// 64-byte field, while 63 would fit. The values are nested by main field, secondary field and
// series, which is how to read a place such as values[2][1][0].
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedChartTest,
    ::testing::Values(
        BadChartCase{"TypeWithoutAPart", 1, [](Json& c) { c["chartPart"]["type"] = 8; },
                     "elements[0].chart.chartPart.type: 8 is outside 1 to 7"},
        BadChartCase{"NegativeLength", 1, [](Json& c) { c["legend"]["layout"]["symbolWidth"] = -1; },
                     "elements[0].chart.legend.layout.symbolWidth: a length cannot be negative"},
        BadChartCase{
            "ItemNameTooLong", 1, [](Json& c) { c["legend"]["items"][1]["name"] = std::string(64, 'x'); },
            "elements[0].chart.legend.items[1].name: text of 64 bytes does not fit the 64-byte field"},
        BadChartCase{
            "FieldNameTooLong", 2, [](Json& c) { c["chartPart"]["mainFields"][2] = std::string(32, 'x'); },
            "elements[1].chart.chartPart.mainFields[2]: text of 32 bytes does not fit the 32-byte field"},
        BadChartCase{"FieldNameNotAText", 2, [](Json& c) { c["chartPart"]["secondaryFields"][0] = 7; },
                     "elements[1].chart.chartPart.secondaryFields[0]: expected a text"},
        BadChartCase{
            "AxisNameTooLong", 2, [](Json& c) { c["chartPart"]["coord"]["xName"] = std::string(128, 'x'); },
            "elements[1].chart.chartPart.coord.xName: text of 128 bytes does not fit the 128-byte field"},
        BadChartCase{"ValuesForFewerFields", 1, [](Json& c) { c["chartPart"]["values"].erase(2); },
                     "elements[0].chart.chartPart.values: expected an array of 3 entries"},
        BadChartCase{"ValuesForFewerSeries", 3, [](Json& c) { c["chartPart"]["values"][1][0].erase(1); },
                     "elements[2].chart.chartPart.values[1][0]: expected an array of 2 entries"},
        BadChartCase{"ValueNotANumber", 4, [](Json& c) { c["chartPart"]["values"][2][1][0] = "12"; },
                     "elements[3].chart.chartPart.values[2][1][0]: expected a finite number"},
        BadChartCase{"ColourNotANumber", 1, [](Json& c) { c["chartPart"]["colors"][1] = 1.5; },
                     "elements[0].chart.chartPart.colors[1]: expected a colour number"},
        BadChartCase{"PieWithoutItsRecord", 3, [](Json& c) { c["chartPart"].erase("pie"); },
                     "elements[2].chart.chartPart: missing member \"pie\""},
        BadChartCase{"ThicknessOfAFlatPie", 3, [](Json& c) { c["chartPart"]["pie"]["thickness"] = 5; },
                     "elements[2].chart.chartPart.pie: unknown member \"thickness\""},
        BadChartCase{"AxesOnAPie", 4, [](Json& c) { c["chartPart"]["coord"] = Json::object(); },
                     "elements[3].chart.chartPart: unknown member \"coord\""},
        BadChartCase{"BarMemberUnknown", 1, [](Json& c) { c["chartPart"]["bar"]["depth"] = 1; },
                     "elements[0].chart.chartPart.bar: unknown member \"depth\""},
        BadChartCase{"PartFrameOutOfOrder", 1,
                     [](Json& c) {
                         // The numbers stand for xmin, ymin, xmax and ymax, so xmin 5 lies right
                         // of xmax 1, while ymin 0 and ymax 3 are in order and cannot be what is
                         // reported.
                         c["title"]["frame"] = {5, 0, 1, 3};
                     },
                     "elements[0].chart.title.frame: xmin 5 > xmax 1"},
        BadChartCase{"TitleStyleFieldMissing", 1, [](Json& c) { c["title"]["textInfo"].erase("height"); },
                     "elements[0].chart.title.textInfo: missing field \"height\""},
        BadChartCase{"FieldLevelNegative", 2, [](Json& c) { c["chartPart"]["fieldLevel"] = -1; },
                     "elements[1].chart.chartPart.fieldLevel: -1 is outside 0 to 4294967295"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace refhost::test
