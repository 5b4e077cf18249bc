// Message maps: each class lists the messages and notifications it handles in one table in its
// source file, between BEGIN_MESSAGE_MAP and END_MESSAGE_MAP, and declares DECLARE_MESSAGE_MAP()
// in its class body. A message goes to the first entry that takes it, looking in the most derived
// class first; handlers have the usual cracked signatures (see the entry macros below).
//
//   BEGIN_MESSAGE_MAP(CFramePage, CGUIPPropertyPage)
//       ON_BN_CLICKED(1007, OnShowBorder)        // void OnShowBorder()
//       ON_EN_CHANGE(1000, OnChangeWidth)        // void OnChangeWidth()
//       ON_NOTIFY(NM_CLICK, 1122, OnListClick)   // void OnListClick(NMHDR*, LRESULT*)
//       ON_WM_PAINT()                            // void OnPaint()
//   END_MESSAGE_MAP()
//
// A handler name is given bare, as above: the macros qualify it with the class of the map, so a
// handler the class inherits (for example CWnd::OnPaint, which does the default) is found too.
#pragma once

#include <climits>
#include <type_traits>

#include "platform/afx/AfxDefs.h"
#include "platform/afx/Geometry.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
class CScrollBar;

using AFX_PMSG = LRESULT (*)(CCmdTarget* target, WPARAM wp, LPARAM lp);

