// The line, text and area pages in a real sheet against the reference host: a 200 x 100 mm page
// with one element being edited, set up and checked as pagetest::PageTest does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/DrawRecorder.h"
#include "plenaro/pages/style/CLinePage.h"
#include "plenaro/pages/style/CNotePage.h"
#include "plenaro/pages/style/CWallPaperPage.h"
#include "plenaro/resources/LibraryModule.h"
#include "plenaro/sheet/C3DTabPropertySheet.h"
#include "refhost/elements/LineElement.h"
#include "refhost/elements/PictureElement.h"
#include "refhost/elements/TextElement.h"
#include "refhost/elements/WallpaperElement.h"
#include "refhost/records/RecordFields.h"
#include "tests/plenaro/pages/PageFixture.h"
#include "tests/support/AfxTestSupport.h"

namespace style {

using pagetest::CallLog;
using pagetest::ordered_json;

constexpr LONG kKey = 5;

// Which kind page the sheet shows. As in the entry, all three are built for every element.
enum class Kind { Line, Text, Wallpaper };

class StylePageTest : public pagetest::PageTest {
protected:
    StylePageTest() : PageTest(kKey) {}

    refhost::LineElement& placeLine(const LINSTYLE_INFOstruct& style) {
        auto element = std::make_unique<refhost::LineElement>(kKey, "line");
        refhost::LineElement& line = *element;
        {
            refhost::CallLogPause quiet;
            line.wire().SetPoints({{10, 10}, {90, 10}, {90, 60}});
            line.wire().SetLinInfo(&style);
        }
        edit(std::move(element), line.extent());
        return line;
    }

    refhost::WallpaperElement& placeWallpaper(const PATTERN_INFOstruct& fill) {
        auto element = std::make_unique<refhost::WallpaperElement>(kKey, "wallpaper");
        refhost::WallpaperElement& wallpaper = *element;
        {
            refhost::CallLogPause quiet;
            wallpaper.wallpaper().SetRect({20, 20, 80, 60});
            wallpaper.wallpaper().SetRegInfo(&fill);
        }
        edit(std::move(element), wallpaper.extent());
        return wallpaper;
    }

    // A title starting at (20, 80), its frame on its extent.
    refhost::TextElement& placeText(const char* title, const TEXT_GENERAL_INFO& info) {
        auto element = std::make_unique<refhost::TextElement>(kKey, "title");
        refhost::TextElement& text = *element;
        {
            refhost::CallLogPause quiet;
            text.text().SetTitle(title);
            text.text().SetStartPos(20, 80);
            text.text().SetTextInfo(&info);
        }
        edit(std::move(element), text.extent());
        return text;
    }

    // An element of no style kind: each page gets nothing to edit from it.
    void placePicture() {
        auto element = std::make_unique<refhost::PictureElement>(kKey, "picture");
        element->setExtent({10, 10, 50, 40});
        edit(std::move(element), D_RECT{10, 10, 50, 40});
    }

    // Runs the sheet modally with the page of `kind`; the queued steps drive it. `document` and
    // `viewport` stand for what the entry hands the text page (either may be left out).
    INT_PTR runSheet(Kind kind, bool withDocument = true, bool withViewport = true) {
        afxtest::ResourceScope resources(plenaro::LibraryModule());
        IFrameViewPort* viewport = withViewport ? document.viewport().as<IFrameViewPort>() : nullptr;
        IGisDocument* gis = withDocument ? document.as<IGisDocument>() : nullptr;
        C3DTabPropertySheet sheet("属性");
        CNotePage note(gis, viewport, carto());
        CWallPaperPage wallpaper(carto());
        CLinePage line(carto());
        switch (kind) {
            case Kind::Line:
                sheet.AddPage(&line);
                break;
            case Kind::Text:
                sheet.AddPage(&note);
                break;
            case Kind::Wallpaper:
                sheet.AddPage(&wallpaper);
                break;
        }
        return sheet.DoModal();
    }

    static std::optional<ordered_json> lastCall(const std::string& name) {
        std::vector<ordered_json> calls = callsOf(name);
        if (calls.empty()) return std::nullopt;
        return calls.back();
    }

    // The client rectangle of a control of the shown page.
    CRect clientOf(int id) {
        CRect r;
        ::GetClientRect(ui.find(id), &r);
        return r;
    }

    // The brush colour of the last rectangle drawn on the owner-drawn button `id`.
    static std::optional<COLORREF> swatchColour(const plat::DrawRecorder& recorder, int id) {
        std::optional<COLORREF> colour;
        for (const plat::DrawRecord& r : recorder.ofTarget("Button:" + std::to_string(id)))
            if (r.op == "Rectangle") colour = r.state.brush.color;
        return colour;
    }
};

// The records the tests start from: each has fields the page never shows, so that carrying
// them unchanged is visible.
inline LINSTYLE_INFOstruct Line(float width, LONG color, LONG style) {
    LINSTYLE_INFOstruct line{};
    line.lineStyle = style;
    line.width = width;
    line.color = color;
    line.xCoef = 10;
    line.yCoef = 10;
    line.auxColor = 9;
    line.auxWidth = 0.1f;
    line.joinStyle = 2;
    line.patternPhase = 0.5f;
    return line;
}

inline TEXT_GENERAL_INFO Style(float angle) {
    TEXT_GENERAL_INFO info{};
    info.height = 5;
    info.width = 5;
    info.spacing = 1;
    info.angle = angle;
    info.lineGap = 1;
    info.font = 2;
    info.font2 = 7;
    info.align = 1;
    info.color = 3;
    info.style = 1;
    return info;
}

inline PATTERN_INFOstruct Fill(LONG fillColor, LONG pattern, float height, float width, float angle,
                               LONG patColor) {
    PATTERN_INFOstruct fill{};
    fill.pattern = pattern;
    fill.fillColor = fillColor;
    fill.patHeight = height;
    fill.patWidth = width;
    fill.patAngle = angle;
    fill.patColor = patColor;
    fill.penWidth = 0.3f;
    fill.transparency = 20;
    fill.outline = 1;
    return fill;
}

inline const PATTERN_INFOstruct kFill = Fill(3, 12, 5, 5, 45, 1);

inline ordered_json Json(const LINSTYLE_INFOstruct& line) {
    return refhost::ToJson(line);
}
inline ordered_json Json(const PATTERN_INFOstruct& fill) {
    return refhost::ToJson(fill);
}
inline ordered_json Json(const TEXT_GENERAL_INFO& info) {
    return refhost::ToJson(info);
}

}  // namespace style
