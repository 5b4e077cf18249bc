// The two common pages in a real sheet against the reference host: a 200 x 100 mm page with one
// element being edited, every host service available, the call log empty, and at the end every
// reference the pages took given back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plenaro/pages/common/CPosSizePage.h"
#include "plenaro/pages/common/CPropPageFrame.h"
#include "plenaro/resources/LibraryModule.h"
#include "plenaro/sheet/C3DTabPropertySheet.h"
#include "refhost/elements/PictureElement.h"
#include "refhost/elements/TextElement.h"
#include "tests/plenaro/pages/PageFixture.h"
#include "tests/support/AfxTestSupport.h"

namespace commonpages {

using pagetest::CallLog;
using pagetest::Corners;
using pagetest::ordered_json;
using refhost::FrameState;
using refhost::LayoutFrame;

constexpr LONG kKey = 7;

// The sheet's pages: both, as the entry adds them, or one of them alone.
enum class Pages { Both, PositionOnly, FrameOnly };

class CommonPageTest : public pagetest::PageTest {
protected:
    CommonPageTest() : PageTest(kKey) {}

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
        edit(std::move(element), rect);
        return text;
    }

    // Runs the sheet modally with the pages for the element being edited, as the entry builds
    // them, starting on page `first`; the queued steps drive it.
    INT_PTR runSheet(Pages pages = Pages::Both, UINT first = 0) {
        afxtest::ResourceScope resources(plenaro::LibraryModule());
        IFrameViewPort* viewport = document.viewport().as<IFrameViewPort>();
        C3DTabPropertySheet sheet("属性", nullptr, first);
        CPosSizePage position(viewport);
        CPropPageFrame frame(viewport, carto());
        if (pages != Pages::FrameOnly) sheet.AddPage(&position);
        if (pages != Pages::PositionOnly) sheet.AddPage(&frame);
        return sheet.DoModal();
    }
};

}  // namespace commonpages
