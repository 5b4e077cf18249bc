// The display device draws style records onto the context it is given; a recording context shows
// what it drew: pens, brushes, hatches, fonts, dashes.
#include "HostFixture.h"

#include "host/Host.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecorder.h"

namespace refhost::test {
namespace {

// Draws lines, areas and text through the IDisplayDevice interface onto a context whose output
// goes to a DrawRecorder, then checks the recorded operations and the pen, brush or font in force
// at each. SetUp creates the device, switches it to pixel coordinates and makes the context;
// TearDown releases them and checks that the reference counts balance. Drawing calls must stand
// between BeginDraw and EndDraw, which drawLine does for the line tests. CallLog holds the
// interface calls themselves, so a test can check both what was asked for and what was drawn.
class DisplayDeviceTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The tests use the device without checking it, so a failed creation has to end the set-up
        // here.
        ASSERT_EQ(
            HostCreateInstance(CLSID_DisplayDevice, IID_IDisplayDevice, reinterpret_cast<void**>(&device)),
            S_OK);
        // The pages' preview protocol: pixel coordinates, then the preview window.
        IDisplayParameters* params = nullptr;
        device->GetParameters(&params);
        DISPLAY_PARAMS block;
        params->GetBlock(&block);
        // The block is read first and one bit added, so the other settings in it stay as the
        // device had them.
        block.flags |= DISPLAY_PIXEL_COORDS;
        params->SetBlock(block);
        params->Release();
        dc = plat::CreateSurfaceDC(nullptr, {0, 0}, {0, 0, 200, 100}, &recorder, "preview");
        // The set-up made calls of its own. Clearing the log lets a test count from entry 0 and
        // compare the whole list of calls.
        CallLog::instance().clear();
    }
    void TearDown() override {
        plat::DestroySurfaceDC(dc);
        // The device must be released before the balance is checked, or the reference held by the
        // fixture would itself count as a leak.
        device->Release();
        EXPECT_TRUE(RefRegistry::instance().balance().balanced())
            << RefRegistry::instance().balance().report();
        HostFixture::TearDown();
    }

    // Builds a style in which the unnamed fields are zero. An xCoef of 10 leaves the dash pattern
    // at its basic size, as the dash cases below show.
    static LINSTYLE_INFOstruct Line(LONG style, float width, LONG color, float xCoef = 10) {
        LINSTYLE_INFOstruct l{};
        l.lineStyle = style;
        l.width = width;
        l.color = color;
        l.xCoef = xCoef;
        l.yCoef = 10;
        return l;
    }
    void drawLine(const LINSTYLE_INFOstruct& line, D_DOT from, D_DOT to) {
        D_DOT pts[2] = {from, to};
        device->BeginDraw(dc, 1);
        device->DrawLine(pts, 2, &line, 0);
        device->EndDraw();
    }

    IDisplayDevice* device = nullptr;
    plat::DrawRecorder recorder;
    HDC dc = nullptr;
};

TEST_F(DisplayDeviceTest, SolidLineInItsColourAndWidth) {
    drawLine(Line(1, 0.5f, 3), {10, 50}, {190, 50});
    std::vector<plat::DrawRecord> lines = recorder.ofOp("Polyline");
    ASSERT_EQ(lines.size(), 1u);
    // The style carries a colour number, not an RGB value: 3 comes out as pure red.
    EXPECT_EQ(lines[0].state.pen.color, RGB(255, 0, 0));
    EXPECT_EQ(lines[0].state.pen.width, 2);  // 0.5 mm at 4 px/mm
    ASSERT_EQ(lines[0].points.size(), 2u);
    EXPECT_EQ(lines[0].points[1].x, 190);
    EXPECT_EQ(CallLog::instance().calls(), (std::vector<std::string>{"BeginDraw", "DrawLine", "EndDraw"}));
    // Entry 1 is DrawLine, after BeginDraw at 0. The log keeps the colour as the caller passed it,
    // before it is turned into red.
    EXPECT_EQ(CallLog::instance().entries()[1]["args"]["line"]["color"], 3);
}

struct DashCase {
    LONG style;
    float xCoef;
    std::vector<std::pair<int, int>> dashes;  // x from, x to on a 96 px line
};

class DashTest : public DisplayDeviceTest, public ::testing::WithParamInterface<DashCase> {};

