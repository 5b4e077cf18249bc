// The property sheet run modally: pages made when first shown, validation when a page is left,
// OK applying the created pages in tab order, Cancel applying nothing, the Apply button, the
// keyboard, the layout, and notifications reaching the pages.
#include <gtest/gtest.h>

#include "tests/support/AfxTestSupport.h"
#include "tests/support/UiTest.h"

using namespace afxtest;
using namespace plat::dialog;

namespace {

constexpr int kPageA = 3001, kPageB = 3002, kPageC = 3003;
// All three page templates give their edit this same id, so the one DDX_Text line in LogPage
// serves each page.
constexpr int kValueEdit = 1100;
constexpr int kModifyButton = 1101;

// Shared by all the pages, because the order of calls across pages is what the tests compare. It
// outlives a single test, so SetUp clears it, and a test that runs the sheet twice clears it again
// between runs.
std::vector<std::string> g_log;

// Records the calls the sheet makes on a page. Each logging override writes its line before it
// calls the base class, so a call shows in the log even when the base then refuses, as
// OnKillActive does for text that is not an integer.
class LogPage : public CPropertyPage {
public:
    LogPage(UINT templateId, const char* name) : CPropertyPage(templateId), name_(name) {}

    int value = 0;
    int colourChanges = 0;
    int settingChanges = 0;

    // Runs in both directions: opening the page writes value into the edit, and leaving it or
    // pressing OK reads the edit back. Text that is no integer raises a prompt and fails the
    // exchange, which is how the tests provoke a refusal.
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kValueEdit, value); }
    BOOL OnInitDialog() override {
        g_log.push_back("init " + name_);
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override {
        g_log.push_back("set " + name_);
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        g_log.push_back("kill " + name_);
        return CPropertyPage::OnKillActive();
    }
    void OnOK() override {
        g_log.push_back("ok " + name_);
        CPropertyPage::OnOK();
    }
    // Unlike the other overrides this one only logs and does not call the base class.
    void OnCancel() override { g_log.push_back("cancel " + name_); }

protected:
    void OnModify() { SetModified(TRUE); }
    void OnSysColorChange() { ++colourChanges; }
    void OnSettingChange(UINT, LPCSTR) { ++settingChanges; }
    DECLARE_MESSAGE_MAP()

    std::string name_;
};

BEGIN_MESSAGE_MAP(LogPage, CPropertyPage)
    ON_BN_CLICKED(kModifyButton, OnModify)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

// A page with its own apply step, which still runs the framework's (and so OnOK).
class ApplyPage : public LogPage {
public:
    using LogPage::LogPage;
    // The base OnApply calls the virtual OnOK, so one apply of B logs "apply B" and then "ok B".
    // Without the base call OnOK would be skipped.
    BOOL OnApply() override {
        g_log.push_back("apply " + name_);
        return LogPage::OnApply();
    }
};

class PropertySheet : public uitest::UiTest {
protected:
    // Members are built in order of declaration and destroyed in reverse, so the module scope is
    // in force before the pages and the sheet are constructed and ends after they are gone.
    ResourceScope resources{TestModule()};
    LogPage a{kPageA, "A"};
    ApplyPage b{kPageB, "B"};
    LogPage c{kPageC, "C"};
    // Declared after the pages because it holds pointers to them: it is destroyed first.
    CPropertySheet sheet{"属性"};

    // The order of the AddPage calls fixes the tab order and the indexes: A is 0, B is 1, C is 2.
    // B has the largest template, 240 by 120 dialog units, which the layout test relies on, and
    // only A has the modify button.
    void SetUp() override {
        g_log.clear();
        plat::AddDialogTemplate(
            TestModule(), Dialog(kPageA, "第一页", 200, 100, kPage | WS_CAPTION,
                                 {Label("值:", IDC_STATIC, 10, 12, 40, 10), Edit(kValueEdit, 50, 10, 60, 14),
                                  Button("修改", kModifyButton, 50, 40, 50, 14)}));
        plat::AddDialogTemplate(TestModule(), Dialog(kPageB, "第二页", 240, 120, kPage | WS_CAPTION,
                                                     {Edit(kValueEdit, 50, 10, 60, 14)}));
        plat::AddDialogTemplate(TestModule(), Dialog(kPageC, "第三页", 180, 90, kPage | WS_CAPTION,
                                                     {Edit(kValueEdit, 50, 10, 60, 14)}));
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        sheet.AddPage(&c);
    }

