// What the library's dialog resources are written with: the usual control styles and a short
// way to write one control of a template (position and size in dialog units).
#pragma once

#include "platform/win/DialogTemplate.h"

namespace plenaro::dialog_items {

inline constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;
inline constexpr DWORD kGroup = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
inline constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
inline constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
inline constexpr DWORD kSwatch = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
inline constexpr DWORD kFrame = WS_CHILD | WS_VISIBLE | SS_ETCHEDFRAME;
inline constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
inline constexpr DWORD kCheck = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;

inline DialogItemTemplate Item(const char* cls, int id, const char* text, int x, int y, int cx, int cy,
                               DWORD style, DWORD exStyle = 0) {
    return DialogItemTemplate{cls, id, text, x, y, cx, cy, style, exStyle};
}

}  // namespace plenaro::dialog_items
