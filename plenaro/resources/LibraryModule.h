// The library's own module: where its dialog templates, bitmaps and strings are registered, and
// the resource handle the entry points the framework at for the length of a call.
#pragma once

#include "platform/win/DialogTemplate.h"

namespace plenaro {

HINSTANCE LibraryModule();

// Registers a dialog template in the library's module at load time; each dialog resource file
// holds one static instance.
struct DialogResource {
    explicit DialogResource(DialogTemplate (*build)());
};

}  // namespace plenaro
