// The window dump: a window's tree as stable UTF-8 text, for tests and scripts to read and compare.
// One window a line, indented two blanks by depth: class, id, text in quotes, rectangle in the
// parent's client coordinates (the screen's for the root), visible or hidden, enabled or disabled,
// then what the control holds: a check state, an edit's selection in characters, a combo's or tab
// control's current item, a list's rows, a toolbar's buttons.
#pragma once

#include <string>

#include "platform/win/WinTypes.h"

namespace plat::driver {

std::string DumpWindowTree(HWND root);

}  // namespace plat::driver
