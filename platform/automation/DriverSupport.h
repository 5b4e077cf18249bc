// Small readers the driver's source files share: window texts, classes and styles, descriptions
// for failure messages, and the failure itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/WinApi.h"

namespace plat::driver {

std::string WindowText(HWND hwnd);  // ANSI
std::string ClassOf(HWND hwnd);
bool ClassIs(HWND hwnd, std::string_view name);  // ignoring case
DWORD StyleOf(HWND hwnd);
bool IsCheckable(HWND hwnd);                         // a check box or radio button of any kind
std::string Quoted(std::string_view ansi);           // UTF-8 in double quotes
std::string Describe(HWND hwnd);                     // UTF-8: class, id and text
[[noreturn]] void Fail(const std::string& message);  // throws StepFailure
std::vector<HWND> Children(HWND hwnd);
// UTF-8 text with its quotes, backslashes and control characters escaped, for the dump.
std::string Escaped(std::string_view utf8);
// Whether a window and its ancestors up to its top-level window are enabled.
bool EffectivelyEnabled(HWND hwnd);
// The dump's lines for what a control holds besides its windows (a list's rows, a toolbar's
// buttons), indented by `depth`; empty for other controls.
std::string ItemsOf(HWND hwnd, int depth);

}  // namespace plat::driver
