// The painting model: a child drawn outside the paint cycle is painted over when its parent
// repaints, because the parent paints first and the child's own paint follows; GetDC on a child is
// clipped to that child.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CoreTestSupport.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecorder.h"
#include "platform/gdi/Surface.h"
#include "platform/win/PaintCache.h"
#include "platform/win/Window.h"
#include "tests/support/Gallery.h"

using namespace coretest;
using namespace plat::dialog;

namespace {

TEST(Painting, PreviewDrawnThroughGetDCIsOverdrawnByTheNextPaint) {
    ScreenReset reset;
    DialogTemplate t =
        Dialog(0, "预览", 120, 80, kModal | WS_VISIBLE, {Probe(1110, "preview", 20, 20, 0, 60, 30)});
    HWND dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, nullptr, 0);
    ASSERT_NE(dlg, nullptr);
    plat::PumpPending();
    HWND child = GetDlgItem(dlg, 1110);

    plat::DrawRecorder recorder;
    plat::SetActiveRecorder(&recorder);
    HDC dc = GetDC(child);
    RECT clip{};
    GetClipBox(dc, &clip);
    RECT client{};
    GetClientRect(child, &client);
    EXPECT_TRUE(EqualRect(&clip, &client));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT everything{-1000, -1000, 1000, 1000};
    FillRect(dc, &everything, red);  // clipped to the child
    ReleaseDC(child, dc);
    DeleteObject(red);

    POINT inChild{5, 5}, outside{client.right + 5, 5};
    ClientToScreen(child, &inChild);
    ClientToScreen(child, &outside);
    EXPECT_EQ(plat::Screen::instance().compose().pixel(inChild.x, inChild.y), RGB(255, 0, 0));
    EXPECT_NE(plat::Screen::instance().compose().pixel(outside.x, outside.y), RGB(255, 0, 0));

    recorder.clear();
    InvalidateRect(dlg, nullptr, TRUE);
    plat::PumpPending();
    plat::SetActiveRecorder(nullptr);

    // The dialog erases first, then the child paints itself over its part.
    std::vector<std::string> fills;
    for (const auto& r : recorder.ofOp("FillRect"))
        fills.push_back(r.target);
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills.front().rfind("#32770", 0), 0u) << recorder.dump();
    EXPECT_EQ(fills.back(), "CoreProbe:1110") << recorder.dump();
    EXPECT_NE(plat::Screen::instance().compose().pixel(inChild.x, inChild.y), RGB(255, 0, 0));
}

TEST(Painting, InvalidatingAChildRepaintsOnlyThatChild) {
    ScreenReset reset;
    DialogTemplate t =
        Dialog(0, "", 120, 80, kModal | WS_VISIBLE, {Probe(1, "a", 5, 5, 0), Probe(2, "b", 5, 30, 0)});
    HWND dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, nullptr, 0);
    plat::PumpPending();
    plat::DrawRecorder recorder;
    plat::SetActiveRecorder(&recorder);
    InvalidateRect(GetDlgItem(dlg, 2), nullptr, TRUE);
    plat::PumpPending();
    plat::SetActiveRecorder(nullptr);
    std::set<std::string> targets;
    for (const auto& r : recorder.records())
        if (!r.target.empty()) targets.insert(r.target);
    EXPECT_EQ(targets, (std::set<std::string>{"CoreProbe:2"})) << recorder.dump();
}

// A swatch redrawn at once (RedrawWindow, as a page does after a colour dialog) while its dialog
// still has a repaint pending (the dialog was re-enabled when the colour dialog closed) is painted
// again after the dialog paints over it, so it keeps its colour.
LRESULT RedSwatchProc(HWND, UINT msg, WPARAM, LPARAM lp) {
    if (msg != WM_DRAWITEM) return FALSE;
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(item->hDC, &item->rcItem, red);
    DeleteObject(red);
    return TRUE;
}

TEST(Painting, ChildRedrawnBeforeItsParentsPendingRepaintIsPaintedAgainAfterIt) {
    ScreenReset reset;
    DialogTemplate t;
    t.cx = 120;
    t.cy = 80;
    DialogItemTemplate swatch;
    swatch.className = "Button";
    swatch.id = 1019;
    swatch.x = 20;
    swatch.y = 20;
    swatch.cx = 40;
    swatch.cy = 12;
    swatch.style = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;
    t.items = {swatch};
    t.style |= WS_VISIBLE;
    HWND dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, RedSwatchProc, 0);
    ASSERT_NE(dlg, nullptr);
    plat::PumpPending();
    HWND child = GetDlgItem(dlg, 1019);
    POINT centre{20, 8};
    ClientToScreen(child, &centre);

    InvalidateRect(dlg, nullptr, TRUE);
    RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    plat::PumpPending();
    EXPECT_EQ(plat::Screen::instance().compose().pixel(centre.x, centre.y), RGB(255, 0, 0));
}

