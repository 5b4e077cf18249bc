// The tab strip on its own: clicks through the virtual switch, dragging, scrolling, the tab
// control's read messages, and the windows of tabs.
#include <gtest/gtest.h>

#include "platform/afx/CImageList.h"
#include "platform/screen/Screen.h"
#include "platform/tabwnd/CGUIPTabWnd.h"
#include "tests/support/AfxTestSupport.h"
#include "tests/support/UiTest.h"

using namespace afxtest;
using namespace plat::dialog;

namespace {

constexpr int kHost = 6001;

// A strip that records the switches asked of it and can refuse them.
class RecordingStrip : public CGUIPTabWnd {
public:
    // Every requested index in order, refused ones included, because the request is noted before
    // the refusal is decided.
    std::vector<int> asked;
    // Tab indexes start at 0, so -1 refuses nothing.
    int refuse = -1;
    BOOL SetActiveTab(int index) override {
        asked.push_back(index);
        if (index == refuse) return FALSE;
        return CGUIPTabWnd::SetActiveTab(index);
    }
};

class TabStrip : public uitest::UiTest {
protected:
    // Members are destroyed in reverse order: the strip goes before its parent dialog, and the
    // resource scope outlives both.
    ResourceScope resources{TestModule()};
    CDialog host{kHost};
    RecordingStrip strip;

    void SetUp() override {
        // The template has to be registered first, because host.Create looks it up by the same id.
        plat::AddDialogTemplate(TestModule(), Dialog(kHost, "标签", 200, 100, kModal | WS_VISIBLE));
        ASSERT_TRUE(host.Create(kHost));
        ASSERT_TRUE(strip.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 290, 150), &host, 102));
    }

    void addTabs(std::initializer_list<const char*> labels) {
        for (const char* l : labels)
            strip.AddTab(nullptr, l);
    }
    // Reads the labels in their present order, so a reordering by dragging shows up here.
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (int i = 0; i < strip.GetTabsNum(); ++i) {
            CString s;
            strip.GetTabLabel(i, s);
            out.push_back(s.str());
        }
        return out;
    }
    // GetTabRect answers in the strip's client coordinates, while the mouse calls on Screen take
    // screen coordinates, hence the conversion. The return value is not checked, so use this only
    // for tabs that are in view.
    CPoint tabCentre(int index) const {
        CRect r;
        strip.GetTabRect(index, r);
        CPoint p = r.CenterPoint();
        strip.ClientToScreen(&p);
        return p;
    }
    // Settling after each mouse event lets the strip handle it before the test sends the next one
    // or measures the tabs again.
    void press(CPoint p) {
        plat::Screen::instance().mouseDown(p.x, p.y);
        ui.settle();
    }
    void release(CPoint p) {
        plat::Screen::instance().mouseUp(p.x, p.y);
        ui.settle();
    }
    void moveTo(CPoint p) {
        plat::Screen::instance().mouseMove(p.x, p.y);
        ui.settle();
    }
};

TEST_F(TabStrip, AClickGoesThroughTheVirtualSwitch) {
    addTabs({"甲", "乙", "丙"});
    EXPECT_EQ(strip.GetActiveTab(), 0) << "the first tab is selected when added, without a switch";
    EXPECT_TRUE(strip.asked.empty());
    ui.tab("丙");
    EXPECT_EQ(strip.asked, (std::vector<int>{2}));
    EXPECT_EQ(strip.GetActiveTab(), 2);
    // Refuses the tab at index 1, which is the one clicked next; index 2 stays active from the
    // click before.
    strip.refuse = 1;
    ui.tab("乙");
    EXPECT_EQ(strip.GetActiveTab(), 2) << "a refused switch keeps the old tab";
    EXPECT_EQ(::GetCapture(), nullptr) << "no drag starts from a refused click";
}

struct SwapCase {
    const char* name;
    BOOL swap;
    std::vector<std::string> after;
};

class TabDrag : public TabStrip, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(TabDrag, ReordersOnlyWhenSwappingIsOn) {
    addTabs({"甲", "乙", "丙"});
    strip.EnableTabSwap(GetParam().swap);
    press(tabCentre(0));
    moveTo(tabCentre(1));
    // The centre is measured afresh for each move, so the target follows the tabs as they stand
    // after the previous move.
    moveTo(tabCentre(2));
    release(tabCentre(2));
    EXPECT_EQ(labels(), GetParam().after);
    // The active index differs between the cases, 0 with swapping off and 2 with it on, so the
    // label at that index is compared instead.
    EXPECT_EQ(CString(labels()[static_cast<size_t>(strip.GetActiveTab())]), "甲")
        << "the active tab is the dragged one";
}

