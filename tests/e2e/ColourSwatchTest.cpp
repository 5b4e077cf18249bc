// A colour swatch after the reference host's real colour picker closed with a new colour: the
// picker opens as it does for a person (no scripted answer) and the automation API drives it. The
// swatch's pixels are read from the screen in the first step after the picker closed, before
// anything else repaints the page.
#include <gtest/gtest.h>

#include "host/services/ColorLib.h"
#include "refhost/resources/DialogIds.h"
#include "tests/e2e/InProcessHost.h"

namespace e2e {
namespace {

using ColourSwatch = InProcessHost;

TEST_F(ColourSwatch, ShowsTheNewColourAsSoonAsTheColourDialogCloses) {
    COLORREF three = 0;
    ASSERT_EQ(GetCOLORREFByColorNo(3, &three), S_OK);
    COLORREF before = 0;
    step([&] {
        ui.tab("属性二");
        before = centreColour(ui.find(1019));  // the bar's fill colour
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
        EXPECT_EQ(centreColour(ui.find(1019)), three);
        ui.cancel();
    });
    openSheet(5);  // the scale bar
}

}  // namespace
}  // namespace e2e
