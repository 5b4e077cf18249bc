// The page "线" in a sheet against the reference host: what it shows, the sample line and its
// geometry, typing that redraws it, the pickers and their start values, the line-style dialog and
// the options store, what OK writes and a refused width. Cancel and a missing body: EveryKindTest.
#include "StylePageFixture.h"

#include "platform/afx/DataExchange.h"

namespace style {
namespace {

class LinePageTest : public StylePageTest {};

ordered_json Points(std::initializer_list<std::pair<double, double>> points) {
    ordered_json out = ordered_json::array();
    for (auto [x, y] : points)
        out.push_back({x, y});
    return out;
}

TEST_F(LinePageTest, ShowsTheStyleAndDrawsASampleAcrossTheMiddleOfThePreview) {
    placeLine(Line(0.2f, 5, 3));
    plat::DrawRecorder& recorder = recordDrawing();
    step([&] {
        EXPECT_EQ(ui.tabs(), std::vector<std::string>{"线"});
        EXPECT_EQ(ui.text("线宽:"), "0.2");
        EXPECT_EQ(ui.text("X系数:"), "10");
        EXPECT_EQ(ui.text("Y系数:"), "10");
        EXPECT_EQ(swatchColour(recorder, 1010), refhost::ScreenColor(5));

        CRect area = clientOf(1107);
        std::optional<ordered_json> line = lastCall("DrawLine");
        ASSERT_TRUE(line);
        double y = (area.top + area.bottom) / 2;
        EXPECT_EQ(line->at("args")["points"], Points({{area.left + 5.0, y}, {area.right - 3.0, y}}));
        EXPECT_EQ(line->at("args")["line"], Json(Line(0.2f, 5, 3)));
        // The preview area is cleared in the menu colour before the device draws on it.
        std::vector<plat::DrawRecord> fills;
        for (const plat::DrawRecord& r : recorder.ofTarget("Static:1107"))
            if (r.op == "FillRect") fills.push_back(r);
        ASSERT_FALSE(fills.empty());
        EXPECT_EQ(fills.back().args, (std::vector<int>{area.left, area.top, area.right, area.bottom}));
        EXPECT_EQ(fills.back().state.brush.color, ::GetSysColor(COLOR_MENU));
        ui.shot("line");
        ui.cancel();
    });
    EXPECT_EQ(runSheet(Kind::Line), IDCANCEL);

    // The device was set to window pixels and attached before it drew.
    std::vector<std::string> calls = CallLog::instance().calls();
    auto at = [&](const char* name) { return std::find(calls.begin(), calls.end(), name) - calls.begin(); };
    EXPECT_LT(at("SetBlock"), at("BeginDraw"));
    EXPECT_LT(at("AttachWindow"), at("BeginDraw"));
    EXPECT_EQ(lastCall("SetBlock")->at("args")["flags"], 1);
    EXPECT_EQ(countOf("SetLinInfo"), 0u);
}

// The width is exchanged at every keystroke and the page repaints, which draws the sample again.
TEST_F(LinePageTest, TypingAWidthRedrawsTheSampleAtOnceAndOkWritesIt) {
    refhost::LineElement& line = placeLine(Line(0.2f, 5, 3));
    step([&] {
        ui.focus("线宽:");
        ui.type("1.5");
        ui.settle();
        EXPECT_EQ(lastCall("DrawLine")->at("args")["line"]["width"], 1.5);
        ui.focus("X系数:");
        ui.type("20");
        EXPECT_EQ(lastCall("DrawLine")->at("args")["line"]["xCoef"], 20.0)
            << "drawn without waiting for a paint";
        ui.ok();
    });
    EXPECT_EQ(runSheet(Kind::Line), IDOK);
    LINSTYLE_INFOstruct expected = Line(1.5f, 5, 3);
    expected.xCoef = 20;
    ASSERT_EQ(countOf("SetLinInfo"), 1u);
    EXPECT_EQ(Json(line.wire().GetLinInfo()), Json(expected));
}

// The style picker opens on style 1 whatever the line's style; the colour picker on the line's
// colour. A choice goes into the record, a cancel leaves it; the preview is drawn again either way.
TEST_F(LinePageTest, PickersStartOnTheirFixedValuesAndOkWritesWhatWasChosen) {
    refhost::LineElement& line = placeLine(Line(0.2f, 5, 3));
    answer("answer PickSymbol 1 7");
    answer("answer PickColor 0");
    answer("answer PickSymbol 0");
    answer("answer PickColor 1 4");
    plat::DrawRecorder& recorder = recordDrawing();
    step([&] {
        size_t draws = countOf("DrawLine");
        ui.click("线型风格");
        EXPECT_EQ(lastCall("DrawLine")->at("args")["line"]["lineStyle"], 7);
        ui.click(1010);
        ui.click("线型风格");
        EXPECT_EQ(countOf("DrawLine"), draws + 3) << "cancelled pickers still redraw the preview";
        EXPECT_EQ(lastCall("DrawLine")->at("args")["line"]["lineStyle"], 7);
        EXPECT_EQ(lastCall("DrawLine")->at("args")["line"]["color"], 5);
        ui.click(1010);
        ui.settle();
        EXPECT_EQ(swatchColour(recorder, 1010), refhost::ScreenColor(4));
        ui.ok();
    });
    EXPECT_EQ(runSheet(Kind::Line), IDOK);

    std::vector<ordered_json> styles = callsOf("PickSymbol");
    ASSERT_EQ(styles.size(), 2u);
    for (const ordered_json& call : styles) {
        EXPECT_EQ(call["args"]["symbolType"], 1024);
        EXPECT_EQ(call["args"]["number"], 1);
    }
    std::vector<ordered_json> colours = callsOf("PickColor");
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0]["args"]["colorNo"], 5);
    EXPECT_EQ(colours[1]["args"]["colorNo"], 5);
    EXPECT_EQ(Json(line.wire().GetLinInfo()), Json(Line(0.2f, 4, 7)));
}

