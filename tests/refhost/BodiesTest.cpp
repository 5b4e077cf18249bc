// Behaviour of the element bodies the pages rely on: the text's data rectangle, every element's
// extent, north-arrow items and their point store. The legend's are in LegendBodyTest.
#include "HostFixture.h"

#include <cmath>
#include <cstring>

#include "host/Host.h"
#include "refhost/bodies/NArrowPoints.h"
#include "refhost/elements/Element.h"

namespace refhost::test {
namespace {

TEXT_GENERAL_INFO Style(float height, float width, float spacing, float angle, float lineGap = 0) {
    TEXT_GENERAL_INFO info{};
    info.height = height;
    info.width = width;
    info.spacing = spacing;
    info.angle = angle;
    info.lineGap = lineGap;
    return info;
}

struct TextCase {
    const char* name;
    const char* title;  // GBK
    TEXT_GENERAL_INFO info;
    D_RECT expected;  // start point (100, 50)
};

class TextRectTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextRectTest, DataRectangleFollowsTextAndStyle) {
    const TextCase& c = GetParam();
    CStringGraphy text;
    text.SetStartPos(100, 50);
    text.SetTitle(c.title);
    text.SetTextInfo(&c.info);
    D_RECT r = text.GetDataRect();
    EXPECT_NEAR(r.xmin, c.expected.xmin, 1e-9);
    EXPECT_NEAR(r.ymin, c.expected.ymin, 1e-9);
    EXPECT_NEAR(r.xmax, c.expected.xmax, 1e-9);
    EXPECT_NEAR(r.ymax, c.expected.ymax, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextRectTest,
    ::testing::Values(
        // Four full-width characters of 5 mm with 1 mm between them: 4 * 5 + 3 * 1.
        TextCase{"Chinese", "土地利用", Style(5, 5, 1, 0), {100, 45, 123, 50}},
        // Latin characters are half as wide.
        TextCase{"Latin", "ABCD", Style(5, 5, 0, 0), {100, 45, 110, 50}},
        // Width 0 means as wide as high.
        TextCase{"NoWidth", "图", Style(6, 0, 0, 0), {100, 44, 106, 50}},
        // Two lines: the wider sets the width; heights and the gap add up.
        TextCase{"TwoLines", "县城\r\n人民政府", Style(4, 4, 0, 0, 2), {100, 40, 116, 50}},
        TextCase{"BlankLineCounts", "A\n\nB", Style(2, 2, 0, 0, 1), {100, 42, 101, 50}},
        // Turned a quarter anticlockwise about the start point, the block lies to its right going up.
        TextCase{"Turned90", "土地", Style(5, 5, 0, 90), {100, 50, 105, 60}},
        TextCase{"Empty", "", Style(5, 5, 0, 0), {100, 50, 100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bodies, TextInfoAppliedFromTheBodysOwnRecord) {
    CStringGraphy text;
    text.SetTitle("AB");
    TEXT_GENERAL_INFO* own = text.GetTextInfo();
    own->height = 4;
    own->width = 4;
    text.SetTextInfo(own);
    EXPECT_DOUBLE_EQ(text.GetDataRect().xmax - text.GetDataRect().xmin, 4.0);
}

// The text page writes the style, then the title, then reads the extent for the frame.
TEST(Bodies, ANewTitleGivesTheExtentAtOnce) {
    CStringGraphy text;
    TEXT_GENERAL_INFO info = Style(5, 5, 0, 0, 1);
    text.SetTextInfo(&info);
    text.SetTitle("AB\r\nCD");
    EXPECT_DOUBLE_EQ(text.GetDataRect().ymax - text.GetDataRect().ymin, 11.0);
}

TEST(Bodies, ArrowItemsAreFetchedOnlyIntoTheirOwnClass) {
    CNArrowTmpl tmpl;
    CNArrowItem_Poly poly;
    poly.m_filled = 1;
    WritePoints(poly.m_points, poly.m_pointNum, {{0, 0.5}, {-0.2, -0.3}, {0.2, -0.3}});
    tmpl.AddItem(poly);
    CNArrowItem_Ch text;
    std::strcpy(text.m_text, "北");
    tmpl.AddItem(text);

    EXPECT_EQ(tmpl.GetItemNum(), 2);
    EXPECT_EQ(tmpl.GetItemType(0), NARROW_ITEM_POLYGON);
    EXPECT_EQ(tmpl.GetItemType(1), NARROW_ITEM_TEXT);
    EXPECT_EQ(tmpl.GetItemType(2), 0);
    CNArrowItem_Lin wrong;
    EXPECT_EQ(tmpl.GetItem(0, wrong), -1);
    EXPECT_EQ(wrong.m_pointNum, 0);

    CNArrowItem_Poly got;
    ASSERT_EQ(tmpl.GetItem(0, got), 0);
    EXPECT_EQ(got.m_filled, 1);
    ASSERT_EQ(got.m_pointNum, 3);
    // Point i is read at i * 16 from the start of the store.
    D_DOT p;
    ASSERT_EQ(got.m_points.Seek(2 * NARROW_POINT_RECORD_SIZE), 32);
    ASSERT_EQ(got.m_points.Read(&p, NARROW_POINT_RECORD_SIZE), 16);
    EXPECT_EQ(p.x, 0.2);
    EXPECT_EQ(p.y, -0.3);
    EXPECT_EQ(got.m_points.Read(&p, NARROW_POINT_RECORD_SIZE), 0);
    EXPECT_EQ(got.m_points.Seek(100), -1);
}

class ExtentTest : public HostFixture {};

// Every kind's extent comes from its body, so a change to the body moves the extent.
TEST_F(ExtentTest, ElementRectanglesFollowTheirBodies) {
    Document& doc = sample();
    auto rectOf = [&](LONG key) {
        D_RECT r;
        doc.elementByKey(key)->carto()->GetElementRect(&r);
        return r;
    };
    // The scale bar: 4 ticks of 1 km at 1:50000 are 80 mm.
    EXPECT_DOUBLE_EQ(rectOf(5).xmax - rectOf(5).xmin, 80);
    IScaleBarElement* bar = nullptr;
    doc.elementByKey(5)->carto()->QueryInterface(IID_IScaleBarElement, reinterpret_cast<void**>(&bar));
    CDrs_ScaleBar* body = nullptr;
    bar->GetScaleBarBody(&body);
    body->m_unitDistance = 2;
    bar->Release();
    EXPECT_DOUBLE_EQ(rectOf(5).xmax - rectOf(5).xmin, 160);

    // The north arrow turned by 90 degrees swaps its box's width and height.
    D_RECT upright = rectOf(4);
    INorthArrowElement* arrow = nullptr;
    doc.elementByKey(4)->carto()->QueryInterface(IID_INorthArrowElement, reinterpret_cast<void**>(&arrow));
    NArrowStyle_Info* style = nullptr;
    arrow->GetArrowStyle(&style);
    style->angle = 90;
    arrow->Release();
    D_RECT turned = rectOf(4);
    EXPECT_NEAR(turned.xmax - turned.xmin, upright.ymax - upright.ymin, 1e-9);
    EXPECT_NEAR(turned.ymax - turned.ymin, upright.xmax - upright.xmin, 1e-9);

    // The line covers its points and half its width.
    D_RECT line = rectOf(6);
    EXPECT_DOUBLE_EQ(line.xmin, 14.5);
    EXPECT_DOUBLE_EQ(line.ymax, 292.5);

    // The map frame keeps its lower-left corner when resized.
    IMapFrameElement* map = nullptr;
    doc.elementByKey(2)->carto()->QueryInterface(IID_IMapFrameElement, reinterpret_cast<void**>(&map));
    map->SetFrameSize(100, 50);
    EXPECT_EQ(map->SetFrameSize(-1, 50), E_INVALIDARG);
    map->Release();
    EXPECT_DOUBLE_EQ(rectOf(2).xmin, 20);
    EXPECT_DOUBLE_EQ(rectOf(2).xmax, 120);
    EXPECT_DOUBLE_EQ(rectOf(2).ymax, 90);
    EXPECT_EQ(CallLog::instance().count("SetFrameSize"), 2u);
    EXPECT_TRUE(RefRegistry::instance().balance().balanced()) << RefRegistry::instance().balance().report();
}

}  // namespace
}  // namespace refhost::test
