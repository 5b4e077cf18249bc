// The map frame of the sample layout through the library's entry: its sheet, what the page shows
// for it, a ratio fit confirmed with OK, and the position page, confirmed after it, writing its
// own rectangle last.
#include <gtest/gtest.h>

#include <cstdlib>

#include "plenaro/entry/FrameAttributteDlg.h"
#include "refhost/document/LayoutDocument.h"
#include "refhost/elements/Element.h"
#include "tests/plenaro/pages/PageFixture.h"

namespace {

using pagetest::CallLog;

constexpr LONG kMapKey = 2;

class MapFrameSample : public pagetest::HostTest {
protected:
    void SetUp() override {
        const char* root = std::getenv("PLENARO_SOURCE_DIR");
        refhost::LoadResult loaded =
            refhost::LoadDocumentFile(std::string(root ? root : ".") + "/examples/sample-layout.json");
        ASSERT_EQ(loaded.error, "");
        document = std::move(loaded.document);
        ResetHost(document.get());
    }

    void openMapFrame() {
        document->editElement(kMapKey);
        FrameAttributteDlg(document->as<IGisDocument>(), document->viewport().as<IFrameViewPort>(),
                           document->elementByKey(kMapKey)->carto());
    }

    std::vector<double> frameRect() {
        const D_RECT& r = document->frameByKey(kMapKey)->state().rect;
        return {r.xmin, r.ymin, r.xmax, r.ymax};
    }

    std::unique_ptr<refhost::Document> document;
};

TEST_F(MapFrameSample, ShowsTheSampleMapAndFitsByRatio) {
    step([&] {
        EXPECT_EQ(ui.caption(), "某某县土地利用现状图");
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"排版框", "位置与大小", "外框和背景"}));
        EXPECT_EQ(ui.text(1057), "20");
        EXPECT_EQ(ui.text(1058), "40");
        EXPECT_EQ(ui.text(1024), "225");
        EXPECT_EQ(ui.text(1025), "320");
        EXPECT_EQ(ui.text(1065), "11250.000000");
        EXPECT_EQ(ui.text(1066), "16000.000000");
        EXPECT_EQ(ui.text(1067), "297");
        EXPECT_EQ(ui.text(1068), "420");
        EXPECT_EQ(ui.text(1340), "1:50000");
        EXPECT_EQ(ui.text(1341), "米(m)");
        EXPECT_EQ(ui.text(1320), "1:50");
        ui.click("适应到数据(等比例缩放)");
        ui.select(1320, "1:100");
        // Coming back from another tab shows the page's values again.
        ui.tab("外框和背景");
        ui.tab("排版框");
        EXPECT_EQ(ui.text(1025), "160");
        EXPECT_EQ(ui.text(1024), "112.5");
        ui.ok();
    });
    openMapFrame();
    EXPECT_EQ(frameRect(), (std::vector<double>{20, 40, 180, 152.5}));
    std::vector<std::string> notifications;
    for (const std::string& call : CallLog::instance().calls())
        if (call == "SetFrameRect" || call == "SetOneToOneOutput" || call == "UpdatePage" ||
            call == "SetModified" || call == "Refresh")
            notifications.push_back(call);
    EXPECT_EQ(notifications, (std::vector<std::string>{"SetFrameRect", "SetOneToOneOutput", "UpdatePage",
                                                       "SetModified", "Refresh"}));
}

// The position page was built before the fit and is confirmed after the map-frame page: once its
// tab was shown, its rectangle is the one that stays.
TEST_F(MapFrameSample, PositionPageVisitedWritesLast) {
    step([&] {
        ui.click("适应到数据(1:1输出)");
        ui.tab("位置与大小");
        ui.focus("宽度:");
        ui.type("310");
        ui.ok();
    });
    openMapFrame();
    auto writes = CallLog::instance().ofCall("SetFrameRect");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0]["args"]["rect"], (refhost::ordered_json{0.0, 0.0, 16000.0, 11250.0}));
    EXPECT_EQ(frameRect(), (std::vector<double>{20, 40, 330, 265}));
    EXPECT_EQ(CallLog::instance().ofCall("SetOneToOneOutput").at(0)["args"]["oneToOne"], 1);
}

}  // namespace
