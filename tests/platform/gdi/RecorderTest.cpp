// The recording back end: what a page drew, with which objects and attributes, readable by tests.
#include <cstring>

#include "tests/platform/gdi/GdiFixture.h"

namespace {

// Makes GDI calls with a recorder active, then reads the records back by operation, by target or
// as one text dump. The recorder is switched on after the base fixture is set up and off before it
// is torn down, so what is read comes from the test body. Calls made on the fixture's context
// carry the target "test", and calls that take no context show "-" in the dump.
class GdiRecording : public GdiFixture {
protected:
    void SetUp() override {
        GdiFixture::SetUp();
        plat::SetActiveRecorder(&recorder);
    }
    void TearDown() override {
        plat::SetActiveRecorder(nullptr);
        GdiFixture::TearDown();
    }
};

TEST_F(GdiRecording, ShapesCarryTheirArgumentsAndTheStateTheyDrewWith) {
    HPEN pen = CreatePen(PS_DASH, 1, RGB(10, 20, 30));
    HBRUSH brush = CreateHatchBrush(HS_CROSS, RGB(1, 2, 3));
    HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
    SetViewportOrgEx(dc, 5, 6, nullptr);
    Ellipse(dc, 1, 2, 30, 40);
    const POINT tri[] = {{0, 0}, {10, 0}, {5, 8}};
    Polygon(dc, tri, 3);
    // The old objects go back first because a pen or brush must not be deleted while a context has
    // it selected.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);

    auto ellipses = recorder.ofOp("Ellipse");
    ASSERT_EQ(ellipses.size(), 1u);
    const plat::DrawRecord& e = ellipses[0];
    EXPECT_EQ(e.target, "test");
    // The arguments stay as the caller passed them: the viewport origin of 5, 6 is kept in the
    // state and not added to 1, 2, 30, 40.
    EXPECT_EQ(e.args, (std::vector<int>{1, 2, 30, 40}));
    // The pen is already deleted here, so the record must hold its values and not depend on the
    // handle.
    EXPECT_EQ(e.state.pen, (plat::RecordedPen{PS_DASH, 1, RGB(10, 20, 30)}));
    EXPECT_EQ(e.state.brush, (plat::RecordedBrush{BS_HATCHED, RGB(1, 2, 3), HS_CROSS}));
    EXPECT_EQ(e.state.viewportOrg.x, 5);
    auto polygons = recorder.ofOp("Polygon");
    ASSERT_EQ(polygons.size(), 1u);
    ASSERT_EQ(polygons[0].points.size(), 3u);
    EXPECT_EQ(polygons[0].points[2].y, 8);
    EXPECT_EQ(recorder.count("CreatePen"), 1u);
    auto deletes = recorder.ofOp("DeleteObject");
    ASSERT_EQ(deletes.size(), 2u);
    EXPECT_EQ(deletes[0].args, (std::vector<int>{OBJ_PEN, 1}));
    // The state names the pen being deleted, although the context has its old pen back by then.
    EXPECT_EQ(deletes[0].state.pen.color, RGB(10, 20, 30));
}

TEST_F(GdiRecording, TheDumpIsOneStableLinePerCall) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const POINT pts[] = {{1, 2}, {3, 4}, {5, 1}};
    HRGN rgn = CreatePolygonRgn(pts, 3, ALTERNATE);
    // The record's arguments are the bounds of the region: points 1,2 3,4 5,1 give left 1, top 1,
    // right 5, bottom 4.
    FillRgn(dc, rgn, red);
    SetBkMode(dc, TRANSPARENT);
    // A COLORREF keeps blue in its third byte, so this colour is dumped as 255 * 65536 = 16711680,
    // while pure red is 255.
    SetTextColor(dc, RGB(0, 0, 255));
    // The length counts bytes: the character takes two in the GB2312 character set, and the record
    // holds it as three UTF-8 bytes.
    TextOut(dc, 4, 5, "北", 2);
    DeleteObject(rgn);
    DeleteObject(red);
    EXPECT_EQ(
        recorder.dump(),
        "CreateSolidBrush - args=(255) brush=(SOLID,RGB(255,0,0))\n"
        "CreatePolygonRgn - args=(1) points=[1,2 3,4 5,1] detail=polygon\n"
        "FillRgn test args=(1,1,5,4) points=[1,2 3,4 5,1] detail=polygon brush=(SOLID,RGB(255,0,0))\n"
        "SetBkMode test args=(1) textColor=RGB(0,0,0) bkColor=RGB(255,255,255) bkMode=TRANSPARENT\n"
        "SetTextColor test args=(16711680) textColor=RGB(0,0,255) bkColor=RGB(255,255,255) "
        "bkMode=TRANSPARENT\n"
        "TextOut test args=(4,5) text=\"\xE5\x8C\x97\" font=(-12,0,0,400,upright,plain,charset "
        "134,\"WenQuanYi Micro Hei\") textColor=RGB(0,0,255) bkColor=RGB(255,255,255) bkMode=TRANSPARENT\n"
        "DeleteObject - args=(8,1) points=[1,2 3,4 5,1] detail=polygon\n"
        "DeleteObject - args=(2,1) brush=(SOLID,RGB(255,0,0))\n");
}

TEST_F(GdiRecording, ARecordOnlyContextRecordsAndMeasuresWithoutASurface) {
    HDC rec = plat::CreateSurfaceDC(nullptr, {}, {0, 0, 100, 100}, &recorder, "preview");
    LOGFONTA lf{};
    lf.lfHeight = -20;
    // Escapement is in tenths of a degree, so 900 is a quarter turn.
    lf.lfEscapement = 900;
    lf.lfCharSet = GB2312_CHARSET;
    std::strcpy(lf.lfFaceName, "宋体");
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ old = SelectObject(rec, font);
    EXPECT_TRUE(TextOut(rec, 10, 20, "北", 2));
    RECT r{0, 0, 50, 20};
    DrawText(rec, "&Name", -1, &r, DT_SINGLELINE | DT_VCENTER);
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32(rec, "北", 2, &size));
    EXPECT_GT(size.cx, 10);
    // With no surface there is no pixel to read, so the call must report failure.
    EXPECT_EQ(GetPixel(rec, 0, 0), CLR_INVALID);
    SelectObject(rec, old);
    plat::DestroySurfaceDC(rec);
    DeleteObject(font);

    // Creating and deleting the font name no context, and measuring and reading a pixel add no
    // record, so four are left for this target.
    auto texts = recorder.ofTarget("preview");
    ASSERT_EQ(texts.size(), 4u);  // select, text out, draw text, select back
    EXPECT_EQ(texts[1].op, "TextOut");
    EXPECT_EQ(texts[1].text, "\xE5\x8C\x97");
    EXPECT_EQ(texts[1].state.font.lfEscapement, 900);
    EXPECT_STREQ(texts[1].state.font.lfFaceName, "宋体");
    EXPECT_EQ(texts[2].op, "DrawText");
    // The mnemonic mark stays in the recorded text, as the caller wrote it.
    EXPECT_EQ(texts[2].text, "&Name");
    EXPECT_EQ(texts[2].args.back(), int(DT_SINGLELINE | DT_VCENTER));
    EXPECT_EQ(count(kPaper), 64 * 48);  // nothing reached the fixture's surface
}

}  // namespace
