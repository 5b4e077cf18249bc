# Run by plenaro_embed_bitmaps (cmake -P): writes OUT, a C++ source holding the bytes of each BMP
# file of ENTRIES ("ID=FILE" joined by "|") and registering them in the resource module MODULE.
string(REPLACE "|" ";" ENTRIES "${ENTRIES}")
set(arrays "")
set(registers "")
foreach(entry ${ENTRIES})
  string(FIND "${entry}" "=" at)
  string(SUBSTRING "${entry}" 0 ${at} id)
  math(EXPR from "${at} + 1")
  string(SUBSTRING "${entry}" ${from} -1 file)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "const unsigned char kBitmap${id}[] = {\n    ${bytes}\n};\n")
  string(APPEND registers "    plat::RegisterBitmap(module, ${id}, kBitmap${id}, sizeof kBitmap${id});\n")
endforeach()
file(WRITE "${OUT}.new" "// Made by plenaro_embed_bitmaps from the bitmap files; do not edit.
#include \"platform/win/DialogTemplate.h\"

namespace {

${arrays}
const bool g_registered = [] {
    HINSTANCE module = plat::RegisterModule(\"${MODULE}\");
${registers}    return true;
}();

}  // namespace
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
