// The true-colour toolbar with the legend editor's own button strips: three 16 x 16 images a strip,
// their light grey background transparent, one list for each look, and a missing strip refused
// with the toolbar's images left as they were.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win/controls/ImageList.h"
#include "plenaro/controls/CTrueColorToolBar.h"
#include "plenaro/resources/LibraryModule.h"
#include "tests/support/AfxTestSupport.h"
#include "tests/support/UiTest.h"

using namespace afxtest;

namespace {

constexpr int kDialog = 8401;
constexpr UINT kBar = 8410;
constexpr UINT kGroupStrip = 1159, kGroupStripDisabled = 1160;

class BarDialog : public CDialog {
public:
    BarDialog() : CDialog(kDialog) {}
    CTrueColorToolBar bar;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (!bar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP) || !bar.LoadToolBar(kBar))
            return -1;
        return TRUE;
    }
};

class TrueColorToolBarTest : public uitest::UiTest {
protected:
    void SetUp() override {
        ResourceScope resources(TestModule());
        plat::AddDialogTemplate(TestModule(), plat::dialog::Dialog(kDialog, "工具栏", 120, 60,
                                                                  plat::dialog::kModal | WS_VISIBLE));
        plat::RegisterToolbar(TestModule(), kBar, 16, 16, {32777, 32778, 32776});
        ASSERT_TRUE(dlg.Create(kDialog));
    }
    void TearDown() override {
        dlg.DestroyWindow();
        UiTest::TearDown();
    }
    CToolBarCtrl& control() { return dlg.bar.GetToolBarCtrl(); }
    BOOL load(UINT normal, UINT hot, UINT disabled) {
        ResourceScope resources(plenaro::LibraryModule());
        return dlg.bar.LoadTrueColorToolBar(16, normal, hot, disabled);
    }

    BarDialog dlg;
};

// The colour image `index` shows at (x, y) when drawn over magenta.
COLORREF DrawnPixel(HIMAGELIST list, int index, int x, int y) {
    const std::vector<unsigned> magenta(16 * 16, 0xFFFF00FF);
    HBITMAP canvas = CreateBitmap32(16, 16, magenta.data());
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, canvas);
    ImageList_Draw(list, index, dc, 0, 0, ILD_TRANSPARENT);
    COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(canvas);
    return c;
}

TEST_F(TrueColorToolBarTest, AStripGivesThreeImagesOnATransparentBackground) {
    ASSERT_TRUE(load(kGroupStrip, kGroupStrip, kGroupStripDisabled));
    for (HIMAGELIST list :
         {control().GetImageList(), control().GetHotImageList(), control().GetDisabledImageList()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(ImageList_GetImageCount(list), 3);
        int cx = 0, cy = 0;
        ImageList_GetIconSize(list, &cx, &cy);
        EXPECT_EQ(cx, 16);
        EXPECT_EQ(cy, 16);
    }
    HIMAGELIST normal = control().GetImageList();
    EXPECT_EQ(DrawnPixel(normal, 0, 0, 0), RGB(255, 0, 255));   // the grey corner lets magenta through
    EXPECT_EQ(DrawnPixel(normal, 0, 8, 6), RGB(64, 128, 255));  // inside the blue up arrow
    EXPECT_EQ(DrawnPixel(normal, 2, 7, 7), RGB(235, 50, 40));   // the red cross
    EXPECT_EQ(DrawnPixel(control().GetDisabledImageList(), 0, 8, 6), RGB(140, 140, 140));
}

TEST_F(TrueColorToolBarTest, NoHotOrDisabledStripLeavesThoseLooksAlone) {
    ASSERT_TRUE(load(kGroupStrip, 0, 0));
    EXPECT_NE(control().GetImageList(), nullptr);
    EXPECT_EQ(control().GetHotImageList(), nullptr);
    EXPECT_EQ(control().GetDisabledImageList(), nullptr);
}

TEST_F(TrueColorToolBarTest, AMissingStripIsRefusedAndTheImagesStay) {
    ASSERT_TRUE(load(kGroupStrip, 0, 0));
    HIMAGELIST before = control().GetImageList();
    EXPECT_FALSE(load(4711, 0, 0));
    EXPECT_EQ(control().GetImageList(), before);
    EXPECT_FALSE(load(kGroupStrip, 4711, 0));  // stops at the hot strip
    EXPECT_EQ(control().GetHotImageList(), nullptr);
}

}  // namespace
