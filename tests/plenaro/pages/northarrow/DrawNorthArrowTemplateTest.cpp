// Drawing north-arrow templates on a context that records and rasterizes: the drawing box, the
// mapping and turning of points, each item kind with its pens, brushes and fonts, and the objects
// put back and deleted.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecorder.h"
#include "platform/gdi/Surface.h"
#include "plenaro/pages/northarrow/DrawNorthArrowTemplate.h"
#include "refhost/bodies/NArrowPoints.h"

namespace {

constexpr COLORREF kPaper = RGB(200, 200, 200);
constexpr COLORREF kArrow = RGB(200, 0, 0);
constexpr COLORREF kBack = RGB(10, 220, 10);
// The live drawing's rectangle: 82 x 83 dialog units. With ratio 1 its drawing box is
// (21, 29, 101, 105): 80 wide, 76 high, the template's origin at (61, 67).
constexpr RECT kPreview{0, 0, 123, 135};

// An item of a kind no template class makes.
class UnknownItem : public CNArrowItem {
public:
    signed char GetType() const override { return 9; }
    CNArrowItem* Clone() const override { return new UnknownItem(*this); }
    bool CopyFrom(const CNArrowItem& other) override { return other.GetType() == 9; }
};

CNArrowItem_Lin Line(std::vector<D_DOT> points) {
    CNArrowItem_Lin line;
    refhost::WritePoints(line.m_points, line.m_pointNum, points);
    return line;
}

CNArrowItem_Poly Polygon(bool filled, std::vector<D_DOT> points) {
    CNArrowItem_Poly poly;
    poly.m_filled = filled ? 1 : 0;
    refhost::WritePoints(poly.m_points, poly.m_pointNum, points);
    return poly;
}

CNArrowItem_Cir Circle(double cx, double cy, double radius, bool filled) {
    CNArrowItem_Cir c;
    c.m_cx = cx;
    c.m_cy = cy;
    c.m_radius = radius;
    c.m_filled = filled ? 1 : 0;
    return c;
}

CNArrowItem_Ch Text(double x, double y, float heightRatio, float widthRatio, const char* text) {
    CNArrowItem_Ch t;
    t.m_x = x;
    t.m_y = y;
    t.m_heightRatio = heightRatio;
    t.m_widthRatio = widthRatio;
    std::strcpy(t.m_text, text);
    return t;
}

std::vector<int> Xy(const POINT& p) {
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

class DrawNorthArrowTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = std::make_shared<plat::Surface>(140, 140);
        surface->fill(kPaper);
        plat::SetActiveRecorder(&recorder);
        dc.Attach(plat::CreateSurfaceDC(surface, {}, {0, 0, 140, 140}, &recorder, "preview"));
        objectsBefore = plat::LiveGdiObjectCount();
    }
    void TearDown() override {
        plat::DestroySurfaceDC(dc.Detach());
        plat::SetActiveRecorder(nullptr);
    }

    bool draw(double angle = 0, double ratio = 1, COLORREF colour = kArrow) {
        recorder.clear();
        return DrawNorthArrowTemplate(&dc, &tmpl, kPreview, ratio, angle, colour, kBack);
    }
    // The records drawn on the context (object calls have no target).
    std::vector<plat::DrawRecord> drawn() const { return recorder.ofTarget("preview"); }
    std::vector<std::string> drawnOps() const {
        std::vector<std::string> ops;
        for (const plat::DrawRecord& r : drawn())
            if (r.op != "SelectObject") ops.push_back(r.op);
        return ops;
    }
    std::vector<std::vector<int>> linePoints() const {
        std::vector<std::vector<int>> out;
        for (const plat::DrawRecord& r : drawn())
            if (r.op == "MoveToEx" || r.op == "LineTo") out.push_back(r.args);
        return out;
    }

    std::shared_ptr<plat::Surface> surface;
    plat::DrawRecorder recorder;
    CDC dc;
    CNArrowTmpl tmpl;
    size_t objectsBefore = 0;
};

struct BoxCase {
    const char* name;
    RECT rect;
    double ratio;
    bool drawn;
    RECT box;
};
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawingBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(DrawingBox, FitsTheRatioIntoTheCentredSquare) {
    const BoxCase& c = GetParam();
    RECT box{-1, -1, -1, -1};
    ASSERT_EQ(NorthArrowDrawingBox(c.rect, c.ratio, &box), c.drawn);
    if (!c.drawn) return;
    EXPECT_EQ(std::vector<LONG>({box.left, box.top, box.right, box.bottom}),
              std::vector<LONG>({c.box.left, c.box.top, c.box.right, c.box.bottom}));
}

