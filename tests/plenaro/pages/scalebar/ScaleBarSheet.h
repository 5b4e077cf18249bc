// A reference host holding one scale bar, and the sheet the entry shows for it: "比例尺" with the
// pages "属性一" and "属性二". Each run checks that the pages gave back every host reference.
#pragma once

#include <memory>
#include <tuple>

#include "platform/afx/AfxDefs.h"
#include "platform/win/WinApi.h"
#include "refhost/elements/ScaleBarElement.h"
#include "refhost/model/Document.h"
#include "tests/support/UiTest.h"

namespace scalebartest {

// Every field of the template and of the body, for comparing whole objects.
inline auto Fields(const CScaleBarTmpl& t) {
    return std::make_tuple(t.m_tickCount, t.m_subTickCount, t.m_tickHeight, t.m_subTickHeight,
                           t.m_tickLineFreq, t.m_valueFreq, t.m_barStyle, t.m_barHeight, t.m_showUnit);
}
inline auto Fields(const CDrs_ScaleBar& b) {
    return std::make_tuple(b.m_unit, b.m_unitDistance, b.m_tickLineColor, b.m_tickLineWidth, b.m_barFillColor,
                           b.m_barLineColor, b.m_barLineWidth, b.m_valueFont, b.m_valueFont2, b.m_valueToBar,
                           b.m_valueHeight, b.m_valueWidth, b.m_valueColor, b.m_mapScale);
}

class ScaleBarSheetTest : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the sheet with both scale-bar pages, built for `element` (the scale bar when null),
    // and returns how it ended. The queued steps drive it.
    INT_PTR run(ICartoElement* element = nullptr);
    // Queues an answer of a host dialog, written as a script line ("answer PickColor 1 7").
    void answer(const char* line);
    // Adds a line element to the document, for pages built for another kind.
    ICartoElement* otherElement();

    CScaleBarTmpl& tmpl() { return bar_->scaleBarTemplate(); }
    CDrs_ScaleBar& body() { return bar_->body(); }

    std::unique_ptr<refhost::Document> document_;
    refhost::ScaleBarElement* bar_ = nullptr;
};

}  // namespace scalebartest
