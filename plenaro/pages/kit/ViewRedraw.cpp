/*
 * Converts a page rectangle to view coordinates by its two corners and passes it to the view
 * frame; the viewport overload only fetches the interfaces and leaves the work to the other.
 */
#include "plenaro/pages/kit/ViewRedraw.h"

#include "plenaro/pages/kit/HostRef.h"

namespace plenaro {

namespace {
constexpr LONG kLayoutTransform = 2;  // page millimetres to view coordinates
}  // namespace

void RedrawViewRect(IFrameViewPort* viewport, IGisDocument* document, const D_RECT& rect, short flag) {
    HostRef<IViewFrame> viewFrame;
    if (viewport) viewport->GetViewFrame(viewFrame.out());
    HostRef<ILayoutView> layout;
    if (document) document->GetLayoutView(layout.out());
    RedrawViewRect(viewFrame, layout, rect, flag);
}

void RedrawViewRect(IViewFrame* viewFrame, ILayoutView* layout, const D_RECT& rect, short flag) {
    HostRef<ICoordTransform> transform;
    if (layout) layout->GetTransform(kLayoutTransform, transform.out());
    // An interface the overload above could not get arrives here as null, because an empty HostRef
    // converts to a null pointer.
    if (!viewFrame || !transform) return;
    D_RECT view{};
    transform->TransformPoint(rect.xmin, rect.ymin, &view.xmin, &view.ymin);
    transform->TransformPoint(rect.xmax, rect.ymax, &view.xmax, &view.ymax);
    viewFrame->SetViewRect(&view, &flag);
}

}  // namespace plenaro
