/*
 * Registers the host's module on first use, so templates added during static initialisation find
 * it ready.
 */
#include "refhost/resources/RefhostModule.h"

namespace refhost {

HINSTANCE RefhostModule() {
    static HINSTANCE module = plat::RegisterModule("refhost");
    return module;
}

DialogResource::DialogResource(DialogTemplate (*build)()) {
    plat::AddDialogTemplate(RefhostModule(), build());
}

}  // namespace refhost
