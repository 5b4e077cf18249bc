// OK on the page "排版框": the rectangle written, the viewport told about the 1:1 output and the
// layout page updated, in that order; nothing at all when the rectangle did not change; hosts that
// give less; and fields the page refuses.
#include "MapFrameFixture.h"

#include "platform/afx/DataExchange.h"

namespace mapframepage {
namespace {

class MapFrameConfirm : public MapFramePageTest {};

TEST_F(MapFrameConfirm, UnchangedRectangleWritesAndTellsNothing) {
    MapSetup s;
    s.frame = {10, 20, 110.5, 70};
    place(s);
    step([&] {
        EXPECT_EQ(ui.text(kWidth), "100.5");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), 0u);
    EXPECT_EQ(CallLog::instance().count("SetOneToOneOutput"), 0u);
    EXPECT_EQ(CallLog::instance().count("UpdatePage"), 0u);
}

// Editing a field and putting its value back is no change either.
TEST_F(MapFrameConfirm, EditedBackToTheSameRectangleWritesNothing) {
    place();
    step([&] {
        ui.focus(kX);
        ui.type("11");
        ui.focus(kX);
        ui.type("10");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), 0u);
    EXPECT_EQ(CallLog::instance().count("UpdatePage"), 0u);
}

TEST_F(MapFrameConfirm, ChangedRectangleIsWrittenThenTheViewportAndPageAreTold) {
    place();
    step([&] {
        ui.focus(kY);
        ui.type("30");
        ui.focus(kWidth);
        ui.type("80");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{10, 30, 90, 80}));
    std::vector<std::string> order;
    for (const std::string& call : CallLog::instance().calls())
        if (call != "SetFrameSize") order.push_back(call);
    EXPECT_EQ(order, (std::vector<std::string>{"SetFrameRect", "SetOneToOneOutput", "UpdatePage"}));
    EXPECT_EQ(callsOf("SetOneToOneOutput").at(0)["args"]["oneToOne"], 0);
}

// Without a layout view the page is not updated; the rectangle and the viewport still are.
TEST_F(MapFrameConfirm, WithoutALayoutViewSkipsTheUpdate) {
    place();
    document.setLayoutViewAvailable(false);
    step([&] {
        ui.click(kFitPage);
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{0, 0, 297, 210}));
    EXPECT_EQ(CallLog::instance().count("SetOneToOneOutput"), 1u);
    EXPECT_EQ(CallLog::instance().count("UpdatePage"), 0u);
}

// Without the element's frame the fields start at zero and nothing is compared or written to a
// frame, but the viewport and the page are still told.
TEST_F(MapFrameConfirm, WithoutAFrameOnlyNotifies) {
    place();
    document.viewport().setCurrentFrame(nullptr);
    step([&] {
        EXPECT_EQ(ui.text(kWidth), "0");
        EXPECT_EQ(ui.text(kRatio), "");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), 0u);
    EXPECT_EQ(CallLog::instance().count("SetOneToOneOutput"), 1u);
    EXPECT_EQ(CallLog::instance().count("UpdatePage"), 1u);
}

struct SizeEdit {
    const char* name;
    void (*edit)(plat::Driver& ui);
};

class MapFrameCancel : public MapFramePageTest, public ::testing::WithParamInterface<SizeEdit> {};

// Every edit of the size reaches the map at once; Cancel puts the map's extent back, has the
// layout page redrawn, and writes nothing else.
TEST_P(MapFrameCancel, PutsTheMapsSizeBack) {
    MapSetup s;
    s.frame = {10.25, 20, 110.5, 70.75};
    refhost::MapFrameElement& map = place(s);
    step([&] {
        GetParam().edit(ui);
        EXPECT_NE(Corners(map.extent()), Corners(s.frame)) << "the map shows the new size at once";
        ui.cancel();
    });
    EXPECT_EQ(runSheet(), IDCANCEL);
    EXPECT_EQ(Corners(map.extent()), Corners(s.frame));
    EXPECT_EQ(Corners(frameRect()), Corners(s.frame));
    std::vector<std::string> calls = CallLog::instance().calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "SetFrameSize");
    EXPECT_EQ(calls.back(), "UpdatePage");
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), 0u);
    EXPECT_EQ(CallLog::instance().count("SetOneToOneOutput"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, MapFrameCancel,
                         ::testing::Values(SizeEdit{"TypedSize",
                                                    [](plat::Driver& ui) {
                                                        ui.focus(kWidth);
                                                        ui.type("33");
                                                        ui.focus(kHeight);
                                                        ui.type("44");
                                                    }},
                                           SizeEdit{"Fits",
                                                    [](plat::Driver& ui) {
                                                        ui.click(kFitData);
                                                        ui.click(kFitPage);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Escape cancels with the focus still in the ratio combo, which loses it only as the sheet closes
// and applies its ratio again then: that size must not undo Cancel's.
TEST_F(MapFrameConfirm, EscapeFromTheRatioComboPutsTheMapsSizeBack) {
    MapSetup s;
    s.frame = {10.25, 20, 110.5, 70.75};
    refhost::MapFrameElement& map = place(s);
    step([&] {
        ui.click(kFitRatio);
        ui.select(kRatio, 3);
        EXPECT_NE(Corners(map.extent()), Corners(s.frame));
        ui.key("Escape");
    });
    EXPECT_EQ(runSheet(), IDCANCEL);
    EXPECT_EQ(Corners(map.extent()), Corners(s.frame));
    EXPECT_EQ(CallLog::instance().calls().back(), "UpdatePage");
}

TEST_F(MapFrameConfirm, CancelWithoutASizeSentWritesAndRedrawsNothing) {
    place();
    step([&] {
        ui.click(kSwap);  // changes the fields only
        ui.cancel();
    });
    EXPECT_EQ(runSheet(), IDCANCEL);
    EXPECT_EQ(CallLog::instance().count("SetFrameSize"), 0u);
    EXPECT_EQ(CallLog::instance().count("UpdatePage"), 0u);
}

// A corner that is not a number is refused when OK reads the page; the sheet stays open.
TEST_F(MapFrameConfirm, CornerThatIsNotANumberKeepsTheSheetOpen) {
    place();
    step([&] {
        ui.focus(kX);
        ui.paste(kX, "abc");
        ui.ok();
    });
    answerMessage(afx::prompt::kReal);
    step([&] {
        EXPECT_EQ(ui.caption(), "属性");
        ui.focus(kX);
        ui.type("5");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{5, 20, 105, 70}));
}

// A negative size can only be pasted; it is refused as it arrives, and the old size is kept.
TEST_F(MapFrameConfirm, NegativeSizeIsRefused) {
    place();
    step([&] { ui.paste(kHeight, "-5"); });
    answerMessage("请输入一个不小于 0 的数。");
    step([&] {
        ui.focus(kHeight);
        ui.type("40");
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{10, 20, 110, 60}));
    for (const ordered_json& call : callsOf("SetFrameSize"))
        EXPECT_GE(call["args"]["height"].get<double>(), 0);
}

struct CancelWay {
    const char* name;
    void (*act)(plat::Driver& ui);
};
void PrintTo(const CancelWay& c, std::ostream* os) {
    *os << c.name;
}

class MapFrameCancelFromBadRatio : public MapFramePageTest,
                                   public ::testing::WithParamInterface<CancelWay> {};

// Leaving the ratio combo with a bad text to cancel the sheet shows the message once, and the sheet
// still ends without writing.
TEST_P(MapFrameCancelFromBadRatio, ExplainsOnceAndCancels) {
    place();
    step([&] {
        ui.click(kFitRatio);
        ui.focus(kRatio);
        ui.type("x");
        GetParam().act(ui);
    });
    answerMessage(kBadRatio);
    EXPECT_EQ(runSheet(), IDCANCEL);
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), 0u);
    EXPECT_EQ(CallLog::instance().count("SetOneToOneOutput"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, MapFrameCancelFromBadRatio,
                         ::testing::Values(CancelWay{"CancelButton", [](plat::Driver& ui) { ui.cancel(); }},
                                           CancelWay{"Escape", [](plat::Driver& ui) { ui.key("Escape"); }}));

}  // namespace
}  // namespace mapframepage
