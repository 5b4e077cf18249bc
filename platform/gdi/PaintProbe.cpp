#include "platform/gdi/PaintProbe.h"

namespace plat {

void PaintProbe::opaque(const RECT& r) {
    if (r.left >= r.right || r.top >= r.bottom) return;
    // Most paints begin by filling their whole area; after that nothing needs noting.
    if (!newRects_.empty() && newRects_.back().left == r.left && newRects_.back().right == r.right &&
        newRects_.back().bottom == r.top) {
        newRects_.back().bottom = r.bottom;  // a run of rows, as lines and ellipses make
        return;
    }
    if (newRects_.empty() && drawn_.covers(r)) return;
    newRects_.push_back(r);
    if (newRects_.size() >= 64) merge();
}

void PaintProbe::blend(const RECT& r) {
    if (r.left >= r.right || r.top >= r.bottom) return;
    merge();
    // Blending over pixels the paint set itself changes nothing it noted (text on its own fill).
    if (drawn_.covers(r)) return;
    cacheable_ = false;
    drawn_ = drawn_.combine(Region::rect(r), RGN_OR);
}

void PaintProbe::merge() {
    if (newRects_.empty()) return;
    for (const RECT& r : newRects_)
        if (!drawn_.covers(r)) drawn_ = drawn_.combine(Region::rect(r), RGN_OR);
    newRects_.clear();
}

const Region& PaintProbe::drawn() {
    merge();
    return drawn_;
}

}  // namespace plat