TEST_F(LinePageTest, AConfirmedStyleDialogFillsTheFieldsAndGoesToTheOptionsStore) {
    refhost::LineElement& line = placeLine(Line(0.2f, 5, 3));
    answer("answer LineStyleDialog 0");
    answer("answer LineStyleDialog 1 width=1.5 xCoef=12 lineStyle=6");
    step([&] {
        ui.click("更多风格...");
        EXPECT_EQ(ui.text("线宽:"), "0.2") << "a cancelled dialog changes nothing";
        EXPECT_EQ(refhost::OptionStore::instance().lineCount, 0);
        ui.click("更多风格...");
        EXPECT_EQ(ui.text("线宽:"), "1.5");
        EXPECT_EQ(ui.text("X系数:"), "12");
        EXPECT_EQ(ui.text("Y系数:"), "10");
        ui.ok();
    });
    EXPECT_EQ(runSheet(Kind::Line), IDOK);

    LINSTYLE_INFOstruct expected = Line(1.5f, 5, 6);
    expected.xCoef = 12;
    std::vector<ordered_json> dialogs = callsOf("LineStyleDialog");
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1]["args"]["flag"], 1);
    EXPECT_EQ(dialogs[1]["args"]["parent"], false);
    EXPECT_EQ(dialogs[1]["args"]["line"], Json(Line(0.2f, 5, 3)));
    ASSERT_EQ(refhost::OptionStore::instance().lineCount, 1);
    EXPECT_EQ(Json(*refhost::OptionStore::instance().lastLine), Json(expected));
    EXPECT_EQ(Json(line.wire().GetLinInfo()), Json(expected));
}

// A field that is not a number is refused with the framework's prompt; the record keeps the last
// good width, which the repaint after the refused character still draws.
TEST_F(LinePageTest, ARefusedWidthKeepsTheLastGoodValue) {
    refhost::LineElement& line = placeLine(Line(0.2f, 5, 3));
    std::string prompt;
    step([&] {
        ui.focus("线宽:");
        ui.key("Backspace");
    });
    step([&] {
        prompt = ui.messageText().value_or("(no message box)");
        ui.ok();
    });
    step([&] {
        ui.settle();
        EXPECT_EQ(lastCall("DrawLine")->at("args")["line"]["width"], 0.2);
        ui.type("7");
        ui.ok();
    });
    EXPECT_EQ(runSheet(Kind::Line), IDOK);
    EXPECT_EQ(prompt, afx::prompt::kReal);
    EXPECT_FLOAT_EQ(line.wire().GetLinInfo().width, 7);
}

}  // namespace
}  // namespace style