// A dashed line reaches the recorder as one LineTo for each dash, with its start and end as the
// two points; the gaps leave no record and show as the jumps between the pairs.
TEST_P(DashTest, DashPatternByStyleNumberScaledByTheXCoefficient) {
    drawLine(Line(GetParam().style, 0.2f, 1, GetParam().xCoef), {0, 20}, {96, 20});
    std::vector<std::pair<int, int>> dashes;
    for (const plat::DrawRecord& r : recorder.ofOp("LineTo"))
        dashes.push_back({r.points[0].x, r.points[1].x});
    EXPECT_EQ(dashes, GetParam().dashes);
}

// Style 2 at coefficient 10 draws 16 px and skips 8, so dashes start at 0, 24, 48 and 72, and the
// next would start at the line's end, 96. Coefficient 20 doubles this to 32 and 16. Style 6 draws
// 32 and skips 8; its third dash starts at 80 and is cut off at 96.
INSTANTIATE_TEST_SUITE_P(Styles, DashTest,
                         ::testing::Values(DashCase{2, 10, {{0, 16}, {24, 40}, {48, 64}, {72, 88}}},
                                           DashCase{2, 20, {{0, 32}, {48, 80}}},
                                           DashCase{6, 10, {{0, 32}, {40, 72}, {80, 96}}}));

// Dashes finer than a pixel, or more than a page could show, would be drawn one by one for
// minutes: such lines are drawn solid.
struct UndashedCase {
    const char* name;
    float xCoef;
    double length;  // pixels
};

class UndashedTest : public DisplayDeviceTest, public ::testing::WithParamInterface<UndashedCase> {};

TEST_P(UndashedTest, LineIsDrawnSolid) {
    drawLine(Line(2, 0.2f, 1, GetParam().xCoef), {0, 20}, {GetParam().length, 20});
    // No LineTo means no dashes, and the single Polyline shows that the line was still drawn and
    // not dropped.
    EXPECT_TRUE(recorder.ofOp("LineTo").empty());
    EXPECT_EQ(recorder.ofOp("Polyline").size(), 1u);
}

// Style 2 repeats after 24 px at coefficient 10, so 0.3 gives a period of 24 * 0.3 / 10 = 0.72 px.
// The last case has a normal pattern, but 2e9 px would need over 80 million dashes.
INSTANTIATE_TEST_SUITE_P(Lines, UndashedTest,
                         ::testing::Values(UndashedCase{"TinyCoefficient", 2.5e-31f, 96},
                                           UndashedCase{"PeriodUnderAPixel", 0.3f, 96},
                                           UndashedCase{"BillionPixelsLong", 10, 2e9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayDeviceTest, AreaFilledThenHatchedByPatternNumber) {
    PATTERN_INFOstruct fill{};
    fill.fillColor = 5;
    fill.pattern = 5;
    fill.patColor = 3;
    // The ring is closed: the fifth point repeats the first, and the count below includes it.
    D_DOT square[5] = {{10, 10}, {60, 10}, {60, 60}, {10, 60}, {10, 10}};
    LONG counts[1] = {5};
    device->BeginDraw(dc, 1);
    device->DrawArea(square, counts, 1, &fill, 0);
    fill.fillColor = 0;  // no colour: the area is only hatched
    fill.pattern = 2;
    device->DrawArea(square, counts, 1, &fill, 0);
    device->EndDraw();
    std::vector<plat::DrawRecord> fills = recorder.ofOp("FillRgn");
    // The first call gives two fills, the solid one and then the hatch, which would be covered in
    // the opposite order. The second call has no fill colour and gives the hatch alone.
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].state.brush.style, BS_SOLID);
    EXPECT_EQ(fills[0].state.brush.color, RGB(0, 0, 255));
    EXPECT_EQ(fills[0].args, (std::vector<int>{10, 10, 60, 60}));
    EXPECT_EQ(fills[1].state.brush.style, BS_HATCHED);
    EXPECT_EQ(fills[1].state.brush.hatch, HS_CROSS);
    EXPECT_EQ(fills[1].state.brush.color, RGB(255, 0, 0));
    EXPECT_EQ(fills[2].state.brush.hatch, HS_VERTICAL);
}

