// "点图元参数": every field of a point symbol (POINTSTYLE_INFOstruct), with its preview. Answers
// PointStyleDialog.
#pragma once

#include "refhost/dialogs/CRecordDialog.h"

namespace refhost {

class CPointStyleDialog : public CRecordDialog {
public:
    explicit CPointStyleDialog(const POINTSTYLE_INFOstruct& point, CWnd* parent = nullptr);
    POINTSTYLE_INFOstruct GetPoint() const { return record<POINTSTYLE_INFOstruct>(); }

protected:
    void DrawPreview(CDC& dc, const CRect& area) override;
};

}  // namespace refhost
