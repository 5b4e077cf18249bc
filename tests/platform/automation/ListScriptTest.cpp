// Script steps for lists, toolbars and tooltips against a dialog shaped like the legend editor's
// group list: rows clicked and double-clicked by number, a title typed into the cell editor,
// toolbar buttons by command, the tooltip after its delay, and the dump of rows and buttons.
#include <gtest/gtest.h>

#include <sstream>

#include "GroupListDialog.h"
#include "tests/support/AfxTestSupport.h"
#include "tests/support/UiTest.h"

using namespace listtest;

namespace {

// UTF-8 literals as the byte strings the script loader and its failures use.
std::string S(const char8_t* utf8) {
    return reinterpret_cast<const char*>(utf8);
}

class ListScript : public uitest::UiTest {
protected:
    afxtest::ResourceScope resources{afxtest::TestModule()};
    GroupListDialog dlg;
    std::ostringstream dumped;
    void SetUp() override {
        GroupListDialog::RegisterResources();
        ui.setDumpOutput(&dumped);
    }
};

TEST_F(ListScript, TitlesEnteredOnTheLastRowAddRowsAndTheToolbarFollowsTheSelection) {
    step([&] {
        // The list measured its rows through its object, and its object draws them.
        CRect row;
        dlg.groups.GetItemRect(0, &row, LVIR_BOUNDS);
        EXPECT_EQ(row.Height(), kRowHeight);
        EXPECT_FALSE(dlg.groups.drawn.empty());
    });
    script(
        u8R"(expect rows 1324 1
expect selected 1324 -1
expect disabled 32776
dblclick 1324 0
type-cell 1324 "分组一"
key Enter
expect rows 1324 2
expect cell 1324 0 0 "分组一"
expect selected 1324 0
expect enabled 32776
dblclick 1324 1
type-cell 1324 "分组二"
key Escape
expect rows 1324 2
click 1324 1
expect selected 1324 1
expect disabled 32776
click 1324 0
click 32776
expect rows 1324 1
expect cell 1324 0 0 ""
dump
cancel
)");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.heard,
              (std::vector<std::string>{"click 0", "added 0", "click 1", "click 1", "click 0", "deleted 0"}));
    // The dump lists the rows with their states and the buttons with theirs.
    std::string dump = dumped.str();
    EXPECT_NE(dump.find("    row 0 \"\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("button 32776 disabled"), std::string::npos) << dump;
    EXPECT_NE(dump.find("button 32777 disabled"), std::string::npos) << dump;  // no handler for it
}

TEST_F(ListScript, TheListsHintShowsAfterItsDelayAndAClickHidesIt) {
    script(
        u8R"(hover 1324
wait 99
expect no-tooltip
wait 1
expect tooltip "请双击列表末项添加分组标题"
wait 999
expect tooltip "请双击列表末项添加分组标题"
wait 1
expect no-tooltip
hover 1324 0
wait 100
expect no-tooltip
click 1324 0
expect no-tooltip
hover 32776
wait 500
expect tooltip "删除分组标题"
cancel
)");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(ListScript, ChecksThatFailSayWhatTheyFound) {
    script(
        u8R"(expect cell 1324 0 0 "分组"
cancel
)");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(takeFailure(), S(u8"script:1: expect cell 1324 0 0 \"分组\": found \"\""));

    struct Case {
        const char8_t* line;
        const char8_t* message;
    };
    const Case cases[] = {
        {u8"expect rows 1324 2", u8"found 1 rows"},
        {u8"expect selected 1324 0", u8"found no row selected"},
        {u8"expect tooltip \"x\"", u8"found no tooltip shown"},
        {u8"expect cell 1324 3 0 \"x\"", u8"has no row 3 (it has 1)"},
        {u8"type-cell 1324 \"x\"", u8"has no cell open for editing"},
        {u8"click 2 0", u8"is not a list"},
        {u8"click 32778", u8"no control 32778"},
    };
    for (const Case& c : cases) {
        GroupListDialog again;
        script(std::u8string(c.line) + u8"\ncancel\n");
        again.DoModal();
        std::string failure = takeFailure();
        EXPECT_NE(failure.find(S(c.message)), std::string::npos) << S(c.line) << " -> " << failure;
    }
}

TEST_F(ListScript, BadListLinesAreRefusedWhenTheFileLoads) {
    plat::ScriptEventSource elsewhere;
    try {
        scripts.loadText(S(u8R"(click 1324 x
type-cell 1324
expect selected 1324 -2
hover
)"),
                         "lists.txt", elsewhere);
        FAIL() << "the file loaded";
    } catch (const plat::ScriptError& e) {
        ASSERT_EQ(e.problems().size(), 4u);
        EXPECT_EQ(e.problems()[0].where, "lists.txt:1");
        EXPECT_NE(e.problems()[1].message.find("type-cell ID \"text\""), std::string::npos);
    }
    EXPECT_EQ(elsewhere.pending(), 0u);
}

}  // namespace