// Square S of 123 x 135 is (0, 6, 123, 129); ratio 1 takes its margins from the whole rectangle.
INSTANTIATE_TEST_SUITE_P(
    Table, DrawingBox,
    ::testing::Values(BoxCase{"RatioOneTallRect", {0, 0, 123, 135}, 1, true, {21, 29, 101, 105}},
                      BoxCase{"RatioOneOffsetSquare", {10, 20, 110, 120}, 1, true, {27, 37, 92, 102}},
                      BoxCase{"TallBox", {0, 0, 123, 135}, 2, true, {37, 19, 85, 116}},
                      BoxCase{"WideBox", {0, 0, 135, 123}, 0.5, true, {19, 37, 116, 85}},
                      BoxCase{"ZeroRatioIsAFlatWideBox", {0, 0, 100, 100}, 0, true, {10, 50, 90, 50}},
                      BoxCase{"NegativeRatio", {0, 0, 123, 135}, -0.5, false, {}}));

TEST_F(DrawNorthArrowTest, NothingIsDrawnWithoutASurfaceATemplateItemsOrAShape) {
    tmpl.AddItem(Line({{0, 0}, {0.25, 0}}));
    CDC detached;
    EXPECT_FALSE(DrawNorthArrowTemplate(nullptr, &tmpl, kPreview, 1, 0, kArrow, kBack));
    EXPECT_FALSE(DrawNorthArrowTemplate(&detached, &tmpl, kPreview, 1, 0, kArrow, kBack));
    EXPECT_FALSE(DrawNorthArrowTemplate(&dc, nullptr, kPreview, 1, 0, kArrow, kBack));
    EXPECT_TRUE(recorder.records().empty());
    EXPECT_TRUE(draw(0, -1));
    EXPECT_TRUE(recorder.records().empty());

    CNArrowTmpl empty;
    EXPECT_TRUE(DrawNorthArrowTemplate(&dc, &empty, kPreview, 1, 0, kArrow, kBack));
    EXPECT_TRUE(recorder.records().empty());
}

// A point to the right of the centre: upright it stays there; turned by pi / 2 it is drawn above
// the centre, by -pi / 2 below it.
TEST_F(DrawNorthArrowTest, PointsAreMappedIntoTheBoxAndTurnedAnticlockwise) {
    tmpl.AddItem(Line({{0, 0}, {0.25, 0}, {-0.5, -0.5}, {0.5, 0.5}}));
    ASSERT_TRUE(draw(0));
    EXPECT_EQ(linePoints(), (std::vector<std::vector<int>>{{61, 67}, {81, 67}, {21, 105}, {101, 29}}));
    const std::vector<plat::DrawRecord> lines = recorder.ofOp("LineTo");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].state.pen, (plat::RecordedPen{PS_SOLID, 1, kArrow}));

    ASSERT_TRUE(draw(std::numbers::pi / 2));
    std::vector<std::vector<int>> turned = linePoints();
    ASSERT_EQ(turned.size(), 4u);
    EXPECT_EQ(turned[1], (std::vector<int>{61, 47}));
    // (-0.5, -0.5) is 40 left of and 38 below the centre; a quarter turn anticlockwise puts it
    // 38 right of and 40 below it.
    EXPECT_EQ(turned[2], (std::vector<int>{99, 107}));

    ASSERT_TRUE(draw(-std::numbers::pi / 2));
    EXPECT_EQ(linePoints()[1], (std::vector<int>{61, 87}));
}

TEST_F(DrawNorthArrowTest, FilledCircleIsARegionWithoutOutline) {
    tmpl.AddItem(Circle(0, 0, 0.1, true));  // radius 8 px about (61, 67)
    ASSERT_TRUE(draw());
    EXPECT_EQ(drawnOps(), (std::vector<std::string>{"FillRgn"}));
    std::vector<plat::DrawRecord> regions = recorder.ofOp("CreateEllipticRgn");
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].args, (std::vector<int>{53, 59, 69, 75}));
    EXPECT_EQ(recorder.ofOp("FillRgn")[0].state.brush, (plat::RecordedBrush{BS_SOLID, kArrow, 0}));
    EXPECT_EQ(recorder.count("CreatePen"), 0u);
    EXPECT_EQ(surface->pixel(61, 67), kArrow);
}

