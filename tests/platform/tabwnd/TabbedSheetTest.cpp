// A sheet whose pages are switched by a tab strip over its hidden tab control.
#include <gtest/gtest.h>

#include "TabbedSheet.h"
#include "platform/screen/Screen.h"
#include "platform/tabwnd/GlobalData.h"
#include "tests/support/AfxTestSupport.h"
#include "tests/support/UiTest.h"

using namespace afxtest;
using namespace plat::dialog;

namespace {

constexpr int kPageOne = 5001, kPageTwo = 5002, kPageThree = 5003;
// All three pages use this id for their edit. The pages are separate dialogs, so a lookup has to
// go through the page's own window, as in GetDlgItem(one.m_hWnd, kValue).
constexpr int kValue = 1100;

// Names of the pages whose OnOK ran, in call order. It is global so that each page can append to
// it, and SetUp empties it before every test.
std::vector<std::string> g_applied;

class Page : public CGUIPPropertyPage {
public:
    Page(UINT id, const char* name) : CGUIPPropertyPage(id), name_(name) {}
    int value = 0;
    // The exchange is bound to an int, so text such as "abc" cannot be converted. The validation
    // test relies on this to have a page change refused.
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kValue, value); }
    void OnOK() override {
        g_applied.push_back(name_);
        CGUIPPropertyPage::OnOK();
    }

private:
    std::string name_;
};

class TabbedSheetTest : public uitest::UiTest {
protected:
    // Members are constructed in this order and destroyed in reverse, so the sheet goes away
    // before the pages whose pointers it was given, and the resource scope outlasts them all.
    ResourceScope resources{TestModule()};
    Page one{kPageOne, "一"};
    Page two{kPageTwo, "二"};
    Page three{kPageThree, "三"};
    TabbedSheet sheet{"属性"};

    void SetUp() override {
        g_applied.clear();
        // The template captions are what the tests expect as tab labels, so the strings here must
        // match those passed to ui.tab and compared with ui.tabs.
        plat::AddDialogTemplate(
            TestModule(), Dialog(kPageOne, "位置与大小", 220, 120, kPage | WS_CAPTION,
                                 {Label("X:", IDC_STATIC, 10, 12, 40, 10), Edit(kValue, 40, 10, 60, 14)}));
        plat::AddDialogTemplate(TestModule(), Dialog(kPageTwo, "外框和背景", 220, 120, kPage | WS_CAPTION,
                                                     {Edit(kValue, 40, 30, 60, 14)}));
        plat::AddDialogTemplate(TestModule(), Dialog(kPageThree, "线", 220, 120, kPage | WS_CAPTION,
                                                     {Edit(kValue, 40, 50, 60, 14)}));
        // Page three has a template but is left out here, so that one test can add it while the
        // sheet is running.
        sheet.AddPage(&one);
        sheet.AddPage(&two);
    }

    // The strip reports its content area in its own client coordinates. Converting it to screen
    // coordinates makes it comparable with windowRect, which holds the result of GetWindowRect.
    CRect contentOnScreen() const {
        CRect area;
        sheet.m_wndTab.GetWndArea(area);
        sheet.m_wndTab.ClientToScreen(&area);
        return area;
    }
    static CRect windowRect(const CWnd& w) {
        CRect r;
        w.GetWindowRect(&r);
        return r;
    }
    // A press on the tab, a move onto another and a release, through the screen.
    void dragTab(int from, int to) {
        CRect a, b;
        sheet.m_wndTab.GetTabRect(from, a);
        sheet.m_wndTab.GetTabRect(to, b);
        sheet.m_wndTab.ClientToScreen(&a);
        sheet.m_wndTab.ClientToScreen(&b);
        auto& screen = plat::Screen::instance();
        screen.mouseDown(a.CenterPoint().x, a.CenterPoint().y);
        // Settling after each event lets the strip handle the press, the move and the release one
        // at a time, as in a real drag.
        ui.settle();
        screen.mouseMove(b.CenterPoint().x, b.CenterPoint().y);
        ui.settle();
        screen.mouseUp(b.CenterPoint().x, b.CenterPoint().y);
        ui.settle();
    }
};

TEST_F(TabbedSheetTest, TheStripShowsOneTabAPageAndTheTabControlIsHidden) {
    // DoModal blocks until the sheet closes, so the checks are queued first and run while its
    // modal loop waits for input. The step must end by closing the sheet, or the test would not
    // get past DoModal.
    step([&] {
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"位置与大小", "外框和背景"}));
        HWND tabs = sheet.GetTabControl()->m_hWnd;
        EXPECT_FALSE(::IsWindowVisible(tabs));
        EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2) << "it still records the pages";
        // The Tab key never lands on the hidden tab control.
        for (int i = 0; i < 6; ++i) {
            ui.key("Tab");
            EXPECT_NE(::GetFocus(), tabs);
        }
        ui.cancel();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(TabbedSheetTest, TheActivePageFillsTheStripsContentArea) {
    step([&] {
        // Checked before any tab is used, since the first layout happens without a page switch.
        EXPECT_EQ(windowRect(one), contentOnScreen()) << "after the first display";
        ui.tab("外框和背景");
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 1);
        EXPECT_TRUE(::IsWindowVisible(two.m_hWnd));
        EXPECT_FALSE(::IsWindowVisible(one.m_hWnd));
        EXPECT_EQ(windowRect(two), contentOnScreen());
        ui.tab("位置与大小");
        EXPECT_EQ(windowRect(one), contentOnScreen());
        // The page lies over the strip: its controls take the clicks.
        ui.click(kValue);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(one.m_hWnd, kValue));
        ui.ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Both pages were opened during the step, and each got its OnOK, in page order.
    EXPECT_EQ(g_applied, (std::vector<std::string>{"一", "二"}));
}

