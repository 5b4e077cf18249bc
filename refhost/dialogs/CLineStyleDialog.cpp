/*
 * Edits a line style by describing its fields as data: Bindings pairs field names with control
 * ids, limits and choices, and the constructor passes them to CRecordDialog with the field
 * descriptions and the record. DrawPreview draws a sample from the record GetLine returns.
 */
#include "refhost/dialogs/CLineStyleDialog.h"

#include "refhost/dialogs/StyleSamples.h"
#include "refhost/resources/DialogIds.h"

namespace refhost {

namespace {

std::vector<FieldBinding> Bindings() {
    using enum FieldControl;
    // Field names are plain strings, so the compiler does not catch a misspelt one. The number in
    // a choice is its value and the text its label, so relabelling is harmless to stored records
    // but renumbering is not. Of the ranges, just auxOffset and patternPhase reach below zero.
    return {
        {.field = "lineClass",
         .id = ids::kLineClass,
         .control = Choice,
         .choices = {{0, "单线"}, {1, "平行线"}}},
        {.field = "lineStyle",
         .id = ids::kLineStyleNo,
         .min = 0,
         .picker = FieldPicker::LineStyle,
         .pickId = ids::kLineStylePick},
        {.field = "width", .id = ids::kLineWidth, .min = 0, .max = 1000},
        {.field = "color", .id = ids::kLineColor, .control = Color},
        {.field = "capStyle",
         .id = ids::kLineCap,
         .control = Choice,
         .choices = {{0, "圆头"}, {1, "平头"}, {2, "方头"}}},
        {.field = "joinStyle",
         .id = ids::kLineJoin,
         .control = Choice,
         .choices = {{0, "圆角"}, {1, "尖角"}, {2, "斜角"}}},
        {.field = "transparency", .id = ids::kLineTransparency, .min = 0, .max = 100},
        {.field = "auxWidth", .id = ids::kLineAuxWidth, .min = 0, .max = 1000},
        {.field = "auxColor", .id = ids::kLineAuxColor, .control = Color},
        {.field = "auxOffset", .id = ids::kLineAuxOffset, .min = -1000, .max = 1000},
        {.field = "patternPhase", .id = ids::kLinePhase, .min = -1000, .max = 1000},
        {.field = "xCoef", .id = ids::kLineXCoef, .min = 0, .max = 1000},
        {.field = "yCoef", .id = ids::kLineYCoef, .min = 0, .max = 1000},
    };
}

}  // namespace

CLineStyleDialog::CLineStyleDialog(const LINSTYLE_INFOstruct& line, CWnd* parent)
    : CRecordDialog(ids::kLineStyle, LineStyleFields(), &line, Bindings(), parent) {}

void CLineStyleDialog::DrawPreview(CDC& dc, const CRect& area) {
    DrawLineSample(dc, area, GetLine());
}

}  // namespace refhost
