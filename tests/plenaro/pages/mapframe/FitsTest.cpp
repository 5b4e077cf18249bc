// The four fits of the page "排版框" and the swap: what each does to the fields, to the element's
// size (SetFrameSize) and to the combos; ratios typed or picked and the messages for bad ones;
// target scales by unit code; and the one-decimal cut of the size.
#include "MapFrameFixture.h"

#include "platform/win/WinApi.h"

namespace mapframepage {
namespace {

class MapFrameFits : public MapFramePageTest {};

std::vector<double> LastFrameSize() {
    auto calls = CallLog::instance().ofCall("SetFrameSize");
    if (calls.empty()) return {};
    const ordered_json& args = calls.back()["args"];
    return {args["width"].get<double>(), args["height"].get<double>()};
}

TEST_F(MapFrameFits, FitToDataAtOneToOne) {
    place();
    step([&] {
        ui.click(kFitData);
        EXPECT_TRUE(ui.checked(kFitData));
        EXPECT_EQ(ui.text(kX), "0");
        EXPECT_EQ(ui.text(kY), "0");
        EXPECT_EQ(ui.text(kWidth), "200");
        EXPECT_EQ(ui.text(kHeight), "100");
        EXPECT_EQ(LastFrameSize(), (std::vector<double>{200, 100}));
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{0, 0, 200, 100}));
    auto output = callsOf("SetOneToOneOutput");
    ASSERT_EQ(output.size(), 1u);
    EXPECT_EQ(output[0]["args"]["oneToOne"], 1);
    EXPECT_EQ(CallLog::instance().calls().back(), "UpdatePage");
}

struct EditAfterOneToOne {
    const char* name;
    void (*edit)(plat::Driver& ui);
};
void PrintTo(const EditAfterOneToOne& c, std::ostream* os) {
    *os << c.name;
}

class MapFrameOneToOneUndone : public MapFramePageTest,
                               public ::testing::WithParamInterface<EditAfterOneToOne> {};

// The 1:1 output holds only until the next edit of the corner or size, another fit or a swap.
TEST_P(MapFrameOneToOneUndone, ByTheNextChange) {
    place();
    step([&] {
        ui.click(kFitData);
        GetParam().edit(ui);
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    auto output = callsOf("SetOneToOneOutput");
    ASSERT_EQ(output.size(), 1u);
    EXPECT_EQ(output[0]["args"]["oneToOne"], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapFrameOneToOneUndone,
    ::testing::Values(EditAfterOneToOne{"EditY",
                                        [](plat::Driver& ui) {
                                            ui.focus(kY);
                                            ui.type("5");
                                        }},
                      EditAfterOneToOne{"EditWidth",
                                        [](plat::Driver& ui) {
                                            ui.focus(kWidth);
                                            ui.type("150");
                                        }},
                      EditAfterOneToOne{"Swap", [](plat::Driver& ui) { ui.click(kSwap); }},
                      EditAfterOneToOne{"FitToPage", [](plat::Driver& ui) { ui.click(kFitPage); }},
                      EditAfterOneToOne{"FitByRatio", [](plat::Driver& ui) { ui.click(kFitRatio); }}));

// Editing the corner sends the size held without reading the fields; editing the size reads them.
TEST_F(MapFrameFits, EditsSendTheFrameSize) {
    place();
    step([&] {
        ui.focus(kX);
        ui.type("7");
        EXPECT_EQ(LastFrameSize(), (std::vector<double>{100, 50}));
        ui.focus(kHeight);
        ui.type("60");
        EXPECT_EQ(LastFrameSize(), (std::vector<double>{100, 60}));
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{7, 20, 107, 80}));
}

TEST_F(MapFrameFits, FitToPageTakesThePaper) {
    place();
    step([&] {
        ui.click(kFitRatio);
        ui.click(kFitPage);
        EXPECT_FALSE(ui.enabled(kRatio));
        EXPECT_FALSE(ui.enabled(kTarget));
        EXPECT_EQ(ui.text(kWidth), "297");
        EXPECT_EQ(ui.text(kHeight), "210");
        EXPECT_EQ(LastFrameSize(), (std::vector<double>{297, 210}));
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{0, 0, 297, 210}));
    EXPECT_EQ(callsOf("SetOneToOneOutput").at(0)["args"]["oneToOne"], 0);
}

// Swap exchanges the size held, even over a field just typed, and does not resize the element.
TEST_F(MapFrameFits, SwapExchangesTheHeldSize) {
    place();
    step([&] {
        ui.click(kSwap);
        EXPECT_EQ(ui.text(kWidth), "50");
        EXPECT_EQ(ui.text(kHeight), "100");
        EXPECT_EQ(CallLog::instance().count("SetFrameSize"), 0u);
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{10, 20, 60, 120}));
}

// The size is shown and kept in whole tenths, cut toward zero; the corner is not cut.
TEST_F(MapFrameFits, SizeIsCutToOneDecimal) {
    MapSetup s;
    s.frame = {12.39, 20, 12.39 + 12.39, 20 + 7.77};
    place(s);
    step([&] {
        EXPECT_EQ(ui.text(kX), "12.39");
        EXPECT_EQ(ui.text(kWidth), "12.3");
        EXPECT_EQ(ui.text(kHeight), "7.7");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{12.39, 20, 12.39 + 12.3, 20 + 7.7}));
}

TEST_F(MapFrameFits, FittedSizeIsCutToo) {
    MapSetup s;
    s.data = {0, 0, 100, 100};
    place(s);
    step([&] {
        ui.click(kFitRatio);  // the combo opens with "1:2"
        ui.focus(kRatio);
        ui.type("1:3");
        ui.key("Tab");
        EXPECT_EQ(ui.text(kWidth), "33.3");
        EXPECT_EQ(LastFrameSize(), (std::vector<double>{33.3, 33.3}));
        ui.cancel();
    });
    runSheet();
}

struct RatioCase {
    const char* name;
    const char* typed;
    const char* message;  // null: the fit runs
    const char* width;    // of data 200 x 100; the frame is 100 x 50
    const char* height;
};
void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << c.name;
}

class MapFrameRatioTyped : public MapFramePageTest, public ::testing::WithParamInterface<RatioCase> {};

// A ratio typed into the combo applies when the focus leaves it; a bad one shows its message and
// leaves the frame as it was.
TEST_P(MapFrameRatioTyped, FitsOrExplains) {
    const RatioCase& c = GetParam();
    place();
    step([&] {
        ui.click(kFitRatio);
        ui.focus(kRatio);
        ui.type(c.typed);
        ui.key("Tab");
    });
    if (c.message) answerMessage(c.message);
    step([&] {
        EXPECT_EQ(ui.text(kWidth), c.width);
        EXPECT_EQ(ui.text(kHeight), c.height);
        ui.cancel();
    });
    runSheet();
}

INSTANTIATE_TEST_SUITE_P(Table, MapFrameRatioTyped,
                         ::testing::Values(RatioCase{"Half", "1:2", nullptr, "100", "50"},
                                           RatioCase{"Double", "2:1", nullptr, "400", "200"},
                                           RatioCase{"Fraction", "1.5:1", nullptr, "300", "150"},
                                           RatioCase{"LeadingNumbers", " 1abc:4x", nullptr, "50", "25"},
                                           RatioCase{"EmptyFirstSide", ":5", kEmptySide, "100", "50"},
                                           RatioCase{"EmptySecondSide", "1:", kEmptySide, "100", "50"},
                                           RatioCase{"Negative", "-1:5", kBadRatio, "100", "50"},
                                           RatioCase{"ZeroSecond", "1:0", kBadRatio, "100", "50"},
                                           RatioCase{"NoColon", "abc", kBadRatio, "100", "50"},
                                           RatioCase{"FullWidthColon", "1：5", kBadRatio, "100", "50"},
                                           RatioCase{"NotNumbers", "a:b", kBadRatio, "100", "50"},
                                           RatioCase{"Infinite", "1e999:1", kBadRatio, "100", "50"},
                                           RatioCase{"NotANumber", "nan:1", kBadRatio, "100", "50"}));

// A ratio picked from the list applies at once.
TEST_F(MapFrameFits, RatioPickedFromTheList) {
    place();
    step([&] {
        ui.click(kFitRatio);
        ui.select(kRatio, "5:1");
        EXPECT_EQ(ui.text(kWidth), "1000");
        EXPECT_EQ(ui.text(kHeight), "500");
        EXPECT_EQ(LastFrameSize(), (std::vector<double>{1000, 500}));
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{10, 20, 1010, 520}));
}

// With the combo empty the radio button explains the format; so does each departure from the combo
// while its text stays bad. The message box has no owner, the caption "提示" and the information
// icon.
TEST_F(MapFrameFits, EmptyRatioExplainsEachTime) {
    MapSetup s;
    s.frame = {10, 20, 10, 70};  // no width: the combo opens empty
    place(s);
    step([&] {
        EXPECT_EQ(ui.text(kRatio), "");
        ui.click(kFitRatio);
    });
    step([&] {
        HWND box = ui.window();
        std::string text;
        UINT type = 0;
        ASSERT_TRUE(plat::GetMessageBoxInfo(box, &text, &type));
        EXPECT_EQ(uitest::Utf8(text), uitest::Utf8(kBadRatio));
        EXPECT_EQ(type & MB_ICONMASK, MB_ICONINFORMATION);
        EXPECT_EQ(ui.caption(), "提示");
        EXPECT_EQ(::GetParent(box), nullptr);
        ui.ok();
    });
    step([&] {
        EXPECT_TRUE(ui.enabled(kRatio));
        ui.focus(kRatio);
        ui.key("Tab");
    });
    answerMessage(kBadRatio);
    step([&] {
        ui.focus(kRatio);
        ui.focus(kX);
    });
    answerMessage(kBadRatio);
    step([&] {
        EXPECT_EQ(ui.text(kWidth), "0");
        ui.cancel();
    });
    runSheet();
    EXPECT_EQ(CallLog::instance().count("SetFrameSize"), 0u);
}

struct ScaleCase {
    const char* name;
    signed char unit;
    double scale;
    const char* target;
    const char* width;  // of data 200 x 100
    const char* height;
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class MapFrameScaleFit : public MapFramePageTest, public ::testing::WithParamInterface<ScaleCase> {};

// frame = data x (map scale x millimetres per unit) / target denominator; units that are not
// lengths take the data as it is.
TEST_P(MapFrameScaleFit, SizesTheFrameForTheTargetScale) {
    const ScaleCase& c = GetParam();
    MapSetup s;
    s.unit = c.unit;
    s.scale = c.scale;
    place(s);
    step([&] {
        ui.click(kFitScale);
        EXPECT_TRUE(ui.enabled(kTarget));
        EXPECT_FALSE(ui.enabled(kRatio));
        ui.select(kTarget, c.target);
        EXPECT_EQ(ui.text(kWidth), c.width);
        EXPECT_EQ(ui.text(kHeight), c.height);
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(callsOf("SetOneToOneOutput").at(0)["args"]["oneToOne"], 0);
}

INSTANTIATE_TEST_SUITE_P(Table, MapFrameScaleFit,
                         ::testing::Values(ScaleCase{"MillimetresTenThousandToTwentyFiveThousand", 0, 10000,
                                                     "1:2.5万", "80", "40"},
                                           ScaleCase{"CodeOneIsMillimetresToo", 1, 10000, "1:5万", "40",
                                                     "20"},
                                           ScaleCase{"SecondsIgnoreTheMapScale", 3, 10000, "1:5千", "0", "0"},
                                           ScaleCase{"DegreesIgnoreTheMapScale", 4, 1, "1:5千", "0", "0"},
                                           ScaleCase{"Metres", 2, 1000, "1:10万", "2000", "1000"},
                                           ScaleCase{"Kilometres", 10, 1, "1:100万", "200", "100"},
                                           ScaleCase{"Decimetres", 11, 1000, "1:1万", "2000", "1000"},
                                           ScaleCase{"Centimetres", 12, 1000, "1:1万", "200", "100"},
                                           ScaleCase{"Inches", 13, 1000, "1:5千", "1016", "508"},
                                           ScaleCase{"Feet", 6, 1000, "1:5千", "10160", "5080"},
                                           ScaleCase{"Yards", 14, 10, "1:5千", "365.7", "182.8"},
                                           ScaleCase{"SeaMiles", 15, 1, "1:10万", "3704", "1852"},
                                           ScaleCase{"Miles", 16, 1, "1:50万", "643.7", "321.8"},
                                           ScaleCase{"UnknownCode", 42, 10000, "1:5千", "0", "0"}));

// Seconds and unknown codes: data 200 / 5000 = 0.04, cut to 0.0. With data 1e6 x 5e5 the factor 1
// shows plainly.
TEST_F(MapFrameFits, ScaleFitOfAnAngleUnitUsesTheDataAsItIs) {
    MapSetup s;
    s.unit = 3;
    s.scale = 10000;
    s.data = {0, 0, 1e6, 5e5};
    place(s);
    step([&] {
        ui.click(kFitScale);
        ui.select(kTarget, "1:5千");
        EXPECT_EQ(ui.text(kWidth), "200");
        EXPECT_EQ(ui.text(kHeight), "100");
        ui.cancel();
    });
    runSheet();
}

// Clicking the scale radio fits to the target the list shows.
TEST_F(MapFrameFits, ScaleRadioFitsToTheShownTarget) {
    place();
    step([&] {
        ui.click(kFitScale);
        EXPECT_EQ(ui.text(kTarget), "1:5千");
        EXPECT_EQ(ui.text(kWidth), "400");
        EXPECT_EQ(LastFrameSize(), (std::vector<double>{400, 200}));
        ui.click(kFitRatio);
        EXPECT_FALSE(ui.enabled(kTarget));
        EXPECT_TRUE(ui.enabled(kRatio));
        ui.click(kFitData);
        EXPECT_FALSE(ui.enabled(kRatio));
        ui.cancel();
    });
    runSheet();
}

}  // namespace
}  // namespace mapframepage