TEST_F(DisplayDeviceTest, TextInTheFontLibrarysFaceSizeAngleAndColour) {
    device->BeginDraw(dc, 1);
    device->SetDrawColour(0.0, 3);
    device->DrawTextLine(5, 30, 5.0, 5.0, u"北京 Beijing", 2, 1, 30.0, 0.0, 0);
    device->EndDraw();
    std::vector<plat::DrawRecord> texts = recorder.ofOp("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, U8(u8"北京 Beijing"));
    EXPECT_EQ(texts[0].args, (std::vector<int>{5, 30}));
    EXPECT_STREQ(texts[0].state.font.lfFaceName, "黑体");
    // The unary plus turns the byte into an int, so a failure prints a number and not a character.
    EXPECT_EQ(+texts[0].state.font.lfCharSet, GB2312_CHARSET);
    EXPECT_EQ(+texts[0].state.font.lfHeight, -5);  // pixel coordinates: the height is pixels too
    // GDI counts the angle in tenths of a degree, so 30.0 degrees become 300.
    EXPECT_EQ(+texts[0].state.font.lfEscapement, 300);
    EXPECT_EQ(+texts[0].state.font.lfWeight, FW_BOLD);
    EXPECT_EQ(texts[0].state.textColor, RGB(255, 0, 0));
}

TEST_F(DisplayDeviceTest, SpacedTextIsSetCharacterByCharacter) {
    device->BeginDraw(dc, 1);
    device->DrawTextLine(0, 0, 4.0, 4.0, u"Ab图", 7, 0, 0.0, 2.0, 0);
    device->EndDraw();
    std::vector<plat::DrawRecord> texts = recorder.ofOp("TextOut");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].text, U8(u8"图"));
    EXPECT_STREQ(texts[0].state.font.lfFaceName, "Arial");
    // Each character moves right by its own width plus 2 px of spacing (pixel coordinates).
    EXPECT_GT(texts[1].args[0], 2);
    EXPECT_GT(texts[2].args[0], texts[1].args[0] + 2);
}

TEST_F(DisplayDeviceTest, DrawingOutsideBeginAndEndIsRefused) {
    LINSTYLE_INFOstruct line = Line(1, 1, 1);
    D_DOT pts[2] = {{0, 0}, {10, 10}};
    EXPECT_EQ(device->DrawLine(pts, 2, &line, 0), E_FAIL);
    EXPECT_EQ(device->BeginDraw(nullptr, 1), E_INVALIDARG);
    // A BeginDraw that was refused must not count as begun, so drawing is still refused after it.
    EXPECT_EQ(device->DrawLine(pts, 2, &line, 0), E_FAIL);
    EXPECT_EQ(recorder.count("Polyline"), 0u);
    // Refused calls are logged as well, with their reason; entry 0 is the first DrawLine above.
    EXPECT_EQ(CallLog::instance().entries()[0]["refused"], "not between BeginDraw and EndDraw");
}

TEST_F(DisplayDeviceTest, MillimetreCoordinatesWhenThePixelBitIsClear) {
    IDisplayParameters* params = nullptr;
    device->QueryInterface(IID_IDisplayParameters, reinterpret_cast<void**>(&params));
    DISPLAY_PARAMS block;
    params->GetBlock(&block);
    // Clears the bit that SetUp had set. At 4 px per millimetre the line from (2, 3) to (20, 3)
    // must then run from x 8 to x 80 at y 12.
    block.flags = 0;
    params->SetBlock(block);
    params->Release();
    drawLine(Line(1, 0.25f, 1), {2, 3}, {20, 3});
    std::vector<plat::DrawRecord> lines = recorder.ofOp("Polyline");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points[0].x, 8);
    EXPECT_EQ(lines[0].points[1].x, 80);
    EXPECT_EQ(lines[0].points[0].y, 12);
}

// Uses HostFixture directly, because the set-up of DisplayDeviceTest needs a device that can be
// created.
TEST_F(HostFixture, DeviceCreationCanFailAndSaysSo) {
    SetDisplayDeviceAvailable(false);
    // Starting from a pointer that is not null shows that the failing call itself sets it to null.
    void* device = reinterpret_cast<void*>(1);
    EXPECT_EQ(HostCreateInstance(CLSID_DisplayDevice, IID_IDisplayDevice, &device), E_FAIL);
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(CallLog::instance().entries().back()["result"], "failed");
    // The switch is not part of this test object, so it is turned back on here. That also means
    // the last call fails because of its class id and not because of the switch.
    SetDisplayDeviceAvailable(true);
    EXPECT_EQ(HostCreateInstance(HostClsid(99), IID_IDisplayDevice, &device), E_FAIL);
}

}  // namespace
}  // namespace refhost::test
