// Layout documents: the sample loads, loading and saving round-trip the records byte for byte, and
// a malformed document is refused with its place named and nothing loaded.
#include "HostFixture.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "host/Host.h"
#include "refhost/document/DocumentError.h"
#include "refhost/elements/LegendElement.h"
#include "refhost/elements/LineElement.h"
#include "refhost/elements/MapFrameElement.h"
#include "refhost/elements/ScaleBarElement.h"
#include "refhost/elements/TextElement.h"
#include "refhost/records/RecordFields.h"

namespace refhost::test {
namespace {

// Loads the sample layout and small documents built in JSON, and checks three things: the sample's
// content, that saving and loading keep the records to the byte, and that bad input gives an exact
// error. The round trip alters records of the sample, saves them, loads the text and compares both
// documents through SameBytes and FirstDifference. The malformed cases each take a fresh document
// from Base, break it through a function in the table and load the result. They also compare the
// count of live objects before and after, so a refused load must leave nothing behind.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// "" when equal, else the first line that differs (whole texts are too long to print).
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    for (int line = 1;; ++line) {
        // Both lines are read before either result is tested, so the two texts stay in step and
        // one that ends early is reported as a difference.
        bool ea = !std::getline(sa, la), eb = !std::getline(sb, lb);
        if (ea && eb) return "";
        if (ea != eb || la != lb)
            return "line " + std::to_string(line) + ": \"" + la + "\" vs \"" + lb + "\"";
    }
}

// Stricter than ==: it tells -0.0 from 0.0, and it compares whole records that have no comparison
// of their own. Padding would be compared too, so it suits plain records without pointers.
template <class R>
bool SameBytes(const R& a, const R& b) {
    return std::memcmp(&a, &b, sizeof(R)) == 0;
}

class DocumentTest : public HostFixture {};

TEST_F(DocumentTest, SampleIsAMapSheetWithEveryKind) {
    Document& doc = sample();
    // A multiset counts how often each kind occurs, so the sample may hold several elements of one
    // kind and the checks ask for at least one.
    std::multiset<LONG> kinds;
    for (const auto& f : doc.frames())
        kinds.insert(f->element()->kind());
    for (LONG kind : {ELEMENT_LEGEND, ELEMENT_NORTHARROW, ELEMENT_SCALEBAR, ELEMENT_CHART, ELEMENT_MAPFRAME,
                      ELEMENT_LINE, ELEMENT_TITLE, ELEMENT_WALLPAPER, ELEMENT_PICTURE})
        EXPECT_GE(kinds.count(kind), 1u) << KindName(kind);

    // The cast is not checked at run time: key 3 has to be the legend in the sample file. The same
    // goes for the other fixed keys in these tests, so renumbering the sample's elements means
    // changing them here.
    CMapLegend& legend = static_cast<LegendElement*>(doc.elementByKey(3))->legend();
    ASSERT_GE(legend.GetItemNum(), 3);
    std::set<BYTE> itemKinds;
    for (int i = 0; i < legend.GetItemNum(); ++i) {
        const CDrs_Legend* g = legend.GetGroup(i);
        EXPECT_GT(std::strlen(g->m_title), 0u);
        for (const LEGENDITEM& item : g->m_items)
            itemKinds.insert(item.kind);
    }
    // Equality of the sets asks for point, line and area items to be present and for no other kind
    // to occur.
    EXPECT_EQ(itemKinds, (std::set<BYTE>{LEGENDITEM_POINT, LEGENDITEM_LINE, LEGENDITEM_AREA}));
    EXPECT_STREQ(legend.GetGroup(0)->m_title, "居民地及设施");

    auto* bar = static_cast<ScaleBarElement*>(doc.elementByKey(5));
    EXPECT_EQ(bar->body().m_unit, SCALEBAR_KM);
    auto* map = static_cast<MapFrameElement*>(doc.elementByKey(2));
    EXPECT_EQ(+map->mapParameters.scale, 50000);
    EXPECT_EQ(+map->mapParameters.unit, 2);
    // Becomes true if at least one map item is excluded, so the sample covers that state as well
    // as the normal one.
    bool excluded = false;
    for (const auto& item : map->items())
        excluded |= item->excluded();
    EXPECT_TRUE(excluded);
}

TEST_F(DocumentTest, SavingTheSampleUnchangedGivesItsTextBack) {
    std::string original = ReadFile(SourcePath("examples/sample-layout.json"));
    Document& doc = sample();
    EXPECT_EQ(FirstDifference(DocumentText(doc), original), "");
    // FirstDifference reads line by line and cannot see whether the last line ends in a newline:
    // "a" and "a\n" count as equal there. Comparing the sizes catches that.
    EXPECT_EQ(DocumentText(doc).size(), original.size());
}

// Values chosen to catch lossy number writing: decimal fractions, the float limits, a subnormal,
// negative zero, integers a float cannot hold exactly.
TEST_F(DocumentTest, RecordsRoundTripByteForByte) {
    Document& doc = sample();
    auto* line = static_cast<LineElement*>(doc.elementByKey(6));
    // This is a copy, so the changes below reach the element only through SetLinInfo. The copy is
    // kept to be compared with the loaded style.
    LINSTYLE_INFOstruct style = line->wire().GetLinInfo();
    style.width = 0.1f;
    style.auxWidth = std::numeric_limits<float>::max();
    // The smallest positive float; a writer or reader that flushes such values to zero would lose
    // it.
    style.auxOffset = std::numeric_limits<float>::denorm_min();
    style.patternPhase = -0.0f;
    // This is 2 to the power of 24, the point above which a float no longer holds each whole
    // number: 16777217 would already be rounded.
    style.xCoef = 16777216.0f;
    style.yCoef = 1.0f / 3.0f;
    line->wire().SetLinInfo(&style);
    auto* text = static_cast<TextElement*>(doc.elementByKey(1));
    text->text().GetTextInfo()->angle = 33.3f;
    auto* map = static_cast<MapFrameElement*>(doc.elementByKey(2));
    // The sum is 0.30000000000000004 in a double and needs 17 digits; written with 16 it would
    // come back as 0.3.
    map->mapParameters.centralMeridian = 0.1 + 0.2;
    LayoutFrame& frame = *doc.frameByKey(3);
    frame.state().background.patAngle = 1e-7f;

    LoadResult again = LoadDocumentText(DocumentText(doc));
    ASSERT_EQ(again.error, "");
    Document& copy = *again.document;
    // Stops the test if the counts differ, since the loop indexes both lists by the same number
    // and would run past the shorter one. It also relies on loading to keep the order of the
    // elements.
    ASSERT_EQ(copy.frames().size(), doc.frames().size());
    for (size_t i = 0; i < doc.frames().size(); ++i) {
        const FrameState& a = doc.frames()[i]->state();
        const FrameState& b = copy.frames()[i]->state();
        EXPECT_TRUE(SameBytes(a.rect, b.rect)) << i;
        EXPECT_TRUE(SameBytes(a.borderLine, b.borderLine)) << i;
        EXPECT_TRUE(SameBytes(a.background, b.background)) << i;
    }
    LINSTYLE_INFOstruct back = static_cast<LineElement*>(copy.elementByKey(6))->wire().GetLinInfo();
    EXPECT_TRUE(SameBytes(style, back));
    // An == test would accept plain zero here. The byte comparison above covers the sign too, but
    // this line names the cause when it fails.
    EXPECT_TRUE(std::signbit(back.patternPhase));
    EXPECT_TRUE(SameBytes(*text->text().GetTextInfo(),
                          *static_cast<TextElement*>(copy.elementByKey(1))->text().GetTextInfo()));
    EXPECT_TRUE(
        SameBytes(map->mapParameters, static_cast<MapFrameElement*>(copy.elementByKey(2))->mapParameters));
    CMapLegend& la = static_cast<LegendElement*>(doc.elementByKey(3))->legend();
    CMapLegend& lb = static_cast<LegendElement*>(copy.elementByKey(3))->legend();
    EXPECT_TRUE(SameBytes(la.m_titleStyle, lb.m_titleStyle));
    // The whole field is compared and not just the text, so bytes behind the terminator must also
    // come back the same.
    EXPECT_EQ(std::memcmp(la.m_title, lb.m_title, sizeof(la.m_title)), 0);
    ASSERT_EQ(la.GetItemNum(), lb.GetItemNum());
    for (int i = 0; i < la.GetItemNum(); ++i) {
        const CDrs_Legend& ga = *la.GetGroup(i);
        const CDrs_Legend& gb = *lb.GetGroup(i);
        ASSERT_EQ(ga.m_items.size(), gb.m_items.size());
        for (size_t k = 0; k < ga.m_items.size(); ++k)
            EXPECT_TRUE(SameBytes(ga.m_items[k], gb.m_items[k]));
        EXPECT_TRUE(SameBytes(ga.m_itemStyle, gb.m_itemStyle));
    }
    EXPECT_EQ(FirstDifference(DocumentText(copy), DocumentText(doc)), "");
}

TEST_F(DocumentTest, ANumberJsonCannotHoldIsRefusedAndTheOldFileKept) {
    Document& doc = sample();
    // JSON has no way to write NaN, so the saver has to refuse it. Key 5 is the fifth element,
    // which is why the message says elements[4].
    static_cast<ScaleBarElement*>(doc.elementByKey(5))->body().m_unitDistance = std::nan("");
    // FAIL returns from the test, so the part about the file below runs only if the error was
    // thrown.
    try {
        DocumentText(doc);
        FAIL() << "saved a NaN";
    } catch (const DocumentError& e) {
        EXPECT_STREQ(
            e.what(),
            "elements[4].scaleBar.body.unitDistance: not a finite number, which a document cannot hold");
    }
    std::string path = ::testing::TempDir() + "refhost-keep.json";
    // The stream is a temporary and closes at the end of this statement, so "old" is in the file
    // before the save is tried.
    std::ofstream(path) << "old";
    std::string error;
    EXPECT_FALSE(SaveDocumentFile(doc, path, &error));
    EXPECT_NE(error.find("not saved"), std::string::npos) << error;
    // The old text survives only if the save fails before it touches the target, so the document
    // has to be turned into text before the file is opened for writing.
    EXPECT_EQ(ReadFile(path), "old");
}

TEST_F(DocumentTest, UnreadableFileIsNamed) {
    LoadResult r = LoadDocumentFile("/nonexistent/layout.json");
    EXPECT_EQ(r.document, nullptr);
    EXPECT_EQ(r.error, "/nonexistent/layout.json: cannot be read");
}

// ---- malformed documents ----------------------------------------------------------------------

Json LineStyle() {
    // The reader refuses both a missing and an unknown field, so this must list exactly the fields
    // of the line record. A field added to the record has to be added here, or the cases below
    // fail with the wrong message. The same holds for the area and text styles.
    return {{"lineClass", 0},    {"lineStyle", 1}, {"capStyle", 0},  {"width", 0.2},      {"auxWidth", 0},
            {"auxColor", 0},     {"color", 1},     {"auxOffset", 0}, {"patternPhase", 0}, {"joinStyle", 0},
            {"transparency", 0}, {"xCoef", 10},    {"yCoef", 10}};
}
Json AreaStyle() {
    return {{"fillMode", 0},      {"pattern", 0},      {"fillColor", 2}, {"overprint", 0},
            {"gradientColor", 0}, {"transparency", 0}, {"patHeight", 0}, {"patWidth", 0},
            {"patAngle", 0},      {"patColor", 0},     {"penWidth", 1},  {"outline", 0}};
}
Json TextStyle() {
    return {{"font", 0},  {"font2", 7},   {"style", 0}, {"height", 4},
            {"width", 4}, {"spacing", 0}, {"angle", 0}, {"color", 1}};
}
Json Frame() {
    return {{"rect", {0, 0, 10, 10}},    {"valid", true},
            {"showBorder", false},       {"showBackground", false},
            {"borderLine", LineStyle()}, {"background", AreaStyle()}};
}

// A valid document of a line and a legend with one item; each case breaks one thing.
Json Base() {
    // One group with one line item. Kind 2 goes with the member "line"; the case
    // ItemKindWithoutStyle changes the kind to 3 and is then asked for "area".
    Json group = {{"titleShown", true},
                  {"title", U8(u8"交通")},
                  {"titleAlign", 0},
                  {"titleStyle", TextStyle()},
                  {"frameColor", 0},
                  {"frameWidth", 0},
                  {"backColor", 0},
                  {"backPattern", 0},
                  {"margin", 0},
                  {"flags", 0},
                  {"itemStyle", TextStyle()},
                  {"items", {{{"kind", 2}, {"name", U8(u8"国道")}, {"line", LineStyle()}}}}};
    Json legend = {{"origin", {0, 0}},       {"titleShown", true},        {"titleAlign", 1},
                   {"title", U8(u8"图例")},  {"titleStyle", TextStyle()}, {"titleToGroups", 3},
                   {"groupTitleToItems", 2}, {"itemRowDistance", 2},      {"symbolToText", 2},
                   {"groupRowDistance", 3},  {"groupColumnDistance", 4},  {"symbolWidth", 10},
                   {"itemHeight", 5},        {"groupColumns", 1},         {"groups", {group}}};
    // The order of the elements matters: the line comes first and the legend second, and the
    // helpers Line and Legend as well as the paths in the expected errors count on it.
    return {{"format", "plenaro-layout"},
            {"version", 1},
            {"page", {{"width", 420}, {"height", 297}}},
            {"elements",
             {{{"key", 1},
               {"kind", 11},
               {"borderVisible", false},
               {"frame", Frame()},
               {"line", {{"points", {{0, 0}, {10, 5}}}, {"style", LineStyle()}}}},
              {{"key", 2}, {"kind", 1}, {"borderVisible", true}, {"frame", Frame()}, {"legend", legend}}}}};
}

struct BadCase {
    const char* name;
    // Receives the whole document, so a case can also break the page, the version or the list of
    // elements.
    void (*breakIt)(Json&);
    const char* error;
};

class MalformedDocumentTest : public HostFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(MalformedDocumentTest, IsRefusedWithItsPlaceNamed) {
    Json doc = Base();
    GetParam().breakIt(doc);
    // Taken just before the load, so that objects alive for other reasons do not disturb the
    // comparison.
    size_t live = RefRegistry::instance().liveCount();
    LoadResult r = LoadDocumentText(doc.dump());
    EXPECT_EQ(r.document, nullptr);
    EXPECT_EQ(r.error, GetParam().error);
    EXPECT_EQ(RefRegistry::instance().liveCount(), live);  // nothing half-loaded stays behind
}

// Returns a reference into the document, so what a case assigns through it changes the JSON that
// is loaded. This one gives the whole element, while Legend gives the legend body inside its
// element.
Json& Line(Json& d) {
    return d["elements"][0];
}
Json& Legend(Json& d) {
    return d["elements"][1]["legend"];
}

// Each case breaks a rule at one place so that a single message can be expected. Some values sit
// just past a limit: 300 does not fit the byte of capStyle, and 1e39 is a valid double but above
// the largest float, about 3.4e38. In DuplicateKey the error is placed at the second element and
// names the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDocumentTest,
    ::testing::Values(
        BadCase{"WrongType", [](Json& d) { Line(d)["key"] = "one"; }, "elements[0].key: expected an integer"},
        BadCase{"FractionForAnInteger", [](Json& d) { Line(d)["kind"] = 11.5; },
                "elements[0].kind: expected an integer"},
        BadCase{"MissingMember", [](Json& d) { Line(d)["frame"].erase("valid"); },
                "elements[0].frame: missing member \"valid\""},
        BadCase{"RectOutOfOrder",
                [](Json& d) {
                    // The horizontal pair is out of order, 12 against 5, while 0 and 10 are in
                    // order, so the message must name x.
                    Line(d)["frame"]["rect"] = {12, 0, 5, 10};
                },
                "elements[0].frame.rect: xmin 12 > xmax 5"},
        BadCase{"RectShort",
                [](Json& d) {
                    // Three numbers still make a JSON array, so this tests the count of entries
                    // and not the type.
                    Line(d)["frame"]["rect"] = {1, 2, 3};
                },
                "elements[0].frame.rect: expected [xmin, ymin, xmax, ymax]"},
        BadCase{
            "OversizeText",
            [](Json& d) { Legend(d)["groups"][0]["items"][0]["name"] = std::string(200, 'x') + "x"; },
            "elements[1].legend.groups[0].items[0].name: text of 201 bytes does not fit the 128-byte field"},
        BadCase{"OversizeChineseTitle",
                [](Json& d) {
                    // The limit counts GBK bytes, not characters and not the UTF-8 of the JSON.
                    // The character takes 3 bytes in UTF-8 and 2 in GBK, so 64 of them are 192
                    // bytes in the file but 128 in the field, which leaves no room for the
                    // terminator.
                    std::string t;
                    for (int i = 0; i < 64; ++i)
                        t += U8(u8"图");
                    Legend(d)["title"] = t;
                },
                "elements[1].legend.title: text of 128 bytes does not fit the 128-byte field"},
        BadCase{"TextGbkCannotHold",
                [](Json& d) { Legend(d)["groups"][0]["title"] = U8(u8"交通\U0001F600"); },
                "elements[1].legend.groups[0].title: text has characters that GBK cannot hold"},
        BadCase{"UnknownMember", [](Json& d) { Line(d)["colour"] = 3; },
                "elements[0]: unknown member \"colour\""},
        BadCase{"DuplicateKey", [](Json& d) { d["elements"][1]["key"] = 1; },
                "elements[1].key: 1 is already the key of elements[0]"},
        BadCase{"BodyOfAnotherKind",
                [](Json& d) {
                    // The body is moved to another name while the kind stays 11, so the reader
                    // still looks for "line". The message shows that the missing member is
                    // reported before the unexpected "legend".
                    Line(d)["legend"] = Line(d)["line"];
                    Line(d).erase("line");
                },
                "elements[0]: missing member \"line\""},
        BadCase{"RecordFieldMissing", [](Json& d) { Line(d)["frame"]["borderLine"].erase("width"); },
                "elements[0].frame.borderLine: missing field \"width\""},
        BadCase{"RecordFieldOutOfRange", [](Json& d) { Line(d)["frame"]["borderLine"]["capStyle"] = 300; },
                "elements[0].frame.borderLine.capStyle: 300 is outside 0 to 255"},
        BadCase{"RecordFieldUnknown", [](Json& d) { Line(d)["line"]["style"]["thickness"] = 1; },
                "elements[0].line.style: unknown field \"thickness\""},
        BadCase{"FloatTooLarge", [](Json& d) { Line(d)["line"]["style"]["width"] = 1e39; },
                "elements[0].line.style.width: too large for a 32-bit float"},
        BadCase{"PointMalformed", [](Json& d) { Line(d)["line"]["points"][1] = {3}; },
                "elements[0].line.points[1]: expected [x, y]"},
        BadCase{"PageWithoutSize", [](Json& d) { d["page"]["width"] = 0; },
                "page.width: must be greater than 0"},
        BadCase{"OtherVersion", [](Json& d) { d["version"] = 2; }, "version: this host reads version 1"},
        BadCase{"NotALayout", [](Json& d) { d["format"] = "svg"; }, "format: expected \"plenaro-layout\""},
        BadCase{"ElementsNotAnArray", [](Json& d) { d["elements"] = Json::object(); },
                "elements: expected an array"},
        BadCase{"ItemKindWithoutStyle", [](Json& d) { Legend(d)["groups"][0]["items"][0]["kind"] = 3; },
                "elements[1].legend.groups[0].items[0]: missing member \"area\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostFixture, BadJsonIsRefusedWithItsPosition) {
    LoadResult r = LoadDocumentText("{\n  \"format\": \"plenaro-layout\",\n  \"page\": }");
    EXPECT_EQ(r.document, nullptr);
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // message begins and leaves the parser's further wording open. In the third line two spaces,
    // the quoted name, a colon and a space take 10 columns, which puts the brace at column 11.
    EXPECT_EQ(r.error.rfind("bad JSON: parse error at line 3, column 11", 0), 0u) << r.error;
}

}  // namespace
}  // namespace refhost::test
