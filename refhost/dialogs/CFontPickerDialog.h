// "选择字体": the font library's faces in a drop-down list, with a sample line drawn in the chosen
// face. Answers PickFont and the text-style dialog's font buttons.
#pragma once

#include "refhost/dialogs/CHostDialog.h"
#include "refhost/dialogs/CStylePreview.h"

namespace refhost {

class CFontPickerDialog : public CHostDialog {
public:
    explicit CFontPickerDialog(LONG fontNo, CWnd* parent = nullptr);
    LONG GetFont() const { return font_; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnFontChange();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox list_;
    CStylePreview sample_;
    int font_;
};

}  // namespace refhost
