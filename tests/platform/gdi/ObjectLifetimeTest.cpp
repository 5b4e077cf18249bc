// Lifetime rules of drawing objects and contexts: what may be deleted when, and that stale
// handles are refused instead of used.
#include "tests/platform/gdi/GdiFixture.h"

namespace {

using GdiLifetime = GdiFixture;

// Being selected in a context is what blocks deletion. DeleteObject on a selected object must fail
// without side effects, so the same handle can still be queried, deselected and then deleted.
TEST_F(GdiLifetime, SelectedObjectsCannotBeDeletedUntilDeselected) {
    // Counts are compared with this starting value, so objects that exist before the test do not
    // matter.
    size_t before = plat::LiveGdiObjectCount();
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    LOGFONTA lf{};
    lf.lfHeight = -14;
    HFONT font = CreateFontIndirect(&lf);
    EXPECT_EQ(plat::LiveGdiObjectCount(), before + 3);

    // The previous objects are kept because selecting them back is what releases the test's own
    // three.
    HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush),
            oldFont = SelectObject(dc, font);
    for (HGDIOBJ o : {HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(font)}) {
        EXPECT_FALSE(DeleteObject(o));
        EXPECT_NE(GetObjectType(o), 0);  // still alive
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldFont);
    for (HGDIOBJ o : {HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(font)})
        EXPECT_TRUE(DeleteObject(o));
    // Back at the starting count: the refused deletions did not upset the bookkeeping, and the
    // later ones really freed the objects.
    EXPECT_EQ(plat::LiveGdiObjectCount(), before);
}

TEST_F(GdiLifetime, DeletedAndStaleHandlesAreRefusedEvenWhenTheirSlotIsReused) {
    HPEN first = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    ASSERT_TRUE(DeleteObject(first));
    EXPECT_FALSE(DeleteObject(first));  // a page deleting twice
    // Made right after the deletion, so it may take the first pen's slot. Its handle must still
    // differ, or the stale one would now name the green pen.
    HPEN second = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    EXPECT_NE(first, second);
    EXPECT_EQ(SelectObject(dc, first), nullptr);
    EXPECT_EQ(GetObjectType(first), 0);
    LOGPEN lp{};
    EXPECT_EQ(GetObject(first, sizeof lp, &lp), 0);
    EXPECT_EQ(GetObject(second, sizeof lp, &lp), int(sizeof lp));
    EXPECT_EQ(lp.lopnColor, RGB(0, 255, 0));
    // Handles of one kind are not taken for another.
    EXPECT_FALSE(DeleteDC(reinterpret_cast<HDC>(second)));
    EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(second), second), nullptr);
    // The refusal must also leave the context alive, since FillRgn draws on it further down.
    EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(dc)));
    EXPECT_TRUE(DeleteObject(second));

    // The storage of deleted objects goes to the next ones made, of any kind: each holds its own
    // values only, and the old handles stay refused.
    const POINT triangle[] = {{0, 0}, {20, 0}, {0, 20}};
    // The slanted side runs along x + y = 20, so (2, 2) is well inside. The same point is probed
    // again after the deletion.
    HRGN polygon = CreatePolygonRgn(triangle, 3, ALTERNATE);
    ASSERT_TRUE(PtInRegion(polygon, 2, 2));
    ASSERT_TRUE(DeleteObject(polygon));
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HRGN box = CreateRectRgn(30, 30, 40, 40);
    EXPECT_FALSE(PtInRegion(polygon, 2, 2));
    // The context and the brush are both live here, so only the stale region can cause the
    // refusal.
    EXPECT_FALSE(FillRgn(dc, polygon, brush));
    // The point was in the triangle but is not in the box; a hit would mean that polygon data
    // survived in reused storage.
    EXPECT_FALSE(PtInRegion(box, 2, 2));
    EXPECT_TRUE(PtInRegion(box, 35, 35));
    LOGBRUSH lb{};
    EXPECT_EQ(GetObject(brush, sizeof lb, &lb), int(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
    EXPECT_TRUE(DeleteObject(box));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(GdiLifetime, StockAndSystemObjectsOutliveDeletion) {
    for (int which : {WHITE_BRUSH, BLACK_PEN, NULL_PEN, NULL_BRUSH, DEFAULT_GUI_FONT}) {
        HGDIOBJ o = GetStockObject(which);
        ASSERT_NE(o, nullptr) << which;
        EXPECT_FALSE(DeleteObject(o)) << which;
        EXPECT_NE(GetObjectType(o), 0) << which;
    }
    EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), plat::UiFont());
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    EXPECT_FALSE(DeleteObject(face));
    COLORREF was = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(was, RGB(212, 208, 200));
    // The brush handle was fetched before this change, so reading it afterwards shows that it
    // follows the system colour.
    plat::SetSysColor(COLOR_BTNFACE, RGB(1, 2, 3));
    LOGBRUSH lb{};
    GetObject(face, sizeof lb, &lb);
    EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));  // same handle, new colour
    // The colour belongs to no context, so it is put back for whatever runs next.
    plat::SetSysColor(COLOR_BTNFACE, was);
    EXPECT_EQ(GetSysColor(COLOR_MENU), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(GetSysColorBrush(COLOR_COUNT), nullptr);
}

