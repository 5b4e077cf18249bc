// Dialogs: modal ones read their fields on OK and stay open when a field is refused; modeless
// child dialogs (panels) sit where their template places them.
#include <gtest/gtest.h>

#include "tests/support/AfxTestSupport.h"
#include "tests/support/UiTest.h"

using namespace afxtest;

namespace {

constexpr int kNumbers = 8001, kHost = 8002, kPanel = 8003, kPageDialog = 8004, kSecondPanel = 8005;
constexpr int kField = 1300, kPageField = 1301, kSecondField = 1302;

class NumberDialog : public CDialog {
public:
    NumberDialog() : CDialog(kNumbers) {}
    double value = 1.25;
    bool initSawControls = false;
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kField, value); }
    BOOL OnInitDialog() override {
        BOOL result = CDialog::OnInitDialog();
        initSawControls = GetDlgItem(kField) != nullptr;
        return result;
    }
};

class Dialog : public uitest::UiTest {
protected:
    ResourceScope resources{TestModule()};
    void SetUp() override {
        // The fixture's name hides the builder's: it is named in full here.
        using plat::dialog::Button, plat::dialog::Edit, plat::dialog::kModal, plat::dialog::kPage;
        plat::AddDialogTemplate(
            TestModule(),
            plat::dialog::Dialog(kNumbers, "数值", 150, 70, kModal,
                                 {Edit(kField, 10, 10, 60, 14), Button("确定", IDOK, 10, 40, 50, 14),
                                  Button("取消", IDCANCEL, 70, 40, 50, 14)}));
        plat::AddDialogTemplate(TestModule(),
                                plat::dialog::Dialog(kHost, "宿主", 200, 150, kModal | WS_VISIBLE));
        DialogTemplate panel = plat::dialog::Dialog(kPanel, "", 100, 50, kPage | WS_CAPTION | WS_VISIBLE,
                                                    {Edit(kField, 5, 5, 60, 14)});
        panel.x = 53;
        panel.y = 75;
        plat::AddDialogTemplate(TestModule(), panel);
        // A page inside the host with two captionless panels under its field, as the chart page
        // holds its part panels; the panels start hidden.
        DialogTemplate page = plat::dialog::Dialog(kPageDialog, "", 190, 140, kPage | WS_VISIBLE,
                                                   {Edit(kPageField, 5, 5, 60, 14)});
        page.x = 5;
        page.y = 5;
        plat::AddDialogTemplate(TestModule(), page);
        for (auto [id, field] : {std::pair{kPanel + 100, kField}, std::pair{kSecondPanel, kSecondField}}) {
            DialogTemplate p = plat::dialog::Dialog(id, "", 100, 50, kPage, {Edit(field, 5, 5, 60, 14)});
            p.x = 5;
            p.y = 30;
            plat::AddDialogTemplate(TestModule(), p);
        }
    }
};

TEST_F(Dialog, OkReadsTheFieldsAndEndsWithIdOk) {
    NumberDialog dlg;
    step([&] {
        EXPECT_EQ(ui.text(kField), "1.25") << "OnInitDialog put the member into its control";
        ui.focus(kField);
        ui.type("2.5");
        ui.ok();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.initSawControls);
    EXPECT_EQ(dlg.value, 2.5);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(Dialog, ARefusedFieldKeepsTheDialogOpen) {
    NumberDialog dlg;
    step([&] {
        ui.focus(kField);
        ui.type("-0");
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("")), uitest::Utf8(afx::prompt::kReal));
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(ui.caption(), "数值");
        ui.cancel();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.value, 1.25);
}

TEST_F(Dialog, APanelSitsWhereItsTemplatePlacesIt) {
    CDialog host(kHost);
    ASSERT_TRUE(host.Create(kHost));
    CDialog panel;
    EXPECT_FALSE(panel.Create(kPanel)) << "a child dialog needs its parent";
    ASSERT_TRUE(panel.Create(kPanel, &host));
    CRect r;
    panel.GetWindowRect(&r);
    host.ScreenToClient(&r);
    EXPECT_EQ(r.TopLeft(), CPoint(plat::DialogUnitsToPixelsX(53), plat::DialogUnitsToPixelsY(75)));
    EXPECT_TRUE(panel.IsWindowVisible());
    EXPECT_EQ(panel.GetParent(), &host);
}

// A modal host with OK, a page in it and the page's two panels, the first one shown.
class PagePanels : public Dialog {
protected:
    void SetUp() override {
        Dialog::SetUp();
        plat::AddDialogTemplate(
            TestModule(), plat::dialog::Dialog(kHost + 100, "宿主", 200, 170, plat::dialog::kModal,
                                               {plat::dialog::DefButton("确定", IDOK, 140, 150, 50, 14)}));
    }
};

TEST_F(PagePanels, PanelsShowHideTakeTheTabKeyAndGoWithTheirPage) {
    CDialog host(kHost + 100);
    CDialog page, first, second;
    step([&] {
        ASSERT_TRUE(page.Create(kPageDialog, &host));
        ASSERT_TRUE(first.Create(kPanel + 100, &page));
        ASSERT_TRUE(second.Create(kSecondPanel, &page));
        EXPECT_FALSE(first.IsWindowVisible()) << "a panel without WS_VISIBLE starts hidden";
        first.ShowWindow(SW_SHOW);

        // Tab goes from the page's field into the shown panel, past the hidden one, on to OK.
        ui.focus(kPageField);
        ui.key("Tab");
        EXPECT_EQ(::GetFocus(), first.GetDlgItem(kField)->m_hWnd);
        ui.key("Tab");
        EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), IDOK);
        ui.key("Shift+Tab");
        EXPECT_EQ(::GetFocus(), first.GetDlgItem(kField)->m_hWnd);

        // Swapping the panels moves the Tab key with them.
        first.ShowWindow(SW_HIDE);
        second.ShowWindow(SW_SHOW);
        ui.focus(kPageField);
        ui.key("Tab");
        EXPECT_EQ(::GetFocus(), second.GetDlgItem(kSecondField)->m_hWnd);

        // Enter in a panel's field presses the host's default button.
        ui.key("Enter");
    });
    EXPECT_EQ(host.DoModal(), IDOK);
    // The panels went with their page and their host; their objects let go of the windows.
    EXPECT_EQ(page.m_hWnd, nullptr);
    EXPECT_EQ(first.m_hWnd, nullptr);
    EXPECT_EQ(second.m_hWnd, nullptr);
}

}  // namespace
