// "选择线型" / "选择图案": the symbol library's line styles or fill patterns, numbered, each with
// its drawn sample. A click selects an entry, a double click confirms it; the number can also be
// typed. Answers PickSymbol (1024 line styles, 512 fill patterns) and the style dialogs' buttons.
#pragma once

#include <string>

#include "refhost/dialogs/CCellGrid.h"
#include "refhost/dialogs/CHostDialog.h"

namespace refhost {

class CSymbolPickerDialog : public CHostDialog {
public:
    CSymbolPickerDialog(LONG symbolType, LONG number, CWnd* parent = nullptr);
    LONG GetNumber() const { return number_; }
    bool patterns() const { return patterns_; }

    // The name of a line style or fill pattern (GBK).
    static std::string LineStyleName(LONG number);
    static std::string PatternName(LONG number);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnGridSelChange();
    void OnGridDoubleClick();
    void OnNumberChange();
    DECLARE_MESSAGE_MAP()

private:
    LONG first() const;
    LONG last() const;
    void drawCell(CDC& dc, int cell, const CRect& box) const;
    void showInfo(LONG number);

    CCellGrid grid_;
    bool patterns_;
    int number_;
};

}  // namespace refhost
