// Toolbars in a dialog, as the legend editor uses them: loaded from a toolbar resource, laid out as
// control bars, routing their commands to the dialog, enabled by update-command-UI from the
// dialog's pre-translation, with tips and fly-by help from the parent or the string table.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/screen/Screen.h"
#include "platform/win/controls/ImageList.h"
#include "platform/win/controls/Tooltip.h"
#include "platform/win/DialogTemplate.h"
#include "tests/support/AfxTestSupport.h"
#include "tests/support/ToolbarImages.h"
#include "tests/support/UiTest.h"

using namespace afxtest;
using plat::controls::Tooltip;

namespace {

constexpr int kDialog = 8301;
constexpr UINT kGroupBar = 8310, kItemBar = 8311;  // toolbar resources; kGroupBar has a bitmap too
constexpr UINT kUp = 32777, kDown = 32778, kDelete = 32776, kOther = 32771;

class EditorDialog : public CDialog {
public:
    EditorDialog() : CDialog(kDialog) {}
    CToolBar groupBar, itemBar;
    bool canDelete = false;
    std::vector<std::string> heard;  // the commands: "up", "delete", "other"
    std::vector<UINT> prompts;       // the fly-by prompts asked for

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
        if (!groupBar.CreateEx(this, TBSTYLE_FLAT, style) || !groupBar.LoadToolBar(kGroupBar)) return -1;
        if (!itemBar.CreateEx(this, TBSTYLE_FLAT, style) || !itemBar.LoadToolBar(kItemBar)) return -1;
        RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0);
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* msg) override {
        // A dialog gets no idle updates: its toolbars ask it on every message.
        if (groupBar.IsWindowVisible()) groupBar.OnUpdateCmdUI(this, TRUE);
        if (itemBar.IsWindowVisible()) itemBar.OnUpdateCmdUI(this, TRUE);
        return CDialog::PreTranslateMessage(msg);
    }
    void OnUp() { heard.push_back("up"); }
    void OnDelete() {
        heard.push_back("delete");
        canDelete = false;
    }
    void OnOther() { heard.push_back("other"); }
    void OnUpdateDelete(CCmdUI* ui) { ui->Enable(canDelete); }
    // The dialog answers for "up" only; the other buttons' tips come from the string table.
    BOOL OnToolTipText(UINT, NMHDR* header, LRESULT* result) {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
        if (header->idFrom == kUp) std::strcpy(info->szText, "向上移动");
        *result = 0;
        return TRUE;
    }
    LRESULT OnSetMessageString(WPARAM wp, LPARAM) {
        prompts.push_back(static_cast<UINT>(wp));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EditorDialog, CDialog)
    ON_COMMAND(kUp, OnUp)
    ON_COMMAND(kDelete, OnDelete)
    ON_COMMAND(kOther, OnOther)
    ON_UPDATE_COMMAND_UI(kDelete, OnUpdateDelete)
    ON_NOTIFY_EX(TTN_NEEDTEXTA, 0, OnToolTipText)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

class ToolBarTest : public uitest::UiTest {
protected:
    ResourceScope resources{TestModule()};
    EditorDialog dlg;

    void SetUp() override {
        plat::AddDialogTemplate(TestModule(), plat::dialog::Dialog(kDialog, "图例", 200, 120, plat::dialog::kModal | WS_VISIBLE,
                                                                {plat::dialog::Edit(1000, 10, 60, 60, 14)}));
        plat::RegisterToolbar(TestModule(), kGroupBar, 16, 16, {kUp, kDown, 0, kDelete});
        plat::RegisterToolbar(TestModule(), kItemBar, 16, 16, {kOther});
        std::vector<unsigned char> strip = testimages::ArrowStrip(false);
        plat::RegisterBitmap(TestModule(), static_cast<int>(kGroupBar), strip.data(), strip.size());
        plat::RegisterStrings(TestModule(), {{static_cast<int>(kDown), "下移\n下移分组标题"},
                                             {static_cast<int>(kDelete), "删除分组标题"},
                                             {static_cast<int>(kUp), "上移\n上移分组标题"}});
        ASSERT_TRUE(dlg.Create(kDialog));
        ui.settle();
    }

    CRect windowRect(CWnd& w) {
        CRect r;
        w.GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        return r;
    }
};

TEST_F(ToolBarTest, TheResourceGivesTheButtonsAndTheBarsStackAlongTheTop) {
    CToolBarCtrl& bar = dlg.groupBar.GetToolBarCtrl();
    ASSERT_EQ(bar.GetButtonCount(), 4);
    TBBUTTON separator;
    bar.GetButton(2, &separator);
    EXPECT_TRUE(separator.fsStyle & TBSTYLE_SEP);
    EXPECT_EQ(dlg.groupBar.GetItemID(3), kDelete);
    EXPECT_EQ(dlg.groupBar.CommandToIndex(kDelete), 3);
    EXPECT_EQ(bar.GetButtonSize(), CSize(23, 22));
    // The bitmap of the same id gave one image per button.
    EXPECT_EQ(ImageList_GetImageCount(bar.GetImageList()), 3);
    EXPECT_EQ(dlg.itemBar.GetToolBarCtrl().GetImageList(), nullptr);

    CRect client;
    dlg.GetClientRect(&client);
    CRect group = windowRect(dlg.groupBar), item = windowRect(dlg.itemBar);
    EXPECT_EQ(group, CRect(0, 0, client.Width(), 24));
    EXPECT_EQ(item, CRect(0, 24, client.Width(), 48));

    // A query leaves the bars where they are and tells what is left.
    CRect rest;
    dlg.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, 0, CWnd::reposQuery, &rest);
    EXPECT_EQ(rest, CRect(0, 48, client.Width(), client.Height()));
    EXPECT_FALSE(dlg.groupBar.LoadToolBar(9999));
}

