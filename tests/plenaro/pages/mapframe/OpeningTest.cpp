// What the page "排版框" shows when it opens: the frame, the data and page sizes, the current
// ratio, the map's scale and unit (or the scale row hidden, or the scale marked wrong), which
// controls are enabled, and the map item it reads past excluded ones.
#include "MapFrameFixture.h"

#include "platform/gdi/DrawRecorder.h"

namespace mapframepage {
namespace {

class MapFrameOpening : public MapFramePageTest {};

TEST_F(MapFrameOpening, ShowsTheFrameDataPageAndScale) {
    MapSetup s;
    s.frame = {10, 20, 110.5, 70};
    s.unit = 2;
    s.scale = 50000;
    place(s);
    step([&] {
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"排版框"}));
        EXPECT_EQ(ui.text(kX), "10");
        EXPECT_EQ(ui.text(kY), "20");
        EXPECT_EQ(ui.text(kHeight), "50");
        EXPECT_EQ(ui.text(kWidth), "100.5");
        EXPECT_EQ(ui.text(kDataHeight), "100.000000");
        EXPECT_EQ(ui.text(kDataWidth), "200.000000");
        EXPECT_EQ(ui.text(kPageHeight), "210");
        EXPECT_EQ(ui.text(kPageWidth), "297");
        EXPECT_EQ(ui.text(kMapScale), "1:50000");
        EXPECT_EQ(ui.text(kUnit), "米(m)");
        EXPECT_EQ(ui.text(kRatio), "1:2");
        for (int radio : {kFitData, kFitRatio, kFitPage, kFitScale}) {
            EXPECT_FALSE(ui.checked(radio)) << radio;
            EXPECT_TRUE(ui.enabled(radio)) << radio;
        }
        EXPECT_FALSE(ui.enabled(kRatio));
        EXPECT_FALSE(ui.enabled(kTarget));
        EXPECT_EQ(ui.comboItems(kRatio),
                  (std::vector<std::string>{"1:2", "1:5", "1:10", "1:20", "1:50", "1:100", "2:1", "5:1",
                                            "10:1", "20:1", "50:1", "100:1"}));
        EXPECT_EQ(ui.comboItems(kTarget),
                  (std::vector<std::string>{"1:5千", "1:1万", "1:2.5万", "1:5万", "1:10万", "1:25万",
                                            "1:50万", "1:100万"}));
        ui.shot("map-frame");
        ui.cancel();
    });
    EXPECT_EQ(runSheet(), IDCANCEL);
    EXPECT_TRUE(CallLog::instance().entries().empty()) << "opening and cancelling calls nothing that writes";
}

struct RatioTextCase {
    const char* name;
    D_RECT frame;
    D_RECT data;
    const char* shown;
};
void PrintTo(const RatioTextCase& c, std::ostream* os) {
    *os << c.name;
}

class MapFrameOpeningRatio : public MapFramePageTest, public ::testing::WithParamInterface<RatioTextCase> {};

// The ratio combo opens with data : frame, rounded, by the direction that needs the larger factor.
TEST_P(MapFrameOpeningRatio, ComboShowsTheCurrentRatio) {
    const RatioTextCase& c = GetParam();
    MapSetup s;
    s.frame = c.frame;
    s.data = c.data;
    place(s);
    step([&] {
        EXPECT_EQ(ui.text(kRatio), c.shown);
        ui.cancel();
    });
    runSheet();
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapFrameOpeningRatio,
    ::testing::Values(RatioTextCase{"DataTwiceTheFrame", {0, 0, 100, 100}, {0, 0, 200, 100}, "1:2"},
                      RatioTextCase{"DataHalfTheFrame", {0, 0, 200, 100}, {0, 0, 100, 50}, "2:1"},
                      RatioTextCase{"RoundsToNearest", {0, 0, 100, 100}, {0, 0, 250, 100}, "1:3"},
                      RatioTextCase{"LargerFactorWins", {0, 0, 100, 100}, {0, 0, 150, 400}, "1:4"},
                      RatioTextCase{"FrameWithoutHeight", {0, 0, 100, 0}, {0, 0, 200, 100}, ""},
                      RatioTextCase{"DataWithoutWidth", {0, 0, 100, 100}, {5, 0, 5, 100}, ""}));

