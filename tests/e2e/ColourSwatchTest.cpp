// A colour swatch after the reference host's real colour picker closed with a new colour: the
// library is loaded as plenaro-host loads it, the picker opens as it does for a person (no scripted
// answer), and the automation API drives it. The swatch's pixels are read from the screen in the
// first step after the picker closed, before anything else repaints the page.
#include <gtest/gtest.h>

#include "host/services/ColorLib.h"
#include "platform/gdi/Surface.h"
#include "platform/screen/Screen.h"
#include "platform/win/WinApi.h"
#include "refhost/app/PlenaroLibrary.h"
#include "refhost/app/SheetLauncher.h"
#include "refhost/dialogs/InteractiveDialogs.h"
#include "refhost/document/LayoutDocument.h"
#include "refhost/model/MessageManager.h"
#include "refhost/resources/DialogIds.h"
#include "refhost/services/Responders.h"
#include "tests/e2e/HostProcess.h"
#include "tests/support/UiTest.h"

namespace e2e {
namespace {

class ColourSwatch : public uitest::UiTest {
protected:
    void SetUp() override {
        refhost::LoadResult r = refhost::LoadDocumentFile(SourcePath("examples/sample-layout.json"));
        ASSERT_TRUE(r.document) << r.error;
        document = std::move(r.document);
        refhost::SetCurrentDocument(document.get());
        std::string error;
        ASSERT_TRUE(library.open(RealLibrary(), &error)) << error;
        refhost::InstallInteractiveDialogs();
    }
    void TearDown() override {
        refhost::Responders::instance().reset();
        refhost::SetCurrentDocument(nullptr);
        UiTest::TearDown();
    }
    // The screen colour at the centre of a control of the innermost modal window.
    COLORREF centreOf(int id) {
        RECT r{};
        GetWindowRect(ui.find(id), &r);
        return plat::Screen::instance().compose().pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    std::unique_ptr<refhost::Document> document;
    refhost::app::PlenaroLibrary library;
};

TEST_F(ColourSwatch, ShowsTheNewColourAsSoonAsTheColourDialogCloses) {
    COLORREF three = 0;
    ASSERT_EQ(GetCOLORREFByColorNo(3, &three), S_OK);
    COLORREF before = 0;
    step([&] {
        ui.tab("属性二");
        before = centreOf(1019);  // the bar's fill colour
        ui.click(1019);
    });
    step([&] {
        ASSERT_EQ(uitest::Utf8(ui.caption()), uitest::Utf8("选择颜色"));
        ui.focus(refhost::ids::kNumber);
        ui.type("3");
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(uitest::Utf8(ui.caption()), uitest::Utf8("比例尺"));
        EXPECT_NE(before, three);
        EXPECT_EQ(centreOf(1019), three);
        ui.cancel();
    });
    refhost::app::SheetLauncher sheets(*document);
    sheets.setEntry(library.entry());
    std::string error;
    ASSERT_TRUE(sheets.open(5, &error)) << error;  // the scale bar
    EXPECT_FALSE(sheets.leaked());
}

}  // namespace
}  // namespace e2e
