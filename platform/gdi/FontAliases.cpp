// Carries the font aliases in the library itself, so an installed library needs no file from the
// source tree. The text must stay identical to platform/gdi/fonts.conf (a test compares them).
#include "platform/gdi/FontAliases.h"

#include <fontconfig/fontconfig.h>

namespace plat::gdi {

namespace {

constexpr char8_t kConfig[] =
    u8R"conf(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- Face names used by the attribute pages, mapped to the faces installed with the platform.
     The library carries this text (FontAliases.cpp) and loads it at the first use of a font. -->
<fontconfig>
  <!-- The Song (Ming) serif of the pages' drawings and previews. -->
  <alias binding="same">
    <family>宋体</family>
    <prefer><family>AR PL UMing CN</family></prefer>
  </alias>
  <alias binding="same">
    <family>SimSun</family>
    <prefer><family>AR PL UMing CN</family></prefer>
  </alias>
</fontconfig>
)conf";

}  // namespace

std::string_view FontAliasConfig() {
    return {reinterpret_cast<const char*>(kConfig), sizeof kConfig - 1};
}

bool LoadFontAliases() {
    static const bool loaded = [] {
        // A fresh copy of the system configuration with the aliases on top becomes the current one
        // before any font map exists, so every lookup sees them.
        FcConfig* config = FcInitLoadConfigAndFonts();
        if (!config) return false;
        bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kConfig), FcTrue);
        if (ok) ok = FcConfigSetCurrent(config);
        FcConfigDestroy(config);
        return ok;
    }();
    return loaded;
}

}  // namespace plat::gdi
