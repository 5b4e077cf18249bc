// The page "文本" in a sheet against the reference host: what it shows, the sample text and its
// geometry, the angle rule, the pickers and their start values, the text-style dialog, what OK
// writes (the style, the title with its line breaks, the frame fitted to the new extent) and a
// host without a current frame. Cancel and missing host objects: EveryKindTest.
#include "StylePageFixture.h"

#include "platform/win/Encoding.h"

namespace style {
namespace {

class NotePageTest : public StylePageTest {};

std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

TEST_F(NotePageTest, ShowsTheTitleAndStyleAndDrawsTheSampleInTheMiddleOfThePreview) {
    placeText("某某县\r\n土地利用现状图", Style(40));
    plat::DrawRecorder& recorder = recordDrawing();
    step([&] {
        EXPECT_EQ(ui.tabs(), std::vector<std::string>{"文本"});
        EXPECT_EQ(ui.text("标题:"), "某某县\r\n土地利用现状图");
        EXPECT_EQ(ui.text("角度:"), "40");
        EXPECT_EQ(ui.text("字间距:"), "1");
        EXPECT_EQ(ui.text("字体:"), "黑体");
        EXPECT_FALSE(ui.enabled("字体:"));
        EXPECT_EQ(swatchColour(recorder, 1011), refhost::ScreenColor(3));

        CRect inner = clientOf(1109);
        inner.DeflateRect(1, 1);
        std::optional<ordered_json> colour = lastCall("SetDrawColour");
        ASSERT_TRUE(colour);
        EXPECT_EQ(colour->at("args")["color"], 3);
        EXPECT_EQ(colour->at("args")["reserved"], 0.0);
        ordered_json text = lastCall("DrawTextLine")->at("args");
        EXPECT_EQ(text["text"], "Quindarel") << "the sample, not the title";
        EXPECT_EQ(text["x"], static_cast<double>(inner.left));
        EXPECT_EQ(text["y"], inner.top + (inner.bottom - inner.top) / 2 - 2.5);
        EXPECT_EQ(text["height"], 5.0);
        EXPECT_EQ(text["width"], 5.0);
        EXPECT_EQ(text["font"], 2);
        EXPECT_EQ(text["style"], 1);
        EXPECT_EQ(text["angle"], 40.0);
        EXPECT_EQ(text["spacing"], 1.0);
        // Inside the frame line: clipped there and cleared in the menu colour.
        std::vector<int> corners{inner.left, inner.top, inner.right, inner.bottom};
        bool clipped = false, cleared = false;
        for (const plat::DrawRecord& r : recorder.ofTarget("Static:1109")) {
            if (r.op == "SelectClipRgn" && r.args == corners) clipped = true;
            if (r.op == "FillRect" && r.args == corners && r.state.brush.color == ::GetSysColor(COLOR_MENU))
                cleared = true;
        }
        EXPECT_TRUE(clipped);
        EXPECT_TRUE(cleared);
        ui.shot("text");
        ui.cancel();
    });
    EXPECT_EQ(runSheet(Kind::Text), IDCANCEL);
    EXPECT_EQ(lastCall("SetBlock")->at("args")["flags"], 1);
    EXPECT_EQ(lastCall("AttachWindow")->at("args")["window"], true);
}

struct AngleCase {
    const char* name;
    float start;
    const char* typed;   // typed at the end of the field's text, or
    const char* pasted;  // pasted over all of it
    const char* shown;   // the field's text afterwards
    double angle;        // the angle OK writes
};
void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << c.name;
}

class NoteAngle : public StylePageTest, public ::testing::WithParamInterface<AngleCase> {};

// 0 to 360 is taken; anything else puts the field back to the whole part of the current angle,
// which is then taken like a typed value. An angle that is itself out of range is first turned
// into 0 to 360, so the field settles instead of sending itself back for ever.
TEST_P(NoteAngle, OutOfRangeEntriesPutTheFieldBack) {
    const AngleCase& c = GetParam();
    refhost::TextElement& text = placeText("图名", Style(c.start));
    step([&] {
        std::string before = ui.text("角度:");
        if (c.typed) {
            int end = static_cast<int>(plat::GbkCharCount(before));
            ui.caret("角度:", end);
            ui.type(c.typed);
        } else {
            ui.caret("角度:", 0, static_cast<int>(plat::GbkCharCount(before)));
            ui.paste("角度:", c.pasted);
        }
        EXPECT_EQ(ui.text("角度:"), c.shown);
        ui.ok();
    });
    EXPECT_EQ(runSheet(Kind::Text), IDOK);
    EXPECT_DOUBLE_EQ(text.text().GetTextInfo()->angle, c.angle);
}

INSTANTIATE_TEST_SUITE_P(Table, NoteAngle,
                         ::testing::Values(AngleCase{"FourHundredAfterForty", 40, "0", nullptr, "40", 40},
                                           AngleCase{"ThreeSixtyIsTaken", 36, "0", nullptr, "360", 360},
                                           AngleCase{"WholePartOfAFraction", 45.5f, nullptr, "500", "45", 45},
                                           AngleCase{"PastedNegative", 40, nullptr, "-5", "40", 40},
                                           AngleCase{"PastedHugeNumber", 40, nullptr, "99999999999999999999",
                                                     "40", 40},
                                           AngleCase{"NegativeHostAngle", -30, "1", nullptr, "330", 330},
                                           AngleCase{"HostAngleBeyondATurn", 720, "5", nullptr, "0", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// OK writes the style, then the title with its line breaks, fits the frame to the element's new
// extent and redraws that area of the view (flag 0).
TEST_F(NotePageTest, OkWritesStyleAndMultiLineTitleAndFitsTheFrame) {
    refhost::TextElement& text = placeText("图名", Style(0));
    step([&] {
        ui.focus("标题:");
        ui.type("土地利用");
        ui.key("Enter");
        ui.type("现状图");
        EXPECT_EQ(ui.caption(), "属性") << "Enter belongs to the title";
        ui.focus("字间距:");
        ui.type("2");
        ui.ok();
    });
    EXPECT_EQ(runSheet(Kind::Text), IDOK);

    EXPECT_STREQ(text.text().GetTitle(), "土地利用\r\n现状图");
    EXPECT_EQ(lastCall("SetTitle")->at("args")["title"], U8(u8"土地利用\r\n现状图"));
    TEXT_GENERAL_INFO expected = Style(0);
    expected.spacing = 2;
    EXPECT_EQ(Json(*text.text().GetTextInfo()), Json(expected));

    D_RECT r = text.extent();
    EXPECT_NEAR(r.xmax - r.xmin, 4 * 5 + 3 * 2, 1e-9);  // the wider line
    EXPECT_NEAR(r.ymax - r.ymin, 2 * 5 + 1, 1e-9);      // two lines and their gap
    D_RECT f = document.frameByKey(kKey)->state().rect;
    EXPECT_EQ((std::vector<double>{f.xmin, f.ymin, f.xmax, f.ymax}),
              (std::vector<double>{r.xmin, r.ymin, r.xmax, r.ymax}));
    // Transform 2 of the reference host: 4 px a millimetre, y down from the page's top (100).
    ordered_json view = lastCall("SetViewRect")->at("args");
    EXPECT_EQ(view["rect"], ordered_json({r.xmin * 4, (100 - r.ymin) * 4, r.xmax * 4, (100 - r.ymax) * 4}));
    EXPECT_EQ(view["flag"], 0);

    std::vector<std::string> writes;
    for (const std::string& call : CallLog::instance().calls())
        if (call == "SetTextInfo" || call == "SetTitle" || call == "SetFrameRect" || call == "SetViewRect")
            writes.push_back(call);
    EXPECT_EQ(writes, (std::vector<std::string>{"SetTextInfo", "SetTitle", "SetFrameRect", "SetViewRect"}));
}

// The font picker always opens on font 0; the colour picker on the text's colour.
TEST_F(NotePageTest, PickersStartOnTheirValuesAndChangeThePreview) {
    refhost::TextElement& text = placeText("图名", Style(0));
    answer("answer PickFont 1 3");
    answer("answer PickFont 0");
    answer("answer PickColor 0");
    answer("answer PickColor 1 6");
    plat::DrawRecorder& recorder = recordDrawing();
    step([&] {
        ui.click("字体");
        EXPECT_EQ(ui.text("字体:"), "楷体");
        EXPECT_EQ(lastCall("DrawTextLine")->at("args")["font"], 3);
        ui.click("字体");
        EXPECT_EQ(ui.text("字体:"), "楷体") << "a cancelled picker keeps the font";
        ui.click(1011);
        EXPECT_EQ(lastCall("SetDrawColour")->at("args")["color"], 3);
        ui.click(1011);
        EXPECT_EQ(lastCall("SetDrawColour")->at("args")["color"], 6);
        ui.settle();
        EXPECT_EQ(swatchColour(recorder, 1011), refhost::ScreenColor(6));
        ui.ok();
    });
    EXPECT_EQ(runSheet(Kind::Text), IDOK);
    for (const ordered_json& call : callsOf("PickFont"))
        EXPECT_EQ(call["args"]["fontNo"], 0);
    std::vector<ordered_json> colours = callsOf("PickColor");
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0]["args"]["colorNo"], 3);
    EXPECT_EQ(colours[1]["args"]["colorNo"], 3);
    EXPECT_EQ(+text.text().GetTextInfo()->font, 3);  // copies: the record is packed
    EXPECT_EQ(+text.text().GetTextInfo()->color, 6);
}

// The dialog gets the page's angle, spacing and font with the rest of the working style, and its
// character height, which has no field here, is in the preview at once.
TEST_F(NotePageTest, TheTextStyleDialogEditsWhatTheFieldsDoNotShow) {
    refhost::TextElement& text = placeText("图名", Style(10));
    answer("answer ui_StrInfDlg 0");
    answer("answer ui_StrInfDlg 1 height=8 width=6 font=4 font2=9 style=3 color=5 angle=15 spacing=0.5");
    plat::DrawRecorder& recorder = recordDrawing();
    step([&] {
        ui.caret("角度:", 2);
        ui.type("0");  // 100
        ui.click("更多风格...");
        EXPECT_EQ(lastCall("DrawTextLine")->at("args")["height"], 5.0) << "cancelled";
        ui.click("更多风格...");
        ordered_json drawn = lastCall("DrawTextLine")->at("args");
        EXPECT_EQ(drawn["height"], 8.0);
        EXPECT_EQ(drawn["style"], 3);
        EXPECT_EQ(drawn["font"], 4);
        EXPECT_EQ(ui.text("角度:"), "15");
        EXPECT_EQ(ui.text("字间距:"), "0.5");
        EXPECT_EQ(ui.text("字体:"), "隶书");
        ui.settle();
        EXPECT_EQ(swatchColour(recorder, 1011), refhost::ScreenColor(5));
        ui.ok();
    });
    EXPECT_EQ(runSheet(Kind::Text), IDOK);

    std::vector<ordered_json> dialogs = callsOf("ui_StrInfDlg");
    ASSERT_EQ(dialogs.size(), 2u);
    ordered_json asked = dialogs[0]["args"];
    EXPECT_EQ(asked["text"], (ordered_json{{"font", 2},
                                           {"font2", 7},
                                           {"style", 1},
                                           {"height", 5.0},
                                           {"width", 5.0},
                                           {"spacing", 1.0},
                                           {"angle", 100.0},
                                           {"color", 3}}));
    EXPECT_EQ(asked["parent"], false);
    EXPECT_EQ(asked["caption"], nullptr);
    EXPECT_EQ(asked["id"], nullptr);
    TEXT_GENERAL_INFO expected = Style(15);
    expected.height = 8;
    expected.width = 6;
    expected.spacing = 0.5f;
    expected.font = 4;
    expected.font2 = 9;
    expected.style = 3;
    expected.color = 5;
    EXPECT_EQ(Json(*text.text().GetTextInfo()), Json(expected));
}

// Without a current frame OK writes the style only: not the title, and no frame.
TEST_F(NotePageTest, WithoutACurrentFrameOnlyTheStyleIsWritten) {
    refhost::TextElement& text = placeText("图名", Style(0));
    document.viewport().setCurrentFrame(nullptr);
    step([&] {
        ui.focus("标题:");
        ui.type("新标题");
        ui.focus("字间距:");
        ui.type("3");
        ui.ok();
    });
    EXPECT_EQ(runSheet(Kind::Text), IDOK);
    EXPECT_EQ(countOf("SetTextInfo"), 1u);
    EXPECT_FLOAT_EQ(text.text().GetTextInfo()->spacing, 3);
    EXPECT_EQ(countOf("SetTitle"), 0u);
    EXPECT_EQ(countOf("SetFrameRect"), 0u);
    EXPECT_STREQ(text.text().GetTitle(), "图名");
}

}  // namespace
}  // namespace style
