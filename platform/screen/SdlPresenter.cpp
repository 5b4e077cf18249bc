/*
 * Shows the screen's composed frames in an SDL window and feeds SDL events back into the Screen
 * singleton. The constructor brings up video, window and renderer and draws once; after that the
 * caller keeps calling pump until it returns false. pump plays one script step after a pause, or
 * waits briefly for events and then moves the screen's clock. Events go through waitAndHandle to
 * handle, and the post methods use the same queue, so they take the same path. closed_ is the
 * shared end state: once set, present draws nothing and pump returns false.
 */
#include "platform/screen/SdlPresenter.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/Surface.h"
#include "platform/screen/Screen.h"
#include "platform/screen/ScriptEventSource.h"
#include "platform/screen/SdlLibrary.h"
#include "platform/win/Encoding.h"

namespace plat {
namespace {

// Turns an SDL key into a Windows virtual key, 0 when there is none, which handle takes as "send
// nothing". SDL's letter codes are lower-case ASCII and the Windows ones upper-case, so the offset
// from 'a' is added to 'A': SDLK_c is 2 past SDLK_a and gives 'C'.
UINT VirtualKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<UINT>('0' + (key - SDLK_0));
    switch (key) {
        case SDLK_BACKSPACE:
            return VK_BACK;
        case SDLK_TAB:
            return VK_TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return VK_RETURN;
        case SDLK_ESCAPE:
            return VK_ESCAPE;
        case SDLK_SPACE:
            return VK_SPACE;
        case SDLK_DELETE:
            return VK_DELETE;
        case SDLK_INSERT:
            return VK_INSERT;
        case SDLK_HOME:
            return VK_HOME;
        case SDLK_END:
            return VK_END;
        case SDLK_PAGEUP:
            return VK_PRIOR;
        case SDLK_PAGEDOWN:
            return VK_NEXT;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_UP:
            return VK_UP;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return VK_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return VK_CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return VK_MENU;
        case SDLK_F4:
            return VK_F4;
        default:
            return 0;
    }
}

// Text input arrives as UTF-8; each GBK character becomes one character message, a two-byte one
// with its lead byte in bits 8-15.
void SendText(const char* utf8) {
    std::string ansi = Utf8ToAnsi(utf8);
    for (size_t i = 0; i < ansi.size();) {
        size_t n = GbkCharLength(ansi, i);
        UINT code = static_cast<unsigned char>(ansi[i]);
        // The casts to unsigned char stop bytes above 0x7F from sign-extending into the code.
        // Bytes 0xD6 0xD0 become 0xD6D0.
        if (n == 2) code = (code << 8) | static_cast<unsigned char>(ansi[i + 1]);
        Screen::instance().character(code);
        i += n;
    }
}

// Without a display SDL falls back to video drivers that show nothing, and a window nobody sees
// would wait for input for ever. They are taken only when SDL_VIDEODRIVER names them.
bool ShowsNothing(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The hint also reflects the environment variable and may be a comma-separated list, hence the
// substring search: "x11,dummy" asks for dummy.
bool AskedFor(const char* driver) {
    const char* asked = sdl::Sdl().GetHint(SDL_HINT_VIDEODRIVER);
    return asked && std::strstr(asked, driver) != nullptr;
}

}  // namespace

SdlPresenter::SdlPresenter(Options options) : options_(std::move(options)) {
    // Must come before the video start. Otherwise SDL installs its own SIGINT and SIGTERM
    // handlers, and Ctrl+C would become a quit event instead of ending the process.
    sdl::Sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl::Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot open a window: ") + sdl::Sdl().GetError());
    if (const char* driver = sdl::Sdl().GetCurrentVideoDriver(); ShowsNothing(driver) && !AskedFor(driver)) {
        // The destructor does not run when the constructor throws, so each failure from here on
        // gives back its own InitSubSystem.
        sdl::Sdl().QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "cannot open a window: there is no display (DISPLAY and WAYLAND_DISPLAY name none SDL can "
            "use; its only video driver left, \"" +
            std::string(driver) + "\", shows nothing)");
    }
    // The first window keeps the video subsystem (and the display libraries it loads) for the rest
    // of the process, so later windows neither reload them nor leave their caches behind.
    static bool kept = sdl::Sdl().InitSubSystem(SDL_INIT_VIDEO) == 0;
    (void)kept;
    Screen& screen = Screen::instance();
    window_ = sdl::Sdl().CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      screen.width(), screen.height(), SDL_WINDOW_SHOWN);
    // The software renderer works on every display, virtual ones included.
    if (window_) renderer_ = sdl::Sdl().CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window_ || !renderer_) {
        // Copied before the cleanup, since further SDL calls may overwrite the error text.
        std::string error = sdl::Sdl().GetError();
        if (window_) sdl::Sdl().DestroyWindow(window_);
        sdl::Sdl().QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: " + error);
    }
    sdl::Sdl().StartTextInput();
    // The clock counts from here, so the time spent opening the window is not added to the first
    // advance.
    lastTicks_ = sdl::Sdl().GetTicks();
    present();
}

