// The reference host's own resource module: where its dialog templates are registered, and the
// resource handle its dialogs point the framework at while they run.
#pragma once

#include "platform/win/DialogTemplate.h"

namespace refhost {

HINSTANCE RefhostModule();

// Registers a dialog template in the host's module at load time; each dialog resource file holds
// one static instance.
struct DialogResource {
    explicit DialogResource(DialogTemplate (*build)());
};

}  // namespace refhost
