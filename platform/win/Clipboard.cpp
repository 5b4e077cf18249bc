// The clipboard (text only) and the cursor shape.
#include <string>

#include "platform/win/WinApi.h"

// A cursor is just a named object here, and its address serves as the handle.
struct HCURSOR__ {
    const char* name;
};

namespace {
std::string g_clipboard;
HCURSOR__ g_arrow{"arrow"};
HCURSOR__ g_wait{"wait"};
HCURSOR g_cursor = &g_arrow;
}  // namespace

namespace plat {
void SetClipboardText(const std::string& ansi) { g_clipboard = ansi; }
std::string GetClipboardText() { return g_clipboard; }
}  // namespace plat

HCURSOR LoadCursorWait() { return &g_wait; }
HCURSOR LoadCursorArrow() { return &g_arrow; }
HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = g_cursor;
    // Null selects the arrow instead of hiding the cursor, so the handle returned as the previous
    // cursor is never null.
    g_cursor = cursor ? cursor : &g_arrow;
    return old;
}
HCURSOR GetCursor() { return g_cursor; }
