/*
 * Opens SDL2 at run time and fills a table of function pointers from it. LoadFrom walks the
 * header's function list, so a name added there is looked up and checked here too; Sdl keeps the
 * filled table for later calls.
 */
#include "platform/screen/SdlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace plat::sdl {

namespace {

constexpr const char* kSdlFile = "libSDL2-2.0.so.0";

}  // namespace

Functions LoadFrom(const char* file) {
    // RTLD_NOW binds functions at once, so an unresolved one fails here and not at its first call.
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        throw std::runtime_error(std::string("cannot open a window: the SDL2 library ") + file +
                                 " cannot be loaded (" + (why ? why : "not found") +
                                 "); install the package libsdl2-2.0-0");
    }
    Functions f;
    std::string missing;
#define PLAT_SDL_LOAD(name)                                                    \
    f.name = reinterpret_cast<decltype(f.name)>(dlsym(library, "SDL_" #name)); \
    if (!f.name) missing += (missing.empty() ? "SDL_" : ", SDL_") + std::string(#name);
    PLAT_SDL_FUNCTIONS(PLAT_SDL_LOAD)
#undef PLAT_SDL_LOAD
    if (!missing.empty()) {
        // Closed only on failure: the returned pointers lead into the library, so success must
        // leave it open.
        dlclose(library);
        throw std::runtime_error(std::string("cannot open a window: the library ") + file +
                                 " lacks SDL2 functions (" + missing + ")");
    }
    return f;
}

const Functions& Sdl() {
    // A failed load is tried again on the next call (the message is the same each time).
    static Functions loaded;
    static bool ready = false;
    if (!ready) {
        loaded = LoadFrom(kSdlFile);
        ready = true;
    }
    return loaded;
}

}  // namespace plat::sdl