    static bool Logged(const std::string& line) {
        return std::find(g_log.begin(), g_log.end(), line) != g_log.end();
    }
    // The lines of the log that start with one of the prefixes, in order.
    static std::vector<std::string> LogOf(std::initializer_list<const char*> prefixes) {
        // rfind with position 0 matches only at the start of a line, so "ok" finds "ok A" but
        // nothing further inside a line. No prefix the tests pass together is the start of
        // another, so a line is copied at most once.
        std::vector<std::string> out;
        for (const auto& line : g_log)
            for (const char* p : prefixes)
                if (line.rfind(p, 0) == 0) out.push_back(line);
        return out;
    }
    // Queues a step that checks the message box and closes it. It has to be queued right after the
    // step that causes the prompt, since steps run in the order they were queued. The pointer is
    // captured by value because the step runs after this function has returned.
    void answerPrompt(const char* expected) {
        step([this, expected] {
            EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("(none)")), uitest::Utf8(expected));
            ui.ok();
        });
    }
};

TEST_F(PropertySheet, OkAppliesTheCreatedPagesInTabOrder) {
    // A step is only queued here and runs inside the DoModal call below, so it has to be set up
    // first. Capturing by reference works because DoModal returns before the test's locals go
    // away.
    step([&] {
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"第一页", "第二页", "第三页"}));
        ui.tab("第三页");
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        EXPECT_EQ(b.m_hWnd, nullptr) << "a page never shown has no window";
        ui.ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Opening makes A. Going to the third tab kills A and makes C, skipping B. OK first validates
    // the active page, which gives "kill C", and then applies A and C. The "set" lines are left
    // out by the prefixes.
    EXPECT_EQ(LogOf({"init", "kill", "apply", "ok"}),
              (std::vector<std::string>{"init A", "kill A", "init C", "kill C", "ok A", "ok C"}));
    EXPECT_FALSE(Logged("init B"));
}