// ---- repainting controls by copy -----------------------------------------------------------------

// The gallery, with a parent that can colour one label's text, as a page shows a value in red
// while it is invalid.
bool g_redLabel = false;
std::map<UINT, int> g_colourQueries;  // WM_CTLCOLOR* the gallery was sent, by message

bool IsColouredLabel(HWND control) {
    char text[16] = {};
    GetWindowTextA(control, text, sizeof text);
    return std::string(text) == "单行:";
}

LRESULT ColouringGalleryProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg >= WM_CTLCOLOREDIT && msg <= WM_CTLCOLORSTATIC) ++g_colourQueries[msg];
    if (msg == WM_CTLCOLORSTATIC && g_redLabel && IsColouredLabel(reinterpret_cast<HWND>(lp))) {
        SetTextColor(reinterpret_cast<HDC>(wp), RGB(255, 0, 0));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    return GalleryDialogProc(dlg, msg, wp, lp);
}

std::vector<COLORREF> PixelsOf(HWND dlg);

// The pixels of `dlg` after its whole client area is painted again; `recording`: with a listening
// recorder, which makes every control paint for real.
std::vector<COLORREF> Repainted(HWND dlg, bool recording) {
    plat::DrawRecorder recorder;
    if (recording) plat::SetActiveRecorder(&recorder);
    InvalidateRect(dlg, nullptr, TRUE);
    plat::PumpPending();
    plat::SetActiveRecorder(nullptr);
    return PixelsOf(dlg);
}

// What the screen shows of `dlg` now.
std::vector<COLORREF> PixelsOf(HWND dlg) {
    const plat::Surface& screen = plat::Screen::instance().compose();
    RECT r;
    GetWindowRect(dlg, &r);
    std::vector<COLORREF> pixels;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            pixels.push_back(screen.pixel(x, y));
    return pixels;
}

struct Gallery {
    ScreenReset reset;
    HWND dlg = nullptr;
    Gallery() {
        g_redLabel = false;
        DialogTemplate t = GalleryTemplate();
        t.style |= WS_VISIBLE;
        dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, ColouringGalleryProc, 0);
        plat::PumpPending();
    }
    std::vector<COLORREF> repainted(bool recording = false) { return Repainted(dlg, recording); }
};

