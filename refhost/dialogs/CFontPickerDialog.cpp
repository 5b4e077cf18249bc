/*
 * Offers the library's fonts in a list and repaints a sample when the choice changes. The list
 * position doubles as the font number, both when the dialog opens and when OnOK stores the result,
 * so the template must leave the list unsorted.
 */
#include "refhost/dialogs/CFontPickerDialog.h"

#include "refhost/dialogs/StyleSamples.h"
#include "refhost/resources/DialogIds.h"
#include "refhost/services/FontLibrary.h"

namespace refhost {

BEGIN_MESSAGE_MAP(CFontPickerDialog, CHostDialog)
    ON_CBN_SELCHANGE(ids::kFontList, OnFontChange)
END_MESSAGE_MAP()

CFontPickerDialog::CFontPickerDialog(LONG fontNo, CWnd* parent)
    : CHostDialog(ids::kFontPicker, parent), font_(fontNo) {
    sample_.SetPainter([this](CDC& dc, const CRect& area) {
        // The sample may be asked to paint before the list is attached; it then draws nothing.
        int chosen = list_.m_hWnd ? list_.GetCurSel() : -1;
        if (chosen >= 0) DrawFontSample(dc, area, chosen);
    });
}

BOOL CFontPickerDialog::OnInitDialog() {
    CHostDialog::OnInitDialog();
    for (LONG i = 0; i < FontCount(); ++i)
        list_.AddString(FontOf(i)->name.c_str());
    list_.SetCurSel(font_ >= 0 && font_ < FontCount() ? font_ : -1);
    return TRUE;
}

void CFontPickerDialog::DoDataExchange(CDataExchange* dx) {
    CHostDialog::DoDataExchange(dx);
    DDX_Control(dx, ids::kFontList, list_);
    DDX_Control(dx, ids::kSample, sample_);
}

void CFontPickerDialog::OnOK() {
    int chosen = list_.GetCurSel();
    if (chosen < 0) {
        MessageBox("请选择一种字体。", "选择字体", MB_OK | MB_ICONEXCLAMATION);
        list_.SetFocus();
        return;
    }
    // Stored only on acceptance, so after Cancel GetFont still returns the opening number.
    font_ = chosen;
    EndDialog(IDOK);
}

void CFontPickerDialog::OnFontChange() {
    sample_.Refresh();
}

}  // namespace refhost
