// "注释参数": every field of a text style (TEXT_INFO): the Chinese and Latin fonts by number with
// their names and the font picker, bold, italic and underline as bits of the style code, size,
// spacing, angle and colour, with a preview drawn by the host's display device. Answers
// ui_StrInfDlg.
#pragma once

#include "refhost/dialogs/CRecordDialog.h"

namespace refhost {

class CTextStyleDialog : public CRecordDialog {
public:
    explicit CTextStyleDialog(const TEXT_INFO& text, CWnd* parent = nullptr);
    TEXT_INFO GetText() const { return record<TEXT_INFO>(); }

protected:
    void DrawPreview(CDC& dc, const CRect& area) override;
    void OnRecordChanged() override;
};

}  // namespace refhost