TEST(PaintCache, PagesRepaintedByCopyLookAsIfEveryControlHadPaintedAgain) {
    Gallery g;
    HWND edit = GetDlgItem(g.dlg, kGalleryEdit);
    const COLORREF textColour = GetSysColor(COLOR_BTNTEXT);
    // Each change, then a repaint of the whole page by copy, and one with every control painting.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"typing",
         [&] {
             SetFocus(edit);
             SendMessageA(edit, WM_CHAR, 'x', 0);
         }},
        {"checking", [&] { SendDlgItemMessageA(g.dlg, kGalleryCheckBorder, BM_SETCHECK, BST_CHECKED, 0); }},
        {"a new label", [&] { SetDlgItemTextA(g.dlg, kGalleryCheckBackground, "背景色(&B)"); }},
        {"the focus on a button", [&] { SetFocus(GetDlgItem(g.dlg, IDOK)); }},
        {"disabling", [&] { EnableWindow(edit, FALSE); }},
        {"the parent's colour", [] { g_redLabel = true; }},
        {"a moved control", [&] { SetWindowPos(edit, nullptr, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"a resized control", [&] { SetWindowPos(edit, nullptr, 0, 0, 70, 18, SWP_NOMOVE | SWP_NOZORDER); }},
        {"a selection",
         [&] {
             SetFocus(edit);
             SendMessageA(edit, EM_SETSEL, 0, 2);
         }},
        {"a system colour", [] { plat::SetSysColor(COLOR_BTNTEXT, RGB(0, 0, 128)); }},
        {"a drawing over a border",
         [&] {
             HDC dc = GetWindowDC(edit);
             RECT all{0, 0, 1000, 1000};
             FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
             ReleaseDC(edit, dc);
         }},
        {"a drawing over a control",
         [&] {
             HWND check = GetDlgItem(g.dlg, kGalleryCheckBorder);
             HDC dc = GetDC(check);
             RECT all{0, 0, 1000, 1000};
             FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
             ReleaseDC(check, dc);
         }},
        {"a parent that cuts a border off",
         [&] {
             RECT field, page;
             GetWindowRect(edit, &field);
             GetWindowRect(g.dlg, &page);
             SetWindowPos(g.dlg, nullptr, 0, 0, field.left - page.left + 30, page.bottom - page.top,
                          SWP_NOMOVE | SWP_NOZORDER);
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        plat::PumpPending();
        std::vector<COLORREF> byCopy = g.repainted();
        std::vector<COLORREF> painted = g.repainted(true);
        EXPECT_TRUE(byCopy == painted) << "after " << what;
    }
    plat::SetSysColor(COLOR_BTNTEXT, textColour);
}

// A field's border put back by copy is cut as its window's context would be: here a panel between
// the field and the page narrows and cuts the border off, with the field where it was.
TEST(PaintCache, ABorderIsPutBackOnlyWhereItCanBeSeen) {
    ScreenReset reset;
    DialogTemplate t = Dialog(0, "", 160, 100, kModal | WS_VISIBLE, {});
    HWND dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, nullptr, 0);
    ASSERT_NE(dlg, nullptr);
    HWND panel =
        CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 10, 10, 120, 60, dlg, 50, nullptr, nullptr);
    HWND field = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "abc", WS_CHILD | WS_VISIBLE, 10, 10, 80, 22,
                                 panel, 51, nullptr, nullptr);
    ASSERT_NE(field, nullptr);
    plat::PumpPending();
    Repainted(dlg, false);
    Repainted(dlg, false);  // the field's border is kept
    SetWindowPos(panel, nullptr, 0, 0, 60, 60, SWP_NOMOVE | SWP_NOZORDER);
    std::vector<COLORREF> byCopy = Repainted(dlg, false);
    EXPECT_TRUE(byCopy == Repainted(dlg, true));
}

TEST(PaintCache, OnlyWhatChangedPaintsAgain) {
    Gallery g;
    g.repainted();
    plat::PaintCacheCounts before = plat::PaintCacheCount();
    g.repainted();
    plat::PaintCacheCounts after = plat::PaintCacheCount();
    size_t paints = after.paints - before.paints, copies = after.copies - before.copies;
    EXPECT_GT(paints, 10u);
    EXPECT_EQ(copies, paints);  // an unchanged page: every standard control by copy

    // A label the parent colours differently paints again, and so does a typed-into field.
    g_redLabel = true;
    SendMessageA(GetDlgItem(g.dlg, kGalleryEdit), WM_CHAR, 'x', 0);
    before = plat::PaintCacheCount();
    g.repainted();
    after = plat::PaintCacheCount();
    EXPECT_EQ(after.paints - before.paints - (after.copies - before.copies), 2u);
}

