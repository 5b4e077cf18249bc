// A dialog made from a template of the current resource module: modal with DoModal, or modeless
// with Create (a child dialog, such as a panel, sits where its template places it).
//
// The template is looked up when the dialog is created, in the module AfxGetResourceHandle()
// names at that moment. OnInitDialog runs once the controls exist; the framework's version moves
// the members into the controls (UpdateData(FALSE)). OK reads them back and ends the dialog;
// Cancel ends it without reading.
#pragma once

#include "platform/afx/CWnd.h"

struct DialogTemplate;

// The window a modal dialog or sheet belongs to (and disables while it runs): the parent's
// top-level window, else the innermost modal window, the active window or the main window.
HWND AfxGetModalOwner(CWnd* parent);
// Runs a modal loop for `modal`, with `owner` disabled meanwhile; destroys `modal` at the end.
INT_PTR AfxRunModal(HWND modal, HWND owner);
// Gives a control the focus as the Tab key does: an edit selects all its text.
void AfxGotoDlgCtrl(HWND control);

class CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    virtual INT_PTR DoModal();  // IDOK, IDCANCEL or EndDialog's value; -1 when it cannot be made
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;

    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    // The template this dialog is made from; a property page looks in the module it was built in.
    virtual const DialogTemplate* FindTemplate() const;
    DECLARE_MESSAGE_MAP()
};
