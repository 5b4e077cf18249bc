// The SDL2 presenter: a real window the size of the screen's framebuffer that shows every painted
// frame and turns a person's mouse, keyboard and text input into the screen's input. The screen's
// clock follows real time. Closing the window cancels the modal dialog and every loop around it.
//
// It can play a script first, one step at a time with a pause between steps so a person can watch,
// and then either hand over to real input or end with the script.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/screen/EventSource.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace plat {

class ScriptEventSource;

class SdlPresenter : public EventSource {
public:
    struct Options {
        std::string title = "Plenaro";
        ScriptEventSource* script = nullptr;  // steps played before real input; not owned
        int stepDelayMs = 400;                // real time between two script steps
        bool endWithScript = false;           // when the script is done, end instead of taking real input
    };

    // Opens the window; throws std::runtime_error when there is no display to open it on. SDL's
    // drivers that show nothing (offscreen, dummy) count as no display unless SDL_VIDEODRIVER asks
    // for them, as tests do.
    explicit SdlPresenter(Options options);
    ~SdlPresenter() override;
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;

    bool pump(const ModalState& state) override;
    void present() override;

    bool closed() const { return closed_; }

    // Puts events on SDL's queue as the display would deliver them, so tests can drive the
    // translation of real input without a person: a left click, UTF-8 text, a key pressed and
    // released (by SDL's key name: "Return", "Escape", "Tab", ...), the close request.
    void postClick(int x, int y);
    void postText(const std::string& utf8);
    void postKey(const char* sdlKeyName);
    void postClose();

private:
    void handle(const SDL_Event& event, bool input);
    void followRealTime();
    bool waitAndHandle(int timeoutMs, bool input);  // false once the window is closed

    Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    unsigned lastTicks_ = 0;
    bool closed_ = false;
};

}  // namespace plat
