// An owner-drawn push button showing a colour number of the colour library: a swatch of the
// colour and its number. Its window text is the number, so scripts can read it back; a number
// without a colour (0 and numbers the library does not have) shows as "无".
#pragma once

#include "platform/afx/Afx.h"

namespace refhost {

class CColorSwatchButton : public CButton {
public:
    void SetColor(LONG colorNo);
    LONG GetColor() const { return color_; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

private:
    LONG color_ = 0;
};

}  // namespace refhost