// An unfilled circle is outlined in the arrow colour and covers what lies below with the
// background colour.
TEST_F(DrawNorthArrowTest, UnfilledCircleCoversWhatLiesBelowWithTheBackground) {
    tmpl.AddItem(Polygon(true, {{-0.3, -0.3}, {0.3, -0.3}, {0.3, 0.3}, {-0.3, 0.3}, {-0.3, -0.3}}));
    tmpl.AddItem(Circle(0, 0, 0.1, false));
    ASSERT_TRUE(draw());
    EXPECT_EQ(drawnOps(), (std::vector<std::string>{"FillRgn", "Ellipse"}));
    const plat::DrawRecord ellipse = recorder.ofOp("Ellipse")[0];
    EXPECT_EQ(ellipse.args, (std::vector<int>{53, 59, 69, 75}));
    EXPECT_EQ(ellipse.state.pen, (plat::RecordedPen{PS_SOLID, 1, kArrow}));
    EXPECT_EQ(ellipse.state.brush, (plat::RecordedBrush{BS_SOLID, kBack, 0}));
    EXPECT_EQ(surface->pixel(61, 67), kBack);
    EXPECT_EQ(surface->pixel(61, 59), kArrow);  // the outline's top
    EXPECT_EQ(surface->pixel(41, 67), kArrow);  // the square below, outside the circle
}

TEST_F(DrawNorthArrowTest, FilledPolygonUsesAllButItsLastPoint) {
    std::vector<D_DOT> five{{0, 0.4}, {-0.15, -0.35}, {0, -0.2}, {0.15, -0.35}, {0, 0.4}};
    tmpl.AddItem(Polygon(true, five));
    // The brush takes the colour with its top byte cleared.
    ASSERT_TRUE(draw(0, 1, kArrow | 0x01000000));
    std::vector<plat::DrawRecord> regions = recorder.ofOp("CreatePolygonRgn");
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].args, (std::vector<int>{ALTERNATE}));
    ASSERT_EQ(regions[0].points.size(), 4u);
    EXPECT_EQ(Xy(regions[0].points[0]), (std::vector<int>{61, 37}));
    EXPECT_EQ(Xy(regions[0].points[3]), (std::vector<int>{73, 94}));
    EXPECT_EQ(drawnOps(), (std::vector<std::string>{"FillRgn"}));
    EXPECT_EQ(recorder.ofOp("FillRgn")[0].state.brush, (plat::RecordedBrush{BS_SOLID, kArrow, 0}));
    EXPECT_EQ(recorder.count("CreatePen"), 0u);

    tmpl.Clear();
    tmpl.AddItem(Polygon(false, five));
    ASSERT_TRUE(draw());
    EXPECT_EQ(drawnOps(), (std::vector<std::string>{"MoveToEx", "LineTo", "LineTo", "LineTo", "LineTo"}));
    EXPECT_EQ(linePoints().back(), (std::vector<int>{61, 37}));
    EXPECT_EQ(recorder.count("CreatePolygonRgn"), 0u);
}

// Items without points draw nothing; a count beyond what the item's store holds draws only the
// points it holds, never bytes past the store.
TEST_F(DrawNorthArrowTest, ItemsWithoutPointsDrawNothingAndCountsPastTheStoreAreCut) {
    tmpl.AddItem(Line({}));
    tmpl.AddItem(Polygon(true, {}));
    tmpl.AddItem(Polygon(false, {}));
    CNArrowItem_Lin negative = Line({{0, 0}, {0.25, 0}});
    negative.m_pointNum = -3;
    tmpl.AddItem(negative);
    ASSERT_TRUE(draw());
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(recorder.count("CreatePen"), 0u);

    tmpl.Clear();
    CNArrowItem_Lin overstated = Line({{0, 0}, {0.25, 0}});
    overstated.m_pointNum = INT_MAX;
    tmpl.AddItem(overstated);
    ASSERT_TRUE(draw());
    EXPECT_EQ(linePoints(), (std::vector<std::vector<int>>{{61, 67}, {81, 67}}));
}

TEST_F(DrawNorthArrowTest, EachLineDrawsOnlyTheFirstPointsItsCountAndStoreHold) {
    // A long line first, so that any point left over from it would show in the lines after it.
    tmpl.AddItem(Line({{0, 0}, {0.25, 0}, {0.25, 0.25}, {0, 0.25}}));
    CNArrowItem_Lin understated = Line({{-0.25, 0}, {0, 0}, {0.25, 0}});
    understated.m_pointNum = 2;
    tmpl.AddItem(understated);
    // Half a record after the last whole one is not a point.
    CNArrowItem_Lin halfRecord = Line({{0, 0}, {0, 0.25}});
    halfRecord.m_pointNum = 3;
    const char half[8] = {};
    halfRecord.m_points.Seek(halfRecord.m_points.GetLength());
    halfRecord.m_points.Write(half, sizeof half);
    tmpl.AddItem(halfRecord);
    ASSERT_TRUE(draw());
    EXPECT_EQ(linePoints(),
              (std::vector<std::vector<int>>{
                  {61, 67}, {81, 67}, {81, 48}, {61, 48}, {41, 67}, {61, 67}, {61, 67}, {61, 48}}));
}

