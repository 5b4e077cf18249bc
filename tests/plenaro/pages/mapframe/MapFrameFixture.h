// The page "排版框" in a real sheet against the reference host: a 297 x 210 mm layout page with one
// map frame being edited, whose map, items and scale each test sets up; the call log empty at the
// start, and at the end every reference the page took given back.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "plenaro/pages/mapframe/CFrameAdvSet2.h"
#include "plenaro/resources/LibraryModule.h"
#include "plenaro/sheet/C3DTabPropertySheet.h"
#include "refhost/elements/MapFrameElement.h"
#include "tests/plenaro/pages/PageFixture.h"
#include "tests/support/AfxTestSupport.h"

namespace mapframepage {

using pagetest::CallLog;
using pagetest::Corners;
using pagetest::ordered_json;

constexpr LONG kKey = 2;

// Control ids of dialog 1048.
enum : int {
    kHeight = 1024,
    kWidth = 1025,
    kX = 1057,
    kY = 1058,
    kDataHeight = 1065,
    kDataWidth = 1066,
    kPageHeight = 1067,
    kPageWidth = 1068,
    kFitData = 1112,
    kFitPage = 1113,
    kRatio = 1320,
    kSwap = 1321,
    kFitRatio = 1322,
    kFitScale = 1339,
    kMapScale = 1340,
    kUnit = 1341,
    kTarget = 1342,
    kMapScaleLabel = 1343,
    kTargetLabel = 1344,
    kTargetUnit = 1345,
};

constexpr const char* kBadRatio = "格式不对,请正确输入,如1:5或5:1";
constexpr const char* kEmptySide = "格式不对,不能为负数";

// The map frame of a test: where its frame sits, its data, its map item(s) and its scale.
struct MapSetup {
    D_RECT frame{10, 20, 110, 70};  // 100 wide, 50 high
    short valid = 1;
    D_RECT data{1000, 2000, 1200, 2100};  // 200 wide, 100 high
    bool ratioFitAllowed = true;
    bool ownParameters = true;       // the element's own record, else the map item's
    bool excludedItemFirst = false;  // an excluded item (ratio 4) before the map item
    bool mapItem = true;
    double dataRatio = 1;
    short kind = 0;
    signed char unit = 0;
    double scale = 10000;
};

class MapFramePageTest : public pagetest::PageTest {
protected:
    MapFramePageTest() : PageTest(kKey, 297, 210) {}

    refhost::MapFrameElement& place(const MapSetup& s = {}) {
        auto element = std::make_unique<refhost::MapFrameElement>(kKey, "map");
        refhost::MapFrameElement& map = *element;
        map.setExtent(s.frame);
        map.dataRect = s.data;
        map.ratioFitAllowed = s.ratioFitAllowed;
        MAPPARAM_INFO params{};
        params.kind = s.kind;
        params.unit = s.unit;
        params.scale = s.scale;
        map.hasMapParameters = s.ownParameters;
        if (s.ownParameters) map.mapParameters = params;
        if (s.excludedItemFirst) {
            refhost::MapItem& inset = map.addItem(true);
            inset.dataRatio = 4;
            inset.params.kind = 1;  // would hide the scale row if it were read
        }
        if (s.mapItem) {
            refhost::MapItem& item = map.addItem(false);
            item.dataRatio = s.dataRatio;
            if (!s.ownParameters) item.params = params;
        }
        refhost::FrameState state;
        state.rect = s.frame;
        state.valid = s.valid;
        edit(std::move(element), state);
        map_ = &map;
        return map;
    }

    // Runs a sheet holding the page for the element being edited; the queued steps drive it.
    INT_PTR runSheet(bool withDocument = true) {
        afxtest::ResourceScope resources(plenaro::LibraryModule());
        CFrameAdvSet2 page(document.viewport().as<IFrameViewPort>(),
                           withDocument ? document.as<IGisDocument>() : nullptr, carto());
        C3DTabPropertySheet sheet("属性");
        sheet.AddPage(&page);
        return sheet.DoModal();
    }

    // A field's text as a number.
    double number(int id) const { return std::strtod(ui.text(id).c_str(), nullptr); }

    // Answers the message box that the previous step opened, checking its text.
    void answerMessage(const char* expected) {
        step([this, expected] {
            EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("(no message box)")), uitest::Utf8(expected));
            ui.ok();
        });
    }

    refhost::MapFrameElement* map_ = nullptr;
};

}  // namespace mapframepage
