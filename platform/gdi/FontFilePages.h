// FreeType (through cairo) and harfbuzz each map a whole font file and read it in place. Loading a
// face's first glyphs reads far more of the file than drawing later needs: the hinter measures a
// hundred or so sample characters per script, spread over the whole file, and the kernel maps
// 64 KB around every page read. For the CJK faces that is several megabytes that are never read
// again. Releasing those pages drops them from the process; a later read maps them again from the
// file, unchanged.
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
