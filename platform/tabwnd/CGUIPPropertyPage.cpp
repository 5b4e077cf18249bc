/*
 * Runs the stock page activation, then, in a CGUIPTabbedSheet, calls SyncTabToPage with this page,
 * whatever that activation returned.
 */
#include "platform/tabwnd/CGUIPPropertyPage.h"

#include "platform/afx/CPropertySheet.h"
#include "platform/tabwnd/CGUIPTabbedSheet.h"

CGUIPPropertyPage::CGUIPPropertyPage(UINT templateId, UINT captionId)
    : CPropertyPage(templateId, captionId) {}

BOOL CGUIPPropertyPage::OnSetActive() {
    BOOL result = CPropertyPage::OnSetActive();
    if (auto* tabbed = dynamic_cast<CGUIPTabbedSheet*>(GetSheet())) tabbed->SyncTabToPage(this);
    return result;
}
