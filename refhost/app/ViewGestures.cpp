/*
 * Follows the mouse through an SDL event watch and turns middle drags and wheel turns into calls
 * on the page view. Every motion and button press updates the stored position, which the wheel
 * then uses as its centre.
 */
#include "refhost/app/ViewGestures.h"

#include "platform/screen/SdlLibrary.h"

namespace refhost::app {

ViewGestures::ViewGestures(PageView& view) : view_(view) {
    plat::sdl::Sdl().AddEventWatch(&ViewGestures::Watch, this);
}

ViewGestures::~ViewGestures() {
    // SDL finds the watch by function and pointer together, so both must match the constructor's;
    // left registered, it would call into a destroyed object.
    plat::sdl::Sdl().DelEventWatch(&ViewGestures::Watch, this);
}

int ViewGestures::Watch(void* self, SDL_Event* event) {
    static_cast<ViewGestures*>(self)->handle(*event);
    return 0;  // the presenter still sees every event
}

bool ViewGestures::overView(POINT screen) const {
    // A sheet lying over the page is the window found there, so gestures on it leave the page
    // alone.
    return WindowFromPoint(screen) == view_.hwnd();
}

void ViewGestures::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION: {
            POINT now{e.motion.x, e.motion.y};
            if (panning_) view_.panBy(now.x - mouse_.x, now.y - mouse_.y);
            mouse_ = now;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            mouse_ = {e.button.x, e.button.y};
            if (e.button.button == SDL_BUTTON_MIDDLE && overView(mouse_)) panning_ = true;
            break;
        case SDL_MOUSEBUTTONUP:
            // Ends the drag wherever the mouse is, even off the view.
            if (e.button.button == SDL_BUTTON_MIDDLE) panning_ = false;
            break;
        case SDL_MOUSEWHEEL: {
            if (!overView(mouse_) || e.wheel.y == 0) break;
            POINT client = mouse_;
            ScreenToClient(view_.hwnd(), &client);
            // Flipped wheels report the opposite sign: y = -1 becomes 1 notch, a delta of 120.
            int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            view_.zoomAt(client, notches * WHEEL_DELTA);
            break;
        }
        default:
            break;
    }
}

}  // namespace refhost::app
