// Typing into a field whose exchange refuses the text, on the real wallpaper page: the refusal's
// prompt is modal, so the characters typed after it opened go to the prompt, which ignores them,
// and not to the field behind it. One prompt, and the field keeps the text it had when the prompt
// opened; after OK typing goes on in the field.
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/DataExchange.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/WinApi.h"
#include "tests/e2e/InProcessHost.h"

namespace e2e {
namespace {

using ModalInput = InProcessHost;

std::string TextOf(HWND hwnd) {
    char text[256] = "";
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

// The pattern angle is a float: 39 digits still fit, the 40th does not.
TEST_F(ModalInput, DigitsTypedPastAFloatsRangeMeetOnePromptAndStopThere) {
    const std::string fits(39, '1');
    const std::string tooLong = fits + "1";
    HWND angle = nullptr;
    int sheetDepth = 0;
    step([&] {
        ui.tab("区");
        ui.focus("图案角度:");
        angle = ui.find(1002);
        sheetDepth = plat::ModalDepth();
        ui.type(std::string(100, '1'));
    });
    step([&] {
        EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("(no message box)")),
                  uitest::Utf8(afx::prompt::kReal));
        EXPECT_EQ(plat::ModalDepth(), sheetDepth + 1) << "one prompt, not a stack of them";
        EXPECT_EQ(TextOf(angle), tooLong);
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(uitest::Utf8(ui.caption()), uitest::Utf8("墙纸")) << "no second prompt";
        EXPECT_EQ(ui.text(1002), tooLong);
        EXPECT_EQ(GetFocus(), angle);
        ui.key("Backspace");
        ui.type(".5");
        EXPECT_EQ(ui.text(1002), fits + ".5");
        ui.cancel();
    });
    openSheet(7);  // the wallpaper
}

}  // namespace
}  // namespace e2e
