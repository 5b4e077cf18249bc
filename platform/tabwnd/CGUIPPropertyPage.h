// The page base of sheets with a tab strip: when it becomes active it tells its sheet, if the
// sheet is a CGUIPTabbedSheet, so that the strip shows its tab whatever switched the page.
#pragma once

#include "platform/afx/CPropertyPage.h"

class CGUIPPropertyPage : public CPropertyPage {
public:
    explicit CGUIPPropertyPage(UINT templateId, UINT captionId = 0);

    BOOL OnSetActive() override;
};