TEST_F(ToolBarTest, ClicksRouteTheCommandToTheDialogAndUpdateCommandUiKeepsTheButtonsCurrent) {
    // The first paint passed the dialog's pre-translation, as the desktop's WM_PAINT does.
    EXPECT_TRUE(ui.toolButtonEnabled(kUp));       // a command handler and no update handler
    EXPECT_FALSE(ui.toolButtonEnabled(kDown));    // no handler at all
    EXPECT_FALSE(ui.toolButtonEnabled(kDelete));  // its update handler says no
    EXPECT_TRUE(ui.toolButtonEnabled(kOther));    // the second bar is asked too

    ui.click(kUp);
    dlg.canDelete = true;
    EXPECT_FALSE(ui.toolButtonEnabled(kDelete)) << "nothing asked the dialog since";
    // The next paint passes the pre-translation as a message would.
    dlg.Invalidate();
    ui.settle();
    EXPECT_TRUE(ui.toolButtonEnabled(kDelete));
    ui.click(kDelete);
    EXPECT_EQ(dlg.heard, (std::vector<std::string>{"up", "delete"}));
    ui.settle();

    // A disabled button takes no click: the driver says so, and the mouse gets no command through.
    EXPECT_FALSE(ui.toolButtonEnabled(kDelete));
    EXPECT_THROW(ui.click(kDelete), plat::StepFailure);
    CRect r;
    dlg.groupBar.GetItemRect(3, &r);
    dlg.groupBar.ClientToScreen(&r);
    plat::Screen::instance().mouseDown(r.CenterPoint().x, r.CenterPoint().y);
    plat::Screen::instance().mouseUp(r.CenterPoint().x, r.CenterPoint().y);
    ui.settle();
    EXPECT_EQ(dlg.heard.size(), 2u);
}

TEST_F(ToolBarTest, TipsComeFromTheDialogFirstThenFromTheStringTableAfterTheDelay) {
    ui.hoverToolButton(kUp);
    ui.wait(Tooltip::kDefaultDelay - 1);
    EXPECT_FALSE(ui.tooltipText());
    ui.wait(1);
    EXPECT_EQ(ui.tooltipText().value_or(""), "向上移动");

    // Moving to the next button while a tip shows shows the next tip after the shorter delay.
    ui.hoverToolButton(kDown);
    EXPECT_FALSE(ui.tooltipText());
    ui.wait(Tooltip::kDefaultDelay / 5);
    EXPECT_EQ(ui.tooltipText().value_or(""), "下移分组标题");  // the part after the line feed
    ui.hoverToolButton(kDelete);
    ui.wait(Tooltip::kDefaultDelay);
    EXPECT_EQ(ui.tooltipText().value_or(""), "删除分组标题");  // no line feed: the whole string

    // Leaving the toolbar hides the tip.
    ui.hover(1000);
    ui.wait(100);
    EXPECT_FALSE(ui.tooltipText());
    // The fly-by prompt follows the enabled button under the mouse; over a disabled one, or off the
    // toolbar, the prompt is the idle one.
    EXPECT_EQ(dlg.prompts, (std::vector<UINT>{kUp, AFX_IDS_IDLEMESSAGE}));
    dlg.prompts.clear();
    ui.hoverToolButton(kOther);
    ui.hover(1000);
    ui.wait(100);
    EXPECT_EQ(dlg.prompts, (std::vector<UINT>{kOther, AFX_IDS_IDLEMESSAGE}));
}

TEST_F(ToolBarTest, ImageListsHandedToTheControlAreItsOwn) {
    CToolBarCtrl& bar = dlg.groupBar.GetToolBarCtrl();
    HIMAGELIST loaded = bar.GetImageList();
    CImageList hot;
    hot.Create(16, 16, ILC_COLOR24 | ILC_MASK, 3, 0);
    bar.SetImageList(&hot);  // the loaded list is replaced and destroyed
    bar.SetHotImageList(&hot);
    hot.Detach();
    EXPECT_EQ(ImageList_GetImageCount(loaded), 0);
    EXPECT_FALSE(ImageList_Destroy(loaded));
    HIMAGELIST kept = bar.GetHotImageList();
    bar.SetImageList(nullptr);  // still the hot list: not destroyed
    EXPECT_TRUE(ImageList_GetIconSize(kept, nullptr, nullptr));
    dlg.DestroyWindow();
    EXPECT_FALSE(ImageList_GetIconSize(kept, nullptr, nullptr));  // gone with the toolbar
}

}  // namespace
