// A legend in a layout document: every field of the body, its groups and items goes through saving
// and loading byte for byte, and a malformed legend is refused with its place and nothing loaded.
#include "HostFixture.h"
#include "LegendBytes.h"

#include <cstring>
#include <limits>

#include "host/Host.h"
#include "refhost/elements/LegendElement.h"
#include "refhost/model/RefRegistry.h"
#include "refhost/records/RecordFields.h"

namespace refhost::test {
namespace {

// Each byte of a record a different value, so that a field moved or dropped shows.
template <class R>
void Pattern(R& record, int seed) {
    auto* bytes = reinterpret_cast<BYTE*>(&record);
    // The step of 7 is odd, so the values repeat only after 256 bytes and a shorter record has no
    // byte value twice. With seed 1 the bytes run 1, 8, 15 and so on, wrapping at byte 37, where
    // 260 becomes 4.
    for (size_t i = 0; i < sizeof(R); ++i)
        bytes[i] = static_cast<BYTE>(seed + 7 * i);
}

// The second size is derived as nine tenths of the first, 5.4 for a height of 6, so two
// neighbouring floats that change places give different bytes.
TEXT_INFO TextStyle(float height, short font) {
    return TEXT_INFO{font, 7, 1, height, height * 0.9f, 0.3f, 15.0f, 5};
}

LEGENDITEM Item(BYTE kind, const char* name, int seed) {
    // Zeroed first because GroupBytes compares whole items: the bytes of the name after its
    // terminator take part in the comparison too.
    LEGENDITEM item{};
    Pattern(item.style, seed);
    item.kind = kind;
    item.reserved = 0;
    std::strcpy(item.name, name);
    // The record of a known kind is all its style holds (and holds finite numbers); an unknown
    // kind keeps all 52 bytes.
    if (kind >= LEGENDITEM_POINT && kind <= LEGENDITEM_AREA) item.style = {};
    // The style has to be cleared before its record is set. A known kind is saved by its named
    // fields, so pattern bytes left beyond a shorter record could not come back on loading.
    if (kind == LEGENDITEM_POINT)
        item.style.point = POINTSTYLE_INFOstruct{0, 11, 4.5f, 4, 30, 0.25f, 3, 0, 3, 0, 1, 0, 0.5f, -0.5f, 0};
    if (kind == LEGENDITEM_LINE)
        item.style.line = LINSTYLE_INFOstruct{0, 2, 1, 0.7f, 0, 0, 138, 0, 0, 0, 0, 10, 12};
    if (kind == LEGENDITEM_AREA) item.style.area = PATTERN_INFOstruct{1, 3, 194, 0, 0, 0, 4, 4, 45, 10, 1, 1};
    return item;
}

class LegendDocumentTest : public HostFixture {
protected:
    // A document of one legend with every field set, an item of each kind and one the host does
    // not know.
    std::unique_ptr<Document> legendDocument() {
        auto doc = std::make_unique<Document>(420, 297);
        // LegendOf finds the legend again by this key, 3, so the two must change together.
        auto element = std::make_unique<LegendElement>(3, U8(u8"图例"));
        CMapLegend& l = element->legend();
        l.SetOrigin({351.25, 125.5});
        l.m_titleShown = 0;
        l.m_titleAlign = 2;
        std::strcpy(l.m_title, "图  例");
        l.m_titleStyle = TextStyle(6, 2);
        // The nine distances and counts get 1 to 9 in this order, so a swapped pair shows. The
        // column count comes last and gets 9, and none gets 0, which loading refuses for the
        // columns.
        LONG n = 1;
        for (LONG* f : {&l.m_titleToGroups, &l.m_groupTitleToItems, &l.m_itemRowDistance, &l.m_symbolToText,
                        &l.m_groupRowDistance, &l.m_groupColumnDistance, &l.m_symbolWidth, &l.m_itemHeight,
                        &l.m_groupColumns})
            *f = n++;
        const char* titles[] = {"居民地", "道路", "水系"};
        // Most values depend on g, so groups loaded in the wrong order differ. The title flag
        // takes both states: shown for groups 0 and 2, hidden for group 1.
        for (int g = 0; g < 3; ++g) {
            auto* group = new CDrs_Legend;
            group->m_titleShown = g != 1;
            std::strcpy(group->m_title, titles[g]);
            group->m_titleAlign = static_cast<BYTE>(g);
            group->m_titleStyle = TextStyle(4 + g, 2);
            group->m_frameColor = 10 + g;
            group->m_frameWidth = 0.1f * g;
            group->m_backColor = 20 + g;
            group->m_backPattern = g;
            group->m_margin = 1.5f;
            group->m_flags = g;
            group->m_itemStyle = TextStyle(3.5f, 0);
            l.m_groups.AddTail(group);
        }
        // The malformed cases address these items by position: a point at groups[0].items[0], a
        // line at groups[1].items[0], and the unknown kind 9 at groups[2].items[1]. Moving an item
        // changes what those cases break.
        l.GetGroup(0)->AddItem(Item(LEGENDITEM_POINT, "县城", 1));
        l.GetGroup(1)->AddItem(Item(LEGENDITEM_LINE, "国道", 2));
        l.GetGroup(2)->AddItem(Item(LEGENDITEM_AREA, "湖泊", 3));
        l.GetGroup(2)->AddItem(Item(9, "其他", 4));
        FrameState frame;
        frame.rect = {351, 125, 378.6, 225};
        doc->addElement(std::move(element), frame);
        return doc;
    }
    // The cast is unchecked, so the document must hold a legend under key 3. The reference points
    // into the document's element and must not outlive the document.
    static CMapLegend& LegendOf(Document& doc) {
        return static_cast<LegendElement*>(doc.elementByKey(3))->legend();
    }
};

using legendbytes::GroupBytes;
using legendbytes::OwnBytes;

// Saves the document, loads the text into a second one and compares the two legends in memory,
// then saves the second one again.
TEST_F(LegendDocumentTest, EveryFieldRoundTripsByteForByte) {
    std::unique_ptr<Document> doc = legendDocument();
    const std::string text = DocumentText(*doc);
    LoadResult again = LoadDocumentText(text);
    // Stops here on an error, since a refused text gives a null document, which LegendOf would
    // dereference.
    ASSERT_EQ(again.error, "");
    CMapLegend& a = LegendOf(*doc);
    CMapLegend& b = LegendOf(*again.document);
    EXPECT_EQ(OwnBytes(b), OwnBytes(a));
    // OwnBytes begins at the title flag, so the origin has to be compared by itself.
    EXPECT_EQ(b.GetOrigin().x, a.GetOrigin().x);
    EXPECT_EQ(b.GetOrigin().y, a.GetOrigin().y);
    ASSERT_EQ(b.GetItemNum(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GroupBytes(*b.GetGroup(i)), GroupBytes(*a.GetGroup(i))) << i;
    // Saving again must give the same text, which also covers what the document writes besides the
    // bytes compared above.
    EXPECT_EQ(DocumentText(*again.document), text);

    // Named fields, not blobs: the style of an item is written by its fields.
    Json saved = Json::parse(text)["elements"][0]["legend"];
    EXPECT_EQ(saved["groupColumns"], 9);
    EXPECT_EQ(saved["groups"][1]["items"][0]["line"]["color"], 138);
    // The unknown kind 9 has no named fields, so its 52 style bytes are written as two hexadecimal
    // digits each, 104 in all.
    EXPECT_EQ(saved["groups"][2]["items"][1]["style"].get<std::string>().size(), 104u);
    EXPECT_EQ(saved["groups"][0]["title"], U8(u8"居民地"));
}

// The breaking step is a plain function pointer, so a case's lambda cannot capture anything. The
// error is the whole expected message, path included.
struct BadLegendCase {
    const char* name;
    void (*breakIt)(Json& legend);
    const char* error;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; failures then show the case by its name.
void PrintTo(const BadLegendCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedLegendTest : public LegendDocumentTest, public ::testing::WithParamInterface<BadLegendCase> {};

TEST_P(MalformedLegendTest, IsRefusedWithItsPlace) {
    Json doc = Json::parse(DocumentText(*legendDocument()));
    GetParam().breakIt(doc["elements"][0]["legend"]);
    // Counted after the valid document, a temporary in the statement that parsed its text, is
    // gone. An equal count after the load shows that the refused document left no objects behind.
    size_t live = RefRegistry::instance().liveCount();
    LoadResult r = LoadDocumentText(doc.dump());
    EXPECT_EQ(r.document, nullptr);
    EXPECT_EQ(r.error, GetParam().error);
    EXPECT_EQ(RefRegistry::instance().liveCount(), live);
}

// Each case spoils one thing in a fresh valid legend, so only one message can result. The raw
// style of 104 letters g has the right length and fails on its digits alone; 1e39 is a valid
// double but above the float limit of about 3.4e38; kind 2 asks for a line record where the item
// holds a point.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLegendTest,
    ::testing::Values(
        BadLegendCase{"NegativeDistance", [](Json& l) { l["itemRowDistance"] = -2; },
                      "elements[0].legend.itemRowDistance: -2 is outside 0 to 2147483647"},
        BadLegendCase{"NoColumns", [](Json& l) { l["groupColumns"] = 0; },
                      "elements[0].legend.groupColumns: 0 is outside 1 to 2147483647"},
        BadLegendCase{"DistanceMissing", [](Json& l) { l.erase("itemHeight"); },
                      "elements[0].legend: missing member \"itemHeight\""},
        BadLegendCase{"GroupsNotAnArray", [](Json& l) { l["groups"] = Json::object(); },
                      "elements[0].legend.groups: expected an array"},
        BadLegendCase{"GroupMemberMissing", [](Json& l) { l["groups"][1].erase("itemStyle"); },
                      "elements[0].legend.groups[1]: missing member \"itemStyle\""},
        BadLegendCase{"GroupMemberUnknown", [](Json& l) { l["groups"][2]["colour"] = 3; },
                      "elements[0].legend.groups[2]: unknown member \"colour\""},
        BadLegendCase{"AlignmentOutOfRange", [](Json& l) { l["groups"][0]["titleAlign"] = 256; },
                      "elements[0].legend.groups[0].titleAlign: 256 is outside 0 to 255"},
        BadLegendCase{"ItemStyleField", [](Json& l) { l["groups"][1]["items"][0]["line"].erase("color"); },
                      "elements[0].legend.groups[1].items[0].line: missing field \"color\""},
        BadLegendCase{"ItemKindAndStyleDisagree", [](Json& l) { l["groups"][0]["items"][0]["kind"] = 2; },
                      "elements[0].legend.groups[0].items[0]: missing member \"line\""},
        BadLegendCase{
            "RawStyleNotHex", [](Json& l) { l["groups"][2]["items"][1]["style"] = std::string(104, 'g'); },
            "elements[0].legend.groups[2].items[1].style: expected 104 lower-case hexadecimal digits"},
        BadLegendCase{"TitleStyleNotFinite", [](Json& l) { l["titleStyle"]["height"] = 1e39; },
                      "elements[0].legend.titleStyle.height: too large for a 32-bit float"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace refhost::test