struct AFX_MSGMAP_ENTRY {
    UINT message;  // the window message, WM_COMMAND, WM_NOTIFY or one of the framework's own below
    UINT code;     // notification code (WM_COMMAND, WM_NOTIFY)
    UINT id;       // first and last control id (WM_COMMAND, WM_NOTIFY)
    UINT lastId;
    AFX_PMSG pfn;  // calls the handler with the cracked arguments; null ends a table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Framework-only message numbers, outside the window system's range: all colour requests, and
// notifications reflected back to the control that sent them.
inline constexpr UINT AFX_WM_CTLCOLOR = 0x10019;
inline constexpr UINT AFX_WM_REFLECT_COMMAND = 0x10111;
inline constexpr UINT AFX_WM_REFLECT_NOTIFY = 0x1004E;
inline constexpr UINT AFX_WM_REFLECT_DRAWITEM = 0x1002B;

// The code of an update-command-UI entry: a WM_COMMAND entry no control's notification matches
// (their codes are 16-bit); its handler is asked with a CCmdUI whether its command is enabled.
inline constexpr UINT CN_UPDATE_COMMAND_UI = 0xFFFFFFFF;

// What a colour request hands to the OnCtlColor thunk.
struct AFX_CTLCOLOR {
    HWND hWnd;
    HDC hDC;
    UINT nCtlType;
};

// Framework helpers the thunks need (defined with the window and context classes).
CWnd* AfxWndFromHandle(HWND hwnd);
CScrollBar* AfxScrollBarFromHandle(HWND hwnd);
CDC* AfxDCFromHandle(HDC dc);

namespace afx_thunk {

template <class T>
T* Self(CCmdTarget* t) {
    return static_cast<T*>(t);
}

template <class T, auto F>
LRESULT Command(CCmdTarget* t, WPARAM, LPARAM) {
    (Self<T>(t)->*F)();
    return 0;
}
template <class T, auto F>
LRESULT CommandRange(CCmdTarget* t, WPARAM wp, LPARAM) {
    (Self<T>(t)->*F)(static_cast<UINT>(LOWORD(wp)));
    return 0;
}
template <class T, auto F>
LRESULT Notify(CCmdTarget* t, WPARAM, LPARAM lp) {
    LRESULT result = 0;
    (Self<T>(t)->*F)(reinterpret_cast<NMHDR*>(lp), &result);
    return result;
}
template <class T, auto F>
LRESULT NotifyRange(CCmdTarget* t, WPARAM, LPARAM lp) {
    LRESULT result = 0;
    auto* header = reinterpret_cast<NMHDR*>(lp);
    (Self<T>(t)->*F)(static_cast<UINT>(header->idFrom), header, &result);
    return result;
}
template <class T, auto F>
LRESULT NotifyEx(CCmdTarget* t, WPARAM, LPARAM lp) {
    LRESULT result = 0;
    auto* header = reinterpret_cast<NMHDR*>(lp);
    (Self<T>(t)->*F)(static_cast<UINT>(header->idFrom), header, &result);
    return result;
}
template <class T, auto F>
LRESULT UpdateCommandUI(CCmdTarget* t, WPARAM, LPARAM lp) {
    (Self<T>(t)->*F)(reinterpret_cast<CCmdUI*>(lp));
    return 0;
}
template <class T, auto F>
LRESULT Message(CCmdTarget* t, WPARAM wp, LPARAM lp) {
    return (Self<T>(t)->*F)(wp, lp);
}
template <class T, auto F>
LRESULT Void(CCmdTarget* t, WPARAM, LPARAM) {
    (Self<T>(t)->*F)();
    return 0;
}
template <class T, auto F>
LRESULT Scroll(CCmdTarget* t, WPARAM wp, LPARAM lp) {
    (Self<T>(t)->*F)(static_cast<UINT>(LOWORD(wp)), static_cast<UINT>(HIWORD(wp)),
                     AfxScrollBarFromHandle(reinterpret_cast<HWND>(lp)));
    return 0;
}
template <class T, auto F>
LRESULT CtlColor(CCmdTarget* t, WPARAM, LPARAM lp) {
    auto* c = reinterpret_cast<const AFX_CTLCOLOR*>(lp);
    return reinterpret_cast<LRESULT>(
        (Self<T>(t)->*F)(AfxDCFromHandle(c->hDC), AfxWndFromHandle(c->hWnd), c->nCtlType));
}
template <class T, auto F>
LRESULT DrawItem(CCmdTarget* t, WPARAM wp, LPARAM lp) {
    (Self<T>(t)->*F)(static_cast<int>(wp), reinterpret_cast<LPDRAWITEMSTRUCT>(lp));
    return TRUE;
}
template <class T, auto F>
LRESULT DrawItemReflect(CCmdTarget* t, WPARAM, LPARAM lp) {
    (Self<T>(t)->*F)(reinterpret_cast<LPDRAWITEMSTRUCT>(lp));
    return TRUE;
}
template <class T, auto F>
LRESULT SettingChange(CCmdTarget* t, WPARAM wp, LPARAM lp) {
    (Self<T>(t)->*F)(static_cast<UINT>(wp), reinterpret_cast<LPCSTR>(lp));
    return 0;
}
template <class T, auto F>
LRESULT FocusChange(CCmdTarget* t, WPARAM wp, LPARAM) {
    (Self<T>(t)->*F)(AfxWndFromHandle(reinterpret_cast<HWND>(wp)));
    return 0;
}
template <class T, auto F>
LRESULT Key(CCmdTarget* t, WPARAM wp, LPARAM lp) {
    UINT repeat = LOWORD(static_cast<std::uintptr_t>(lp));
    (Self<T>(t)->*F)(static_cast<UINT>(wp), repeat ? repeat : 1u,
                     static_cast<UINT>(HIWORD(static_cast<std::uintptr_t>(lp))));
    return 0;
}
template <class T, auto F>
LRESULT Mouse(CCmdTarget* t, WPARAM wp, LPARAM lp) {
    (Self<T>(t)->*F)(static_cast<UINT>(wp), CPoint(lp));
    return 0;
}
template <class T, auto F>
LRESULT MouseWheel(CCmdTarget* t, WPARAM wp, LPARAM lp) {
    return (Self<T>(t)->*F)(static_cast<UINT>(LOWORD(wp)), static_cast<short>(HIWORD(wp)), CPoint(lp));
}
template <class T, auto F>
LRESULT Size(CCmdTarget* t, WPARAM wp, LPARAM lp) {
    auto v = static_cast<std::uintptr_t>(lp);
    (Self<T>(t)->*F)(static_cast<UINT>(wp), static_cast<int>(LOWORD(v)), static_cast<int>(HIWORD(v)));
    return 0;
}
template <class T, auto F>
LRESULT Timer(CCmdTarget* t, WPARAM wp, LPARAM) {
    (Self<T>(t)->*F)(static_cast<UINT_PTR>(wp));
    return 0;
}
template <class T, auto F>
LRESULT Create(CCmdTarget* t, WPARAM, LPARAM lp) {
    return (Self<T>(t)->*F)(reinterpret_cast<CREATESTRUCTA*>(lp));
}
template <class T, auto F>
LRESULT EraseBkgnd(CCmdTarget* t, WPARAM wp, LPARAM) {
    return (Self<T>(t)->*F)(AfxDCFromHandle(reinterpret_cast<HDC>(wp)));
}
template <class T, auto F>
LRESULT ShowWindow(CCmdTarget* t, WPARAM wp, LPARAM lp) {
    (Self<T>(t)->*F)(static_cast<BOOL>(wp), static_cast<UINT>(lp));
    return 0;
}
template <class T, auto F>
LRESULT ContextMenu(CCmdTarget* t, WPARAM wp, LPARAM lp) {
    (Self<T>(t)->*F)(AfxWndFromHandle(reinterpret_cast<HWND>(wp)), CPoint(lp));
    return 0;
}
template <class T, auto F>
LRESULT GetDlgCode(CCmdTarget* t, WPARAM, LPARAM) {
    return static_cast<LRESULT>((Self<T>(t)->*F)());
}
template <class T, auto F>
LRESULT Enable(CCmdTarget* t, WPARAM wp, LPARAM) {
    (Self<T>(t)->*F)(static_cast<BOOL>(wp));
    return 0;
}
template <class T, auto F>
LRESULT Move(CCmdTarget* t, WPARAM, LPARAM lp) {
    (Self<T>(t)->*F)(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
    return 0;
}
template <class T, auto F>
LRESULT CaptureChanged(CCmdTarget* t, WPARAM, LPARAM lp) {
    (Self<T>(t)->*F)(AfxWndFromHandle(reinterpret_cast<HWND>(lp)));
    return 0;
}
template <class T, auto F>
LRESULT Activate(CCmdTarget* t, WPARAM wp, LPARAM lp) {
    (Self<T>(t)->*F)(static_cast<UINT>(LOWORD(wp)), AfxWndFromHandle(reinterpret_cast<HWND>(lp)),
                     static_cast<BOOL>(HIWORD(wp)));
    return 0;
}

}  // namespace afx_thunk

#define DECLARE_MESSAGE_MAP()                     \
protected:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                     \
    }                                                   \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        using ThisClass = theClass;                     \
        using TheBaseClass = baseClass;                 \
        static const AFX_MSGMAP_ENTRY messageEntries_[] = {
#define END_MESSAGE_MAP()                                                                              \
    { 0, 0, 0, 0, nullptr }                                                                            \
    }                                                                                                  \
    ;                                                                                                  \
    static_assert(std::is_base_of_v<TheBaseClass, ThisClass>, "a message map's base is a base class"); \
    static const AFX_MSGMAP messageMap_ = {&TheBaseClass::GetThisMessageMap, &messageEntries_[0]};     \
    return &messageMap_;                                                                               \
    }

