// "区域参数": every field of an area fill (PATTERN_INFOstruct), with its preview drawn by the
// host's display device. Answers AreaStyleDialog.
#pragma once

#include "refhost/dialogs/CRecordDialog.h"

namespace refhost {

class CAreaStyleDialog : public CRecordDialog {
public:
    explicit CAreaStyleDialog(const PATTERN_INFOstruct& fill, CWnd* parent = nullptr);
    PATTERN_INFOstruct GetFill() const { return record<PATTERN_INFOstruct>(); }

protected:
    void DrawPreview(CDC& dc, const CRect& area) override;
};

}  // namespace refhost
