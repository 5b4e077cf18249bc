// The pickers as the default responder: PickColor, PickSymbol and PickFont open their dialogs,
// write the chosen number on OK and change nothing on Cancel; the call log has the call and
// what it answered.
#include "DialogFixture.h"

#include "host/services/Pickers.h"

namespace refhost::test {
namespace {

using Pickers = DialogFixture;

TEST_F(Pickers, ColorDoubleClickConfirmsTheCellsColour) {
    LONG color = 3;
    step([&] {
        EXPECT_EQ(ui.caption(), "选择颜色");
        EXPECT_EQ(ui.text(ids::kNumber), "3") << "the current colour is shown";
        EXPECT_FALSE(ui.visible(ids::kNoColor)) << "PickColor offers no 'no colour'";
        screenshot("color-picker");
        // Cells count from 0 and colours from 1. The double-click also closes the picker as OK
        // would, so no ui.ok() follows.
        ui.doubleClick(ids::kCellGrid, 40);  // colour 41
    });
    EXPECT_EQ(PickColor(&color, 0), 1);
    EXPECT_EQ(color, 41);
    ordered_json e = logged("PickColor");
    // The logged argument is the number the call came in with, 3, while "written" holds the number
    // it went out with, 41.
    EXPECT_EQ(e["args"]["colorNo"], 3);
    EXPECT_EQ(e["result"], 1);
    EXPECT_EQ(e["answeredBy"], "default");
    EXPECT_EQ(e["written"], 41);
}

TEST_F(Pickers, ColorTypedNumberFollowsTheGridAndOkTakesIt) {
    LONG color = 1;
    step([&] {
        ui.focus(ids::kNumber);
        ui.type("200");
        // The numbers from 17 on form a colour cube: 36 numbers per red step, 6 per green, 1 per
        // blue, each step worth 51. For 200, 200 - 17 = 183 = 5*36 + 0*6 + 3, so red is 5*51 =
        // 255, green 0 and blue 3*51 = 153.
        EXPECT_EQ(uitest::Utf8(ui.text(ids::kPickInfo)), uitest::Utf8("红 255  绿 0  蓝 153"))
            << "17 + 36*5 + 3";
        ui.key("Right");  // still in the edit: moves the caret, not the colour
        ui.ok();
    });
    EXPECT_EQ(PickColor(&color, 0), 1);
    EXPECT_EQ(color, 200);
}

TEST_F(Pickers, ColorOutOfTheLibraryIsRefusedAndCancelChangesNothing) {
    LONG color = 9;
    step([&] {
        ui.focus(ids::kNumber);
        // 257 is the first number above the range, so this catches a limit that is off by one.
        ui.type("257");
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("")),
                  uitest::Utf8("请输入一个介于 1 和 256 之间的整数。"));
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(ui.caption(), "选择颜色") << "the picker stays open";
        ui.cancel();
    });
    EXPECT_EQ(PickColor(&color, 0), 0);
    EXPECT_EQ(color, 9);
    ordered_json e = logged("PickColor");
    EXPECT_EQ(e["result"], 0);
    // A cancelled call has no "written" key at all, rather than one that repeats the old number.
    EXPECT_FALSE(e.contains("written"));
}

TEST_F(Pickers, ArrowKeysMoveTheSelectionInTheGrid) {
    LONG color = 20;
    step([&] {
        // From 20, Down gives 20 + 16 = 36 and Right gives 37. Enter then confirms as OK does.
        ui.key("Down");  // the grid has the focus: one row of 16 down
        ui.key("Right");
        EXPECT_EQ(ui.text(ids::kNumber), "37");
        ui.key("Enter");
    });
    EXPECT_EQ(PickColor(&color, 0), 1);
    EXPECT_EQ(color, 37);
}

// One kind of symbol library: the caption its picker shows, the number it opens with, and the cell
// to double-click with the number that cell must give.
struct SymbolCase {
    LONG type;
    const char* caption;
    LONG start;
    int cell;     // double-clicked
    LONG chosen;  // its number
    const char* shot;
};

class SymbolPicker : public DialogFixture, public ::testing::WithParamInterface<SymbolCase> {};

