/*
 * Lets the user choose a numbered line style or fill pattern from a grid or by typing. The number
 * edit is the meeting point: a grid click writes its number there, the edit's change notification
 * then moves the selection and refreshes the name, and data exchange reads the answer from the
 * edit, not from the grid. Cell and number differ by first(), which like last() depends on
 * patterns_, set at construction.
 */
#include "refhost/dialogs/CSymbolPickerDialog.h"

#include <climits>

#include "host/services/Pickers.h"
#include "platform/afx/NumberText.h"
#include "refhost/dialogs/StyleSamples.h"
#include "refhost/resources/DialogIds.h"

namespace refhost {

BEGIN_MESSAGE_MAP(CSymbolPickerDialog, CHostDialog)
    ON_CONTROL(CCellGrid::kSelChange, ids::kCellGrid, OnGridSelChange)
    ON_CONTROL(CCellGrid::kDoubleClick, ids::kCellGrid, OnGridDoubleClick)
    ON_EN_CHANGE(ids::kNumber, OnNumberChange)
END_MESSAGE_MAP()

namespace {

// Line styles: two columns of long cells; patterns: three columns of squares.
constexpr int kLineColumns = 2, kLineCellHeight = 28;
constexpr int kPatternColumns = 3, kPatternCellHeight = 96;

}  // namespace

// A symbolType other than PICK_FILL_PATTERN gives the line styles.
CSymbolPickerDialog::CSymbolPickerDialog(LONG symbolType, LONG number, CWnd* parent)
    : CHostDialog(ids::kSymbolPicker, parent), patterns_(symbolType == PICK_FILL_PATTERN), number_(number) {}

// The named line styles count from 1 and the named patterns from 0, hence the differing index: 2
// is "虚线" here, while PatternName(2) is "竖线". Numbers past the named ones get a generic name, such
// as "线型 7".
std::string CSymbolPickerDialog::LineStyleName(LONG number) {
    static const char* const names[] = {"实线", "虚线", "点线", "点划线", "双点划线", "长虚线"};
    if (number >= 1 && number <= 6) return names[number - 1];
    return "线型 " + std::to_string(number);
}

std::string CSymbolPickerDialog::PatternName(LONG number) {
    static const char* const names[] = {"无图案", "横线", "竖线", "斜线", "反斜线", "方格", "斜方格"};
    if (number >= 0 && number <= 6) return names[number];
    return "图案 " + std::to_string(number);
}

LONG CSymbolPickerDialog::first() const {
    return patterns_ ? kFirstPattern : kFirstLineStyle;
}

LONG CSymbolPickerDialog::last() const {
    return patterns_ ? kLastPattern : kLastLineStyle;
}

BOOL CSymbolPickerDialog::OnInitDialog() {
    SetWindowText(patterns_ ? "选择图案" : "选择线型");
    grid_.SetCells(static_cast<int>(last() - first() + 1), patterns_ ? kPatternColumns : kLineColumns,
                   patterns_ ? kPatternCellHeight : kLineCellHeight,
                   [this](CDC& dc, int cell, const CRect& box) { drawCell(dc, cell, box); });
    CHostDialog::OnInitDialog();
    // A number outside the library selects no cell, though the edit still shows it until OK
    // refuses it.
    grid_.SetCurSel(grid_.CellOfNumber(number_, first()));
    showInfo(number_);
    GotoDlgCtrl(&grid_);
    return FALSE;  // the focus is set
}

void CSymbolPickerDialog::DoDataExchange(CDataExchange* dx) {
    CHostDialog::DoDataExchange(dx);
    DDX_Control(dx, ids::kCellGrid, grid_);
    DDX_Text(dx, ids::kNumber, number_);
    // Checked against the library's ends on saving, whichever way the number got into the edit.
    DDV_MinMaxInt(dx, number_, static_cast<int>(first()), static_cast<int>(last()));
}

void CSymbolPickerDialog::drawCell(CDC& dc, int cell, const CRect& box) const {
    LONG number = first() + cell;
    std::string label = std::to_string(number);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    CRect sample = box;
    if (patterns_) {
        CRect caption(box.left + 4, box.top + 2, box.right - 2, box.top + 18);
        label += " " + PatternName(number);
        dc.DrawText(label.c_str(), static_cast<int>(label.size()), &caption,
                    DT_LEFT | DT_SINGLELINE | DT_VCENTER);
        // The caption takes the strip from 2 to 18 pixels below the top and the sample the rest: a
        // box 96 high leaves it 74 after the deflation.
        sample.top = caption.bottom;
        sample.DeflateRect(4, 2);
        PATTERN_INFOstruct fill{};
        fill.fillMode = 1;
        fill.pattern = number;
        fill.patColor = 1;
        fill.penWidth = 1;
        fill.outline = 1;
        DrawAreaSample(dc, sample, fill);
    } else {
        CRect caption(box.left + 4, box.top, box.left + 28, box.bottom);
        dc.DrawText(label.c_str(), static_cast<int>(label.size()), &caption,
                    DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
        sample.left = caption.right + 2;
        LINSTYLE_INFOstruct line{};
        line.lineStyle = number;
        line.width = 0.3f;
        line.color = 1;
        line.xCoef = 10;
        line.yCoef = 10;
        DrawLineSample(dc, sample, line);
    }
}

void CSymbolPickerDialog::showInfo(LONG number) {
    bool listed = number >= first() && number <= last();
    std::string info = !listed ? "（不在符号库中）" : patterns_ ? PatternName(number) : LineStyleName(number);
    SetDlgItemText(ids::kPickInfo, info.c_str());
}

void CSymbolPickerDialog::OnGridSelChange() {
    SetDlgItemText(ids::kNumber, std::to_string(first() + grid_.GetCurSel()).c_str());
}

void CSymbolPickerDialog::OnGridDoubleClick() {
    OnOK();
}

// A typed number outside the library, up to the ends of a 64-bit integer, selects no cell.
void CSymbolPickerDialog::OnNumberChange() {
    CString text;
    GetDlgItemText(ids::kNumber, text);
    long long number = 0;
    // A text that does not read leaves the selection and the name as they were.
    if (!afx::ParseSigned(text, LLONG_MIN, LLONG_MAX, &number)) return;
    int cell = grid_.CellOfNumber(number, first());
    grid_.SetCurSel(cell);
    // The typed number may not fit a LONG, so an unlisted one is passed on as first() - 1, which
    // showInfo reports as not in the library.
    showInfo(cell < 0 ? first() - 1 : first() + cell);
}

}  // namespace refhost
