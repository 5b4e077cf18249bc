// The whole library as a user meets it: opening the sheet of a picture, visiting both tabs and
// pressing OK, headless with painting; one character typed into the X field with its data
// exchange and repaint; and memory over many open-and-cancel cycles.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>

#include "platform/automation/Driver.h"
#include "platform/screen/Screen.h"
#include "platform/win/ModalLoop.h"
#include "plenaro/entry/FrameAttributteDlg.h"
#include "refhost/document/LayoutDocument.h"
#include "refhost/elements/Element.h"
#include "refhost/model/MessageManager.h"
#include "refhost/model/RefRegistry.h"
#include "refhost/services/CallLog.h"

namespace {

class Steps : public plat::EventSource {
public:
    std::deque<std::function<void()>> steps;
    bool pump(const plat::ModalState&) override {
        if (steps.empty()) return false;
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
        return true;
    }
};

struct Host {
    std::unique_ptr<refhost::Document> document;
    Host() {
        const char* root = std::getenv("PLENARO_SOURCE_DIR");
        std::string path = std::string(root ? root : ".") + "/examples/sample-layout.json";
        refhost::LoadResult loaded = refhost::LoadDocumentFile(path);
        if (!loaded.document) {
            std::fprintf(stderr, "entry_bench: %s (set PLENARO_SOURCE_DIR)\n", loaded.error.c_str());
            std::exit(2);
        }
        document = std::move(loaded.document);
        refhost::SetCurrentDocument(document.get());
    }
    ~Host() { refhost::SetCurrentDocument(nullptr); }
    void open(LONG key) {
        document->editElement(key);
        FrameAttributteDlg(document.get(), &document->viewport(), document->elementByKey(key)->carto());
    }
};

constexpr LONG kPicture = 8;

void BM_OpenPictureVisitBothTabsOk(benchmark::State& state) {
    Host host;
    Steps steps;
    plat::Driver ui;
    plat::Screen::instance().setEventSource(&steps);
    auto openVisitOk = [&] {
        steps.steps.push_back([&] { ui.tab("外框和背景"); });
        steps.steps.push_back([&] { ui.tab("位置与大小"); });
        steps.steps.push_back([&] { ui.ok(); });
        host.open(kPicture);
        refhost::CallLog::instance().clear();
    };
    // One open before timing: loading the fonts and the resources happens once per process.
    openVisitOk();
    for (auto _ : state)
        openVisitOk();
    plat::Screen::instance().reset();
}
BENCHMARK(BM_OpenPictureVisitBothTabsOk)->Unit(benchmark::kMillisecond);

void BM_TypeOneCharacterIntoX(benchmark::State& state) {
    Host host;
    Steps steps;
    plat::Driver ui;
    plat::Screen::instance().setEventSource(&steps);
    std::string last;
    steps.steps.push_back([&] {
        ui.focus(1000);
        ui.key("End");
        bool add = true;
        for (auto _ : state) {
            // Alternately a digit and Backspace, so the field always holds a valid number.
            if (add)
                ui.type("1");
            else
                ui.key("Backspace");
            add = !add;
            plat::PumpPending();  // the exchange and the repaint
        }
        last = ui.text(1000);
        ui.cancel();
    });
    host.open(kPicture);
    if (last.rfind("350", 0) != 0) state.SkipWithError(("the X field reads " + last).c_str());
    plat::Screen::instance().reset();
}
BENCHMARK(BM_TypeOneCharacterIntoX)->Unit(benchmark::kMicrosecond);

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_OpenAndCancelCycles(benchmark::State& state) {
    Host host;
    Steps steps;
    plat::Driver ui;
    plat::Screen::instance().setEventSource(&steps);
    long after10 = 0;
    for (auto _ : state) {
        for (int i = 1; i <= 1000; ++i) {
            steps.steps.push_back([&] { ui.cancel(); });
            host.open(kPicture);
            // The host's call log and the display devices it keeps for its reference report would
            // grow; the library's own memory is what is measured.
            refhost::CallLog::instance().clear();
            refhost::RefRegistry::instance().collect();
            if (i == 10) after10 = PeakRssKb();
        }
    }
    state.counters["peak_rss_kb_after_10"] = static_cast<double>(after10);
    state.counters["peak_rss_kb_after_1000"] = static_cast<double>(PeakRssKb());
    plat::Screen::instance().reset();
}
BENCHMARK(BM_OpenAndCancelCycles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
