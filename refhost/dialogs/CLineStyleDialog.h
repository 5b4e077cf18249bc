// "线型参数": every field of a line style (LINSTYLE_INFOstruct), with its preview drawn by the
// host's display device. Answers LineStyleDialog.
#pragma once

#include "refhost/dialogs/CRecordDialog.h"

namespace refhost {

class CLineStyleDialog : public CRecordDialog {
public:
    explicit CLineStyleDialog(const LINSTYLE_INFOstruct& line, CWnd* parent = nullptr);
    LINSTYLE_INFOstruct GetLine() const { return record<LINSTYLE_INFOstruct>(); }

protected:
    void DrawPreview(CDC& dc, const CRect& area) override;
};

}  // namespace refhost
