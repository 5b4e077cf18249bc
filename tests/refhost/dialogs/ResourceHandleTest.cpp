// The host's dialogs load their templates from the host's module whatever module the framework
// points at when they open (the library's, while a sheet runs), and put the handle back.
#include "DialogFixture.h"

#include "host/services/StyleDialogs.h"
#include "platform/afx/ModuleState.h"
#include "refhost/resources/RefhostModule.h"

namespace refhost::test {
namespace {

using ResourceHandle = DialogFixture;

TEST_F(ResourceHandle, PointsAtTheHostWhileADialogRunsAndIsPutBack) {
    HINSTANCE library = plat::RegisterModule("resource-handle-test-library");
    HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(library);
    LONG color = 2;
    step([&] {
        EXPECT_EQ(AfxGetResourceHandle(), RefhostModule());
        ui.click(ids::kLineColor);  // a picker inside a style dialog: the same, nested
    });
    step([&] {
        EXPECT_EQ(ui.caption(), "选择颜色");
        EXPECT_EQ(AfxGetResourceHandle(), RefhostModule());
        ui.cancel();
    });
    step([&] {
        EXPECT_EQ(AfxGetResourceHandle(), RefhostModule()) << "the nested picker put back the host's";
        ui.cancel();
    });
    LINSTYLE_INFOstruct line{};
    line.color = color;
    EXPECT_EQ(LineStyleDialog(&line, 1, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(AfxGetResourceHandle(), library);
    AfxSetResourceHandle(saved);
}

// Every dialog's template is in the host's module, none in another.
TEST_F(ResourceHandle, EveryTemplateIsRegisteredInTheHostsModule) {
    for (int id : {ids::kColorPicker, ids::kSymbolPicker, ids::kFontPicker, ids::kLineStyle, ids::kAreaStyle,
                   ids::kPointStyle, ids::kTextStyle, ids::kDatabaseChooser, ids::kNArrowStylePicker})
        EXPECT_NE(plat::FindDialogTemplate(RefhostModule(), id), nullptr) << id;
}

}  // namespace
}  // namespace refhost::test