TEST_F(PropertySheet, ApplyCallsOnOkUnlessOverriddenAndRunsInTabOrder) {
    // Before the sheet runs this only chooses the start page. The pages are then created in the
    // order C, B, A, so the expected A, B, C shows that applying follows the tabs and not the
    // order of creation.
    sheet.SetActivePage(2);
    step([&] {
        ui.tab("第二页");
        ui.tab("第一页");
        ui.ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(LogOf({"apply", "ok"}), (std::vector<std::string>{"ok A", "apply B", "ok B", "ok C"}));
}

TEST_F(PropertySheet, APageThatFailsItsExchangeCannotBeLeft) {
    step([&] {
        ui.focus(kValueEdit);
        ui.type("abc");
        ui.tab("第二页");  // refused: the prompt is answered by the next step
    });
    answerPrompt(afx::prompt::kInteger);
    step([&] {
        // The refusal must leave everything as it was: the same index, the same visible page, no
        // window for B, and the focus back in the edit that failed.
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(ui.activeTab(), 0) << "the tab control keeps the old tab";
        EXPECT_TRUE(::IsWindowVisible(a.m_hWnd));
        EXPECT_EQ(b.m_hWnd, nullptr);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(a.m_hWnd, kValueEdit));
        ui.type("12");  // the text was selected: it is replaced
        ui.tab("第二页");
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        // Leaving the page has already stored the number, before any OK or Cancel.
        EXPECT_EQ(a.value, 12);
        ui.cancel();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(PropertySheet, OkValidatesTheActivePageAndStaysOpenWhenItFails) {
    step([&] {
        ui.focus(kValueEdit);
        ui.type("1.5");
        ui.ok();
    });
    answerPrompt(afx::prompt::kInteger);
    step([&] {
        EXPECT_EQ(ui.caption(), "属性") << "the sheet is still open";
        ui.cancel();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // The active page is validated before the apply pass starts, so a failure there means that no
    // page's OnApply or OnOK runs.
    EXPECT_TRUE(LogOf({"ok", "apply"}).empty());
}

// One way of cancelling the sheet. The name becomes part of the test name, so it must be unique
// and made of letters and digits. The action is a plain function pointer, so its lambda cannot
// capture and gets the driver and the sheet as arguments.
struct CancelWay {
    const char* name;
    void (*act)(plat::Driver& ui, CPropertySheet& sheet);
};

const CancelWay kCancelWays[] = {
    {"CancelButton", [](plat::Driver& ui, CPropertySheet&) { ui.cancel(); }},
    {"Escape", [](plat::Driver& ui, CPropertySheet&) { ui.key("Escape"); }},
    {"CloseBox",
     [](plat::Driver& ui, CPropertySheet& sheet) {
         // Posting only queues the close command; settle() follows so that it is handled before
         // the step ends.
         sheet.PostMessage(WM_SYSCOMMAND, SC_CLOSE);
         ui.settle();
     }},
};

class SheetCancel : public PropertySheet, public ::testing::WithParamInterface<CancelWay> {};

TEST_P(SheetCancel, EndsWithCancelAndAppliesNothing) {
    step([&] {
        // Visiting B gives two created pages to reset. C is not shown, so no "cancel C" is
        // expected.
        ui.tab("第二页");
        ui.focus(kValueEdit);
        ui.type("7");
        GetParam().act(ui, sheet);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_TRUE(LogOf({"ok", "apply"}).empty());
    EXPECT_EQ(LogOf({"cancel"}), (std::vector<std::string>{"cancel A", "cancel B"}))
        << "the created pages are reset";
    // Cancel does no exchange on the active page: the edit holds "7", but value keeps its initial
    // 0.
    EXPECT_EQ(b.value, 0) << "the typed value was never read";
}

INSTANTIATE_TEST_SUITE_P(Ways, SheetCancel, ::testing::ValuesIn(kCancelWays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropertySheet, ApplyIsEnabledOnlyWhileAPageIsModified) {
    step([&] {
        EXPECT_FALSE(ui.enabled(ID_APPLY_NOW));
        ui.click(kModifyButton);
        EXPECT_TRUE(ui.enabled(ID_APPLY_NOW));
        // The change was made on A, yet Apply is pressed while B is active. The pass covers every
        // created page, so A gets its OnOK as well, and C, not created yet, gets nothing.
        ui.tab("第二页");
        ui.apply();
        EXPECT_FALSE(ui.enabled(ID_APPLY_NOW)) << "applied pages are no longer modified";
        EXPECT_EQ(LogOf({"apply", "ok"}), (std::vector<std::string>{"ok A", "apply B", "ok B"}));
        EXPECT_EQ(ui.caption(), "属性") << "Apply does not close the sheet";
        ui.cancel();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(PropertySheet, KeyboardSwitchesPagesThroughTheSameValidation) {
    step([&] {
        // The index goes 0, 1, 2 with Ctrl+Tab and Ctrl+PageDown, then wraps to 0. The extra true
        // argument turns the direction round, so 0 wraps back to 2, and Ctrl+PageUp gives 1.
        PressWithControl(VK_TAB);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        PressWithControl(VK_NEXT);
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        PressWithControl(VK_TAB);
        EXPECT_EQ(sheet.GetActiveIndex(), 0) << "wraps around";
        PressWithControl(VK_TAB, true);
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        PressWithControl(VK_PRIOR);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(ui.activeTab(), 1) << "the tab control follows";
        ui.focus(kValueEdit);
        ui.type("x");
        PressWithControl(VK_TAB);  // refused: answered by the next step
    });
    answerPrompt(afx::prompt::kInteger);
    step([&] {
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        ui.cancel();
    });
    sheet.DoModal();
}

TEST_F(PropertySheet, LayoutFitsTheLargestPageWithButtonsBottomRight) {
    step([&] {
        HWND dlg = ui.window();
        RECT pageRect, tabRect, ok, cancel, apply;
        ::GetWindowRect(a.m_hWnd, &pageRect);
        // A's own template is 200 by 100, but its window gets B's 240 by 120 although B has not
        // been created. The sheet therefore has to measure the templates of all its pages before
        // it shows the first.
        EXPECT_EQ(pageRect.right - pageRect.left, plat::DialogUnitsToPixelsX(240));
        EXPECT_EQ(pageRect.bottom - pageRect.top, plat::DialogUnitsToPixelsY(120));
        ::GetWindowRect(::GetDlgItem(dlg, AFX_IDC_TAB_CONTROL), &tabRect);
        RECT inside;
        // The intersection equals the page's rectangle only when no part of the page sticks out of
        // the tab control.
        EXPECT_TRUE(::IntersectRect(&inside, &pageRect, &tabRect) && ::EqualRect(&inside, &pageRect))
            << "the page lies within the tab control";
        ::GetWindowRect(::GetDlgItem(dlg, IDOK), &ok);
        ::GetWindowRect(::GetDlgItem(dlg, IDCANCEL), &cancel);
        ::GetWindowRect(::GetDlgItem(dlg, ID_APPLY_NOW), &apply);
        EXPECT_LT(ok.right, cancel.left);
        EXPECT_LT(cancel.right, apply.left);
        // The row of buttons is aligned on its right end: Apply ends exactly where the tab control
        // ends, with Cancel and then OK to its left.
        EXPECT_EQ(apply.right, tabRect.right);
        EXPECT_GT(ok.top, tabRect.bottom);
        EXPECT_EQ(::GetDlgItem(dlg, IDHELP), nullptr);
        EXPECT_EQ(ui.text(IDOK), "确定");
        EXPECT_EQ(ui.text(IDCANCEL), "取消");
        EXPECT_EQ(ui.text(ID_APPLY_NOW), "应用(&A)");
        ui.cancel();
    });
    sheet.DoModal();
}

TEST_F(PropertySheet, HelpAndApplyButtonsFollowTheFlags) {
    // The flags are read when the sheet is built, so they must be set before DoModal.
    sheet.m_psh.dwFlags |= PSH_HASHELP | PSH_NOAPPLYNOW;
    step([&] {
        EXPECT_EQ(::GetDlgItem(ui.window(), ID_APPLY_NOW), nullptr);
        EXPECT_EQ(ui.text(IDHELP), "帮助");
        ui.cancel();
    });
    sheet.DoModal();
}

TEST_F(PropertySheet, TabWalksFromTheTabControlIntoThePageAndOnToTheButtons) {
    step([&] {
        HWND dlg = ui.window();
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg, AFX_IDC_TAB_CONTROL));
        // The focus crosses window borders here: the edit and the modify button are children of
        // the page, while the tab control and OK belong to the sheet.
        ui.key("Tab");
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(a.m_hWnd, kValueEdit));
        ui.key("Tab");
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(a.m_hWnd, kModifyButton));
        ui.key("Tab");
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg, IDOK));
        ui.key("Escape");
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(PropertySheet, EnterPressesOkFromInsideAPage) {
    step([&] {
        ui.focus(kValueEdit);
        ui.type("42");
        ui.key("Enter");
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // The number arrives because Enter takes the same path as a click on OK, exchange included.
    EXPECT_EQ(a.value, 42);
}

TEST_F(PropertySheet, ColourAndSettingChangesReachTheCreatedPages) {
    step([&] {
        ui.tab("第二页");
        // SendMessage returns only after the message was handled, so the counters have changed
        // before the cancel destroys the pages.
        sheet.SendMessage(WM_SYSCOLORCHANGE);
        sheet.SendMessage(WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>("intl"));
        ui.cancel();
    });
    sheet.DoModal();
    EXPECT_EQ(a.colourChanges, 1);
    EXPECT_EQ(b.colourChanges, 1);
    EXPECT_EQ(c.colourChanges, 0) << "a page without a window hears nothing";
    EXPECT_EQ(a.settingChanges, 1);
}

TEST_F(PropertySheet, APageAddedWhileRunningGetsItsTabAtOnce) {
    // A sheet of its own, starting with a single page. The fixture's sheet also holds these pages
    // but is not run in this test.
    CPropertySheet small("小");
    small.AddPage(&a);
    step([&] {
        EXPECT_EQ(ui.tabs().size(), 1u);
        small.AddPage(&c);
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"第一页", "第三页"}));
        ui.tab("第三页");
        EXPECT_TRUE(::IsWindowVisible(c.m_hWnd));
        ui.ok();
    });
    EXPECT_EQ(small.DoModal(), IDOK);
}

TEST_F(PropertySheet, RerunsWithFreshPages) {
    step([&] { ui.tab("第二页"); });
    step([&] { ui.ok(); });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    // Drops the first run's lines, so the comparison below sees the second run alone. B was
    // visited in the first run and must not be made again, while A, whose window was destroyed, is
    // initialised anew.
    g_log.clear();
    step([&] {
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        ui.ok();
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(LogOf({"init", "ok"}), (std::vector<std::string>{"init A", "ok A"}));
}

TEST_F(PropertySheet, MissingPageTemplateFailsToOpen) {
    // No template is registered under 9999. The page is added last and would not be the first one
    // shown, yet the whole sheet refuses to open.
    LogPage stray(9999, "X");
    sheet.AddPage(&stray);
    EXPECT_EQ(sheet.DoModal(), -1);
    // The failed start must not leave a modal level behind.
    EXPECT_EQ(plat::ModalDepth(), 0);
}

// A derived sheet's initialisation runs once the window, the tab control and the first page exist.
class InitSheet : public CPropertySheet {
public:
    using CPropertySheet::CPropertySheet;
    bool sawPage = false, sawTabs = false;
    BOOL OnInitDialog() override {
        // The base call comes first because it creates what the next lines inspect.
        BOOL result = CPropertySheet::OnInitDialog();
        // The pointer is tested before it is used, so a missing page gives false and not a crash.
        sawPage = GetActivePage() && GetActivePage()->m_hWnd != nullptr;
        sawTabs = GetTabControl()->GetItemCount() == GetPageCount();
        return result;
    }
};

TEST_F(PropertySheet, DerivedInitialisationSeesTheFirstPage) {
    // The last argument is the index of the start page, so B opens and A gets no window.
    InitSheet derived("派生", nullptr, 1);
    derived.AddPage(&a);
    derived.AddPage(&b);
    step([&] { ui.cancel(); });
    derived.DoModal();
    EXPECT_TRUE(derived.sawPage);
    EXPECT_TRUE(derived.sawTabs);
    EXPECT_EQ(LogOf({"init"}), (std::vector<std::string>{"init B"})) << "the start page is the only one made";
}

}  // namespace
