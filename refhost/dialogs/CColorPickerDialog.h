// "选择颜色": the colour library's colours in a grid. A click selects a colour, a double click
// confirms it; the colour number can also be typed. With "no colour" allowed, 0 may be chosen
// (typed, or with the "无颜色" button). Answers PickColor and the style dialogs' swatches.
#pragma once

#include "refhost/dialogs/CCellGrid.h"
#include "refhost/dialogs/CHostDialog.h"

namespace refhost {

class CColorPickerDialog : public CHostDialog {
public:
    explicit CColorPickerDialog(LONG colorNo, bool allowNone = false, CWnd* parent = nullptr);
    LONG GetColor() const { return color_; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnGridSelChange();
    void OnGridDoubleClick();
    void OnNumberChange();
    void OnNoColor();
    DECLARE_MESSAGE_MAP()

private:
    void showInfo(LONG colorNo);

    CCellGrid grid_;
    int color_;
    bool allowNone_;
};

}  // namespace refhost
