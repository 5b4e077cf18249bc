#include "plenaro/resources/LibraryModule.h"

namespace plenaro {

HINSTANCE LibraryModule() {
    static HINSTANCE module = plat::RegisterModule("plenaro");
    return module;
}

DialogResource::DialogResource(DialogTemplate (*build)()) {
    DialogTemplate t = build();
    plat::Resources(LibraryModule()).dialogs[t.id] = std::move(t);
}

}  // namespace plenaro
