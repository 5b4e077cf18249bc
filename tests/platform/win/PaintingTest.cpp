// The painting model: a child drawn outside the paint cycle is painted over when its parent
// repaints, because the parent paints first and the child's own paint follows; GetDC on a child is
// clipped to that child.
#include <gtest/gtest.h>

#include <set>

#include "CoreTestSupport.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecorder.h"
#include "platform/gdi/Surface.h"
#include "platform/win/Window.h"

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

}  // namespace
