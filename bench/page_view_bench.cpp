// A full redraw of the sample layout's page as the page view shows it on a 1280 x 800 screen: the
// paper and every element drawn from its body on the raster back end (pictures once read, as the
// view keeps them between paints). The tour's view repaints this after every sheet.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Surface.h"
#include "refhost/document/LayoutDocument.h"
#include "refhost/view/PagePainter.h"

namespace {

std::string SourcePath(const std::string& relative) {
    const char* root = std::getenv("PLENARO_SOURCE_DIR");
    return std::string(root ? root : PLENARO_BENCH_SOURCE_DIR) + "/" + relative;
}

void BM_RedrawSamplePage(benchmark::State& state) {
    refhost::LoadResult loaded = refhost::LoadDocumentFile(SourcePath("examples/sample-layout.json"));
    if (!loaded.document) throw std::runtime_error(loaded.error);
    refhost::Document& document = *loaded.document;
    refhost::view::PagePainter painter(document, SourcePath("examples"));

    constexpr int kWidth = 1280, kHeight = 800;
    auto surface = std::make_shared<plat::Surface>(kWidth, kHeight);
    HDC dc = plat::CreateSurfaceDC(surface, POINT{}, RECT{0, 0, kWidth, kHeight}, nullptr, "bench");
    // The page fitted as the view fits it: a margin of 24 pixels and a status line of 22.
    double scale =
        std::min((kWidth - 48) / document.pageWidth(), (kHeight - 48 - 22) / document.pageHeight());
    refhost::view::PageMapping mapping{scale, (kWidth - document.pageWidth() * scale) / 2, 24,
                                       document.pageRect()};
    const RECT client{0, 0, kWidth, kHeight};
    for (auto _ : state) {
        painter.paintOnDesk(dc, client, mapping);
        benchmark::DoNotOptimize(surface->pixel(640, 400));
    }
    plat::DestroySurfaceDC(dc);
}
BENCHMARK(BM_RedrawSamplePage)->Unit(benchmark::kMillisecond);

}  // namespace
