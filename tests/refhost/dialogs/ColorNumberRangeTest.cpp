// The colour picker holds colour numbers to the library's range: a number it is opened with
// outside 1 to 256 opens at the nearest end, and a typed number outside it, up to the ends of a
// 64-bit integer, selects nothing and is refused by OK. No arithmetic on either overflows (the
// sanitizers' build aborts on a signed overflow).
#include "DialogFixture.h"

#include <climits>

#include "host/services/Pickers.h"

namespace refhost::test {
namespace {

using ColorNumbers = DialogFixture;

TEST_F(ColorNumbers, OpenedOutsideTheLibraryItOpensAtTheNearestEnd) {
    const std::pair<LONG, const char*> cases[] = {
        {INT_MIN, "1"}, {-1, "1"}, {0, "1"}, {257, "256"}, {INT_MAX, "256"}};
    for (const auto& [opened, shown] : cases) {
        SCOPED_TRACE(opened);
        LONG color = opened;
        step([&, shown = shown] {
            EXPECT_EQ(ui.text(ids::kNumber), shown);
            ui.ok();
        });
        EXPECT_EQ(PickColor(&color, 0), 1);
        EXPECT_EQ(color, std::stol(shown));
    }
}

TEST_F(ColorNumbers, TypedOutsideTheLibraryItSelectsNothingAndOkRefusesIt) {
    for (const char* typed :
         {"-2147483648", "2147483648", "-9223372036854775808", "99999999999999999999", "0"}) {
        SCOPED_TRACE(typed);
        LONG color = 5;
        step([&] {
            ui.focus(ids::kNumber);
            ui.type(typed);
            EXPECT_EQ(uitest::Utf8(ui.text(ids::kPickInfo)), uitest::Utf8("无颜色"));
            ui.ok();
        });
        step([&] {
            EXPECT_TRUE(ui.messageText().has_value()) << "OK is refused";
            ui.ok();
        });
        step([&] { ui.cancel(); });
        EXPECT_EQ(PickColor(&color, 0), 0);
        EXPECT_EQ(color, 5);
    }
}

}  // namespace
}  // namespace refhost::test