INSTANTIATE_TEST_SUITE_P(Swap, TabDrag,
                         ::testing::Values(SwapCase{"Off", FALSE, {"甲", "乙", "丙"}},
                                           SwapCase{"On", TRUE, {"乙", "丙", "甲"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabStrip, AnswersTheTabControlsReadMessages) {
    addTabs({"位置与大小", "外框和背景"});
    strip.SetActiveTab(1);
    EXPECT_EQ(strip.SendMessage(TCM_GETITEMCOUNT), 2);
    EXPECT_EQ(strip.SendMessage(TCM_GETCURSEL), 1);
    // Room for two characters of two bytes each plus the terminator; the full label has five
    // characters and must be cut without splitting one.
    char text[5] = {};
    TCITEMA item;
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(strip.SendMessage(TCM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(text, "位置") << "cut to the buffer";
    // With two tabs, index 2 is the first one past the end.
    EXPECT_FALSE(strip.SendMessage(TCM_GETITEM, 2, reinterpret_cast<LPARAM>(&item)));
    RECT r{};
    ASSERT_TRUE(strip.SendMessage(TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)));
    TCHITTESTINFO hit;
    // The rectangle from TCM_GETITEMRECT and the point of TCM_HITTEST are both in client
    // coordinates, so the centre is passed on unconverted.
    hit.pt = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    EXPECT_EQ(strip.SendMessage(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 1);
    CRect tabs, content;
    strip.GetTabArea(tabs);
    strip.GetWndArea(content);
    EXPECT_EQ(content.top, tabs.bottom + 2) << "the content lies below the tab row, inside the frame";
    EXPECT_GT(content.Height(), 0);
}

TEST_F(TabStrip, TabsThatDoNotFitScrollWithArrows) {
    // The strip is 280 pixels wide, too narrow for these six labels. GetTabRect returns FALSE for
    // a tab that is scrolled out of view.
    addTabs({"第一个标签", "第二个标签", "第三个标签", "第四个标签", "第五个标签", "第六个标签"});
    CRect last;
    EXPECT_FALSE(strip.GetTabRect(5, last)) << "the last tab is out of view";
    RECT r{};
    EXPECT_FALSE(strip.SendMessage(TCM_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&r)));
    // Scrolling to the last tab pushes the first one out at the other end, which the check on tab
    // 0 relies on.
    strip.EnsureVisible(5);
    EXPECT_TRUE(strip.GetTabRect(5, last));
    CRect first;
    EXPECT_FALSE(strip.GetTabRect(0, first));
    // The left arrow, at the right end of the row, brings the earlier tabs back one at a time.
    CRect client;
    strip.GetClientRect(&client);
    CPoint leftArrow(client.right - 24, 8);
    strip.ClientToScreen(&leftArrow);
    // At most five tabs can be hidden before the last one, so six clicks are enough, and any extra
    // click at the start of the row must do no harm.
    for (int i = 0; i < 6; ++i) {
        press(leftArrow);
        release(leftArrow);
    }
    EXPECT_TRUE(strip.GetTabRect(0, first));
    EXPECT_TRUE(strip.asked.empty()) << "scrolling switches nothing";
}

TEST_F(TabStrip, TheActiveTabsChildWindowFillsTheContentArea) {
    // Both windows start at 10 by 10 pixels, so matching the content area at the end proves that
    // the strip resized the active one.
    CStatic a, b;
    ASSERT_TRUE(a.Create("甲页", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &strip));
    ASSERT_TRUE(b.Create("乙页", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &strip));
    strip.AddTab(&a, "甲");
    strip.AddTab(&b, "乙");
    CRect content, placed;
    strip.GetWndArea(content);
    EXPECT_FALSE(b.IsWindowVisible()) << "a tab that is not active hides its window";
    ui.tab("乙");
    EXPECT_TRUE(b.IsWindowVisible());
    EXPECT_FALSE(a.IsWindowVisible());
    b.GetWindowRect(&placed);
    // GetWindowRect gives screen coordinates; GetWndArea gave the strip's own, so the rectangle is
    // converted before comparing.
    strip.ScreenToClient(&placed);
    EXPECT_EQ(placed, content);
}

TEST_F(TabStrip, TabsWithAnImageMakeRoomForIt) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1));
    EXPECT_EQ(images.GetImageCount(), 0) << "an empty list: tabs carry labels only";
    CBitmap two;
    ASSERT_TRUE(two.CreateBitmap32(32, 16, nullptr));
    // A bitmap 32 pixels wide holds two images of 16. Add returns the index of the first new
    // image, 0, and the count rises by two.
    EXPECT_EQ(images.Add(&two, RGB(255, 0, 255)), 0);
    EXPECT_EQ(images.GetImageCount(), 2);
    strip.SetImageList(images);
    // Both tabs have the same label, so their widths differ only by the image: 16 pixels plus a
    // gap of 4. Index -1 means no image.
    strip.AddTab(nullptr, "甲", -1);
    strip.AddTab(nullptr, "甲", 1);
    CRect plain, withImage;
    strip.GetTabRect(0, plain);
    strip.GetTabRect(1, withImage);
    EXPECT_EQ(withImage.Width(), plain.Width() + 16 + 4);
    EXPECT_EQ(strip.GetTabImage(1), 1);
}

TEST_F(TabStrip, StripCreationCanFail) {
    RecordingStrip other;
    plat::SetWindowCreationFailure("GUIPTabWnd", true);
    EXPECT_FALSE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50), &host, 103));
    // The forced failure is switched off right after the attempt so that it cannot reach strips
    // created later.
    plat::SetWindowCreationFailure("GUIPTabWnd", false);
    EXPECT_EQ(other.GetSafeHwnd(), nullptr);
    other.AddTab(nullptr, "甲");  // a strip without a window still holds its tabs
    EXPECT_EQ(other.GetTabsNum(), 1);
}

}  // namespace
