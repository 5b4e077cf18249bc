/*
 * Binds the fields of a text record to its dialog and draws the sample. CRecordDialog runs the
 * exchange; this class adds the bindings, the drawing and the two font names, which
 * OnRecordChanged refreshes from the working record.
 */
#include "refhost/dialogs/CTextStyleDialog.h"

#include "refhost/dialogs/StyleSamples.h"
#include "refhost/resources/DialogIds.h"
#include "refhost/services/FontLibrary.h"

namespace refhost {

namespace {

// The three style entries share one field; each changes its own mask bit of the working value, so
// bold with underline gives 5.
std::vector<FieldBinding> Bindings() {
    using enum FieldControl;
    return {
        {.field = "font", .id = ids::kTextFont, .picker = FieldPicker::Font, .pickId = ids::kTextFontPick},
        {.field = "font2", .id = ids::kTextFont2, .picker = FieldPicker::Font, .pickId = ids::kTextFont2Pick},
        {.field = "color", .id = ids::kTextColor, .control = Color},
        {.field = "style", .id = ids::kTextBold, .control = Bit, .mask = 1},
        {.field = "style", .id = ids::kTextItalic, .control = Bit, .mask = 2},
        {.field = "style", .id = ids::kTextUnderline, .control = Bit, .mask = 4},
        {.field = "height", .id = ids::kTextHeight, .min = 0, .max = 1000},
        {.field = "width", .id = ids::kTextWidth, .min = 0, .max = 1000},
        {.field = "spacing", .id = ids::kTextSpacing, .min = -1000, .max = 1000},
        {.field = "angle", .id = ids::kTextAngle, .min = -360, .max = 360},
    };
}

std::string FontName(short fontNo) {
    std::optional<FontFace> face = FontOf(fontNo);
    return face ? face->name : "（无此字体）";
}

}  // namespace

CTextStyleDialog::CTextStyleDialog(const TEXT_INFO& text, CWnd* parent)
    : CRecordDialog(ids::kTextStyle, TextInfoFields(), &text, Bindings(), parent) {}

void CTextStyleDialog::DrawPreview(CDC& dc, const CRect& area) {
    DrawTextSample(dc, area, GetText());
}

// Runs when the dialog opens and after each reading of the controls, so a typed font number shows
// its name, or the fallback text, at once.
void CTextStyleDialog::OnRecordChanged() {
    TEXT_INFO text = GetText();
    SetDlgItemText(ids::kTextFontName, FontName(text.font).c_str());
    SetDlgItemText(ids::kTextFont2Name, FontName(text.font2).c_str());
}

}  // namespace refhost
