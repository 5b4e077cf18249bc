/*
 * Turns a key's written name into a virtual key and the modifier held around it. The name is
 * lowered first, then tried as Shift+Tab, as Ctrl with a letter, and last in the table of plain
 * keys.
 */
#include "platform/automation/KeyNames.h"

#include <cctype>
#include <map>
#include <string>

namespace plat::driver {

std::optional<KeyStroke> ParseKeyName(std::string_view name) {
    static const std::map<std::string, UINT> keys = {
        {"backspace", VK_BACK}, {"delete", VK_DELETE}, {"home", VK_HOME},     {"end", VK_END},
        {"left", VK_LEFT},      {"right", VK_RIGHT},   {"up", VK_UP},         {"down", VK_DOWN},
        {"tab", VK_TAB},        {"enter", VK_RETURN},  {"escape", VK_ESCAPE}, {"space", VK_SPACE}};
    std::string lower(name);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "shift+tab") return KeyStroke{VK_TAB, VK_SHIFT};
    // Six characters are "ctrl+" and one letter. A letter's virtual-key code is its upper-case
    // ASCII code, so "Ctrl+a" gives 0x41 with VK_CONTROL.
    if (lower.size() == 6 && lower.rfind("ctrl+", 0) == 0 &&
        std::isalpha(static_cast<unsigned char>(lower[5])))
        return KeyStroke{static_cast<UINT>(std::toupper(static_cast<unsigned char>(lower[5]))), VK_CONTROL};
    auto it = keys.find(lower);
    if (it == keys.end()) return std::nullopt;
    return KeyStroke{it->second, 0};
}

}  // namespace plat::driver
