/*
 * Builds the element table as one string, with a row for each frame that holds an element.
 */
#include "refhost/app/ElementList.h"

#include <cstdio>
#include <cstdlib>

#include "refhost/elements/Element.h"
#include "refhost/model/Document.h"

namespace refhost::app {
namespace {

// The shortest text that reads back to the same double, as the document file writes it.
std::string Number(double v) {
    char text[32];
    // Seventeen digits are enough for any finite double, so the loop ends with an exact text: 0.5
    // passes at 6 digits, 1234567.5 only at 8.
    for (int digits = 6; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, v);
        if (std::strtod(text, nullptr) == v) break;
    }
    return text;
}

}  // namespace

std::string ElementList(const Document& document) {
    std::string out = "index\tkey\tkind\tname\tframe\n";
    size_t index = 0;
    for (const auto& frame : document.frames()) {
        const Element* e = frame->element();
        if (e == nullptr) continue;
        const D_RECT& r = frame->state().rect;
        // The index advances only when a row is written, so skipped frames leave no gap in the
        // numbering.
        out += std::to_string(index++) + "\t" + std::to_string(e->key()) + "\t" + std::to_string(e->kind()) +
               " " + KindName(e->kind()) + "\t" + e->name() + "\t" + Number(r.xmin) + " " + Number(r.ymin) +
               " " + Number(r.xmax) + " " + Number(r.ymax) + "\n";
    }
    return out;
}

}  // namespace refhost::app
