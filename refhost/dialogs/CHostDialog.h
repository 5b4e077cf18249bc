// Base of the reference host's dialogs. Their templates live in the host's own module, so a
// dialog points the framework's resource handle there while it runs and puts the old handle back
// afterwards: it may be opened while a sheet of the library runs, with the handle at the library.
#pragma once

#include "platform/afx/Afx.h"

namespace refhost {

class CHostDialog : public CDialog {
public:
    CHostDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}
    INT_PTR DoModal() override;
};

}  // namespace refhost
