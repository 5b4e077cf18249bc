// The legend editor with a large legend: the sheet opened, every group row clicked in turn (each
// click commits the shown group's items and fills the list with the next group's), then OK, which
// commits the last group and rebuilds the legend's groups from the rows. 10 and 100 groups of 100
// items show how the cost grows with the number of items.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/automation/Driver.h"
#include "platform/screen/Screen.h"
#include "platform/win/ModalLoop.h"
#include "plenaro/entry/FrameAttributteDlg.h"
#include "refhost/elements/LegendElement.h"
#include "refhost/model/Document.h"
#include "refhost/model/MessageManager.h"
#include "refhost/services/CallLog.h"

namespace {

constexpr LONG kLegendKey = 3;
constexpr int kGroupList = 1324;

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

void FillLegend(CMapLegend& legend, int groups, int items) {
    legend.m_groupColumns = 10;
    legend.m_itemHeight = 5;
    legend.m_symbolWidth = 10;
    for (int g = 0; g < groups; ++g) {
        auto* group = new CDrs_Legend;
        std::snprintf(group->m_title, sizeof group->m_title, "分组%d", g);
        for (int i = 0; i < items; ++i) {
            LEGENDITEM item{};
            item.kind = static_cast<BYTE>(1 + i % 3);
            std::snprintf(item.name, sizeof item.name, "条目%d", i);
            item.style.line.width = 0.5f;
            item.style.line.color = 3;
            group->AddItem(item);
        }
        legend.m_groups.AddTail(group);
    }
}

void ClickEveryGroupThenOk(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0)), items = static_cast<int>(state.range(1));
    refhost::Document document(420, 297);
    auto element = std::make_unique<refhost::LegendElement>(kLegendKey, "legend");
    refhost::LegendElement* legend = element.get();
    FillLegend(legend->legend(), groups, items);
    refhost::FrameState frame;
    legend->legend().CalRect(frame.rect);
    document.addElement(std::move(element), frame);
    document.editElement(kLegendKey);
    refhost::SetCurrentDocument(&document);

    Steps steps;
    plat::Driver ui;
    plat::Screen::instance().setEventSource(&steps);
    for (auto _ : state) {
        steps.steps.push_back([&] {
            for (int g = 0; g < groups; ++g)
                ui.clickRow(kGroupList, g);
            ui.ok();
        });
        FrameAttributteDlg(&document, &document.viewport(), legend->carto());
        refhost::CallLog::instance().clear();
    }
    plat::Screen::instance().reset();
    refhost::SetCurrentDocument(nullptr);
    state.SetItemsProcessed(state.iterations() * groups * items);
}
BENCHMARK(ClickEveryGroupThenOk)->Args({10, 100})->Args({100, 100})->Unit(benchmark::kMillisecond);

}  // namespace
