/*
 * Draws a frame's background and border, each only when its show flag is set, as one ring round
 * the context's frame rectangle.
 */
#include "refhost/view/FramePainter.h"

namespace refhost::view {

std::vector<D_DOT> RingOf(const RECT& r) {
    double l = r.left, t = r.top, rt = r.right, b = r.bottom;
    // The first corner is repeated as a fifth point, without which the border would lack its left
    // side.
    return {{l, t}, {rt, t}, {rt, b}, {l, b}, {l, t}};
}

void PaintFrameBackground(PaintContext& pc, const FrameState& frame) {
    if (!frame.showBackground) return;
    std::vector<D_DOT> ring = RingOf(pc.frame());
    LONG counts[] = {static_cast<LONG>(ring.size())};
    pc.device().DrawArea(ring.data(), counts, 1, &frame.background, 0);
}

void PaintFrameBorder(PaintContext& pc, const FrameState& frame) {
    if (!frame.showBorder) return;
    std::vector<D_DOT> ring = RingOf(pc.frame());
    pc.device().DrawLine(ring.data(), static_cast<LONG>(ring.size()), &frame.borderLine, 0);
}

}  // namespace refhost::view