#define AFX_ENTRY_(msg, code, first, last, thunk, fn)                                                    \
    {static_cast<UINT>(msg), static_cast<UINT>(code), static_cast<UINT>(first), static_cast<UINT>(last), \
     &afx_thunk::thunk<ThisClass, &ThisClass::fn>},

// Commands and control notifications: void f()
#define ON_COMMAND(id, fn) AFX_ENTRY_(WM_COMMAND, 0, id, id, Command, fn)
#define ON_CONTROL(code, id, fn) AFX_ENTRY_(WM_COMMAND, code, id, id, Command, fn)
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_BN_SETFOCUS(id, fn) ON_CONTROL(BN_SETFOCUS, id, fn)
#define ON_BN_KILLFOCUS(id, fn) ON_CONTROL(BN_KILLFOCUS, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_MAXTEXT(id, fn) ON_CONTROL(EN_MAXTEXT, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_EDITUPDATE(id, fn) ON_CONTROL(CBN_EDITUPDATE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
// Ranges of ids: void f(UINT id)
#define ON_COMMAND_RANGE(first, last, fn) AFX_ENTRY_(WM_COMMAND, 0, first, last, CommandRange, fn)
#define ON_CONTROL_RANGE(code, first, last, fn) AFX_ENTRY_(WM_COMMAND, code, first, last, CommandRange, fn)
// WM_NOTIFY: void f(NMHDR*, LRESULT* result); ranges: void f(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY(code, id, fn) AFX_ENTRY_(WM_NOTIFY, code, id, id, Notify, fn)
#define ON_NOTIFY_RANGE(code, first, last, fn) AFX_ENTRY_(WM_NOTIFY, code, first, last, NotifyRange, fn)
// WM_NOTIFY with the tool or item id in idFrom, as tooltips send it: BOOL f(UINT idFrom, NMHDR*,
// LRESULT*); the entry's id is the sending window's (0 for a tooltip). The answer is *result.
#define ON_NOTIFY_EX(code, id, fn) AFX_ENTRY_(WM_NOTIFY, code, id, id, NotifyEx, fn)
#define ON_NOTIFY_EX_RANGE(code, first, last, fn) AFX_ENTRY_(WM_NOTIFY, code, first, last, NotifyEx, fn)
// Whether a command is enabled, asked of its target (toolbars, UpdateDialogControls):
// void f(CCmdUI*), for a range too (CCmdUI::m_nID says which command)
#define ON_UPDATE_COMMAND_UI(id, fn) AFX_ENTRY_(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, UpdateCommandUI, fn)
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, fn) \
    AFX_ENTRY_(WM_COMMAND, CN_UPDATE_COMMAND_UI, first, last, UpdateCommandUI, fn)