// The map item is the first one that is not excluded: its data ratio divides the data size used by
// the fits (the data fields keep the undivided size), and an excluded item's record is not read.
TEST_F(MapFrameOpening, ReadsTheFirstItemThatIsNotExcluded) {
    MapSetup s;
    s.excludedItemFirst = true;
    s.dataRatio = 2;
    s.ownParameters = false;
    s.scale = 5000;
    place(s);
    step([&] {
        EXPECT_EQ(ui.text(kDataWidth), "200.000000");
        EXPECT_EQ(ui.text(kRatio), "1:1") << "data 100 x 50 after the item's ratio, frame 100 x 50";
        EXPECT_EQ(ui.text(kMapScale), "1:5000") << "the map item's own record";
        EXPECT_TRUE(ui.visible(kFitScale));
        ui.click(kFitData);
        EXPECT_EQ(ui.text(kWidth), "100");
        EXPECT_EQ(ui.text(kHeight), "50");
        ui.cancel();
    });
    runSheet();
}

struct DataRatioCase {
    const char* name;
    double ratio;
    const char* width;  // after the 1:1 fit, of data 200 x 100
};
void PrintTo(const DataRatioCase& c, std::ostream* os) {
    *os << c.name;
}

class MapFrameDataRatio : public MapFramePageTest, public ::testing::WithParamInterface<DataRatioCase> {};

TEST_P(MapFrameDataRatio, DividesTheDataOnlyWhenAboveTheThreshold) {
    MapSetup s;
    s.dataRatio = GetParam().ratio;
    place(s);
    step([&] {
        ui.click(kFitData);
        EXPECT_EQ(ui.text(kWidth), GetParam().width);
        ui.cancel();
    });
    runSheet();
}

INSTANTIATE_TEST_SUITE_P(Table, MapFrameDataRatio,
                         ::testing::Values(DataRatioCase{"Four", 4, "50"}, DataRatioCase{"Zero", 0, "200"},
                                           DataRatioCase{"Negative", -2, "200"},
                                           DataRatioCase{"AtThreshold", 1e-18, "200"},
                                           DataRatioCase{"JustAbove", 2e-18, "1e+20"}));

// A map without a scale hides the whole scale row and the scale fit.
TEST_F(MapFrameOpening, KindOneRecordHidesTheScaleRow) {
    MapSetup s;
    s.kind = 1;
    place(s);
    step([&] {
        for (int id : {kFitScale, kMapScaleLabel, kTargetLabel, kMapScale, kTarget, kUnit, kTargetUnit})
            EXPECT_FALSE(ui.visible(id)) << id;
        EXPECT_TRUE(ui.visible(kFitPage));
        ui.cancel();
    });
    runSheet();
}

// The same through the map item's record, when the element has none of its own.
TEST_F(MapFrameOpening, KindOneRecordOfTheMapItemHidesTheScaleRow) {
    MapSetup s;
    s.kind = 1;
    s.ownParameters = false;
    place(s);
    step([&] {
        EXPECT_FALSE(ui.visible(kFitScale));
        EXPECT_FALSE(ui.visible(kTarget));
        ui.cancel();
    });
    runSheet();
}

// With neither a record of its own nor a map item the labels stay empty and the scale counts as
// valid: 1:10000 in millimetres.
TEST_F(MapFrameOpening, WithoutAnyRecordTheScaleStaysAtItsDefault) {
    MapSetup s;
    s.ownParameters = false;
    s.mapItem = false;
    place(s);
    step([&] {
        EXPECT_EQ(ui.text(kMapScale), "");
        EXPECT_EQ(ui.text(kUnit), "");
        EXPECT_TRUE(ui.visible(kFitScale));
        ui.click(kFitScale);
        EXPECT_TRUE(ui.enabled(kTarget));
        ui.select(kTarget, "1:1万");
        EXPECT_EQ(ui.text(kWidth), "200");
        EXPECT_EQ(ui.text(kHeight), "100");
        ui.cancel();
    });
    runSheet();
}

