// The page view of plenaro-host in-process: a double click opens the element under the mouse (the
// smallest frame there, as a person means it when frames nest), and closing the window ends its
// loop.
#include <gtest/gtest.h>

#include <optional>

#include "platform/screen/Screen.h"
#include "platform/win/ModalLoop.h"
#include "refhost/app/PageView.h"
#include "refhost/document/LayoutDocument.h"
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
        view =
            std::make_unique<refhost::app::PageView>(*document, "sample", [this](LONG key) { opened = key; });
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

TEST_F(PageViewTest, ClosingTheWindowEndsItsLoop) {
    step([&] { PostMessageA(view->hwnd(), WM_CLOSE, 0, 0); });
    view->run();
    EXPECT_TRUE(IsWindow(view->hwnd()));  // the program destroys it after the run
    EXPECT_FALSE(opened.has_value());
}

}  // namespace
}  // namespace e2e