// A page opened again makes new controls. Where nothing changed, their first paint puts back what
// the controls of the page before them painted; what changed paints. Either way the page looks as
// if every control had painted.
TEST(PaintCache, APageOpenedAgainPutsBackWhatThePageBeforeItPainted) {
    const COLORREF textColour = GetSysColor(COLOR_BTNTEXT);
    struct Case {
        const char* change;
        std::function<void(HWND)> make;  // before the page's first paint
        bool allByCopy;
    };
    const Case cases[] = {
        {"nothing", [](HWND) {}, true},
        {"a new label", [](HWND dlg) { SetDlgItemTextA(dlg, kGalleryCheckBackground, "背景色(&B)"); }, false},
        {"a disabled field", [](HWND dlg) { EnableWindow(GetDlgItem(dlg, kGalleryEdit), FALSE); }, false},
        {"the parent's colour", [](HWND) { g_redLabel = true; }, false},
        {"a system colour", [](HWND) { plat::SetSysColor(COLOR_BTNTEXT, RGB(0, 0, 128)); }, false},
        // A surface of another size: nothing of the page before can be put back on it.
        {"a larger page",
         [](HWND dlg) {
             RECT r;
             GetWindowRect(dlg, &r);
             SetWindowPos(dlg, nullptr, 0, 0, r.right - r.left + 24, r.bottom - r.top + 16,
                          SWP_NOMOVE | SWP_NOZORDER);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Gallery before;
        before.repainted();
        DestroyWindow(before.dlg);
        plat::PumpPending();

        DialogTemplate t = GalleryTemplate();
        HWND dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, ColouringGalleryProc, 0);
        ASSERT_NE(dlg, nullptr);
        c.make(dlg);
        const plat::PaintCacheCounts start = plat::PaintCacheCount();
        ShowWindow(dlg, SW_SHOW);
        plat::PumpPending();
        const plat::PaintCacheCounts end = plat::PaintCacheCount();
        const size_t paints = end.paints - start.paints, copies = end.copies - start.copies;
        EXPECT_GT(paints, 10u);
        if (c.allByCopy)
            EXPECT_EQ(copies, paints);
        else
            EXPECT_LT(copies, paints);
        const std::vector<COLORREF> shown = PixelsOf(dlg);
        EXPECT_TRUE(shown == Repainted(dlg, true));
        DestroyWindow(dlg);
        plat::SetSysColor(COLOR_BTNTEXT, textColour);
    }
}

// A control that changes itself back to a look it showed before (the focus going to a button and
// away again, a page repainting in between) is put back by copy, and looks as if it had painted.
TEST(PaintCache, AControlBackToALookSeenBeforeIsPutBackByCopy) {
    Gallery g;
    g.repainted();
    HWND ok = GetDlgItem(g.dlg, IDOK), edit = GetDlgItem(g.dlg, kGalleryEdit);
    for (HWND w : {ok, edit}) {  // each with the focus and without it
        SetFocus(w);
        plat::PumpPending();
        g.repainted();
    }
    const plat::PaintCacheCounts before = plat::PaintCacheCount();
    SetFocus(ok);
    plat::PumpPending();
    const plat::PaintCacheCounts after = plat::PaintCacheCount();
    EXPECT_GT(after.copies - before.copies, 0u);
    const std::vector<COLORREF> shown = PixelsOf(g.dlg);
    EXPECT_TRUE(shown == Repainted(g.dlg, true));
}

// Paints kept beyond their windows are bounded: pages with ever new labels, opened and closed,
// leave no more than the bound behind.
TEST(PaintCache, PaintsKeptBeyondTheirWindowsStayWithinTheirBound) {
    ScreenReset reset;
    for (int i = 0; i < 150; ++i) {
        DialogTemplate t = GalleryTemplate();
        t.style |= WS_VISIBLE;
        HWND dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, GalleryDialogProc, 0);
        ASSERT_NE(dlg, nullptr);
        for (int id : {kGalleryCheckBorder, kGalleryCheckBackground, kGalleryEdit})
            SetDlgItemTextA(dlg, id, ("第" + std::to_string(i) + "项").c_str());
        plat::PumpPending();
        DestroyWindow(dlg);
        plat::PumpPending();
    }
    EXPECT_LE(plat::PaintCacheBytes(), size_t{1} << 20);
}

// Controls repainted by copy still ask their parent for colours, once each, as when they paint.
TEST(PaintCache, RepaintsByCopyAskTheParentForColoursAsPaintsDo) {
    Gallery g;
    g.repainted();
    g_colourQueries.clear();
    g.repainted(true);
    const std::map<UINT, int> painting = g_colourQueries;
    g_colourQueries.clear();
    plat::PaintCacheCounts before = plat::PaintCacheCount();
    g.repainted();
    plat::PaintCacheCounts after = plat::PaintCacheCount();
    ASSERT_EQ(after.copies - before.copies, after.paints - before.paints);  // all by copy
    EXPECT_FALSE(painting.empty());
    EXPECT_EQ(g_colourQueries, painting);
}

TEST(PaintCache, ADrawingThroughGetDCIsPaintedOverByTheNextRepaint) {
    Gallery g;
    g.repainted();
    g.repainted();  // the controls now repaint by copy
    for (int id : {kGalleryEdit, kGalleryCheckBorder, kGalleryDropList, kGalleryTab}) {
        HWND child = GetDlgItem(g.dlg, id);
        HDC dc = GetDC(child);
        RECT all{0, 0, 1000, 1000};
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &all, red);
        ReleaseDC(child, dc);
        DeleteObject(red);
        POINT inside{3, 3};
        ClientToScreen(child, &inside);
        ASSERT_EQ(plat::Screen::instance().compose().pixel(inside.x, inside.y), RGB(255, 0, 0));
        g.repainted();
        EXPECT_NE(plat::Screen::instance().compose().pixel(inside.x, inside.y), RGB(255, 0, 0)) << id;
    }
}

}  // namespace
