#include "refhost/view/NorthArrowPainter.h"

#include "platform/afx/Afx.h"
#include "refhost/dialogs/NArrowDrawing.h"
#include "refhost/services/ColorLibrary.h"

namespace refhost::view {

void PaintNorthArrow(PaintContext& pc, NorthArrowElement& arrow) {
    // The box is the unturned one; its centre is where the element's extent turns about.
    RECT box = pc.pixels(arrow.box());
    COLORREF color = ScreenColor(arrow.style().color).value_or(RGB(0, 0, 0));
    CDC dc;
    dc.Attach(pc.dc());
    DrawNArrowTemplate(dc, CRect(box), arrow.arrowTemplate(), color, arrow.style().angle);
    dc.Detach();
}

}  // namespace refhost::view
