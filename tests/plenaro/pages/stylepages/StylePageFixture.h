// The line, text and area pages in a real sheet against the reference host: a 200 x 100 mm page
// with one element being edited, every host service available, the call log empty, and at the end
// every reference the pages took given back and every queued answer used.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Host.h"
#include "platform/gdi/DrawRecorder.h"
#include "plenaro/pages/common/CLinePage.h"
#include "plenaro/pages/common/CNotePage.h"
#include "plenaro/pages/common/CWallPaperPage.h"
#include "plenaro/resources/LibraryModule.h"
#include "plenaro/sheet/C3DTabPropertySheet.h"
#include "refhost/elements/LineElement.h"
#include "refhost/elements/PictureElement.h"
#include "refhost/elements/TextElement.h"
#include "refhost/elements/WallpaperElement.h"
#include "refhost/model/Document.h"
#include "refhost/model/MessageManager.h"
#include "refhost/model/RefRegistry.h"
#include "refhost/records/RecordFields.h"
#include "refhost/services/CallLog.h"
#include "refhost/services/ClassFactory.h"
#include "refhost/services/ColorLibrary.h"
#include "refhost/services/FontLibrary.h"
#include "refhost/services/OptionStore.h"
#include "refhost/services/Responders.h"
#include "tests/support/AfxTestSupport.h"
#include "tests/support/UiTest.h"

namespace stylepages {

using refhost::CallLog;
using refhost::ordered_json;

constexpr LONG kKey = 5;

// Which kind page the sheet shows. As in the entry, all three are built for every element.
enum class Kind { Line, Text, Wallpaper };

class StylePageTest : public uitest::UiTest {
protected:
    void SetUp() override {
        CallLog::instance().clear();
        refhost::Responders::instance().reset();
        refhost::OptionStore::instance().clear();
        refhost::SetColorLibraryAvailable(true);
        refhost::SetFontLibraryAvailable(true);
        refhost::SetDisplayDeviceAvailable(true);
        refhost::SetCurrentDocument(&document);
        refhost::RefRegistry::instance().collect();
        refhost::RefRegistry::instance().markBaseline();
    }

    void TearDown() override {
        UiTest::TearDown();
        refhost::RefRegistry::instance().collect();
        refhost::RefBalance balance = refhost::RefRegistry::instance().balance();
        EXPECT_TRUE(balance.balanced()) << balance.report();
        EXPECT_TRUE(refhost::Responders::instance().errors().empty());
        EXPECT_TRUE(refhost::Responders::instance().queued().empty()) << "answers left unused";
        refhost::SetCurrentDocument(nullptr);
        refhost::SetDisplayDeviceAvailable(true);
        refhost::SetFontLibraryAvailable(true);
    }

    refhost::LineElement& placeLine(const LINSTYLE_INFOstruct& style) {
        auto element = std::make_unique<refhost::LineElement>(kKey, "line");
        refhost::LineElement& line = *element;
        {
            refhost::CallLogPause quiet;
            line.wire().SetPoints({{10, 10}, {90, 10}, {90, 60}});
            line.wire().SetLinInfo(&style);
        }
        place(std::move(element), line.extent());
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
        place(std::move(element), wallpaper.extent());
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
        place(std::move(element), text.extent());
        return text;
    }

    // An element of no style kind: each page gets nothing to edit from it.
    void placePicture() {
        auto element = std::make_unique<refhost::PictureElement>(kKey, "picture");
        element->setExtent({10, 10, 50, 40});
        place(std::move(element), {10, 10, 50, 40});
    }

    // Runs the sheet modally with the page of `kind`; the queued steps drive it. `document` and
    // `viewport` stand for what the entry hands the text page (either may be left out).
    INT_PTR runSheet(Kind kind, bool withDocument = true, bool withViewport = true) {
        afxtest::ResourceScope resources(plenaro::LibraryModule());
        IFrameViewPort* viewport = withViewport ? document.viewport().as<IFrameViewPort>() : nullptr;
        IGisDocument* gis = withDocument ? document.as<IGisDocument>() : nullptr;
        refhost::Element* element = document.elementByKey(kKey);
        ICartoElement* carto = element ? element->carto() : nullptr;
        C3DTabPropertySheet sheet("属性");
        CNotePage note(gis, viewport, carto);
        CWallPaperPage wallpaper(carto);
        CLinePage line(carto);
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

    // Queues an answer to one of the host's dialogs, as a script line.
    static void answer(const std::string& line) {
        std::string error;
        ASSERT_TRUE(refhost::Responders::instance().queueLine(line, "test", &error)) << error;
    }

    static std::vector<ordered_json> callsOf(const std::string& name) {
        return CallLog::instance().ofCall(name);
    }
    static std::optional<ordered_json> lastCall(const std::string& name) {
        std::vector<ordered_json> calls = callsOf(name);
        if (calls.empty()) return std::nullopt;
        return calls.back();
    }
    static size_t countOf(const std::string& name) { return CallLog::instance().count(name); }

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

    refhost::Document document{200, 100};

private:
    void place(std::unique_ptr<refhost::Element> element, const D_RECT& rect) {
        refhost::FrameState state;
        state.rect = rect;
        document.addElement(std::move(element), state);
        document.editElement(kKey);
    }
};

inline ordered_json Json(const LINSTYLE_INFOstruct& line) {
    return refhost::ToJson(line);
}
inline ordered_json Json(const PATTERN_INFOstruct& fill) {
    return refhost::ToJson(fill);
}
inline ordered_json Json(const TEXT_GENERAL_INFO& info) {
    return refhost::ToJson(info);
}

}  // namespace stylepages
