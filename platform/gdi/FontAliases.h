// The fontconfig aliases the platform ships (the text of platform/gdi/fonts.conf).
#pragma once

#include <string_view>

namespace plat::gdi {

// The configuration text, UTF-8.
std::string_view FontAliasConfig();
// Loads the aliases into the process's fontconfig configuration; later calls do nothing.
// False when fontconfig refused the text.
bool LoadFontAliases();

}  // namespace plat::gdi
