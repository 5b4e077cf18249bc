// What a property sheet that shows its pages on a tab strip offers its pages: a page that becomes
// active (by a click, SetActivePage or the keyboard) asks the sheet to bring the strip in step.
// A sheet derives from CPropertySheet and this; CGUIPPropertyPage finds it by its sheet.
#pragma once

class CPropertyPage;

class CGUIPTabbedSheet {
public:
    virtual ~CGUIPTabbedSheet() = default;
    virtual void SyncTabToPage(CPropertyPage* page) = 0;
};