// A denominator whose leading integer is not above 0 marks the scale wrong, in red; the scale fit
// is then not offered: its radio button only disables the ratio combo.
TEST_F(MapFrameOpening, WrongScaleIsShownInRedAndBlocksTheScaleFit) {
    MapSetup s;
    s.scale = 0.5;
    s.unit = 2;
    place(s);
    plat::DrawRecorder& drawing = recordDrawing();
    step([&] {
        EXPECT_EQ(ui.text(kMapScale), "比例尺不正确！");
        EXPECT_EQ(ui.text(kUnit), "");
        ui.shot("wrong-scale");
        ui.click(kFitRatio);
        EXPECT_TRUE(ui.enabled(kRatio));
        ui.click(kFitScale);
        EXPECT_FALSE(ui.enabled(kRatio));
        EXPECT_FALSE(ui.enabled(kTarget));
        EXPECT_EQ(ui.text(kWidth), "100") << "the ratio fit at 1:2 ran, the scale fit did not";
        ui.cancel();
    });
    runSheet();
    bool drawnRed = false;
    for (const plat::DrawRecord& r : drawing.records())
        if (r.text == refhost::LogText("比例尺不正确！")) drawnRed = r.state.textColor == RGB(255, 0, 0);
    EXPECT_TRUE(drawnRed);
}

// A valid scale is drawn in black; a denominator of more than six digits is shown in exponent
// notation and still counts.
TEST_F(MapFrameOpening, LargeScaleIsShownInExponentNotationInBlack) {
    MapSetup s;
    s.scale = 12345678;
    place(s);
    plat::DrawRecorder& drawing = recordDrawing();
    step([&] {
        EXPECT_EQ(ui.text(kMapScale), "1:1.23457e+07");
        EXPECT_EQ(ui.text(kUnit), "毫米(mm)");
        ui.click(kFitScale);
        EXPECT_TRUE(ui.enabled(kTarget));
        ui.cancel();
    });
    runSheet();
    int drawn = 0;
    for (const plat::DrawRecord& r : drawing.records())
        if (r.text == "1:1.23457e+07") {
            ++drawn;
            EXPECT_EQ(r.state.textColor, RGB(0, 0, 0));
        }
    EXPECT_GT(drawn, 0);
}

TEST_F(MapFrameOpening, RatioFitCanBeForbidden) {
    MapSetup s;
    s.ratioFitAllowed = false;
    place(s);
    step([&] {
        EXPECT_FALSE(ui.enabled(kFitRatio));
        EXPECT_TRUE(ui.enabled(kFitData));
        ui.cancel();
    });
    runSheet();
}

// Without the document the map is not read: every control stays enabled and the fields show the
// frame. OK then writes nothing, since nothing changed.
TEST_F(MapFrameOpening, WithoutTheDocumentShowsTheFrameAndWritesNothing) {
    place();
    step([&] {
        EXPECT_EQ(ui.text(kWidth), "100");
        EXPECT_EQ(ui.text(kDataWidth), "");
        EXPECT_EQ(ui.text(kRatio), "");
        EXPECT_TRUE(ui.enabled(kRatio));
        EXPECT_TRUE(ui.enabled(kTarget));
        ui.ok();
    });
    EXPECT_EQ(runSheet(false), IDOK);
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), 0u);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{10, 20, 110, 70}));
}

// A frame flagged invalid is not read: the fields show zeros.
TEST_F(MapFrameOpening, InvalidFrameRectangleShowsZeros) {
    MapSetup s;
    s.valid = 0;
    place(s);
    step([&] {
        EXPECT_EQ(ui.text(kX), "0");
        EXPECT_EQ(ui.text(kWidth), "0");
        EXPECT_EQ(ui.text(kRatio), "");
        ui.cancel();
    });
    runSheet();
}

}  // namespace
}  // namespace mapframepage
