// The two common pages in a real sheet against the reference host: a 200 x 100 mm page with one
// element being edited, every host service available, the call log empty, and at the end every
// reference the pages took given back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/Host.h"
#include "plenaro/pages/common/CPosSizePage.h"
#include "plenaro/pages/common/CPropPageFrame.h"
#include "plenaro/resources/LibraryModule.h"
#include "plenaro/sheet/C3DTabPropertySheet.h"
#include "refhost/elements/PictureElement.h"
#include "refhost/elements/TextElement.h"
#include "refhost/model/Document.h"
#include "refhost/model/MessageManager.h"
#include "refhost/model/RefRegistry.h"
#include "refhost/services/CallLog.h"
#include "refhost/services/ClassFactory.h"
#include "refhost/services/ColorLibrary.h"
#include "refhost/services/FontLibrary.h"
#include "refhost/services/Responders.h"
#include "tests/support/AfxTestSupport.h"
#include "tests/support/UiTest.h"

namespace commonpages {

using refhost::CallLog;
using refhost::FrameState;
using refhost::LayoutFrame;
using refhost::ordered_json;

constexpr LONG kKey = 7;

// The sheet's pages: both, as the entry adds them, or one of them alone.
enum class Pages { Both, PositionOnly, FrameOnly };

class CommonPageTest : public uitest::UiTest {
protected:
    void SetUp() override {
        CallLog::instance().clear();
        refhost::Responders::instance().reset();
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
    }

    // A picture (an element of no text kind) in a frame; it becomes the element being edited.
    LayoutFrame& placePicture(const FrameState& state) {
        auto element = std::make_unique<refhost::PictureElement>(kKey, "picture");
        element->setExtent(state.rect);
        return edit(std::move(element), state);
    }
    LayoutFrame& placePicture(const D_RECT& rect) {
        FrameState state;
        state.rect = rect;
        return placePicture(state);
    }

    // A one-line title whose text starts at `start`, in a frame at `rect`.
    refhost::TextElement& placeText(const D_RECT& rect, D_DOT start) {
        auto element = std::make_unique<refhost::TextElement>(kKey, "title");
        refhost::TextElement& text = *element;
        {
            refhost::CallLogPause quiet;
            TEXT_GENERAL_INFO* info = text.text().GetTextInfo();
            info->height = 5;
            info->width = 5;
            text.text().SetTextInfo(info);
            text.text().SetTitle("标题");
            text.text().SetStartPos(start.x, start.y);
        }
        FrameState state;
        state.rect = rect;
        edit(std::move(element), state);
        return text;
    }

    LayoutFrame& frame() { return *document.frameByKey(kKey); }
    D_RECT frameRect() { return frame().state().rect; }

    // Runs the sheet modally with the pages for the element being edited, as the entry builds
    // them, starting on page `first`; the queued steps drive it.
    INT_PTR runSheet(Pages pages = Pages::Both, UINT first = 0) {
        afxtest::ResourceScope resources(plenaro::LibraryModule());
        IFrameViewPort* viewport = document.viewport().as<IFrameViewPort>();
        refhost::Element* element = document.elementByKey(kKey);
        C3DTabPropertySheet sheet("属性", nullptr, first);
        CPosSizePage position(viewport);
        CPropPageFrame frame(viewport, element ? element->carto() : nullptr);
        if (pages != Pages::FrameOnly) sheet.AddPage(&position);
        if (pages != Pages::PositionOnly) sheet.AddPage(&frame);
        return sheet.DoModal();
    }

    // The entries of the call log since `from` whose call is `name`.
    static std::vector<ordered_json> callsOf(const std::string& name, size_t from = 0) {
        std::vector<ordered_json> out;
        const auto& entries = CallLog::instance().entries();
        for (size_t i = from; i < entries.size(); ++i)
            if (entries[i]["call"] == name) out.push_back(entries[i]);
        return out;
    }
    static size_t logSize() { return CallLog::instance().entries().size(); }

    refhost::Document document{200, 100};

private:
    LayoutFrame& edit(std::unique_ptr<refhost::Element> element, const FrameState& state) {
        LayoutFrame& placed = document.addElement(std::move(element), state);
        document.editElement(kKey);
        return placed;
    }
};

inline std::vector<double> Corners(const D_RECT& r) {
    return {r.xmin, r.ymin, r.xmax, r.ymax};
}

}  // namespace commonpages