// Goes in reverse order of creation: the texture belongs to the renderer and the renderer to the
// window. SDL counts subsystem starts, so QuitSubSystem drops this window's count while the one
// held by the constructor's static keeps video running.
SdlPresenter::~SdlPresenter() {
    sdl::Sdl().StopTextInput();
    if (texture_) sdl::Sdl().DestroyTexture(texture_);
    sdl::Sdl().DestroyRenderer(renderer_);
    sdl::Sdl().DestroyWindow(window_);
    sdl::Sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPresenter::postClick(int x, int y) {
    // The press is queued before the release, as two separate events. PushEvent copies the event,
    // so a local one will do.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = sdl::Sdl().GetWindowID(window_);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        // One click, so that handle takes the press as a plain mouseDown and not as the second
        // press of a double click.
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        sdl::Sdl().PushEvent(&e);
    }
}

void SdlPresenter::postText(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = sdl::Sdl().GetWindowID(window_);
    // SDL carries at most 31 bytes a text event; longer text goes as several events.
    for (size_t i = 0; i < utf8.size();) {
        size_t n = std::min(utf8.size() - i, sizeof e.text.text - 1);
        // Moves the cut back while it would fall inside a UTF-8 character, whose later bytes look
        // like 10xxxxxx. Eleven three-byte characters make 33 bytes: the cut at 31 falls on a
        // later byte of the last one and moves to 30, so the events carry 30 and 3 bytes.
        while (n > 0 && i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80)
            --n;
        std::memcpy(e.text.text, utf8.data() + i, n);
        e.text.text[n] = 0;
        sdl::Sdl().PushEvent(&e);
        i += n;
    }
}

void SdlPresenter::postKey(const char* sdlKeyName) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = sdl::Sdl().GetWindowID(window_);
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        // An unknown name gives SDLK_UNKNOWN, which VirtualKey maps to 0, so handle ignores such
        // an event.
        e.key.keysym.sym = sdl::Sdl().GetKeyFromName(sdlKeyName);
        sdl::Sdl().PushEvent(&e);
    }
}

// Quit belongs to no window, so no window ID is set. handle acts on it before its input check, so
// it also closes the window while a script plays.
void SdlPresenter::postClose() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    sdl::Sdl().PushEvent(&e);
}

void SdlPresenter::present() {
    if (closed_) return;
    const Surface& frame = Screen::instance().compose();
    // The texture is reused until the frame size changes. If creating it fails, texture_ stays
    // null and the next present tries again.
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) sdl::Sdl().DestroyTexture(texture_);
        // The framebuffer holds B, G, R, A bytes: ARGB8888 read as 32-bit words on this machine.
        texture_ = sdl::Sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                            frame.width(), frame.height());
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
        sdl::Sdl().SetWindowSize(window_, frame.width(), frame.height());
    }
    if (!texture_) return;
    // The stride is passed because SDL needs the distance in bytes between rows, not the width in
    // pixels.
    sdl::Sdl().UpdateTexture(texture_, nullptr, frame.data(), frame.stride());
    sdl::Sdl().RenderClear(renderer_);
    sdl::Sdl().RenderCopy(renderer_, texture_, nullptr, nullptr);
    sdl::Sdl().RenderPresent(renderer_);
}