TEST_F(DrawNorthArrowTest, ArcsAndUnknownKindsLeaveNoTrace) {
    CNArrowItem_Arc arc;
    arc.m_radius = 0.3;
    arc.m_endAngle = 180;
    tmpl.AddItem(arc);
    tmpl.AddItem(UnknownItem());
    ASSERT_TRUE(draw());
    EXPECT_TRUE(recorder.records().empty());
}

// The text's font is the surface's current font with the face "宋体", character set 134, the
// size from the box and the escapement from the angle; weight and italic stay the current font's.
TEST_F(DrawNorthArrowTest, TextTakesSongtiAndGb2312OverTheCurrentFont) {
    LOGFONTA current{};
    current.lfHeight = -30;
    current.lfWeight = FW_BOLD;
    current.lfItalic = 1;
    current.lfCharSet = ANSI_CHARSET;
    std::strcpy(current.lfFaceName, "Arial");
    CFont font;
    font.CreateFontIndirect(&current);
    CFont* old = dc.SelectObject(&font);
    tmpl.AddItem(Text(-0.08, 0.5, 0.2f, 0.1f, "北"));
    objectsBefore = plat::LiveGdiObjectCount();

    ASSERT_TRUE(draw(0.5));
    std::vector<plat::DrawRecord> texts = recorder.ofOp("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    const LOGFONTA& used = texts[0].state.font;
    EXPECT_STREQ(used.lfFaceName, "宋体");
    EXPECT_EQ(used.lfCharSet, GB2312_CHARSET);
    EXPECT_EQ(used.lfHeight, 15);       // 76 x 0.2
    EXPECT_EQ(used.lfWidth, 8);         // 80 x 0.1
    EXPECT_EQ(used.lfEscapement, 286);  // 0.5 rad is 28.6 degrees
    EXPECT_EQ(used.lfWeight, FW_BOLD);
    EXPECT_EQ(used.lfItalic, 1);
    EXPECT_EQ(texts[0].text, "\xE5\x8C\x97");  // UTF-8 of 北
    EXPECT_EQ(texts[0].state.textColor, kArrow);
    EXPECT_EQ(texts[0].state.bkMode, TRANSPARENT);
    // The anchor (54.6, 29) turned by 0.5 rad about (61, 67).
    EXPECT_EQ(texts[0].args, (std::vector<int>{37, 37}));

    ASSERT_TRUE(draw(0));
    EXPECT_EQ(recorder.ofOp("TextOut")[0].args, (std::vector<int>{55, 29}));
    EXPECT_EQ(recorder.ofOp("TextOut")[0].state.font.lfEscapement, 0);
    ASSERT_TRUE(draw(std::numbers::pi / 2));
    EXPECT_EQ(recorder.ofOp("TextOut")[0].state.font.lfEscapement, 900);  // runs upwards

    EXPECT_EQ(dc.GetCurrentFont()->GetSafeHandle(), font.GetSafeHandle());
    EXPECT_EQ(plat::LiveGdiObjectCount(), objectsBefore);
    dc.SelectObject(old);
}

// Every item puts back the pen, brush and font it found and deletes what it made.
TEST_F(DrawNorthArrowTest, EveryItemPutsBackAndDeletesItsObjects) {
    tmpl.AddItem(Polygon(true, {{0, 0.4}, {-0.15, -0.35}, {0, -0.2}, {0, 0.4}}));
    tmpl.AddItem(Polygon(false, {{0, 0.4}, {0.15, -0.35}, {0, -0.2}, {0, 0.4}}));
    tmpl.AddItem(Circle(0, -0.05, 0.05, false));
    tmpl.AddItem(Circle(0, 0.3, 0.02, true));
    tmpl.AddItem(Line({{0, -0.35}, {0, -0.48}}));
    tmpl.AddItem(Text(-0.08, 0.5, 0.16f, 0.16f, "北"));
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN), brush = GetCurrentObject(dc, OBJ_BRUSH);
    HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    ASSERT_TRUE(draw(0.3));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(plat::LiveGdiObjectCount(), objectsBefore);
    // Made, in item order: a brush and a region; a pen; a pen and a brush; a brush and a region;
    // a pen; a font. Each is deleted again.
    EXPECT_EQ(recorder.count("CreatePen"), 3u);
    EXPECT_EQ(recorder.count("CreateSolidBrush"), 3u);
    EXPECT_EQ(recorder.count("CreateFontIndirect"), 1u);
    EXPECT_EQ(recorder.count("DeleteObject"), 3u + 3u + 1u + 2u);
    EXPECT_EQ(drawnOps(), (std::vector<std::string>{"FillRgn", "MoveToEx", "LineTo", "LineTo", "LineTo",
                                                    "Ellipse", "FillRgn", "MoveToEx", "LineTo",
                                                    "SetTextColor", "SetBkMode", "TextOut"}));
}

}  // namespace
