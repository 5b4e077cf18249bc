// A tooltip: hints shown over tools (whole windows or rectangles of them) after the mouse rested on
// one for a while. The owner relays the mouse messages of its tools' windows, usually from
// PreTranslateMessage:
//
//     m_tooltip.Create(this);
//     m_tooltip.AddTool(&m_list, "请双击列表末项添加分组标题");
//     m_tooltip.SetDelayTime(100);            // shows after 100 ms on the screen's clock
//     ...
//     BOOL CMyPage::PreTranslateMessage(MSG* msg) { m_tooltip.RelayEvent(msg); ... }
#pragma once

#include "platform/afx/CWnd.h"

class CToolTipCtrl : public CWnd {
public:
    BOOL Create(CWnd* parent, DWORD style = 0);

    // With no rectangle and id 0 the tool is the whole window; otherwise the rectangle of `wnd`'s
    // client area with that id. The text LPSTR_TEXTCALLBACK asks `wnd` (TTN_NEEDTEXT) each time.
    BOOL AddTool(CWnd* wnd, LPCSTR text = LPSTR_TEXTCALLBACKA, LPCRECT toolRect = nullptr,
                 UINT_PTR toolId = 0);
    BOOL AddTool(CWnd* wnd, UINT textId, LPCRECT toolRect = nullptr, UINT_PTR toolId = 0);
    void DelTool(CWnd* wnd, UINT_PTR toolId = 0);
    void SetToolRect(CWnd* wnd, UINT_PTR toolId, LPCRECT rect);
    void UpdateTipText(LPCSTR text, CWnd* wnd, UINT_PTR toolId = 0);
    void GetText(CString& text, CWnd* wnd, UINT_PTR toolId = 0) const;
    int GetToolCount() const;

    void RelayEvent(MSG* msg);
    void Activate(BOOL activate);
    void Pop();
    // The initial delay in ms; the tip then stays 10 times as long, and moving to the next tool
    // shows its tip after a fifth of it.
    void SetDelayTime(UINT delay);
    void SetDelayTime(DWORD which, int ms);  // TTDT_INITIAL, TTDT_AUTOPOP or TTDT_RESHOW
    int GetDelayTime(DWORD which) const;

private:
    TOOLINFOA toolInfo(CWnd* wnd, UINT_PTR toolId) const;
};
