// Names and constants of the framework layer that pages use besides the window system's own.
#pragma once

#include <cstdint>

#include "platform/win/WinTypes.h"

using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;
using DWORD_PTR = std::uintptr_t;

// Ids the property sheet gives its own windows.
inline constexpr int AFX_IDC_TAB_CONTROL = 0x3020;
inline constexpr int ID_APPLY_NOW = 0x3021;  // 12321
inline constexpr int ID_HELP = IDHELP;

// The kind of control a colour request is for (the last argument of OnCtlColor).
inline constexpr UINT CTLCOLOR_MSGBOX = 0;
inline constexpr UINT CTLCOLOR_EDIT = 1;
inline constexpr UINT CTLCOLOR_LISTBOX = 2;
inline constexpr UINT CTLCOLOR_BTN = 3;
inline constexpr UINT CTLCOLOR_DLG = 4;
inline constexpr UINT CTLCOLOR_SCROLLBAR = 5;
inline constexpr UINT CTLCOLOR_STATIC = 6;

// ---- control bars (toolbars) and command UI ------------------------------------------------------
// Ids of control bars, which RepositionBars lays out; a toolbar takes the first by default.
inline constexpr UINT AFX_IDW_CONTROLBAR_FIRST = 0xE800;
inline constexpr UINT AFX_IDW_CONTROLBAR_LAST = 0xE8FF;
inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
// The string a control bar's fly-by help shows when no command is under the mouse.
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;

// Framework messages: the prompt of a command (wParam its id) for the owner's status line; a
// control bar's share of its parent (lParam AFX_SIZEPARENTPARAMS*); the idle update of command UI.
inline constexpr UINT WM_SETMESSAGESTRING = 0x0362;
inline constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
inline constexpr UINT WM_SIZEPARENT = 0x0361;
inline constexpr UINT WM_KICKIDLE = 0x036A;
struct AFX_SIZEPARENTPARAMS {
    bool move = true;  // false: only measure (reposQuery)
    RECT rect{};       // the room still free; each bar takes its share from an edge
    SIZE sizeTotal{};  // what the bars took
    BOOL bStretch = TRUE;
};

// Control bar styles (CToolBar::CreateEx); the window gets none of them.
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0080;
inline constexpr DWORD CBRS_SIZE_FIXED = 0x0004;
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr DWORD CBRS_ALL = 0x0040FFFF;
