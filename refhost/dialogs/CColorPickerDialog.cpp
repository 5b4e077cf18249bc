#include "refhost/dialogs/CColorPickerDialog.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/afx/NumberText.h"

#include "refhost/dialogs/StyleSamples.h"
#include "refhost/resources/DialogIds.h"
#include "refhost/services/ColorLibrary.h"

namespace refhost {

BEGIN_MESSAGE_MAP(CColorPickerDialog, CHostDialog)
    ON_CONTROL(CCellGrid::kSelChange, ids::kCellGrid, OnGridSelChange)
    ON_CONTROL(CCellGrid::kDoubleClick, ids::kCellGrid, OnGridDoubleClick)
    ON_EN_CHANGE(ids::kNumber, OnNumberChange)
    ON_BN_CLICKED(ids::kNoColor, OnNoColor)
END_MESSAGE_MAP()

namespace {

constexpr int kColumns = 16;
constexpr int kCellSize = 18;

}  // namespace

// A number outside the library opens at the nearest end of the range, so the dialog never holds
// a colour it could not show.
CColorPickerDialog::CColorPickerDialog(LONG colorNo, bool allowNone, CWnd* parent)
    : CHostDialog(ids::kColorPicker, parent),
      color_(std::clamp<LONG>(colorNo, allowNone ? 0 : 1, kColorCount)),
      allowNone_(allowNone) {}

BOOL CColorPickerDialog::OnInitDialog() {
    grid_.SetCells(kColorCount, kColumns, kCellSize, [](CDC& dc, int cell, const CRect& box) {
        CRect swatch = box;
        swatch.DeflateRect(2, 2);
        FillColorCell(dc, swatch, cell + 1);
    });
    CHostDialog::OnInitDialog();
    grid_.SetCurSel(grid_.CellOfNumber(color_, 1));
    showInfo(color_);
    if (!allowNone_) GetDlgItem(ids::kNoColor)->ShowWindow(SW_HIDE);
    GotoDlgCtrl(&grid_);
    return FALSE;  // the focus is set
}

void CColorPickerDialog::DoDataExchange(CDataExchange* dx) {
    CHostDialog::DoDataExchange(dx);
    DDX_Control(dx, ids::kCellGrid, grid_);
    DDX_Text(dx, ids::kNumber, color_);
    DDV_MinMaxInt(dx, color_, allowNone_ ? 0 : 1, kColorCount);
}

void CColorPickerDialog::showInfo(LONG colorNo) {
    std::string info = "无颜色";
    if (std::optional<COLORREF> c = ScreenColor(colorNo)) {
        char text[64];
        std::snprintf(text, sizeof(text), "红 %d  绿 %d  蓝 %d", GetRValue(*c), GetGValue(*c), GetBValue(*c));
        info = text;
    }
    SetDlgItemText(ids::kPickInfo, info.c_str());
}

void CColorPickerDialog::OnGridSelChange() {
    SetDlgItemText(ids::kNumber, std::to_string(grid_.GetCurSel() + 1).c_str());
}

void CColorPickerDialog::OnGridDoubleClick() {
    OnOK();
}

// A typed number outside the library selects no cell and shows "无颜色"; OK then refuses it.
void CColorPickerDialog::OnNumberChange() {
    CString text;
    GetDlgItemText(ids::kNumber, text);
    long long number = 0;
    if (!afx::ParseSigned(text, LLONG_MIN, LLONG_MAX, &number)) return;
    int cell = grid_.CellOfNumber(number, 1);  // none for "no colour" (0) too
    grid_.SetCurSel(cell);
    showInfo(cell + 1);
}

void CColorPickerDialog::OnNoColor() {
    color_ = 0;
    EndDialog(IDOK);
}

}  // namespace refhost
