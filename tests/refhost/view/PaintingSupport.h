// Painting one element of a document onto a recording context, and reading the recorded drawing
// back as a person would see it: texts (characters drawn one by one joined into their labels),
// lines and fills.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecorder.h"
#include "refhost/view/PagePainter.h"
#include "tests/refhost/HostFixture.h"

namespace refhost::test {

// A text as it reads on the page: the characters drawn one after the other on one baseline.
struct Label {
    int x = 0, y = 0;  // the first character's top-left
    int right = 0;     // where the last character ends (its start plus its advance)
    std::string text;  // UTF-8
    LOGFONTA font{};   // the first character's font
    COLORREF color = 0;
};

class PaintingTest : public HostFixture {
protected:
    static constexpr double kPixelsPerMm = 10;

    void SetUp() override;
    void TearDown() override;

    // The element of `key` of the sample, painted alone (its frame's background and border too).
    void paint(LONG key);
    template <class E>
    E& element(LONG key) {
        return dynamic_cast<E&>(*document_->elementByKey(key));
    }
    // A page point (millimetres) on the recording context.
    POINT at(double x, double y) const { return mapping_.toClient(x, y); }

    std::vector<Label> labels() const;
    std::vector<std::string> labelTexts() const;
    std::vector<plat::DrawRecord> records(const char* op) const { return recorder_.ofOp(op); }

    plat::DrawRecorder recorder_;
    HDC dc_ = nullptr;
    view::PageMapping mapping_;
    std::unique_ptr<view::PagePainter> painter_;
};

}  // namespace refhost::test
