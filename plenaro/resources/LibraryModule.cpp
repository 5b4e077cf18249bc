/*
 * Registers the module on first use, so dialog resources may be constructed statically in any
 * order.
 */
#include "plenaro/resources/LibraryModule.h"

namespace plenaro {

HINSTANCE LibraryModule() {
    static HINSTANCE module = plat::RegisterModule("plenaro");
    return module;
}

DialogResource::DialogResource(DialogTemplate (*build)()) {
    plat::AddDialogTemplate(LibraryModule(), build());
}

}  // namespace plenaro
