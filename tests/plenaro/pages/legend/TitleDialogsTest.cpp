// The dialogs "标题设置" and "分组标题设置": what they show of the values they are given, what OK
// hands back, and that Cancel, or a rejected text-style dialog, hands nothing back.
#include "LegendPageFixture.h"

#include <cstring>

#include "plenaro/pages/legend/CDlgSetLayerTitle.h"
#include "plenaro/pages/legend/CDlgTitle.h"
#include "plenaro/resources/LibraryModule.h"
#include "tests/support/AfxTestSupport.h"

namespace legendtest {
namespace {

template <class R>
bool SameBytes(const R& a, const R& b) {
    return std::memcmp(&a, &b, sizeof(R)) == 0;
}

// The dialogs load their templates from the library's resources, as in a call of the entry.
class TitleDialogsTest : public LegendPageTest {
protected:
    template <class Dialog>
    INT_PTR runDialog(Dialog& dialog) {
        afxtest::ResourceScope resources(plenaro::LibraryModule());
        return dialog.DoModal();
    }
};

TEST_F(TitleDialogsTest, TitleShowsWhatItIsGivenAndOkGivesBackTheChanges) {
    const TEXT_INFO style = Style(6, 2);
    CDlgTitle dialog("图例", 1, 2, style);
    answer("answer ui_StrInfDlg 1 height=8 color=3");
    step([&] {
        EXPECT_EQ(ui.caption(), "标题设置");
        EXPECT_EQ(ui.text("标题:"), "图例");
        EXPECT_TRUE(ui.checked("显示标题"));
        EXPECT_FALSE(ui.checked("左对齐"));
        EXPECT_FALSE(ui.checked("居中"));
        EXPECT_TRUE(ui.checked("右对齐"));
        ui.shot("title-dialog");
        ui.click("居中");
        ui.click("显示标题");
        ui.focus("标题:");
        ui.type("图例说明");
        ui.click("字体...");
        ui.ok();
    });
    EXPECT_EQ(runDialog(dialog), IDOK);
    EXPECT_EQ(dialog.m_nAlign, 1);
    EXPECT_EQ(dialog.m_nShown, 0);
    EXPECT_EQ(dialog.m_strTitle.str(), "图例说明");
    EXPECT_FLOAT_EQ(+dialog.m_titleStyle.height, 8);
    EXPECT_EQ(+dialog.m_titleStyle.color, 3);
    EXPECT_EQ(+dialog.m_titleStyle.font, 2);  // the fields the answer left alone
}

// A text typed longer than any field is given back whole: the caller decides what it keeps.
TEST_F(TitleDialogsTest, TitleGivesALongTextBackWhole) {
    CDlgTitle dialog("", 1, 0, Style(6));
    const std::string typed(300, 'x');
    step([&] {
        ui.focus("标题:");
        ui.type(typed);
        ui.ok();
    });
    EXPECT_EQ(runDialog(dialog), IDOK);
    EXPECT_EQ(dialog.m_strTitle.str(), typed);
}

struct CancelCase {
    const char* name;
    int styleAnswer;  // 1 accepted, 0 rejected
    bool cancelDialog;
};
void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class TitleStyleKept : public TitleDialogsTest, public ::testing::WithParamInterface<CancelCase> {};

// A style accepted and then the dialog cancelled is discarded; a rejected style leaves the dialog's.
TEST_P(TitleStyleKept, BothDialogsKeepTheStyle) {
    const CancelCase& c = GetParam();
    const TEXT_INFO style = Style(6, 2);
    CDlgTitle title("图例", 1, 0, style);
    CDlgSetLayerTitle layer(1, 0, style);
    for (int i = 0; i < 2; ++i) {
        answer("answer ui_StrInfDlg " + std::to_string(c.styleAnswer) + (c.styleAnswer ? " height=9" : ""));
        step([&] {
            ui.click("居中");
            ui.click("字体...");
            c.cancelDialog ? ui.cancel() : ui.ok();
        });
    }
    const INT_PTR expected = c.cancelDialog ? IDCANCEL : IDOK;
    EXPECT_EQ(runDialog(title), expected);
    EXPECT_EQ(runDialog(layer), expected);
    if (c.cancelDialog) return;  // the caller reads nothing after Cancel
    EXPECT_TRUE(SameBytes(title.m_titleStyle, style));
    EXPECT_TRUE(SameBytes(layer.m_titleStyle, style));
    EXPECT_EQ(title.m_nAlign, 1);
    EXPECT_EQ(layer.m_nAlign, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, TitleStyleKept,
                         ::testing::Values(CancelCase{"AcceptedThenCancelled", 1, true},
                                           CancelCase{"RejectedThenOk", 0, false}),
                         [](const ::testing::TestParamInfo<CancelCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(TitleDialogsTest, GroupTitleShowsWhatItIsGivenAndOkGivesBackTheChanges) {
    CDlgSetLayerTitle dialog(1, 1, Style(4, 2));
    step([&] {
        EXPECT_EQ(ui.caption(), "分组标题设置");
        EXPECT_TRUE(ui.checked("显示分组标题"));
        EXPECT_TRUE(ui.checked("居中"));
        ui.click("显示分组标题");
        ui.click("左对齐");
        ui.ok();
    });
    EXPECT_EQ(runDialog(dialog), IDOK);
    EXPECT_EQ(dialog.m_nShown, 0);
    EXPECT_EQ(dialog.m_nAlign, 0);
}

// Through the page: the dialog's OK changes the page's copies, its Cancel does not, and the sheet's
// OK writes the legend title's settings.
TEST_F(TitleDialogsTest, ThePageTakesBackOnlyWhatTheTitleDialogConfirmed) {
    legend().m_titleAlign = 2;
    step([&] { ui.click(1009); });
    step([&] {
        EXPECT_TRUE(ui.checked("右对齐"));
        ui.click("左对齐");
        ui.cancel();
    });
    step([&] { ui.click(1009); });
    step([&] {
        EXPECT_TRUE(ui.checked("右对齐"));  // the cancelled choice did not stay
        ui.click("居中");
        ui.click("显示标题");
        ui.focus("标题:");
        ui.type("图  例");
        ui.ok();
    });
    step([&] { ui.ok(); });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(legend().m_titleAlign, 1);
    EXPECT_EQ(legend().m_titleShown, 0);
    EXPECT_STREQ(legend().m_title, "图  例");
}

}  // namespace
}  // namespace legendtest
