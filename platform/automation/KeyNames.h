// The names of the keys the driver presses, as tests and scripts write them: Backspace, Delete,
// Home, End, Left, Right, Up, Down, Tab, Shift+Tab, Enter, Escape, Space and Ctrl+A .. Ctrl+Z, in
// any case.
#pragma once

#include <optional>
#include <string_view>

#include "platform/win/WinTypes.h"

namespace plat::driver {

struct KeyStroke {
    UINT vk = 0;
    UINT modifier = 0;  // VK_SHIFT or VK_CONTROL, held around the key
};

// The key a name stands for; nullopt for a name that is none of the above.
std::optional<KeyStroke> ParseKeyName(std::string_view name);

}  // namespace plat::driver
