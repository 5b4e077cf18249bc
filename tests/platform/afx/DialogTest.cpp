// Dialogs: modal ones read their fields on OK and stay open when a field is refused; modeless
// child dialogs (panels) sit where their template places them.
#include <gtest/gtest.h>

#include "tests/support/AfxTestSupport.h"
#include "tests/support/UiTest.h"

using namespace afxtest;

namespace {

constexpr int kNumbers = 8001, kHost = 8002, kPanel = 8003;
constexpr int kField = 1300;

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

}  // namespace
