// The north-arrow page in a real sheet against the reference host: a 200 x 100 mm page with one
// north arrow being edited, every host service available, the map database "mapdb" on the
// built-in server, and at the end every reference the page took given back.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "plenaro/pages/northarrow/CNarrowLocation.h"
#include "plenaro/resources/LibraryModule.h"
#include "plenaro/sheet/C3DTabPropertySheet.h"
#include "refhost/bodies/NArrowPoints.h"
#include "refhost/elements/NorthArrowElement.h"
#include "refhost/elements/PictureElement.h"
#include "tests/plenaro/pages/PageFixture.h"
#include "tests/support/AfxTestSupport.h"

namespace northarrow {

using pagetest::CallLog;
using pagetest::Corners;
using pagetest::ordered_json;

constexpr LONG kKey = 4;

class NorthArrowPageTest : public pagetest::PageTest {
protected:
    NorthArrowPageTest() : PageTest(kKey) {}

    // A north arrow drawn in `box` (page millimetres) at `angle` degrees in colour 1, in a frame
    // at `frame`; it becomes the element being edited.
    refhost::NorthArrowElement& placeArrow(const D_RECT& box, float angle, const D_RECT& frame) {
        auto element = std::make_unique<refhost::NorthArrowElement>(kKey, "指北针");
        refhost::NorthArrowElement& arrow = *element;
        arrow.setBox(box);
        arrow.style() = {1, angle};
        arrow.arrowTemplate() = sampleTemplate();
        edit(std::move(element), frame);
        return arrow;
    }
    refhost::NorthArrowElement& placeArrow(float angle = 0) {
        return placeArrow(D_RECT{100, 40, 110, 60}, angle, D_RECT{100, 40, 110, 60});
    }

    // A small arrow: one half filled, the other open, a pivot and "北".
    static CNArrowTmpl sampleTemplate() {
        CNArrowTmpl t;
        t.m_styleNo = 1;
        std::strcpy(t.m_name, "指北针一");
        CNArrowItem_Poly filled;
        filled.m_filled = 1;
        refhost::WritePoints(filled.m_points, filled.m_pointNum,
                             {{0, 0.4}, {-0.15, -0.35}, {0, -0.2}, {0, 0.4}});
        t.AddItem(filled);
        CNArrowItem_Poly open;
        refhost::WritePoints(open.m_points, open.m_pointNum, {{0, 0.4}, {0.15, -0.35}, {0, -0.2}, {0, 0.4}});
        t.AddItem(open);
        CNArrowItem_Cir pivot;
        pivot.m_cy = -0.05;
        pivot.m_radius = 0.05;
        t.AddItem(pivot);
        CNArrowItem_Ch text;
        text.m_x = -0.08;
        text.m_y = 0.5;
        text.m_heightRatio = text.m_widthRatio = 0.16f;
        std::strcpy(text.m_text, "北");
        t.AddItem(text);
        return t;
    }

    // Runs the sheet with the north-arrow page for the element being edited, as the entry builds
    // it; the queued steps drive it.
    INT_PTR runSheet() {
        afxtest::ResourceScope resources(plenaro::LibraryModule());
        IFrameViewPort* viewport = document.viewport().as<IFrameViewPort>();
        C3DTabPropertySheet sheet("指北针", nullptr, 0);
        CNarrowLocation page(document.as<IGisDocument>(), viewport, carto());
        sheet.AddPage(&page);
        return sheet.DoModal();
    }

    // Queues the answers of one "更多样式" run that reaches the style picker.
    void answerDatabase(const char* database = "mapdb") {
        answer(std::string("answer SelectDataBase 1 server=local database=") + database);
    }
};

}  // namespace northarrow
