// The reference host's configuration-options store: it keeps the last line and area styles it
// was given, and how many of each.
#pragma once

#include <optional>

#include "host/services/OptionStore.h"

namespace refhost {

class OptionStore {
public:
    static OptionStore& instance();

    std::optional<LINSTYLE_INFOstruct> lastLine;
    std::optional<PATTERN_INFOstruct> lastArea;
    int lineCount = 0;
    int areaCount = 0;

    void clear() { *this = OptionStore(); }
};

}  // namespace refhost