TEST_F(GdiLifetime, EndingAContextGivesItsSelectedObjectsBackAndItsHandleGoesStale) {
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    HDC other = plat::CreateSurfaceDC(surface, {}, {0, 0, 10, 10}, nullptr, "other");
    // The previous brush is not kept: nothing deselects this one except the end of the context.
    SelectObject(other, brush);
    EXPECT_FALSE(DeleteObject(brush));
    plat::DestroySurfaceDC(other);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteDC(other));
    EXPECT_EQ(SetTextColor(other, 0), CLR_INVALID);
    EXPECT_FALSE(Rectangle(other, 0, 0, 5, 5));
}

TEST_F(GdiLifetime, RestoreDCBringsBackStateAndSurvivesObjectsDeletedSinceTheSave) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ original = SelectObject(dc, pen);
    SetTextColor(dc, RGB(1, 1, 1));
    int level = SaveDC(dc);
    EXPECT_EQ(level, 1);
    SelectObject(dc, original);
    SetTextColor(dc, RGB(2, 2, 2));
    IntersectClipRect(dc, 0, 0, 4, 4);
    EXPECT_TRUE(DeleteObject(pen));  // deselected, so it may go though a saved state names it
    // -1 names the most recent save. The pen it recorded no longer exists, so restoring has to put
    // something valid in its place.
    ASSERT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetTextColor(dc), RGB(1, 1, 1));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));  // the default in its place
    RECT box{};
    GetClipBox(dc, &box);
    // The 4 by 4 cut made after the save is gone, and the clip is the whole surface again.
    EXPECT_EQ(Show(box), "0,0,64,48");
    EXPECT_FALSE(RestoreDC(dc, -1));  // nothing saved any more
    EXPECT_TRUE(Rectangle(dc, 1, 1, 5, 5));
}

TEST_F(GdiLifetime, ABitmapLivesInOneMemoryContextAtATime) {
    HBITMAP bmp = CreateCompatibleBitmap(dc, 4, 4);
    HDC a = CreateCompatibleDC(dc), b = CreateCompatibleDC(dc);
    EXPECT_NE(SelectObject(a, bmp), nullptr);
    EXPECT_EQ(SelectObject(b, bmp), nullptr);
    EXPECT_EQ(SelectObject(dc, bmp), nullptr);  // not a memory context
    EXPECT_FALSE(DeleteObject(bmp));
    // The bitmap is still selected here. Deleting its context must release it without destroying
    // it, so that b can take it next.
    DeleteDC(a);
    EXPECT_NE(SelectObject(b, bmp), nullptr);
    DeleteDC(b);
    BITMAP info{};
    EXPECT_EQ(GetObject(bmp, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_TRUE(DeleteObject(bmp));
}

TEST_F(GdiLifetime, BadArgumentsAreRefused) {
    EXPECT_EQ(CreatePen(42, 1, 0), nullptr);
    EXPECT_EQ(CreateHatchBrush(9, 0), nullptr);
    EXPECT_EQ(CreateFontIndirect(nullptr), nullptr);
    EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(dc, -1, 5), nullptr);
    EXPECT_FALSE(Polyline(dc, nullptr, 4));
    EXPECT_FALSE(TextOut(dc, 0, 0, "abc", -1));
    // Here -1 is a valid length, meaning text up to its terminator, unlike in TextOut above; what
    // is refused is the null rectangle.
    EXPECT_EQ(DrawText(dc, "abc", -1, nullptr, 0), 0);
    EXPECT_EQ(CombineRgn(nullptr, nullptr, nullptr, RGN_OR), ERROR);
    // Absurd coordinates cost no more than the surface they land on.
    EXPECT_TRUE(Rectangle(dc, -2000000000, -2000000000, 2000000000, 2000000000));
    // The line spans 4000000000 in x, more than a signed 32-bit integer holds (2147483647), so
    // plain int differences would overflow.
    MoveToEx(dc, -2000000000, 5, nullptr);
    EXPECT_TRUE(LineTo(dc, 2000000000, 7));
    MoveToEx(dc, -2000000000, -2000000000, nullptr);
    EXPECT_TRUE(LineTo(dc, 2000000000, 1900000000));
    // At y = 0, halfway down, the triangle reaches from x = -1000000000 to 1000000000, so it
    // covers the surface while all its corners lie far outside.
    const POINT huge[] = {{0, -2000000000}, {2000000000, 2000000000}, {-2000000000, 2000000000}};
    EXPECT_TRUE(Polygon(dc, huge, 3));
}

}  // namespace
