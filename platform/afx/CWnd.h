// The framework's window object: a C++ object attached to a window handle. A window created or
// subclassed through a CWnd sends its messages to the object's message map and virtual handlers
// first, then to the window's previous procedure.
//
// The handle map is permanent for attached objects; FromHandle makes a temporary object (of the
// control class that matches the window class) for a handle no object is attached to, so
// GetDlgItem(id)->EnableWindow(FALSE) works on any child.
#pragma once

#include <functional>
#include <string>

#include "platform/afx/CCmdTarget.h"
#include "platform/afx/CString.h"
#include "platform/afx/Geometry.h"
#include "platform/win/ModalLoop.h"

struct DialogTemplate;
class CDC;
class CFont;
class CRgn;
class CDataExchange;
class CScrollBar;

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }  // NOLINT: passes as the handle

    // ---- the handle map ----------------------------------------------------------------------
    static CWnd* FromHandle(HWND hwnd);  // permanent object, or a temporary one; null for null
    static CWnd* FromHandlePermanent(HWND hwnd);
    BOOL Attach(HWND hwnd);
    HWND Detach();
    // Routes the window's messages through this object; the previous procedure becomes the default.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    // ---- creation ----------------------------------------------------------------------------
    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id);
    BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, UINT_PTR idOrMenu);
    virtual BOOL DestroyWindow();

    // ---- messages ----------------------------------------------------------------------------
    LRESULT SendMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0) const;
    BOOL PostMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0) const;
    LRESULT SendDlgItemMessage(int id, UINT msg, WPARAM wp = 0, LPARAM lp = 0) const;
    void SendMessageToDescendants(UINT msg, WPARAM wp = 0, LPARAM lp = 0, BOOL deep = TRUE) const;
    // The default processing of the message being handled now.
    LRESULT Default();

    // ---- texts, ids, relations ---------------------------------------------------------------
    void SetWindowText(LPCSTR text);
    int GetWindowText(LPSTR buffer, int size) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, LPCSTR text);
    int GetDlgItemText(int id, LPSTR buffer, int size) const;
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* newParent);
    CWnd* GetTopLevelParent() const;
    CWnd* GetOwner() const;
    CWnd* GetWindow(UINT relation) const;
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;
    BOOL IsChild(const CWnd* wnd) const;
    int GetClassName(CString& name) const;

    // ---- state -------------------------------------------------------------------------------
    BOOL ShowWindow(int cmd);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int first, int last, int check);
    int GetCheckedRadioButton(int first, int last) const;  // 0 when none of them is checked
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // ---- geometry ----------------------------------------------------------------------------
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* after, int x, int y, int width, int height, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT p) const;
    void ClientToScreen(LPRECT r) const;
    void ScreenToClient(LPPOINT p) const;
    void ScreenToClient(LPRECT r) const;
    void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
    void MapWindowPoints(CWnd* to, LPRECT rect) const;
    CWnd* ChildWindowFromPoint(POINT p) const;

    // ---- painting ----------------------------------------------------------------------------
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, CRgn* rgn = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // A context that draws on this window's client area; give it back with ReleaseDC.
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* dc);

    // ---- focus, capture, timers, boxes -------------------------------------------------------
    CWnd* SetFocus();
    static CWnd* GetFocus();
    static CWnd* GetActiveWindow();
    static CWnd* GetCapture();
    CWnd* SetCapture();
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);
    int MessageBox(LPCSTR text, LPCSTR caption = nullptr, UINT type = MB_OK);
    void CenterWindow(CWnd* alternateOwner = nullptr);

    // ---- data exchange -----------------------------------------------------------------------
    // TRUE: controls to members, validating; FALSE: members to controls. FALSE is returned when a
    // field was refused (the prompt was shown and the field has the focus). Notifications that
    // the transfer itself raises are not handled.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* dx);

    // ---- command UI and control bars (CCmdUI.cpp, ControlBarLayout.cpp) ------------------------
    // Asks `target` whether each child's id, as a command, is enabled (see CCmdUI).
    void UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler);
    // Lays out the control bars with ids in [first, last] along the client area's edges, each as
    // its alignment says, and gives what is left to the child `leftOver` (if there is one).
    void RepositionBars(UINT first, UINT last, UINT leftOver, UINT flags = reposDefault,
                        LPRECT rectParam = nullptr, LPCRECT rectClient = nullptr, BOOL stretch = TRUE);
    enum RepositionFlags : UINT { reposDefault = 0, reposQuery = 1, reposExtra = 2 };

    // ---- overridables ------------------------------------------------------------------------
    virtual LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wp, LPARAM lp);
    virtual BOOL OnWndMsg(UINT message, WPARAM wp, LPARAM lp, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wp, LPARAM lp);
    virtual BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result);
    // A notification this control sent to its parent, handed back to it first (reflection).
    virtual BOOL OnChildNotify(UINT message, WPARAM wp, LPARAM lp, LRESULT* result);
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();

    // Insertion points for SetWindowPos: &wndTop and &wndBottom.
    static const CWnd wndTop;
    static const CWnd wndBottom;

    // ---- default handlers (message map targets; each does the window's default processing) ---
    void OnPaint();
    void OnDestroy();
    void OnNcDestroy();
    void OnClose();
    void OnSysColorChange();
    void OnSettingChange(UINT flags, LPCSTR section);
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlType);
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    void OnSetFocus(CWnd* old);
    void OnKillFocus(CWnd* next);
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnKeyDown(UINT vk, UINT repeat, UINT flags);
    void OnKeyUp(UINT vk, UINT repeat, UINT flags);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnSize(UINT type, int cx, int cy);
    void OnMove(int x, int y);
    void OnTimer(UINT_PTR id);
    int OnCreate(CREATESTRUCTA* cs);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnShowWindow(BOOL show, UINT status);
    void OnContextMenu(CWnd* wnd, CPoint point);
    UINT OnGetDlgCode();
    void OnEnable(BOOL enable);
    void OnCaptureChanged(CWnd* wnd);
    void OnActivate(UINT state, CWnd* other, BOOL minimized);

protected:
    WNDPROC m_pfnSuper = nullptr;  // the procedure the window had before this object took it over
    // Whether this object made the window (and so destroys it when the object goes first).
    bool m_bCreatedWindow = false;

    // A reflected notification goes to this object's own map.
    BOOL ReflectChildNotify(UINT message, WPARAM wp, LPARAM lp, LRESULT* result);
    // Makes this object's dialog window from a template (a copy the caller may have adjusted),
    // with the current resource module.
    BOOL CreateFromTemplate(const DialogTemplate& tmpl, HWND parent);

    friend LRESULT AfxWndProc(HWND, UINT, WPARAM, LPARAM);

private:
    explicit CWnd(HWND insertionPoint);  // wndTop and wndBottom
    // Runs `make` with this object attached to the window it creates, before its first message.
    BOOL CreateHooked(const std::function<HWND()>& make);
};

// The framework's window procedure: finds the object of the handle and calls its WindowProc.
LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
// Attaches `wnd` to the next window created, before its first message (used around creation).
void AfxHookWindowCreate(CWnd* wnd);
void AfxUnhookWindowCreate();
