// The page view of plenaro-host in-process: a double click opens the element under the mouse (the
// smallest frame there, as a person means it when frames nest), the wheel zooms about the mouse,
// Ctrl+0 fits the page again, the status line names the element under the mouse, a sheet's
// changes are drawn when it closes, and closing the window ends its loop.
#include <gtest/gtest.h>

#include <optional>

#include "platform/gdi/DrawRecorder.h"
#include "platform/screen/Screen.h"
#include "platform/win/ModalLoop.h"
#include "refhost/app/PageView.h"
#include "refhost/document/LayoutDocument.h"
#include "refhost/elements/ScaleBarElement.h"
#include "tests/e2e/HostProcess.h"
#include "tests/support/UiTest.h"

namespace e2e {
namespace {

class PageViewTest : public uitest::UiTest {
protected:
    PageViewTest() {
        refhost::LoadResult r = refhost::LoadDocumentFile(SourcePath("examples/sample-layout.json"));
        if (!r.document) throw std::runtime_error(r.error);
        document = std::move(r.document);
        view = std::make_unique<refhost::app::PageView>(
            *document, "sample", [this](LONG key) { opened = key; }, SourcePath("examples"));
    }
    // Double-clicks the page point (x, y) in millimetres, through the screen's input.
    std::optional<LONG> doubleClickAt(double x, double y) {
        opened.reset();
        POINT p = view->mapping().toClient(x, y);
        ClientToScreen(view->hwnd(), &p);
        plat::Screen::instance().mouseDoubleClick(p.x, p.y);
        plat::PumpPending();
        return opened;
    }

    std::unique_ptr<refhost::Document> document;
    std::unique_ptr<refhost::app::PageView> view;
    std::optional<LONG> opened;
};

TEST_F(PageViewTest, DoubleClickOpensTheSmallestFrameUnderTheMouse) {
    struct Case {
        const char* where;
        double x, y;
        std::optional<LONG> key;
    };
    const Case cases[] = {
        {"the legend, inside its wallpaper", 365, 175, 3},
        {"the wallpaper around the legend", 349, 120, 7},
        {"the map frame", 180, 150, 2},
        {"inside the inner border only", 17, 17, 6},
        {"the paper outside every frame", 5, 5, std::nullopt},
        {"the desk beside the paper", -20, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(doubleClickAt(c.x, c.y), c.key);
    }
}

TEST_F(PageViewTest, WheelZoomsAboutTheMouseAndCtrlZeroFitsAgain) {
    const refhost::view::PageMapping fitted = view->mapping();
    POINT mouse = view->mapping().toClient(365, 175);  // over the legend
    POINT onScreen = mouse;
    ClientToScreen(view->hwnd(), &onScreen);
    auto wheel = [&](int notches) {
        SendMessageA(view->hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA),
                     MAKELPARAM(onScreen.x, onScreen.y));
    };
    wheel(2);
    EXPECT_NEAR(view->mapping().scale, fitted.scale * 1.25 * 1.25, 1e-9);
    POINT after = view->mapping().toClient(365, 175);
    EXPECT_NEAR(after.x, mouse.x, 1);  // the place under the mouse stays under it
    EXPECT_NEAR(after.y, mouse.y, 1);

    view->panBy(30, -20);
    EXPECT_NEAR(view->mapping().toClient(365, 175).x, mouse.x + 30, 1);

    plat::Screen& screen = plat::Screen::instance();
    SetFocus(view->hwnd());
    auto press = [&](bool control) {
        if (control) screen.keyDown(VK_CONTROL);
        screen.keyDown('0');
        screen.keyUp('0');
        if (control) screen.keyUp(VK_CONTROL);
        plat::PumpPending();
    };
    press(false);  // 0 alone does nothing
    EXPECT_NE(view->mapping().scale, fitted.scale);
    press(true);
    EXPECT_EQ(view->mapping().scale, fitted.scale);
    EXPECT_EQ(view->mapping().left, fitted.left);

    wheel(-40);  // zooming out stops at a fifth of the fit
    EXPECT_NEAR(view->mapping().scale, fitted.scale / 5, 1e-9);
    view->panBy(100000, 100000);  // panning leaves a corner of the paper in the window
    RECT paper = view->mapping().toClient(document->pageRect());
    RECT client{};
    GetClientRect(view->hwnd(), &client);
    EXPECT_EQ(paper.left, client.right - 40);
    EXPECT_EQ(paper.top, client.bottom - 40);
}

TEST_F(PageViewTest, StatusLineNamesTheElementUnderTheMouse) {
    auto moveTo = [&](double x, double y) {
        POINT p = view->mapping().toClient(x, y);
        ClientToScreen(view->hwnd(), &p);
        plat::Screen::instance().mouseMove(p.x, p.y);
        plat::PumpPending();
        return uitest::Utf8(view->statusText());
    };
    EXPECT_EQ(moveTo(120, 24), U8(u8"比例尺 “比例尺” (5)：双击打开它的属性表"));
    EXPECT_EQ(moveTo(365, 175), U8(u8"图例 “图例” (3)：双击打开它的属性表"));
    EXPECT_NE(moveTo(5, 5).find(U8(u8"双击一个元素")), std::string::npos);  // the hint
}

TEST_F(PageViewTest, ChangesOfASheetAreDrawnWhenItCloses) {
    plat::DrawRecorder& recorder = recordDrawing();
    auto drawnTexts = [&] {
        std::string texts;
        for (const plat::DrawRecord& r : recorder.ofOp("TextOut"))
            texts += r.text;
        return texts;
    };
    plat::Screen::instance().compose();
    EXPECT_NE(drawnTexts().find(U8(u8"4千米")), std::string::npos);
    // What the scale-bar pages write on OK: five intervals of 800 m.
    auto& bar = dynamic_cast<refhost::ScaleBarElement&>(*document->elementByKey(5));
    bar.scaleBarTemplate().m_tickCount = 5;
    bar.body().m_unit = SCALEBAR_M;
    bar.body().m_unitDistance = 800;
    recorder.clear();
    view->showEdited(5);
    plat::Screen::instance().compose();
    EXPECT_NE(drawnTexts().find(U8(u8"4000米")), std::string::npos);
}

TEST_F(PageViewTest, ClosingTheWindowEndsItsLoop) {
    step([&] { PostMessageA(view->hwnd(), WM_CLOSE, 0, 0); });
    view->run();
    EXPECT_TRUE(IsWindow(view->hwnd()));  // the program destroys it after the run
    EXPECT_FALSE(opened.has_value());
}

}  // namespace
}  // namespace e2e
