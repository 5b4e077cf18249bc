// SDL2 is loaded when the first real window is asked for, not linked: a headless run (scripts,
// tests, screenshots) then maps none of SDL's display, sound and input libraries. Code that talks
// to SDL calls it through this table; SDL's headers give the types, the library is found at run
// time.
#pragma once

#include <SDL.h>

namespace plat::sdl {

// The SDL functions the platform and the host program use, as SDL_<name>.
// clang-format off
#define PLAT_SDL_FUNCTIONS(X) \
    X(AddEventWatch) X(CreateRenderer) X(CreateTexture) X(CreateWindow) X(DelEventWatch) \
    X(DestroyRenderer) X(DestroyTexture) X(DestroyWindow) X(GetCurrentVideoDriver) X(GetError) \
    X(GetHint) X(GetKeyFromName) X(GetTicks) X(GetWindowID) X(InitSubSystem) X(PollEvent) \
    X(PushEvent) X(QuitSubSystem) X(RenderClear) X(RenderCopy) X(RenderPresent) X(SetHint) \
    X(SetWindowSize) X(StartTextInput) X(StopTextInput) X(UpdateTexture) X(WaitEventTimeout)
// clang-format on

struct Functions {
#define PLAT_SDL_MEMBER(name) decltype(&SDL_##name) name = nullptr;
    PLAT_SDL_FUNCTIONS(PLAT_SDL_MEMBER)
#undef PLAT_SDL_MEMBER
};

// The system's SDL2 library, loaded on first use and kept for the life of the process. Throws
// std::runtime_error saying what is missing when it cannot be loaded.
const Functions& Sdl();

// The functions of the library `file`, for Sdl() and its tests; throws as Sdl() does. The library
// stays loaded when it has them all.
Functions LoadFrom(const char* file);

}  // namespace plat::sdl
