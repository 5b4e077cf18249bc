// FreeType (through cairo) and harfbuzz each map a whole font file and read it in place. Every new
// face (another size of the same font) loads its glyphs and hinting samples from the file again,
// reading pages all over it, and the kernel maps 64 KB around every page read: for the CJK fonts,
// megabytes a process keeps mapped though glyphs once drawn come from cairo's caches. Releasing
// those pages drops them from the process; a later read maps them again from the file, unchanged.
#pragma once

#include <string_view>

namespace plat::gdi {

// Drops the mapped pages of the font files in this process's memory map. Only a mapping that is
// read-only, backed by a font file and holds no private copy of any page is touched, so no data
// can be lost. Returns the number of kilobytes released.
long ReleaseFontFilePages();

// Whether `path` names a font file (TrueType or OpenType, single or collection), by its suffix.
bool IsFontFilePath(std::string_view path);

}  // namespace plat::gdi
