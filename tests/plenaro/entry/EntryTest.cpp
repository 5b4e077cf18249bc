// The entry: which sheet, title and tabs each element kind gets, the viewport told only after OK,
// the resource handle given back however the sheet closes, and every host reference returned.
#include <gtest/gtest.h>

#include "platform/afx/Afx.h"
#include "plenaro/entry/FrameAttributteDlg.h"
#include "plenaro/pages/chart/CChartSheet.h"
#include "plenaro/resources/LibraryModule.h"
#include "refhost/document/LayoutDocument.h"
#include "refhost/elements/ChartElement.h"
#include "refhost/elements/ExtentElement.h"
#include "refhost/elements/MapFrameElement.h"
#include "refhost/model/MessageManager.h"
#include "refhost/model/RefRegistry.h"
#include "refhost/services/CallLog.h"
#include "refhost/services/Responders.h"
#include "tests/support/UiTest.h"

namespace {

// Without the variable the path starts at the working directory, so the tests must then run from
// the source root. The null check matters because a std::string cannot be built from a null
// pointer.
std::string SourcePath(const std::string& relative) {
    const char* root = std::getenv("PLENARO_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + relative;
}

class Entry : public uitest::UiTest {
protected:
    void SetUp() override {
        refhost::CallLog::instance().clear();
        refhost::Responders::instance().reset();
        refhost::LoadResult loaded = refhost::LoadDocumentFile(SourcePath("examples/sample-layout.json"));
        // A failed load ends SetUp here, and gtest then skips the test body but still runs
        // TearDown.
        ASSERT_EQ(loaded.error, "");
        document = std::move(loaded.document);
        refhost::SetCurrentDocument(document.get());
        refhost::RefRegistry::instance().collect();
        // Marked with the document already loaded, so the references the document itself holds are
        // not counted against the test.
        refhost::RefRegistry::instance().markBaseline();
        // A module of the test's own, made current before any sheet opens, so that a handle given
        // back can be told from the library's.
        hostResources = plat::RegisterModule("entry-test-host");
        AfxSetResourceHandle(hostResources);
    }
    void TearDown() override {
        // The balance is taken while the document is still alive, as it was when the baseline was
        // marked. The member is destroyed only after TearDown.
        refhost::RefRegistry::instance().collect();
        refhost::RefBalance balance = refhost::RefRegistry::instance().balance();
        EXPECT_TRUE(balance.balanced()) << balance.report();
        refhost::SetCurrentDocument(nullptr);
        UiTest::TearDown();
    }

    // Opens the sheet of the element with `key`, as the host does when the user asks for it.
    void open(LONG key) {
        // A failed ASSERT returns from this helper only: the sheet is not opened and the test goes
        // on to its own checks.
        ASSERT_TRUE(document->editElement(key));
        FrameAttributteDlg(document.get(), &document->viewport(), document->elementByKey(key)->carto());
    }
    // For an element built by the test and not placed in the document, so there is no key to look
    // up or to mark as edited.
    void open(refhost::Element& element) {
        FrameAttributteDlg(document.get(), &document->viewport(), element.carto());
    }

    // Keeps the order of the log and drops the other calls, so one comparison checks which of the
    // two were made, how often and in what order.
    std::vector<std::string> viewportCalls() {
        std::vector<std::string> calls;
        for (const auto& c : refhost::CallLog::instance().calls())
            if (c == "SetModified" || c == "Refresh") calls.push_back(c);
        return calls;
    }

    std::unique_ptr<refhost::Document> document;
    HINSTANCE hostResources = nullptr;
};

struct KindCase {
    LONG key;
    const char* title;
    std::vector<std::string> tabs;
};
// gtest finds this by argument-dependent lookup and names a failing case by its key.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << "key " << c.key;
}

class EntryKinds : public Entry, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EntryKinds, ShowsTheTitleAndTabsOfTheKind) {
    const KindCase& c = GetParam();
    std::string title;
    std::vector<std::string> tabs;
    // Steps are queued before the sheet opens, because open() returns only once the sheet has
    // closed. The locals captured by reference are filled during that call and checked after it.
    step([&] {
        title = ui.caption();
        tabs = ui.tabs();
        ui.cancel();
    });
    open(c.key);
    EXPECT_EQ(uitest::Utf8(title), uitest::Utf8(c.title));
    std::vector<std::string> expected;
    for (const auto& t : c.tabs)
        expected.push_back(uitest::Utf8(t));
    std::vector<std::string> shown;
    for (const auto& t : tabs)
        shown.push_back(uitest::Utf8(t));
    EXPECT_EQ(shown, expected);
}

const std::vector<std::string> kCommon = {"位置与大小", "外框和背景"};

