// The page "区" in a sheet against the reference host: what it shows, the two swatches, the fill
// preview over the whole area, typing that redraws it, the pickers and their start values, the
// area-style dialog with the "%f" write-back through the fields, and what OK writes. Cancel and a
// missing body: EveryKindTest.
#include "StylePageFixture.h"

namespace style {
namespace {

class WallPaperPageTest : public StylePageTest {};

TEST_F(WallPaperPageTest, ShowsTheFillWithBothSwatchesAndFillsTheWholePreview) {
    placeWallpaper(kFill);
    plat::DrawRecorder& recorder = recordDrawing();
    step([&] {
        EXPECT_EQ(ui.tabs(), std::vector<std::string>{"区"});
        EXPECT_EQ(ui.text("图案高度:"), "5");
        EXPECT_EQ(ui.text("图案宽度:"), "5");
        EXPECT_EQ(ui.text("图案角度:"), "45");
        EXPECT_EQ(swatchColour(recorder, 1009), refhost::ScreenColor(3));
        EXPECT_EQ(swatchColour(recorder, 1105), refhost::ScreenColor(1));

        CRect a = clientOf(1108);
        std::optional<ordered_json> area = lastCall("DrawArea");
        ASSERT_TRUE(area);
        double l = a.left, t = a.top, r = a.right, b = a.bottom;
        EXPECT_EQ(area->at("args")["points"], ordered_json({{l, t}, {r, t}, {r, b}, {l, b}, {l, t}}));
        EXPECT_EQ(area->at("args")["counts"], ordered_json({5}));
        EXPECT_EQ(area->at("args")["fill"], Json(kFill));
        // Unlike the line and text previews, nothing is painted under the fill.
        for (const plat::DrawRecord& rec : recorder.ofTarget("Static:1108"))
            EXPECT_NE(rec.state.brush.color, ::GetSysColor(COLOR_MENU)) << rec.dump();
        ui.shot("wallpaper");
        ui.cancel();
    });
    EXPECT_EQ(runSheet(Kind::Wallpaper), IDCANCEL);
    EXPECT_EQ(countOf("SetRegInfo"), 0u);
}

// The angle field takes no minus sign; a new width is in the very next preview.
TEST_F(WallPaperPageTest, FieldsTakeNoSignAndEachKeystrokeRedrawsTheFill) {
    refhost::WallpaperElement& wallpaper = placeWallpaper(kFill);
    step([&] {
        ui.focus("图案角度:");
        ui.type("-30");
        EXPECT_EQ(ui.text("图案角度:"), "30");
        ui.focus("图案宽度:");
        ui.type("8");
        EXPECT_EQ(lastCall("DrawArea")->at("args")["fill"]["patWidth"], 8.0);
        ui.type(".5");
        EXPECT_EQ(lastCall("DrawArea")->at("args")["fill"]["patWidth"], 8.5);
        ui.ok();
    });
    EXPECT_EQ(runSheet(Kind::Wallpaper), IDOK);
    EXPECT_EQ(Json(wallpaper.wallpaper().GetRegInfo()), Json(Fill(3, 12, 5, 8.5f, 30, 1)));
}

// The pattern picker always opens on pattern 1 and redraws even when cancelled; the colour
// pickers open on the record's colours, and a cancelled one does nothing at all.
TEST_F(WallPaperPageTest, PickersStartOnTheirValuesAndOnlyConfirmedChoicesCount) {
    refhost::WallpaperElement& wallpaper = placeWallpaper(kFill);
    answer("answer PickSymbol 0");
    answer("answer PickSymbol 1 5");
    answer("answer PickColor 0");
    answer("answer PickColor 1 6");
    answer("answer PickColor 1 7");
    plat::DrawRecorder& recorder = recordDrawing();
    step([&] {
        size_t draws = countOf("DrawArea");
        ui.click("图案风格");
        EXPECT_EQ(countOf("DrawArea"), draws + 1);
        ui.click("图案风格");
        ui.click(1009);
        EXPECT_EQ(countOf("DrawArea"), draws + 2) << "a cancelled colour draws nothing";
        ui.click(1009);
        ui.click(1105);
        ui.settle();
        EXPECT_EQ(swatchColour(recorder, 1009), refhost::ScreenColor(6));
        EXPECT_EQ(swatchColour(recorder, 1105), refhost::ScreenColor(7));
        ui.ok();
    });
    EXPECT_EQ(runSheet(Kind::Wallpaper), IDOK);

    for (const ordered_json& call : callsOf("PickSymbol")) {
        EXPECT_EQ(call["args"]["symbolType"], 512);
        EXPECT_EQ(call["args"]["number"], 1);
    }
    std::vector<ordered_json> colours = callsOf("PickColor");
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours[0]["args"]["colorNo"], 3);
    EXPECT_EQ(colours[1]["args"]["colorNo"], 3);
    EXPECT_EQ(colours[2]["args"]["colorNo"], 1);
    EXPECT_EQ(Json(wallpaper.wallpaper().GetRegInfo()), Json(Fill(6, 5, 5, 5, 45, 7)));
}

// The dialog's size and angle come back through the fields as "%f" texts, so the record holds
// what the fields read back: six decimals. The fields then show the values in their own form.
TEST_F(WallPaperPageTest, TheStyleDialogsValuesComeBackThroughTheFields) {
    refhost::WallpaperElement& wallpaper = placeWallpaper(kFill);
    answer("answer AreaStyleDialog 0");
    answer("answer AreaStyleDialog 1 patAngle=30.25 patHeight=7 patWidth=0.1234567 pattern=2 fillColor=4");
    plat::DrawRecorder& recorder = recordDrawing();
    step([&] {
        ui.click("更多风格...");
        EXPECT_EQ(ui.text("图案角度:"), "45");
        ui.click("更多风格...");
        EXPECT_EQ(ui.text("图案角度:"), "30.25");
        EXPECT_EQ(ui.text("图案高度:"), "7");
        EXPECT_EQ(ui.text("图案宽度:"), "0.123457");
        ui.settle();
        EXPECT_EQ(swatchColour(recorder, 1009), refhost::ScreenColor(4));
        ui.ok();
    });
    EXPECT_EQ(runSheet(Kind::Wallpaper), IDOK);

    std::vector<ordered_json> dialogs = callsOf("AreaStyleDialog");
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1]["args"]["flag"], 1);
    EXPECT_EQ(dialogs[1]["args"]["parent"], true);
    PATTERN_INFOstruct confirmed = Fill(4, 2, 7, 0.1234567f, 30.25f, 1);
    ASSERT_EQ(refhost::OptionStore::instance().areaCount, 1);
    EXPECT_EQ(Json(*refhost::OptionStore::instance().lastArea), Json(confirmed));
    PATTERN_INFOstruct written = Fill(4, 2, 7, 0.123457f, 30.25f, 1);
    EXPECT_EQ(Json(wallpaper.wallpaper().GetRegInfo()), Json(written));
}

}  // namespace
}  // namespace style
