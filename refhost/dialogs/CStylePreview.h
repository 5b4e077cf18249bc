// The preview area of a host dialog: a static whose inside the dialog's painter draws on every
// paint, on a white ground within a sunken edge, clipped to the area.
#pragma once

#include <functional>

#include "platform/afx/Afx.h"

namespace refhost {

class CStylePreview : public CStatic {
public:
    using Painter = std::function<void(CDC& dc, const CRect& area)>;
    void SetPainter(Painter painter) { painter_ = std::move(painter); }
    // Redraws at the next paint.
    void Refresh() {
        if (m_hWnd) Invalidate();
    }

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    Painter painter_;
};

}  // namespace refhost
