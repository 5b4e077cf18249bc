// "选择指北针样式": the north-arrow styles of an open map database, each drawn from its template
// with its number and name. A click selects a style, a double click confirms it; the style number
// can also be typed. Answers SelectNArrowStyle.
#pragma once

#include <string>
#include <vector>

#include "refhost/database/StyleDatabase.h"
#include "refhost/dialogs/CCellGrid.h"
#include "refhost/dialogs/CHostDialog.h"

namespace refhost {

class CNArrowStylePickerDialog : public CHostDialog {
public:
    // Reads the styles of `database` at once; `current` is the style number shown first.
    CNArrowStylePickerDialog(sqlite3* database, LONG current, CWnd* parent = nullptr);
    LONG GetStyle() const { return style_; }
    const std::vector<NArrowStyleEntry>& styles() const { return styles_; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnGridSelChange();
    void OnGridDoubleClick();
    void OnNumberChange();
    DECLARE_MESSAGE_MAP()

private:
    int indexOf(LONG styleNo) const;
    void drawCell(CDC& dc, int cell, const CRect& box) const;
    void showInfo(LONG styleNo);

    std::vector<NArrowStyleEntry> styles_;
    std::vector<CNArrowTmpl> drawings_;  // by index of styles_; empty for a style that does not load
    std::string problem_;                // why the styles could not be read (GBK)
    CCellGrid grid_;
    int style_;
};

}  // namespace refhost
