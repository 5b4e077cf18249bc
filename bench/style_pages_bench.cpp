// Cost of one character typed into the width field of the page "线": the edit's own work, the
// page's data exchange at the change notification, the copy into the line record, and the repaint
// of the page that follows, with the sample line drawn again by the reference host's display
// device, all on the raster back end (target 70 us). The X coefficient, whose change repaints only
// the preview, shows how much of that is the page's own work.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "platform/afx/Afx.h"
#include "platform/automation/Driver.h"
#include "platform/screen/Screen.h"
#include "platform/screen/ScriptEventSource.h"
#include "platform/win/ModalLoop.h"
#include "plenaro/pages/style/CLinePage.h"
#include "plenaro/resources/LibraryModule.h"
#include "plenaro/sheet/C3DTabPropertySheet.h"
#include "refhost/elements/LineElement.h"
#include "refhost/model/Document.h"
#include "refhost/services/CallLog.h"

namespace {

constexpr int kWidthField = 1000;
constexpr int kXCoefField = 1001;
constexpr LONG kKey = 1;

// A line of line style `lineStyle` (1 solid, 2 dashed) on a 200 x 100 mm page, being edited.
std::unique_ptr<refhost::Document> LineDocument(LONG lineStyle) {
    refhost::CallLogPause quiet;
    auto document = std::make_unique<refhost::Document>(200, 100);
    auto line = std::make_unique<refhost::LineElement>(kKey, "line");
    LINSTYLE_INFOstruct style{};
    style.lineStyle = lineStyle;
    style.width = 0.5f;
    style.color = 3;
    style.xCoef = 10;
    style.yCoef = 10;
    line->wire().SetPoints({{10, 10}, {190, 10}});
    line->wire().SetLinInfo(&style);
    refhost::FrameState frame;
    frame.rect = line->extent();
    document->addElement(std::move(line), frame);
    document->editElement(kKey);
    return document;
}

// One character typed and the paint that follows: alternately "5" and a backspace. Not inlined, so
// that a profiler can count one keystroke (callgrind --toggle-collect='*TypeKey*').
[[gnu::noinline]] void TypeKey(bool& digit) {
    plat::Screen::instance().character(digit ? '5' : '\b');
    plat::PumpPending();
    digit = !digit;
}

// Types into `field`, alternately "5" after its text `base` and a backspace, each character a round
// of the edit, the page's change handler and the paint that follows.
void Keystrokes(benchmark::State& state, int field, const char* base) {
    plat::Screen::instance().reset();
    plat::ScriptEventSource source;
    plat::Screen::instance().setEventSource(&source);
    std::unique_ptr<refhost::Document> document = LineDocument(static_cast<LONG>(state.range(0)));
    HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(plenaro::LibraryModule());
    {
        C3DTabPropertySheet sheet("线");
        CLinePage page(document->elementByKey(kKey)->carto());
        sheet.AddPage(&page);
        source.add("bench", [&] {
            plat::Driver ui;
            HWND edit = ::GetDlgItem(page.GetSafeHwnd(), field);
            ::SetFocus(edit);
            refhost::CallLog::instance().clear();
            plat::Screen::instance().character('1');
            plat::PumpPending();
            if (refhost::CallLog::instance().count("DrawLine") == 0)
                state.SkipWithError("the keystroke did not redraw the preview");
            // The value stays that of a real line.
            ::SetWindowTextA(edit, base);
            const auto end = static_cast<WPARAM>(std::strlen(base));
            ::SendMessageA(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
            plat::PumpPending();
            bool digit = true;
            {
                refhost::CallLogPause quiet;  // the log would grow with every redraw
                // A few rounds first, so that every iteration finds the caches as a user's next
                // keystroke would.
                for (int i = 0; i < 4; ++i)
                    TypeKey(digit);
                for (auto _ : state)
                    TypeKey(digit);
            }
            char text[16] = {};
            ::GetWindowTextA(edit, text, sizeof text);
            if (std::strncmp(text, base, std::strlen(base)) != 0)
                state.SkipWithError("the field's text went astray");
            ui.cancel();
        });
        sheet.DoModal();
    }
    AfxSetResourceHandle(saved);
    plat::Screen::instance().setEventSource(nullptr);
    plat::Screen::instance().reset();
}
// The width repaints the whole page, which draws the sample line again.
void LineWidthKeystroke(benchmark::State& state) {
    Keystrokes(state, kWidthField, "0.2");
}
BENCHMARK(LineWidthKeystroke)->ArgName("lineStyle")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// For comparison: a coefficient repaints only the preview control and draws the sample at once.
void LineXCoefKeystroke(benchmark::State& state) {
    Keystrokes(state, kXCoefField, "10");
}
BENCHMARK(LineXCoefKeystroke)->ArgName("lineStyle")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