// Closing and repainting are dealt with first and whatever `input` says; mouse, keys and text
// reach the screen only when it is true.
void SdlPresenter::handle(const SDL_Event& e, bool input) {
    Screen& screen = Screen::instance();
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) present();
            return;
        default:
            break;
    }
    // While a script plays, a person's input would interleave with its steps: it is dropped.
    if (!input) return;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            screen.mouseMove(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Only a count of exactly 2 is a second press; a third quick press has count 3 and
            // goes out as an ordinary mouseDown. The releases go to mouseUp in either case.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.clicks == 2)
                screen.mouseSecondPress(e.button.x, e.button.y);
            else if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
                screen.mouseDown(e.button.x, e.button.y, e.button.button == SDL_BUTTON_RIGHT);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
                screen.mouseUp(e.button.x, e.button.y, e.button.button == SDL_BUTTON_RIGHT);
            break;
        case SDL_KEYDOWN:
            // A typed letter comes twice: here as a key, and as SDL_TEXTINPUT, which gives the
            // character message.
            if (UINT vk = VirtualKey(e.key.keysym.sym)) screen.keyDown(vk);
            break;
        case SDL_KEYUP:
            if (UINT vk = VirtualKey(e.key.keysym.sym)) screen.keyUp(vk);
            break;
        case SDL_TEXTINPUT:
            SendText(e.text.text);
            break;
        default:
            break;
    }
}

// Waits up to timeoutMs for a first event, then empties the queue without waiting. Running out of
// time is no failure: the result is still true while the window is open. Events queued behind a
// close are left unread.
bool SdlPresenter::waitAndHandle(int timeoutMs, bool input) {
    SDL_Event e;
    if (sdl::Sdl().WaitEventTimeout(&e, timeoutMs)) {
        handle(e, input);
        // Everything else already queued, so a burst of motion is not taken one frame at a time.
        while (!closed_ && sdl::Sdl().PollEvent(&e))
            handle(e, input);
    }
    return !closed_;
}

void SdlPresenter::followRealTime() {
    unsigned now = sdl::Sdl().GetTicks();
    // Ticks 1000 then 1016 advance the clock by 16 ms; a count that has not grown advances
    // nothing.
    if (now > lastTicks_) Screen::instance().advanceClock(now - lastTicks_);
    lastTicks_ = now;
}

// Runs one round of the modal loop; false ends it. The order of the tests matters: a closed window
// or failed script ends before anything else, pending steps come before real input, and
// endWithScript counts only once no step is left.
bool SdlPresenter::pump(const ModalState& state) {
    if (closed_) return false;
    ScriptEventSource* script = options_.script;
    if (script && script->failed()) return false;
    if (script && script->pending() > 0) {
        // The script's steps own the clock (its `wait` lines), so timers run as they do headless.
        unsigned until = sdl::Sdl().GetTicks() + static_cast<unsigned>(std::max(0, options_.stepDelayMs));
        // An event can end a wait early, so the time left is worked out again each round: with
        // `until` at 1400 and an event at 1150, the next wait is 250 ms. Events are still handled
        // during the pause, so the window repaints and can be closed.
        for (unsigned now = sdl::Sdl().GetTicks(); now < until; now = sdl::Sdl().GetTicks())
            if (!waitAndHandle(static_cast<int>(until - now), false)) return false;
        bool more = script->pump(state);
        // Without this the first real-time round after the script would add the whole time of its
        // last step to the clock.
        lastTicks_ = sdl::Sdl().GetTicks();
        return more && !closed_;
    }
    if (script && options_.endWithScript) return false;
    // The wait is kept short so that the clock, and the timers that run on it, move on even when
    // no input comes.
    if (!waitAndHandle(15, true)) return false;
    followRealTime();
    return true;
}

}  // namespace plat
