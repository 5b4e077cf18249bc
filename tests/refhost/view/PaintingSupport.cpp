#include "tests/refhost/view/PaintingSupport.h"

#include <cstdlib>

namespace refhost::test {

void PaintingTest::SetUp() {
    HostFixture::SetUp();
    sample();
    mapping_ = view::PageMapping::Whole(document_->pageRect(), kPixelsPerMm);
    // Record only: no pixels, so a large scale costs nothing.
    dc_ = plat::CreateSurfaceDC(nullptr, POINT{}, RECT{0, 0, 4200, 2970}, &recorder_, "page");
    painter_ = std::make_unique<view::PagePainter>(*document_, SourcePath("examples"));
}

void PaintingTest::TearDown() {
    plat::DestroySurfaceDC(dc_);
    HostFixture::TearDown();
}

void PaintingTest::paint(LONG key) {
    recorder_.clear();
    painter_->paintElement(dc_, mapping_, *document_->frameByKey(key));
}

std::vector<Label> PaintingTest::labels() const {
    std::vector<Label> out;
    for (const plat::DrawRecord& r : recorder_.records()) {
        if (r.op != "TextOut") continue;
        int x = r.args.at(0), y = r.args.at(1);
        int height = std::abs(r.state.font.lfHeight);
        // The next character of the same label starts where the last one ended, give or take the
        // spacing; a character further away starts a label of its own.
        if (!out.empty() && out.back().y == y && x >= out.back().x && x - out.back().right <= height) {
            out.back().text += r.text;
            out.back().right = x + height;
            continue;
        }
        out.push_back(Label{x, y, x + height, r.text, r.state.font, r.state.textColor});
    }
    // A half-width character advances about half its height: the right ends are estimates, close
    // enough to tell labels apart.
    return out;
}

std::vector<std::string> PaintingTest::labelTexts() const {
    std::vector<std::string> out;
    for (const Label& l : labels())
        out.push_back(l.text);
    return out;
}

}  // namespace refhost::test
