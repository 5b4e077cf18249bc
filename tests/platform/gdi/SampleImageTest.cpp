// Renders one picture with a sample of everything the drawing layer does, for people to look at:
// ${PLENARO_BINARY_DIR}/screenshots/gdi-sample.png.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "tests/platform/gdi/GdiFixture.h"

namespace {

// Draws pens, shapes, hatches, regions, edges and text onto one surface and saves it as a PNG.
// Pens, brushes and fonts go through a helper that selects the new object and deletes the one it
// replaces, while regions and the brushes that fill them are deleted by hand. The live object
// count taken before drawing must match at the end, so an object left over fails the test. Text
// colour, background mode and the selected objects carry over from one section to the next, so
// moving a section can change the picture.
LOGFONTA Font(int height, const char* face, int escapement = 0, int weight = FW_NORMAL) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfEscapement = escapement;
    lf.lfWeight = weight;
    lf.lfCharSet = GB2312_CHARSET;
    // Copying at most LF_FACESIZE - 1 bytes into the zeroed structure keeps the last byte zero, so
    // a long name is cut but still terminated.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

class GdiSample : public GdiFixture {
protected:
    void pen(int style, int width, COLORREF c) { swap(CreatePen(style, width, c)); }
    void brush(HBRUSH b) { swap(b); }
    void font(const LOGFONTA& lf) { swap(CreateFontIndirect(&lf)); }
    // Selects a new object and deletes the one it replaces, unless that was a stock object.
    void swap(HGDIOBJ o) {
        // The new object must be selected first, since the old one is in use by the context until
        // then.
        HGDIOBJ old = SelectObject(dc, o);
        DeleteObject(old);
    }
    void out(int x, int y, const char* s) { TextOut(dc, x, y, s, static_cast<int>(std::strlen(s))); }
    void label(int x, int y, const char* s) {
        // This uses SelectObject and not swap, which would delete the caller's font. Font and
        // colour are put back, so a label can stand between sections without disturbing them.
        HGDIOBJ old = SelectObject(dc, plat::UiFont());
        COLORREF color = SetTextColor(dc, RGB(0, 0, 0));
        out(x, y, s);
        SetTextColor(dc, color);
        SelectObject(dc, old);
    }
};

TEST_F(GdiSample, RendersEverythingIntoOnePicture) {
    make(640, 440);
    surface->fill(GetSysColor(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    // Taken before the first object is made, so it is the number to come back to.
    size_t live = plat::LiveGdiObjectCount();

    // Lines: every pen style, then widths.
    label(10, 4, "线型 pens");
    const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
    for (int i = 0; i < 5; ++i) {
        pen(styles[i], 1, RGB(0, 0, 128));
        MoveToEx(dc, 10, 24 + i * 8, nullptr);
        LineTo(dc, 150, 24 + i * 8);
    }
    for (int w = 1; w <= 4; ++w) {
        // The widths come out as 1, 3, 5 and 7, and each line rises by 6 pixels to show how wide
        // slanted lines are drawn.
        pen(PS_SOLID, w * 2 - 1, RGB(160, 0, 0));
        MoveToEx(dc, 10, 70 + w * 10, nullptr);
        LineTo(dc, 150, 64 + w * 10);
    }
    pen(PS_SOLID, 1, RGB(0, 100, 0));
    // Draws 24 spokes of length 50 around 220, 70. The sine is subtracted because y grows
    // downwards: at 90 degrees the end is 220, 20.
    for (int a = 0; a < 360; a += 15) {
        MoveToEx(dc, 220, 70, nullptr);
        LineTo(dc, 220 + static_cast<int>(50 * std::cos(a * M_PI / 180)),
               70 - static_cast<int>(50 * std::sin(a * M_PI / 180)));
    }

    // Shapes with pens and brushes.
    label(290, 4, "形状 shapes");
    pen(PS_SOLID, 1, RGB(0, 0, 0));
    brush(CreateSolidBrush(RGB(255, 255, 160)));
    Rectangle(dc, 290, 24, 350, 64);
    Ellipse(dc, 360, 24, 430, 64);
    pen(PS_SOLID, 3, RGB(0, 0, 160));
    brush(CreateSolidBrush(RGB(160, 220, 255)));
    Ellipse(dc, 440, 24, 500, 84);
    // A null pen leaves the next rectangle without an outline.
    pen(PS_NULL, 1, 0);
    brush(CreateSolidBrush(RGB(200, 80, 80)));
    Rectangle(dc, 510, 24, 560, 64);
    pen(PS_SOLID, 1, RGB(0, 0, 0));
    brush(CreateSolidBrush(RGB(255, 200, 0)));
    // The corners are listed so that the edges cross: the alternate rule leaves the middle of the
    // star open, and the winding rule used for the copy below fills it.
    const POINT star[] = {{600, 20}, {622, 84}, {566, 44}, {634, 44}, {578, 84}};
    Polygon(dc, star, 5);
    SetPolyFillMode(dc, WINDING);
    POINT star2[5];
    // The copy sits 40 to the left and 240 down, so 600, 20 becomes 560, 260.
    for (int i = 0; i < 5; ++i)
        star2[i] = {star[i].x - 40, star[i].y + 240};
    Polygon(dc, star2, 5);
    SetPolyFillMode(dc, ALTERNATE);

    // Hatch brushes, opaque gaps on white.
    label(10, 130, "阴影 hatches");
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 255));
    for (int h = HS_HORIZONTAL; h <= HS_DIAGCROSS; ++h) {
        brush(CreateHatchBrush(h, RGB(0, 0, 160)));
        // Each box is 40 wide and starts 45 after the last, which leaves a gap of 5.
        Rectangle(dc, 10 + h * 45, 150, 50 + h * 45, 190);
    }
    SetBkMode(dc, TRANSPARENT);

    // Regions: polygon, ellipse, and their combination.
    label(290, 130, "区域 regions");
    const POINT arrow[] = {{330, 150}, {350, 200}, {330, 188}, {310, 200}};
    HRGN poly = CreatePolygonRgn(arrow, 4, ALTERNATE);
    HRGN round = CreateEllipticRgn(370, 150, 420, 200);
    // CombineRgn writes into a region that already exists, so an empty one is made to receive the
    // ring.
    HRGN both = CreateRectRgn(0, 0, 0, 0);
    HBRUSH fill = CreateSolidBrush(RGB(0, 120, 0));
    FillRgn(dc, poly, fill);
    FillRgn(dc, round, fill);
    HRGN ring = CreateEllipticRgn(440, 150, 500, 200);
    HRGN hole = CreateEllipticRgn(455, 165, 485, 185);
    CombineRgn(both, ring, hole, RGN_DIFF);
    FillRgn(dc, both, fill);
    HBRUSH frame = CreateSolidBrush(RGB(0, 0, 0));
    FrameRgn(dc, round, frame, 1, 1);
    // These handles were not selected into the context, so swap does not delete them. The casts
    // give the list a single element type.
    for (HGDIOBJ o : {poly, round, both, ring, hole, HRGN(fill), HRGN(frame)})
        DeleteObject(o);

    // Edges and system colours.
    label(520, 130, "边框 edges");
    UINT edges[] = {EDGE_RAISED, EDGE_SUNKEN, EDGE_ETCHED, EDGE_BUMP};
    for (int i = 0; i < 4; ++i) {
        // Lays the four boxes out two by two: i = 3 gives 575, 180, 625, 205.
        RECT r{520 + (i % 2) * 55, 150 + (i / 2) * 30, 570 + (i % 2) * 55, 175 + (i / 2) * 30};
        DrawEdge(dc, &r, edges[i], BF_RECT);
    }

    // Text: both faces, turned by the escapement about the text origin.
    label(10, 220, "文字 text");
    SetTextColor(dc, RGB(128, 0, 0));
    font(Font(-20, ""));
    out(10, 240, "文泉驿微米黑 WenQuanYi");
    font(Font(-20, "宋体"));
    out(10, 266, "宋体 AR PL UMing 北");
    font(Font(-16, "宋体", 0, FW_BOLD));
    out(10, 292, "粗体 Bold");
    LOGFONTA italic = Font(-16, "");
    italic.lfItalic = 1;
    italic.lfUnderline = 1;
    font(italic);
    out(120, 292, "斜体 Italic");
    for (int a = 0; a < 360; a += 45) {
        // The angle is multiplied by 10 for tenths of a degree. Quarter turns use one face and
        // colour, and the diagonals between them the other.
        font(Font(-18, a % 90 ? "" : "宋体", a * 10));
        SetTextColor(dc, a % 90 ? RGB(0, 0, 160) : RGB(160, 0, 0));
        // The eight strings share one origin, and the leading spaces move their glyphs away from
        // it so they do not pile up there.
        out(420, 330, "    北京 N");
    }
    pen(PS_SOLID, 1, RGB(255, 0, 0));
    // Marks the shared origin at 420, 330, so that a string turning about another point would
    // show.
    Ellipse(dc, 418, 328, 423, 333);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 0));
    font(Font(-12, ""));
    out(10, 320, "不透明背景 opaque");
    SetBkMode(dc, TRANSPARENT);

    // DrawText: alignment, wrapping, ellipsis, mnemonic.
    swap(plat::UiFont());
    pen(PS_SOLID, 1, RGB(128, 128, 128));
    // With a null brush the rectangles below draw only their outline.
    brush(static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    RECT boxes[] = {{10, 345, 130, 365}, {140, 345, 260, 365}, {10, 372, 130, 432}, {140, 372, 260, 392}};
    const char* texts[] = {"居中 &Center", "靠右 Right", "自动换行的一段中文文字 word wrap",
                           "很长的标题文字放不下 long"};
    UINT formats[] = {DT_SINGLELINE | DT_CENTER | DT_VCENTER, DT_SINGLELINE | DT_RIGHT | DT_VCENTER,
                      DT_WORDBREAK, DT_SINGLELINE | DT_END_ELLIPSIS | DT_VCENTER};
    SetTextColor(dc, RGB(0, 0, 0));
    for (int i = 0; i < 4; ++i) {
        // Rectangle leaves out its right and bottom edge, so growing the box by one on each side
        // puts the outline just outside it: the first covers columns 9 to 130 around text columns
        // 10 to 129.
        Rectangle(dc, boxes[i].left - 1, boxes[i].top - 1, boxes[i].right + 1, boxes[i].bottom + 1);
        DrawText(dc, texts[i], -1, &boxes[i], formats[i]);
    }

    // Putting a stock pen back deletes the last grey pen. This must come before the count is
    // compared.
    swap(GetStockObject(BLACK_PEN));
    swap(GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(plat::LiveGdiObjectCount(), live);

    // The build directory: from CTest's environment, else the one holding this program's bin/.
    const char* binary = std::getenv("PLENARO_BINARY_DIR");
    std::filesystem::path build =
        binary ? std::filesystem::path(binary)
               : std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::filesystem::path dir = build / "screenshots";
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / "gdi-sample.png";
    ASSERT_TRUE(surface->writePng(file.string())) << file;
    EXPECT_TRUE(std::filesystem::exists(file));
    // Writing into a missing directory must report failure, and the next check makes sure the
    // directory was not created on the way.
    EXPECT_FALSE(surface->writePng((dir / "no-such-dir" / "x.png").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "no-such-dir"));
}

}  // namespace