// Notifications a control handles itself, before its parent sees them.
#define ON_CONTROL_REFLECT(code, fn) AFX_ENTRY_(AFX_WM_REFLECT_COMMAND, code, 0, UINT_MAX, Command, fn)
#define ON_NOTIFY_REFLECT(code, fn) AFX_ENTRY_(AFX_WM_REFLECT_NOTIFY, code, 0, UINT_MAX, Notify, fn)
// Any message: LRESULT f(WPARAM, LPARAM)
#define ON_MESSAGE(msg, fn) AFX_ENTRY_(msg, 0, 0, 0, Message, fn)

// Window messages with their usual handler names and signatures.
#define ON_WM_PAINT() AFX_ENTRY_(WM_PAINT, 0, 0, 0, Void, OnPaint)              // void OnPaint()
#define ON_WM_DESTROY() AFX_ENTRY_(WM_DESTROY, 0, 0, 0, Void, OnDestroy)        // void OnDestroy()
#define ON_WM_NCDESTROY() AFX_ENTRY_(WM_NCDESTROY, 0, 0, 0, Void, OnNcDestroy)  // void OnNcDestroy()
#define ON_WM_CLOSE() AFX_ENTRY_(WM_CLOSE, 0, 0, 0, Void, OnClose)              // void OnClose()
#define ON_WM_SYSCOLORCHANGE() \
    AFX_ENTRY_(WM_SYSCOLORCHANGE, 0, 0, 0, Void, OnSysColorChange)  // void OnSysColorChange()
