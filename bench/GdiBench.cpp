// Costs of the drawing layer on the paths controls hit most: measuring text (edit controls on every
// key) and a full repaint of a dialog page.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace {

std::shared_ptr<plat::Surface> Page() {
    return std::make_shared<plat::Surface>(456, 288);
}

void BM_TextExtentMixed10(benchmark::State& state) {
    auto surface = Page();
    HDC dc = plat::CreateSurfaceDC(surface, {}, {0, 0, 456, 288}, nullptr, "bench");
    const char* text = "ab中文12北cde";  // ten characters, three of them double-byte
    const int length = static_cast<int>(std::strlen(text));
    SIZE size{};
    GetTextExtentPoint32(dc, text, length, &size);  // first use measures the characters once
    for (auto _ : state) {
        GetTextExtentPoint32(dc, text, length, &size);
        benchmark::DoNotOptimize(size);
    }
    plat::DestroySurfaceDC(dc);
}
BENCHMARK(BM_TextExtentMixed10);

// What an edit control does for one typed character: repaint its box and text, then measure
// every character boundary to place the caret and map clicks.
void BM_EditKeystroke(benchmark::State& state) {
    auto surface = Page();
    std::string text = "比例尺 Scale 1:50000";
    for (auto _ : state) {
        HDC dc = plat::CreateSurfaceDC(surface, {20, 40}, {20, 40, 220, 62}, nullptr, "edit");
        RECT box{0, 0, 200, 22};
        FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
        DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT);
        SetBkMode(dc, TRANSPARENT);
        TextOut(dc, 3, 4, text.data(), static_cast<int>(text.size()));
        SIZE size{};
        for (size_t i = 0; i <= text.size(); ++i)
            GetTextExtentPoint32(dc, text.data(), static_cast<int>(i), &size);
        benchmark::DoNotOptimize(size);
        plat::DestroySurfaceDC(dc);
    }
}
BENCHMARK(BM_EditKeystroke);

// A 456 x 288 page with 30 controls, each painted through its own context as the window system
// does: background, a frame or edge, and a label.
void BM_DialogRepaint(benchmark::State& state) {
    auto surface = Page();
    const char* labels[] = {"位置与大小", "颜色", "角度(度)", "Width", "更多样式...", "确定"};
    for (auto _ : state) {
        HDC page = plat::CreateSurfaceDC(surface, {}, {0, 0, 456, 288}, nullptr, "page");
        RECT all{0, 0, 456, 288};
        FillRect(page, &all, GetSysColorBrush(COLOR_BTNFACE));
        plat::DestroySurfaceDC(page);
        for (int i = 0; i < 30; ++i) {
            int x = 10 + (i % 3) * 150, y = 10 + (i / 3) * 27;
            HDC dc = plat::CreateSurfaceDC(surface, {x, y}, {x, y, x + 140, y + 24}, nullptr, "control");
            RECT box{0, 0, 140, 24};
            FillRect(dc, &box, GetSysColorBrush(i % 2 ? COLOR_WINDOW : COLOR_BTNFACE));
            DrawEdge(dc, &box, i % 2 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
            SetBkMode(dc, TRANSPARENT);
            DrawText(dc, labels[i % 6], -1, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
            plat::DestroySurfaceDC(dc);
        }
    }
}
BENCHMARK(BM_DialogRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