TEST_F(TabbedSheetTest, AClickOnAnotherTabIsIgnoredWhileThePageFailsItsValidation) {
    // Three steps are needed because the refusal opens a message box inside ui.tab. The second
    // step runs in the box's own modal loop and confirms it; only then does the first return, and
    // the third runs back in the sheet.
    step([&] {
        ui.focus(kValue);
        ui.type("abc");
        ui.tab("外框和背景");  // refused: answered by the next step
    });
    step([&] {
        EXPECT_TRUE(ui.messageText().has_value());
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 0) << "the strip keeps the old tab";
        EXPECT_TRUE(::IsWindowVisible(one.m_hWnd));
        // The refusal comes before the switch, so page two's window was never created.
        EXPECT_EQ(two.m_hWnd, nullptr);
        ui.cancel();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(TabbedSheetTest, DraggingATabDoesNotReorderTheTabs) {
    step([&] {
        // The press lands on the active tab 0 and the release on tab 1. Neither the order of the
        // labels nor the active page may change.
        dragTab(0, 1);
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"位置与大小", "外框和背景"}));
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        ui.cancel();
    });
    sheet.DoModal();
}

TEST_F(TabbedSheetTest, APageAddedWhileTheSheetRunsGetsItsTabAtTheEnd) {
    step([&] {
        // The sheet's window already exists here, so the tab must appear at once instead of during
        // the sheet's initialisation. The new page gets index 2, after the two from SetUp.
        sheet.AddPage(&three);
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"位置与大小", "外框和背景", "线"}));
        ui.tab("线");
        EXPECT_EQ(sheet.GetActiveIndex(), 2);
        EXPECT_EQ(windowRect(three), contentOnScreen());
        ui.cancel();
    });
    sheet.DoModal();
}

TEST_F(TabbedSheetTest, KeyboardPageChangesKeepTheStripInStep) {
    step([&] {
        // Page changes that do not start at the strip must still move its active tab. Ctrl+Tab
        // goes from page 0 to 1, Ctrl+Page Up back to 0, and SetActivePage(1) makes the same
        // change from code.
        PressWithControl(VK_TAB);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 1);
        EXPECT_EQ(windowRect(two), contentOnScreen());
        PressWithControl(VK_PRIOR);
        EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 0);
        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_EQ(sheet.m_wndTab.GetActiveTab(), 1);
        ui.cancel();
    });
    sheet.DoModal();
}

TEST_F(TabbedSheetTest, TheStartPageIsShownOnItsTab) {
    // This test runs its own sheet because the start page is a constructor argument. The fixture's
    // sheet was given the same two pages but is never shown here.
    TabbedSheet started("属性", nullptr, 1);
    started.AddPage(&one);
    started.AddPage(&two);
    step([&] {
        EXPECT_EQ(started.m_wndTab.GetActiveTab(), 1);
        EXPECT_EQ(one.m_hWnd, nullptr) << "only the start page is made";
        ui.cancel();
    });
    started.DoModal();
}

TEST_F(TabbedSheetTest, WithoutAStripTheTabControlStaysAndSwitchesPages) {
    // The failure has to be switched on before DoModal, because the strip is created while the
    // sheet is being set up.
    plat::SetWindowCreationFailure("GUIPTabWnd", true);
    step([&] {
        EXPECT_EQ(sheet.m_wndTab.GetSafeHwnd(), nullptr);
        HWND tabs = sheet.GetTabControl()->m_hWnd;
        EXPECT_TRUE(::IsWindowVisible(tabs));
        // Even when it is visible, the tab control is not a Tab key stop.
        EXPECT_FALSE(sheet.GetTabControl()->GetStyle() & WS_TABSTOP);
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"位置与大小", "外框和背景"}));
        ui.tab("外框和背景");
        EXPECT_TRUE(::IsWindowVisible(two.m_hWnd));
        ui.ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Switched back once the sheet has closed, so that the simulated failure does not carry over
    // into later tests. EXPECT checks do not leave the function, so a failed one above still lets
    // this line run.
    plat::SetWindowCreationFailure("GUIPTabWnd", false);
    EXPECT_EQ(g_applied, (std::vector<std::string>{"一", "二"}));
}

TEST_F(TabbedSheetTest, SharedColoursReloadOnlyWhenTheSheetIsTheMainWindow) {
    CWinApp app("测试");
    // The counters belong to shared data that other tests may have changed, so the starting values
    // are kept and only differences are checked.
    int colours = globalData.nSysColorUpdates, settings = globalData.nSettingChanges;
    step([&] {
        sheet.SendMessage(WM_SYSCOLORCHANGE);
        sheet.SendMessage(WM_SETTINGCHANGE);
        EXPECT_EQ(globalData.nSysColorUpdates, colours) << "a sheet opened by a host is not its main window";
        EXPECT_EQ(globalData.nSettingChanges, settings);
        // The same two messages are now sent with the sheet as main window, and each counter must
        // rise by exactly one.
        app.m_pMainWnd = &sheet;
        sheet.SendMessage(WM_SYSCOLORCHANGE);
        sheet.SendMessage(WM_SETTINGCHANGE);
        EXPECT_EQ(globalData.nSysColorUpdates, colours + 1);
        EXPECT_EQ(globalData.nSettingChanges, settings + 1);
        // Cleared before the sheet closes, so that it is no longer the application's main window
        // when it is destroyed.
        app.m_pMainWnd = nullptr;
        ui.cancel();
    });
    sheet.DoModal();
}

}  // namespace