// void OnSettingChange(UINT flags, LPCSTR section)
#define ON_WM_SETTINGCHANGE() AFX_ENTRY_(WM_SETTINGCHANGE, 0, 0, 0, SettingChange, OnSettingChange)
// void OnVScroll(UINT code, UINT pos, CScrollBar*), void OnHScroll(...)
#define ON_WM_VSCROLL() AFX_ENTRY_(WM_VSCROLL, 0, 0, 0, Scroll, OnVScroll)
#define ON_WM_HSCROLL() AFX_ENTRY_(WM_HSCROLL, 0, 0, 0, Scroll, OnHScroll)
// HBRUSH OnCtlColor(CDC*, CWnd* control, UINT ctlType): every WM_CTLCOLOR* message
#define ON_WM_CTLCOLOR() AFX_ENTRY_(AFX_WM_CTLCOLOR, 0, 0, 0, CtlColor, OnCtlColor)
// void OnDrawItem(int id, LPDRAWITEMSTRUCT); the reflected form: void DrawItem(LPDRAWITEMSTRUCT)
#define ON_WM_DRAWITEM() AFX_ENTRY_(WM_DRAWITEM, 0, 0, 0, DrawItem, OnDrawItem)
#define ON_WM_DRAWITEM_REFLECT() AFX_ENTRY_(AFX_WM_REFLECT_DRAWITEM, 0, 0, 0, DrawItemReflect, DrawItem)
// void OnSetFocus(CWnd* old), void OnKillFocus(CWnd* next)
#define ON_WM_SETFOCUS() AFX_ENTRY_(WM_SETFOCUS, 0, 0, 0, FocusChange, OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_ENTRY_(WM_KILLFOCUS, 0, 0, 0, FocusChange, OnKillFocus)
// void OnChar(UINT ch, UINT repeat, UINT flags), OnKeyDown, OnKeyUp alike
#define ON_WM_CHAR() AFX_ENTRY_(WM_CHAR, 0, 0, 0, Key, OnChar)
#define ON_WM_KEYDOWN() AFX_ENTRY_(WM_KEYDOWN, 0, 0, 0, Key, OnKeyDown)
#define ON_WM_KEYUP() AFX_ENTRY_(WM_KEYUP, 0, 0, 0, Key, OnKeyUp)
// void OnLButtonDown(UINT flags, CPoint), and the other buttons and moves alike
#define ON_WM_LBUTTONDOWN() AFX_ENTRY_(WM_LBUTTONDOWN, 0, 0, 0, Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ENTRY_(WM_LBUTTONUP, 0, 0, 0, Mouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ENTRY_(WM_LBUTTONDBLCLK, 0, 0, 0, Mouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ENTRY_(WM_RBUTTONDOWN, 0, 0, 0, Mouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ENTRY_(WM_RBUTTONUP, 0, 0, 0, Mouse, OnRButtonUp)
#define ON_WM_MOUSEMOVE() AFX_ENTRY_(WM_MOUSEMOVE, 0, 0, 0, Mouse, OnMouseMove)
// BOOL OnMouseWheel(UINT flags, short delta, CPoint)
#define ON_WM_MOUSEWHEEL() AFX_ENTRY_(WM_MOUSEWHEEL, 0, 0, 0, MouseWheel, OnMouseWheel)
// void OnSize(UINT type, int cx, int cy), void OnMove(int x, int y)
#define ON_WM_SIZE() AFX_ENTRY_(WM_SIZE, 0, 0, 0, Size, OnSize)
#define ON_WM_MOVE() AFX_ENTRY_(WM_MOVE, 0, 0, 0, Move, OnMove)
#define ON_WM_TIMER() AFX_ENTRY_(WM_TIMER, 0, 0, 0, Timer, OnTimer)      // void OnTimer(UINT_PTR id)
#define ON_WM_CREATE() AFX_ENTRY_(WM_CREATE, 0, 0, 0, Create, OnCreate)  // int OnCreate(CREATESTRUCTA*)
#define ON_WM_ERASEBKGND() \
    AFX_ENTRY_(WM_ERASEBKGND, 0, 0, 0, EraseBkgnd, OnEraseBkgnd)  // BOOL OnEraseBkgnd(CDC*)
#define ON_WM_SHOWWINDOW() \
    AFX_ENTRY_(WM_SHOWWINDOW, 0, 0, 0, ShowWindow, OnShowWindow)  // void OnShowWindow(BOOL, UINT)
#define ON_WM_CONTEXTMENU() \
    AFX_ENTRY_(WM_CONTEXTMENU, 0, 0, 0, ContextMenu, OnContextMenu)  // void (CWnd*, CPoint)
#define ON_WM_GETDLGCODE() \
    AFX_ENTRY_(WM_GETDLGCODE, 0, 0, 0, GetDlgCode, OnGetDlgCode)         // UINT OnGetDlgCode()
#define ON_WM_ENABLE() AFX_ENTRY_(WM_ENABLE, 0, 0, 0, Enable, OnEnable)  // void OnEnable(BOOL)
#define ON_WM_CAPTURECHANGED() AFX_ENTRY_(WM_CAPTURECHANGED, 0, 0, 0, CaptureChanged, OnCaptureChanged)
#define ON_WM_ACTIVATE() AFX_ENTRY_(WM_ACTIVATE, 0, 0, 0, Activate, OnActivate)  // void (UINT, CWnd*, BOOL)
