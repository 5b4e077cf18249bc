/*
 * Shows the north-arrow styles of a map database as drawn cells and returns a style number. The
 * constructor reads the list and the drawings up front, so painting needs no database access. Cell
 * numbers are indexes into styles_ and drawings_, and indexOf turns a style number into such an
 * index. Grid clicks write the number field, whose change handler updates selection and caption;
 * OnOK decides by that field.
 */
#include "refhost/dialogs/CNArrowStylePickerDialog.h"

#include "refhost/dialogs/NArrowDrawing.h"
#include "refhost/resources/DialogIds.h"

namespace refhost {

BEGIN_MESSAGE_MAP(CNArrowStylePickerDialog, CHostDialog)
    ON_CONTROL(CCellGrid::kSelChange, ids::kCellGrid, OnGridSelChange)
    ON_CONTROL(CCellGrid::kDoubleClick, ids::kCellGrid, OnGridDoubleClick)
    ON_EN_CHANGE(ids::kNumber, OnNumberChange)
END_MESSAGE_MAP()

namespace {

constexpr int kColumns = 3, kCellHeight = 120, kNameHeight = 18;

}  // namespace

CNArrowStylePickerDialog::CNArrowStylePickerDialog(sqlite3* database, LONG current, CWnd* parent)
    : CHostDialog(ids::kNArrowStylePicker, parent), style_(current) {
    // With no database the dialog can still open: the grid is empty and problem_ supplies the
    // explanation for showInfo and OnOK.
    if (!database) {
        problem_ = "没有打开的地图数据库。";
        return;
    }
    if (!ListNArrowStyles(database, &styles_, &problem_)) return;
    drawings_.resize(styles_.size());
    for (size_t i = 0; i < styles_.size(); ++i) {
        std::string ignored;
        // A style that fails to load keeps its place with an empty drawing, so both vectors stay
        // aligned. drawCell shows a notice instead, and the style can still be chosen.
        if (LoadNArrowStyle(database, styles_[i].styleNo, &drawings_[i], &ignored) != StyleLoad::Loaded)
            drawings_[i].Clear();
    }
}

int CNArrowStylePickerDialog::indexOf(LONG styleNo) const {
    for (size_t i = 0; i < styles_.size(); ++i)
        if (styles_[i].styleNo == styleNo) return static_cast<int>(i);
    // SetCurSel takes -1 as no selection, so callers pass the result straight on.
    return -1;
}

BOOL CNArrowStylePickerDialog::OnInitDialog() {
    grid_.SetCells(static_cast<int>(styles_.size()), kColumns, kCellHeight,
                   [this](CDC& dc, int cell, const CRect& box) { drawCell(dc, cell, box); });
    CHostDialog::OnInitDialog();
    // SetCells has cleared the selection, and scrolling to a cell needs the window that the base
    // call attaches; hence the selection comes last.
    grid_.SetCurSel(indexOf(style_));
    showInfo(style_);
    GotoDlgCtrl(&grid_);
    return FALSE;  // the focus is set
}

void CNArrowStylePickerDialog::DoDataExchange(CDataExchange* dx) {
    CHostDialog::DoDataExchange(dx);
    DDX_Control(dx, ids::kCellGrid, grid_);
    DDX_Text(dx, ids::kNumber, style_);
}

void CNArrowStylePickerDialog::OnOK() {
    // UpdateData overwrites style_ before the number is checked. Restoring it after a refusal
    // means a later Cancel leaves the previous number in place.
    int before = style_;
    if (!UpdateData(TRUE)) return;
    if (indexOf(style_) < 0) {
        std::string message = styles_.empty() ? "没有可选的指北针样式。" + problem_
                                              : "数据库中没有指北针样式 " + std::to_string(style_) + "。";
        style_ = before;
        MessageBox(message.c_str(), "选择指北针样式", MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(ids::kNumber));
        return;
    }
    EndDialog(IDOK);
}

void CNArrowStylePickerDialog::drawCell(CDC& dc, int cell, const CRect& box) const {
    const NArrowStyleEntry& entry = styles_[static_cast<size_t>(cell)];
    // In a cell 120 high the drawing takes 6 to 100 and the caption 102 to 118, so they never
    // overlap.
    CRect drawing(box.left + 8, box.top + 6, box.right - 8, box.bottom - kNameHeight - 2);
    if (drawings_[static_cast<size_t>(cell)].GetItemNum() > 0) {
        DrawNArrowTemplate(dc, drawing, drawings_[static_cast<size_t>(cell)], RGB(0, 0, 0));
    } else {
        dc.SetTextColor(RGB(160, 0, 0));
        dc.DrawText("（无法绘制）", -1, &drawing, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    std::string label = std::to_string(entry.styleNo) + " " + entry.name;
    CRect caption(box.left + 2, box.bottom - kNameHeight, box.right - 2, box.bottom - 2);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.DrawText(label.c_str(), static_cast<int>(label.size()), &caption,
                DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

void CNArrowStylePickerDialog::showInfo(LONG styleNo) {
    int index = indexOf(styleNo);
    std::string info = index >= 0        ? styles_[static_cast<size_t>(index)].name
                       : styles_.empty() ? problem_
                                         : "（数据库中没有此样式）";
    SetDlgItemText(ids::kPickInfo, info.c_str());
}

void CNArrowStylePickerDialog::OnGridSelChange() {
    // The grid notifies for user selections alone, which are real cells, so the index is valid
    // here. Setting the text triggers OnNumberChange, which refreshes the caption.
    SetDlgItemText(ids::kNumber,
                   std::to_string(styles_[static_cast<size_t>(grid_.GetCurSel())].styleNo).c_str());
}

void CNArrowStylePickerDialog::OnGridDoubleClick() {
    OnOK();
}

void CNArrowStylePickerDialog::OnNumberChange() {
    BOOL read = FALSE;
    int number = static_cast<int>(GetDlgItemInt(ids::kNumber, &read));
    // Empty or non-numeric text leaves the selection and caption as they were.
    if (!read) return;
    grid_.SetCurSel(indexOf(number));
    showInfo(number);
}

}  // namespace refhost
