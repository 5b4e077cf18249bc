/*
 * Runs the two scale-bar pages in a modal sheet against a small document holding one bar, and
 * checks that references balance afterwards. SetUp builds the document and marks the reference
 * baseline; a test then changes fields, queues answers and steps, and calls run(), which checks
 * the balance once the sheet is gone. TearDown turns responder errors and unused answers into
 * failures. document_ owns the elements while bar_ only points at one of them, so replacing the
 * document means setting bar_ again.
 */
#include "ScaleBarSheet.h"

#include "plenaro/pages/scalebar/CScaleBarPropertyOne.h"
#include "plenaro/pages/scalebar/CScaleBarPropertyTwo.h"
#include "plenaro/resources/LibraryModule.h"
#include "plenaro/sheet/C3DTabPropertySheet.h"
#include "refhost/elements/LineElement.h"
#include "refhost/model/MessageManager.h"
#include "refhost/model/RefRegistry.h"
#include "refhost/services/CallLog.h"
#include "refhost/services/ColorLibrary.h"
#include "refhost/services/FontLibrary.h"
#include "refhost/services/Responders.h"
#include "tests/support/AfxTestSupport.h"

namespace scalebartest {

using namespace refhost;

namespace {
std::string U8(const char8_t* text) {
    // In C++20 a u8 literal is made of char8_t and does not convert to std::string; the cast
    // leaves the bytes as they are.
    return reinterpret_cast<const char*>(text);
}
}  // namespace

void ScaleBarSheetTest::SetUp() {
    CallLog::instance().clear();
    Responders::instance().reset();
    SetColorLibraryAvailable(true);
    SetFontLibraryAvailable(true);

    document_ = std::make_unique<Document>(420, 297);
    auto element = std::make_unique<ScaleBarElement>(5, U8(u8"比例尺"));
    bar_ = element.get();
    FrameState frame;
    frame.rect = {100, 20, 180, 30};
    document_->addElement(std::move(element), frame);
    document_->editElement(5);
    SetCurrentDocument(document_.get());

    // 4 intervals of 250 m, 5 sub-ticks, values on the main ticks, 1.5 mm above the bar.
    tmpl().m_tickCount = 4;
    tmpl().m_subTickCount = 5;
    tmpl().m_tickHeight = 2;
    tmpl().m_subTickHeight = 1;
    tmpl().m_tickLineFreq = SCALEBAR_FREQ_MAIN_FIRST_SUB;
    tmpl().m_valueFreq = SCALEBAR_FREQ_MAIN;
    body().m_unit = SCALEBAR_M;
    body().m_unitDistance = 250;
    body().m_tickLineColor = 1;
    body().m_tickLineWidth = 0.2;
    body().m_barFillColor = 3;
    body().m_barLineColor = 1;
    body().m_barLineWidth = 0.3;
    body().m_valueFont = 2;
    body().m_valueFont2 = 2;
    body().m_valueToBar = 1.5;

    // Order matters: marking fixes the state that run() later compares with, so collect() comes
    // first.
    RefRegistry::instance().collect();
    RefRegistry::instance().markBaseline();
}

void ScaleBarSheetTest::TearDown() {
    UiTest::TearDown();
    for (const std::string& fault : Responders::instance().errors())
        ADD_FAILURE() << "responder: " << fault;
    EXPECT_TRUE(Responders::instance().queued().empty()) << "answers left over";
    // Cleared before the document is freed, so that the current-document pointer is not left
    // dangling.
    SetCurrentDocument(nullptr);
    document_.reset();
    RefRegistry::instance().collect();
}

INT_PTR ScaleBarSheetTest::run(ICartoElement* element) {
    if (!element) element = bar_->carto();
    INT_PTR result = 0;
    {
        // The entry builds its pages with the library's resources current.
        afxtest::ResourceScope resources(plenaro::LibraryModule());
        // The inner block destroys the pages and the sheet before the balance is taken; references
        // they still held would otherwise count against it.
        C3DTabPropertySheet sheet("比例尺");
        CScaleBarPropertyOne one(element);
        CScaleBarPropertyTwo two(element);
        sheet.AddPage(&one);
        sheet.AddPage(&two);
        result = sheet.DoModal();
    }
    RefBalance balance = RefRegistry::instance().balance();
    EXPECT_TRUE(balance.balanced()) << balance.report();
    return result;
}

void ScaleBarSheetTest::answer(const char* line) {
    std::string error;
    EXPECT_TRUE(Responders::instance().queueLine(line, "test", &error)) << error;
}

ICartoElement* ScaleBarSheetTest::otherElement() {
    auto element = std::make_unique<LineElement>(9, U8(u8"线"));
    ICartoElement* carto = element->carto();
    FrameState frame;
    frame.rect = {10, 10, 50, 20};
    document_->addElement(std::move(element), frame);
    // The new element changes the counts, so the baseline is marked anew; otherwise run() could
    // report it as an imbalance.
    RefRegistry::instance().collect();
    RefRegistry::instance().markBaseline();
    return carto;
}

}  // namespace scalebartest