// The same steps serve each kind. The type passed to PickSymbol decides which library the grid
// lists and whether cell 0 stands for number 0 or 1.
TEST_P(SymbolPicker, DoubleClickPicksTheNumberedEntry) {
    const SymbolCase& c = GetParam();
    LONG number = c.start;
    step([&] {
        EXPECT_EQ(ui.caption(), c.caption);
        EXPECT_EQ(ui.text(ids::kNumber), std::to_string(c.start));
        screenshot(c.shot);
        ui.doubleClick(ids::kCellGrid, c.cell);
    });
    EXPECT_EQ(PickSymbol(c.type, &number, 0, 0), 1);
    EXPECT_EQ(number, c.chosen);
    ordered_json e = logged("PickSymbol");
    EXPECT_EQ(e["args"]["symbolType"], c.type);
    EXPECT_EQ(e["written"], c.chosen);
}

// Line styles count from 1, so cell 3 is number 4. Patterns count from 0, so cell 0 is number 0,
// which checks that a chosen 0 is written and not taken for "nothing picked".
INSTANTIATE_TEST_SUITE_P(
    Kinds, SymbolPicker,
    ::testing::Values(SymbolCase{PICK_LINE_STYLE, "选择线型", 1, 3, 4, "line-style-picker"},
                      SymbolCase{PICK_FILL_PATTERN, "选择图案", 1, 0, 0, "pattern-picker"}));

TEST_F(Pickers, SymbolNumberOutsideTheLibraryIsRefused) {
    LONG number = 1;
    step([&] {
        ui.focus(ids::kNumber);
        // The field opens with 1 selected, so this leaves 7, the first number past the last
        // pattern.
        ui.type("7");  // patterns are 0 to 6
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("")),
                  uitest::Utf8("请输入一个介于 0 和 6 之间的整数。"));
        ui.ok();
    });
    step([&] { ui.cancel(); });
    EXPECT_EQ(PickSymbol(PICK_FILL_PATTERN, &number, 0, 0), 0);
    EXPECT_EQ(number, 1);
}

TEST_F(Pickers, SymbolOfAnUnknownTypeCancelsWithoutADialog) {
    LONG number = 1;
    // The return value is the same as after Cancel, so a caller cannot tell an unknown type from a
    // user who backed out.
    EXPECT_EQ(PickSymbol(256, &number, 0, 0), 0);  // no step: no dialog may open
    EXPECT_EQ(number, 1);
}

TEST_F(Pickers, FontListsTheLibraryAndOkTakesTheChosenFace) {
    LONG font = 0;
    step([&] {
        EXPECT_EQ(ui.caption(), "选择字体");
        std::vector<std::string> faces = ui.comboItems(ids::kFontList);
        // ASSERT rather than EXPECT, because the next line indexes the list and must not run on a
        // shorter one.
        ASSERT_EQ(faces.size(), 11u);
        EXPECT_EQ(faces[2], "黑体");
        EXPECT_EQ(ui.comboSelection(ids::kFontList), 0);
        // A font number is the face's position in the list counted from 0: font 0 opens with item
        // 0 selected, and Arial, as item 7, is written as 7.
        ui.select(ids::kFontList, "Arial");
        screenshot("font-picker");
        ui.ok();
    });
    EXPECT_EQ(PickFont(&font, 0, 0), 1);
    EXPECT_EQ(font, 7);
    EXPECT_EQ(logged("PickFont")["written"], 7);
}

TEST_F(Pickers, FontWithNoneChosenAsksForOne) {
    LONG font = 40;  // not in the library: nothing is selected
    step([&] {
        // CB_ERR is the list's answer for "no selection". OK in that state must ask for a face and
        // keep the dialog open.
        EXPECT_EQ(ui.comboSelection(ids::kFontList), CB_ERR);
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("")), uitest::Utf8("请选择一种字体。"));
        ui.ok();
    });
    step([&] { ui.cancel(); });
    EXPECT_EQ(PickFont(&font, 0, 0), 0);
    EXPECT_EQ(font, 40);
}

// A script drives a host dialog with the same lines it uses for the library's pages: labels,
// control ids and grid rows.
TEST_F(Pickers, AScriptDrivesAPicker) {
    LONG color = 1;
    // Typing 12 only moves the selection and its colour text. The double-click on cell 99 comes
    // last and decides the result, colour 100.
    script(
        u8R"(expect window "选择颜色"
focus "颜色号:"
type "12"
expect text 1102 "红 128  绿 128  蓝 0"
dblclick 1100 99
)");
    EXPECT_EQ(PickColor(&color, 0), 1);
    EXPECT_EQ(color, 100);
}

}  // namespace
}  // namespace refhost::test
