/*
 * Binds the fields of a point symbol to the controls of its dialog and draws the sample. The
 * constructor hands template id, field table, record and bindings to CRecordDialog, which does the
 * exchange, the range checks and the change handling; this class adds just the bindings and the
 * drawing.
 */
#include "refhost/dialogs/CPointStyleDialog.h"

#include "refhost/dialogs/StyleSamples.h"
#include "refhost/resources/DialogIds.h"

namespace refhost {

namespace {

std::vector<FieldBinding> Bindings() {
    using enum FieldControl;
    // Each name must exist in PointStyleFields(), or the base constructor throws. symbol has a
    // lower limit only, so OK checks no upper limit for it beyond what its type can hold.
    return {
        {.field = "pointClass",
         .id = ids::kPointClass,
         .control = Choice,
         .choices = {{0, "符号"}, {1, "图片符号"}}},
        {.field = "symbol", .id = ids::kPointSymbol, .min = 0},
        {.field = "height", .id = ids::kPointHeight, .min = 0, .max = 1000},
        {.field = "width", .id = ids::kPointWidth, .min = 0, .max = 1000},
        {.field = "angle", .id = ids::kPointAngle, .min = -360, .max = 360},
        {.field = "penWidth", .id = ids::kPointPenWidth, .min = 0, .max = 1000},
        {.field = "align",
         .id = ids::kPointAlign,
         .control = Choice,
         .choices = {{0, "中心"}, {1, "底部中心"}}},
        {.field = "transparency", .id = ids::kPointTransparency, .min = 0, .max = 100},
        {.field = "color", .id = ids::kPointColor, .control = Color},
        {.field = "fillColor", .id = ids::kPointFillColor, .control = Color, .noColor = true},
        {.field = "auxColor", .id = ids::kPointAuxColor, .control = Color, .noColor = true},
        {.field = "auxWidth", .id = ids::kPointAuxWidth, .min = 0, .max = 1000},
        {.field = "filled", .id = ids::kPointFilled, .control = Flag},
        {.field = "offsetX", .id = ids::kPointOffsetX, .min = -1000, .max = 1000},
        {.field = "offsetY", .id = ids::kPointOffsetY, .min = -1000, .max = 1000},
    };
}

}  // namespace

CPointStyleDialog::CPointStyleDialog(const POINTSTYLE_INFOstruct& point, CWnd* parent)
    : CRecordDialog(ids::kPointStyle, PointStyleFields(), &point, Bindings(), parent) {}

// GetPoint copies the working record, so the sample follows edits before OK, even a height of 2000
// that OK would refuse.
void CPointStyleDialog::DrawPreview(CDC& dc, const CRect& area) {
    DrawPointSample(dc, area, GetPoint());
}

}  // namespace refhost
