// The colour and symbol pickers hold the numbers they show to their library's range. The colour
// picker opens a number outside 1 to 256 at the nearest end; the symbol picker opens it with no
// entry selected. A typed number outside the range, up to the ends of a 64-bit integer, selects
// nothing and is refused by OK. No arithmetic on either overflows (the sanitizers' build aborts on
// a signed overflow).
#include "DialogFixture.h"

#include <climits>
#include <functional>

#include "host/services/Pickers.h"

namespace refhost::test {
namespace {

using PickerNumbers = DialogFixture;

constexpr const char* kTyped[] = {"-2147483648", "2147483648", "-9223372036854775808",
                                  "99999999999999999999"};

TEST_F(PickerNumbers, ColorOpenedOutsideTheLibraryOpensAtTheNearestEnd) {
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

TEST_F(PickerNumbers, SymbolOpenedOutsideTheLibrarySelectsNothing) {
    for (LONG opened : {INT_MIN, -1, 7, INT_MAX}) {
        SCOPED_TRACE(opened);
        LONG number = opened;
        step([&] {
            EXPECT_EQ(uitest::Utf8(ui.text(ids::kPickInfo)), uitest::Utf8("（不在符号库中）"));
            ui.cancel();
        });
        EXPECT_EQ(PickSymbol(PICK_FILL_PATTERN, &number, 0, 0), 0);
        EXPECT_EQ(number, opened);
    }
}

struct Picker {
    const char* name;
    std::function<LONG(LONG*)> pick;
    const char* outside;  // what the picker shows for a number outside its library
};

TEST_F(PickerNumbers, TypedOutsideTheLibrarySelectsNothingAndOkRefusesIt) {
    const Picker pickers[] = {
        {"PickColor", [](LONG* n) { return PickColor(n, 0); }, "无颜色"},
        {"PickSymbol", [](LONG* n) { return PickSymbol(PICK_LINE_STYLE, n, 0, 0); }, "（不在符号库中）"},
    };
    for (const Picker& picker : pickers) {
        for (const char* typed : kTyped) {
            SCOPED_TRACE(std::string(picker.name) + " " + typed);
            LONG number = 5;
            step([&] {
                ui.focus(ids::kNumber);
                ui.type(typed);
                EXPECT_EQ(uitest::Utf8(ui.text(ids::kPickInfo)), uitest::Utf8(picker.outside));
                ui.ok();
            });
            step([&] {
                EXPECT_TRUE(ui.messageText().has_value()) << "OK is refused";
                ui.ok();
            });
            step([&] { ui.cancel(); });
            EXPECT_EQ(picker.pick(&number), 0);
            EXPECT_EQ(number, 5);
        }
    }
}

}  // namespace
}  // namespace refhost::test
