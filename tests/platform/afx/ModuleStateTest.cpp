// Module state: the resource handle decides where dialogs and strings load from, pages keep the
// module of their construction; the application object; creation failures.
#include <gtest/gtest.h>

#include "tests/support/AfxTestSupport.h"
#include "tests/support/UiTest.h"

using namespace afxtest;
using namespace plat::dialog;

namespace {

// Registers two modules that hold a dialog and a string under the same ids but with different
// texts, so the text a test sees tells which module it came from. Tests choose the current module
// with AfxSetResourceHandle and then open dialogs, pages or sheets. Steps are queued before
// DoModal, because that call does not return until a step closes the dialog. Other tests cover the
// application object and windows that cannot be created.
constexpr int kShared = 100;  // the same id in both modules
constexpr int kString = 7;

class ModuleState : public uitest::UiTest {
protected:
    HINSTANCE host = plat::RegisterModule("afx-tests-host");
    HINSTANCE library = plat::RegisterModule("afx-tests-library");
    ResourceScope restore{AfxGetResourceHandle()};

    void SetUp() override {
        plat::AddDialogTemplate(host, Dialog(kShared, "宿主对话框", 120, 60, kModal | WS_VISIBLE));
        plat::AddDialogTemplate(library, Dialog(kShared, "库对话框", 120, 60, kModal | WS_VISIBLE));
        plat::Resources(host).strings[kString] = "宿主";
        plat::Resources(library).strings[kString] = "库";
    }
};

TEST_F(ModuleState, DialogsAndStringsLoadFromTheCurrentResourceModule) {
    AfxSetResourceHandle(library);
    EXPECT_EQ(AfxGetResourceHandle(), library);
    CString s;
    ASSERT_TRUE(s.LoadString(kString));
    EXPECT_EQ(s, "库");

    // The object is built once and shown twice. Its template is looked up at each DoModal, so the
    // second run shows the host's dialog.
    CDialog dlg(kShared);
    step([&] {
        EXPECT_EQ(ui.caption(), "库对话框");
        ui.key("Escape");
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);

    AfxSetResourceHandle(host);
    step([&] {
        EXPECT_EQ(ui.caption(), "宿主对话框");
        ui.key("Escape");
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(s.LoadString(999));
    // A failed load empties the string; it still held the library's text before the call.
    EXPECT_TRUE(s.IsEmpty());
}

TEST_F(ModuleState, PagesLoadFromTheModuleCurrentWhenTheyWereBuilt) {
    plat::AddDialogTemplate(host, Dialog(kShared + 1, "宿主页", 100, 50, kPage | WS_CAPTION));
    plat::AddDialogTemplate(library, Dialog(kShared + 1, "库页", 100, 50, kPage | WS_CAPTION));
    AfxSetResourceHandle(library);
    CPropertyPage libraryPage(kShared + 1);
    // Switched between the two constructors. The host is current when the sheet opens, so the
    // first tab can read "库页" only if the page kept its own module.
    AfxSetResourceHandle(host);
    CPropertyPage hostPage(kShared + 1);
    CPropertySheet sheet("属性");
    sheet.AddPage(&libraryPage);
    sheet.AddPage(&hostPage);
    step([&] {
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"库页", "宿主页"}));
        ui.tab("宿主页");
        ui.cancel();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(ModuleState, AModuleWithoutTheTemplateOpensNothing) {
    AfxSetResourceHandle(plat::RegisterModule("afx-tests-empty"));
    CDialog dlg(kShared);
    // -1 means the dialog never opened, unlike IDCANCEL, which a user's cancel returns.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_FALSE(dlg.Create(kShared));
}

TEST_F(ModuleState, TheFirstApplicationObjectIsTheProgramsOne) {
    ASSERT_EQ(AfxGetApp(), nullptr) << "the test program has none of its own";
    {
        // Construction order matters: this object comes first and, as locals go in reverse, is
        // also destroyed last.
        CWinApp program("测试程序");
        CWinApp library;  // a loaded library's object does not replace the program's
        EXPECT_EQ(AfxGetApp(), &program);
        EXPECT_STREQ(AfxGetAppName(), "测试程序");
        CWnd window;
        EXPECT_NE(AfxGetMainWnd(), &window);
        program.m_pMainWnd = &window;
        EXPECT_EQ(AfxGetMainWnd(), &window) << "the window is its thread's main window";
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST_F(ModuleState, AWindowThatCannotBeCreatedLeavesNothingBehind) {
    AfxSetResourceHandle(host);
    CDialog dlg(kShared);
    // #32770 is the window class of dialogs. The switch stays on until it is turned off, so the
    // checks between are EXPECTs, which carry on to the reset even when they fail.
    plat::SetWindowCreationFailure("#32770", true);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_FALSE(dlg.Create(kShared));
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    plat::SetWindowCreationFailure("#32770", false);
    // The failed creation left no hook behind: the next window is an ordinary one.
    CWnd plain;
    // A hook left over from the failed creation could attach this window to dlg, so both objects
    // are checked afterwards.
    ASSERT_TRUE(plain.CreateEx(0, "Static", "普通", WS_POPUP, 0, 0, 50, 20, nullptr, 0));
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(plain.m_hWnd), &plain);
    ASSERT_TRUE(dlg.Create(kShared));
    EXPECT_EQ(ui.caption(), "宿主对话框");
}

TEST_F(ModuleState, ASheetWithoutItsTabControlStillSwitchesPages) {
    plat::AddDialogTemplate(
        host, Dialog(kShared + 2, "一", 100, 50, kPage | WS_CAPTION, {Edit(1100, 10, 10, 60, 14)}));
    plat::AddDialogTemplate(
        host, Dialog(kShared + 3, "二", 100, 50, kPage | WS_CAPTION, {Edit(1100, 10, 10, 60, 14)}));
    AfxSetResourceHandle(host);
    CPropertyPage one(kShared + 2), two(kShared + 3);
    CPropertySheet sheet("属性");
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    plat::SetWindowCreationFailure("SysTabControl32", true);
    step([&] {
        // The tab control's object exists even though its window does not, so the sheet has to
        // switch pages without it.
        EXPECT_EQ(sheet.GetTabControl()->m_hWnd, nullptr);
        // The index counts from zero, so 1 is the page `two`.
        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_TRUE(::IsWindowVisible(two.m_hWnd));
        EXPECT_FALSE(::IsWindowVisible(one.m_hWnd));
        ui.ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Turned off only after DoModal, since the sheet's windows are created inside that call.
    plat::SetWindowCreationFailure("SysTabControl32", false);
}

}  // namespace
