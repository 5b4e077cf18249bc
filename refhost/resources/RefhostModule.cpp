#include "refhost/resources/RefhostModule.h"

namespace refhost {

HINSTANCE RefhostModule() {
    static HINSTANCE module = plat::RegisterModule("refhost");
    return module;
}

DialogResource::DialogResource(DialogTemplate (*build)()) {
    DialogTemplate t = build();
    plat::Resources(RefhostModule()).dialogs[t.id] = std::move(t);
}

}  // namespace refhost
