// The reference host's font library: numbered faces, the Chinese ones first.
//   0 宋体  1 仿宋  2 黑体  3 楷体  4 隶书  5 幼圆  6 微软雅黑
//   7 Arial  8 Times New Roman  9 Courier New  10 Verdana
#pragma once

#include <optional>
#include <string>

#include "host/services/FontLib.h"

namespace refhost {

struct FontFace {
    std::string name;  // GBK face name
    bool chinese;      // drawn with the GB2312 character set
};

std::optional<FontFace> FontOf(LONG fontNo);
LONG FontCount();
void SetFontLibraryAvailable(bool available);

}  // namespace refhost
