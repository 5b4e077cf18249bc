/*
 * Edits an area fill through a table that ties named record fields to controls, with ranges or
 * choices where a field has them. The constructor hands that table, the field descriptions and the
 * fill to CRecordDialog, and DrawPreview paints a sample from what GetFill returns at that moment.
 */
#include "refhost/dialogs/CAreaStyleDialog.h"

#include "refhost/dialogs/StyleSamples.h"
#include "refhost/resources/DialogIds.h"

namespace refhost {

namespace {

std::vector<FieldBinding> Bindings() {
    using enum FieldControl;
    // Designated initializers must keep FieldBinding's declaration order. Fill and gradient
    // colours set noColor while patColor does not; pattern has a lower bound of 0 and no upper one
    // here, and patAngle takes either sign, -360 to 360.
    return {
        {.field = "fillMode",
         .id = ids::kAreaFillMode,
         .control = Choice,
         .choices = {{0, "实填充"}, {1, "仅图案"}}},
        {.field = "fillColor", .id = ids::kAreaFillColor, .control = Color, .noColor = true},
        {.field = "gradientColor", .id = ids::kAreaGradient, .control = Color, .noColor = true},
        {.field = "transparency", .id = ids::kAreaTransparency, .min = 0, .max = 100},
        {.field = "overprint", .id = ids::kAreaOverprint, .control = Flag},
        {.field = "outline", .id = ids::kAreaOutline, .control = Flag},
        {.field = "pattern",
         .id = ids::kAreaPattern,
         .min = 0,
         .picker = FieldPicker::Pattern,
         .pickId = ids::kAreaPatternPick},
        {.field = "patColor", .id = ids::kAreaPatColor, .control = Color},
        {.field = "patHeight", .id = ids::kAreaPatHeight, .min = 0, .max = 1000},
        {.field = "patWidth", .id = ids::kAreaPatWidth, .min = 0, .max = 1000},
        {.field = "patAngle", .id = ids::kAreaPatAngle, .min = -360, .max = 360},
        {.field = "penWidth", .id = ids::kAreaPenWidth, .min = 0, .max = 1000},
    };
}

}  // namespace

CAreaStyleDialog::CAreaStyleDialog(const PATTERN_INFOstruct& fill, CWnd* parent)
    : CRecordDialog(ids::kAreaStyle, AreaStyleFields(), &fill, Bindings(), parent) {}

void CAreaStyleDialog::DrawPreview(CDC& dc, const CRect& area) {
    DrawAreaSample(dc, area, GetFill());
}

}  // namespace refhost
