/*
 * Serves a fixed table of faces by number, to the host's own drawing through FontOf and to outside
 * callers through MapFontLib. Making the library unavailable affects GetMapFontLib alone, which
 * then returns null, while FontOf keeps answering.
 */
#include "refhost/services/FontLibrary.h"

#include "platform/win/Encoding.h"

namespace refhost {

namespace {

bool g_available = true;

struct Entry {
    const char* name;
    bool chinese;
};
// The position is the font number, so reordering would change the face of existing texts.
const Entry kFonts[] = {{"宋体", true},         {"仿宋", true},    {"黑体", true},
                        {"楷体", true},         {"隶书", true},    {"幼圆", true},
                        {"微软雅黑", true},     {"Arial", false},  {"Times New Roman", false},
                        {"Courier New", false}, {"Verdana", false}};

}  // namespace

std::optional<FontFace> FontOf(LONG fontNo) {
    if (fontNo < 0 || fontNo >= FontCount()) return std::nullopt;
    return FontFace{kFonts[fontNo].name, kFonts[fontNo].chinese};
}

LONG FontCount() {
    return static_cast<LONG>(sizeof(kFonts) / sizeof(kFonts[0]));
}

void SetFontLibraryAvailable(bool available) {
    g_available = available;
}

}  // namespace refhost

LONG MapFontLib::GetFontName(short fontNo, char* buffer, LONG size) {
    if (buffer == nullptr || size <= 0) return -1;
    std::optional<refhost::FontFace> face = refhost::FontOf(fontNo);
    // An unknown number still overwrites the buffer, with an empty name, before -1 is returned.
    plat::CopyToField(buffer, static_cast<size_t>(size), face ? face->name : std::string());
    return face ? 0 : -1;
}

LONG MapFontLib::GetFontCount() const {
    return refhost::FontCount();
}

MapFontLib* GetMapFontLib() {
    static MapFontLib library;
    return refhost::g_available ? &library : nullptr;
}
