// Per-module resource tables, string tables and dialog-unit conversion.
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform/win/DialogTemplate.h"
#include "platform/win/Encoding.h"
#include "platform/win/WinApi.h"

// A module handle points to an entry in a process-wide registry keyed by name. Registration fills
// that entry's tables by numeric id, a repeated id replacing what was there, and the lookups read
// them back. The registry owns each entry through a unique_ptr, so handles stay valid as more
// modules are added.
struct HINSTANCE__ {
    std::string name;
    plat::ResourceTable resources;
};

namespace plat {
namespace {
// Constructed on the first call, so modules can register even from another source file's static
// initialisers.
std::map<std::string, std::unique_ptr<HINSTANCE__>>& Modules() {
    static std::map<std::string, std::unique_ptr<HINSTANCE__>> modules;
    return modules;
}
}  // namespace

int DialogUnitsToPixelsX(int du) {
    return MulDiv(du, kBaseUnitX, 4);
}
int DialogUnitsToPixelsY(int du) {
    return MulDiv(du, kBaseUnitY, 8);
}
// Rounds up for px >= 0, so the units cover the pixels asked for. With a base unit of 6, 10 px
// would give (40 + 5) / 6 = 7, where plain division gives 6.
int PixelsToDialogUnitsX(int px) {
    return (px * 4 + kBaseUnitX - 1) / kBaseUnitX;
}
int PixelsToDialogUnitsY(int px) {
    return (px * 8 + kBaseUnitY - 1) / kBaseUnitY;
}

HINSTANCE RegisterModule(const char* name) {
    // A new name inserts a null pointer, filled in below; a known name gets its existing handle
    // back. A null name and "" share one module.
    auto& m = Modules()[name ? name : ""];
    if (!m) {
        m = std::make_unique<HINSTANCE__>();
        m->name = name ? name : "";
    }
    return m.get();
}

ResourceTable& Resources(HINSTANCE module) {
    static ResourceTable empty;
    return module ? module->resources : empty;
}

void AddDialogTemplate(HINSTANCE module, DialogTemplate tmpl) {
    int id = tmpl.id;
    Resources(module).dialogs[id] = std::move(tmpl);
}

// The pointer leads into the module's own table, so the caller must not delete it.
const DialogTemplate* FindDialogTemplate(HINSTANCE module, int id) {
    if (!module) return nullptr;
    auto it = module->resources.dialogs.find(id);
    return it == module->resources.dialogs.end() ? nullptr : &it->second;
}

const char* ModuleName(HINSTANCE module) {
    return module ? module->name.c_str() : "";
}

void RegisterStrings(HINSTANCE module, std::initializer_list<StringEntry> entries) {
    if (!module) return;
    for (const StringEntry& e : entries)
        module->resources.strings[e.id] = e.text ? e.text : "";
}

void RegisterBitmap(HINSTANCE module, int id, const unsigned char* bmp, size_t size) {
    if (!module || !bmp) return;
    // Copies the bytes, so the caller's buffer need not outlive the call.
    module->resources.bitmaps[id].assign(bmp, bmp + size);
}

void RegisterIcon(HINSTANCE module, int id, const unsigned char* ico, size_t size) {
    if (!module || !ico) return;
    module->resources.icons[id].assign(ico, ico + size);
}

void RegisterToolbar(HINSTANCE module, int id, int width, int height, std::initializer_list<int> commands) {
    if (!module) return;
    std::vector<unsigned char> bytes;
    // Low byte first, 16 bits kept: 300 (0x012C) is stored as 2C 01.
    auto word = [&](int v) {
        bytes.push_back(static_cast<unsigned char>(v & 0xFF));
        bytes.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
    };
    // Four words precede the commands, the last being their count, so 3 commands take (4 + 3) * 2
    // = 14 bytes.
    word(1);
    word(width);
    word(height);
    word(static_cast<int>(commands.size()));
    for (int c : commands)
        word(c);
    module->resources.toolbars[id] = std::move(bytes);
}

}  // namespace plat

// Edges are rounded separately, so the resulting width can differ by a pixel from converting the
// width alone.
BOOL MapDialogRect(HWND, RECT* r) {
    if (!r) return FALSE;
    r->left = plat::DialogUnitsToPixelsX(r->left);
    r->right = plat::DialogUnitsToPixelsX(r->right);
    r->top = plat::DialogUnitsToPixelsY(r->top);
    r->bottom = plat::DialogUnitsToPixelsY(r->bottom);
    return TRUE;
}

LONG GetDialogBaseUnits() {
    return MAKELPARAM(plat::kBaseUnitX, plat::kBaseUnitY);
}

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Terminated before the lookup, so a missing module or string leaves an empty text.
    buffer[0] = 0;
    if (!module) return 0;
    const auto& strings = module->resources.strings;
    auto it = strings.find(static_cast<int>(id));
    if (it == strings.end()) return 0;
    // One byte is kept for the terminator; with size 1 nothing but that is written.
    std::string_view cut = plat::GbkCut(it->second, static_cast<size_t>(size - 1));
    std::memcpy(buffer, cut.data(), cut.size());
    buffer[cut.size()] = 0;
    return static_cast<int>(cut.size());
}
