// The legend editor's toolbars: resource 1154 holds the group buttons and 1156 the item buttons,
// each up, down, delete with 16 x 16 images (the strips are bitmaps 1159 to 1162, drawn at build
// time), and the string table gives each command its tooltip.
#include "platform/win/DialogTemplate.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

struct Registration {
    Registration() {
        HINSTANCE module = plenaro::LibraryModule();
        plat::RegisterToolbar(module, 1154, 16, 16, {32777, 32778, 32776});
        plat::RegisterToolbar(module, 1156, 16, 16, {32772, 32773, 32771});
        plat::RegisterStrings(module, {
                                          {32771, "删除图例条目"},
                                          {32772, "上移图例条目"},
                                          {32773, "下移图例条目"},
                                          {32776, "删除分组标题"},
                                          {32777, "上移分组标题"},
                                          {32778, "下移分组标题"},
                                      });
    }
} const g_registration;

}  // namespace
