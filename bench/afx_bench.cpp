// Data exchange on a page of ten float fields: what a page that reads its controls at every
// keystroke pays for UpdateData(TRUE), and the other direction for comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/afx/Afx.h"
#include "platform/screen/Screen.h"
#include "platform/win/DialogTemplate.h"

namespace {

constexpr int kTemplate = 9001;
constexpr int kFirstEdit = 1000;
constexpr int kFields = 10;

class TenFloats : public CDialog {
public:
    TenFloats() : CDialog(kTemplate) {}
    float values[kFields] = {};
    void DoDataExchange(CDataExchange* dx) override {
        // Field i pairs with control kFirstEdit + i, so ids 1000 to 1009 must stay consecutive; dx
        // decides the direction of the copy.
        for (int i = 0; i < kFields; ++i)
            DDX_Text(dx, kFirstEdit + i, values[i]);
    }
};

HINSTANCE BenchModule() {
    HINSTANCE module = plat::RegisterModule("afx-bench");
    using namespace plat::dialog;
    DialogTemplate t = Dialog(kTemplate, "十个数", 200, 200, WS_POPUP | WS_CAPTION | WS_VISIBLE);
    // Rows step by 18 units and are 14 high, so the last one spans 167 to 181 and still fits the
    // 200-unit dialog.
    for (int i = 0; i < kFields; ++i)
        t.items.push_back(Control("Edit", "", kFirstEdit + i, 10, 5 + 18 * i, 80, 14, kEdit));
    plat::AddDialogTemplate(module, t);
    return module;
}

struct OpenPage {
    TenFloats page;
    // The resource handle must be set before Create, which looks the template up by its id through
    // that handle.
    OpenPage() {
        plat::Screen::instance().reset();
        AfxSetResourceHandle(BenchModule());
        page.Create(kTemplate);
        // Steps of 0.25 from 12.5 to 14.75 are exact in binary, so the texts convert to float
        // without rounding.
        for (int i = 0; i < kFields; ++i)
            page.SetDlgItemText(kFirstEdit + i, std::to_string(12.5 + i * 0.25).c_str());
        // Handles what creation and the text changes left pending, so that it does not fall into
        // the timed loop.
        plat::PumpPending();
    }
    ~OpenPage() {
        page.DestroyWindow();
        plat::Screen::instance().reset();
    }
};

void BM_UpdateDataSaveTenFloats(benchmark::State& state) {
    OpenPage open;
    for (auto _ : state) {
        BOOL ok = open.page.UpdateData(TRUE);
        benchmark::DoNotOptimize(ok);
    }
    // The last field holds 12.5 + 9 * 0.25 = 14.75, so exact comparison works; a field never read
    // would still be 0.
    if (open.page.values[kFields - 1] != 14.75f) state.SkipWithError("the fields were not read");
}
BENCHMARK(BM_UpdateDataSaveTenFloats);

void BM_UpdateDataLoadTenFloats(benchmark::State& state) {
    OpenPage open;
    // Fills the members from the controls first; otherwise the loop would write their initial
    // zeros over the texts.
    open.page.UpdateData(TRUE);
    for (auto _ : state) {
        BOOL ok = open.page.UpdateData(FALSE);  // unchanged texts are not set again
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_UpdateDataLoadTenFloats);

}  // namespace
