/*
 * Registers tools with a tooltip control, changes their text and area, and passes mouse messages
 * on to it. The object keeps no list of tools: each call about one rebuilds its identity from the
 * window and id through toolInfo, so later calls must repeat the pair given to AddTool. Create has
 * to come before tools are added.
 */
#include "platform/afx/CToolTipCtrl.h"

#include "platform/afx/ModuleState.h"
#include "platform/win/controls/Tooltip.h"

// A popup, so it can reach beyond its parent, which becomes its owner and may be null. It starts
// with no size because the control sizes itself to each tip.
BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    return CreateEx(0, plat::controls::kTooltipClass, "", WS_POPUP | style, 0, 0, 0, 0,
                    parent ? parent->GetSafeHwnd() : nullptr, 0);
}

// Builds the identity the control finds a tool by. For a list with id 0 that is the list's parent
// as hwnd and the list's handle as uId; for a page with id 5 it is the page as hwnd and 5 as uId.
TOOLINFOA CToolTipCtrl::toolInfo(CWnd* wnd, UINT_PTR toolId) const {
    TOOLINFOA info;
    HWND hwnd = wnd ? wnd->GetSafeHwnd() : nullptr;
    if (toolId == 0) {
        // The whole window: the tool is known by its handle, in its parent.
        info.hwnd = ::GetParent(hwnd);
        info.uFlags = TTF_IDISHWND;
        info.uId = reinterpret_cast<UINT_PTR>(hwnd);
    } else {
        info.hwnd = hwnd;
        info.uId = toolId;
    }
    return info;
}

// The cast drops const only because the structure has one field for both directions; adding a tool
// reads the text. LPSTR_TEXTCALLBACKA passes through as a marker, not as a string.
BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCSTR text, LPCRECT toolRect, UINT_PTR toolId) {
    TOOLINFOA info = toolInfo(wnd, toolId);
    if (toolRect) info.rect = *toolRect;
    info.lpszText = const_cast<LPSTR>(text);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
}

// The text is a string id packed into the pointer, and hinst names the module to load it from: the
// resource module current at this call.
BOOL CToolTipCtrl::AddTool(CWnd* wnd, UINT textId, LPCRECT toolRect, UINT_PTR toolId) {
    TOOLINFOA info = toolInfo(wnd, toolId);
    if (toolRect) info.rect = *toolRect;
    info.hinst = AfxGetResourceHandle();
    info.lpszText = const_cast<LPSTR>(MAKEINTRESOURCEA(static_cast<int>(textId)));
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR toolId) {
    TOOLINFOA info = toolInfo(wnd, toolId);
    SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

// Use it when the layout moves a tool's area; the text stays as it was.
void CToolTipCtrl::SetToolRect(CWnd* wnd, UINT_PTR toolId, LPCRECT rect) {
    TOOLINFOA info = toolInfo(wnd, toolId);
    if (rect) info.rect = *rect;
    SendMessage(TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* wnd, UINT_PTR toolId) {
    TOOLINFOA info = toolInfo(wnd, toolId);
    info.lpszText = const_cast<LPSTR>(text);
    SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

// The control writes straight into the string's buffer, with room for 1024 characters including
// the terminator. ReleaseBuffer then sets the length from the terminator.
void CToolTipCtrl::GetText(CString& text, CWnd* wnd, UINT_PTR toolId) const {
    TOOLINFOA info = toolInfo(wnd, toolId);
    constexpr int kSize = 1024;
    info.lpszText = text.GetBuffer(kSize);
    SendMessage(TTM_GETTEXTA, kSize, reinterpret_cast<LPARAM>(&info));
    text.ReleaseBuffer();
}

int CToolTipCtrl::GetToolCount() const {
    return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT));
}

// The test lets an owner relay from PreTranslateMessage before the tooltip has been created.
void CToolTipCtrl::RelayEvent(MSG* msg) {
    if (m_hWnd) SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
}

void CToolTipCtrl::Activate(BOOL activate) {
    SendMessage(TTM_ACTIVATE, activate);
}

// Hides the tip on screen; its tool stays registered and can show again.
void CToolTipCtrl::Pop() {
    SendMessage(TTM_POP);
}

// The control derives all three times from this one: 100 gives a first delay of 100 ms, a stay of
// 1000 ms and 20 ms for the next tool.
void CToolTipCtrl::SetDelayTime(UINT delay) {
    SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(static_cast<int>(delay), 0));
}

// Sets one of the times and leaves the others. The value travels in the low word, so it must fit
// there.
void CToolTipCtrl::SetDelayTime(DWORD which, int ms) {
    SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(ms, 0));
}

int CToolTipCtrl::GetDelayTime(DWORD which) const {
    return static_cast<int>(SendMessage(TTM_GETDELAYTIME, which));
}