// Key 2 is the map frame, whose title is its own map name and not a fixed caption. Each case ends
// with the two common pages, after the pages of its kind.
INSTANTIATE_TEST_SUITE_P(
    SampleLayout, EntryKinds,
    ::testing::Values(KindCase{8, "图片", kCommon},  // picture: the common pages only
                      KindCase{2, "某某县土地利用现状图", {"排版框", "位置与大小", "外框和背景"}},
                      KindCase{5, "比例尺", {"属性一", "属性二", "位置与大小", "外框和背景"}},
                      KindCase{
                          3, "图例", {"图例分组条目设置", "图例文本显示设置", "位置与大小", "外框和背景"}},
                      KindCase{4, "指北针", {"指北针属性", "位置与大小", "外框和背景"}},
                      KindCase{6, "线", {"线", "位置与大小", "外框和背景"}},
                      KindCase{1, "标题", {"文本", "位置与大小", "外框和背景"}},
                      KindCase{7, "墙纸", {"区", "位置与大小", "外框和背景"}}));

TEST_F(Entry, AnUnknownKindGetsTheCaptionAndTheCommonPages) {
    // The two elements get the keys 100 and 199, clear of the sample's 1 to 8.
    for (LONG kind : {0L, 99L}) {
        refhost::ExtentElement element(100 + kind, kind, "");
        std::string title;
        std::vector<std::string> tabs;
        step([&] {
            title = ui.caption();
            tabs = ui.tabs();
            ui.cancel();
        });
        open(element);
        EXPECT_EQ(title, "属性");
        EXPECT_EQ(tabs, (std::vector<std::string>{"位置与大小", "外框和背景"}));
    }
}

// A chart opens its own sheet, under its own caption; the sheet is no longer current once the call
// has returned.
TEST_F(Entry, AChartOpensTheChartSheetWithItsPageFirst) {
    refhost::ChartElement chart(77, "");
    std::string title;
    std::vector<std::string> tabs;
    bool chartSheetShown = false;
    step([&] {
        title = ui.caption();
        tabs = ui.tabs();
        // This has to be read while the sheet is up. Current() is tested for null first, and
        // comparing the window handles shows that the current sheet is the one on screen.
        chartSheetShown = CChartSheet::Current() && CChartSheet::Current()->GetSafeHwnd() == ui.window();
        ui.cancel();
    });
    open(chart);
    EXPECT_EQ(title, "统计图属性");
    EXPECT_EQ(tabs, (std::vector<std::string>{"统计图设置", "位置与大小", "外框和背景"}));
    EXPECT_TRUE(chartSheetShown);
    EXPECT_EQ(CChartSheet::Current(), nullptr);
}

TEST_F(Entry, OkTellsTheViewportModifiedThenRefreshEvenWithoutVisitingAPage) {
    step([&] { ui.ok(); });
    open(6);  // a line: its sheet opens on "线", so "位置与大小" is never shown
    EXPECT_EQ(viewportCalls(), (std::vector<std::string>{"SetModified", "Refresh"}));
    // viewportCalls() gives names only, so the arguments are read from the full entries. The
    // comparison above has shown that both calls are there, so the checks inside the ifs cannot be
    // passed over unnoticed.
    auto entries = refhost::CallLog::instance().entries();
    for (const auto& e : entries) {
        if (e["call"] == "SetModified") {
            EXPECT_EQ(e["args"]["modified"], 1) << e.dump();
        }
        if (e["call"] == "Refresh") {
            EXPECT_EQ(e["args"]["mode"], 0) << e.dump();
        }
        EXPECT_NE(e["call"], "SetFrameRect") << "the position page was never shown";
    }
}

TEST_F(Entry, CancelEscapeAndTheCloseBoxTellTheViewportNothing) {
    // Each queued step serves one opening, so steps and calls to open() alternate. The log is not
    // cleared between them, and the single check at the end covers all three ways of closing.
    step([&] { ui.cancel(); });
    open(8);
    step([&] { ui.key("Escape"); });
    open(8);
    // A click on the close box reaches a window as this system command.
    step([&] { SendMessageA(ui.window(), WM_SYSCOMMAND, SC_CLOSE, 0); });
    open(8);
    EXPECT_TRUE(viewportCalls().empty());
}

TEST_F(Entry, GivesTheResourceHandleBackHoweverTheSheetCloses) {
    HINSTANCE during = nullptr;
    step([&] {
        // Seeing the library's handle here proves that it was switched, so the later comparisons
        // show a handle put back and not one left alone.
        during = AfxGetResourceHandle();
        ui.ok();
    });
    open(8);
    EXPECT_EQ(during, plenaro::LibraryModule());
    EXPECT_EQ(AfxGetResourceHandle(), hostResources);
    step([&] { ui.cancel(); });
    open(8);
    EXPECT_EQ(AfxGetResourceHandle(), hostResources);
    step([&] { ui.key("Escape"); });
    open(8);
    EXPECT_EQ(AfxGetResourceHandle(), hostResources);
}

TEST_F(Entry, AMapFrameWithoutANameGetsAnEmptyTitle) {
    auto* map = dynamic_cast<refhost::MapFrameElement*>(document->elementByKey(2));
    ASSERT_NE(map, nullptr);
    map->mapName.clear();
    // A value no sheet shows, so that an empty caption can be told from a step that did not run.
    std::string title = "unset";
    step([&] {
        title = ui.caption();
        ui.cancel();
    });
    open(2);
    EXPECT_EQ(title, "");
}

}  // namespace
