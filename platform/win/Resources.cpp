// Per-module resource tables and dialog-unit conversion.
#include <map>
#include <memory>
#include <string>

#include "platform/win/DialogTemplate.h"
#include "platform/win/WinApi.h"

struct HINSTANCE__ {
    std::string name;
    plat::ResourceTable resources;
};

namespace plat {
namespace {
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
int PixelsToDialogUnitsX(int px) {
    return (px * 4 + kBaseUnitX - 1) / kBaseUnitX;
}
int PixelsToDialogUnitsY(int px) {
    return (px * 8 + kBaseUnitY - 1) / kBaseUnitY;
}

HINSTANCE RegisterModule(const char* name) {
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

const DialogTemplate* FindDialogTemplate(HINSTANCE module, int id) {
    if (!module) return nullptr;
    auto it = module->resources.dialogs.find(id);
    return it == module->resources.dialogs.end() ? nullptr : &it->second;
}

const char* ModuleName(HINSTANCE module) {
    return module ? module->name.c_str() : "";
}

}  // namespace plat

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
