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
