// The wheel and the middle button of the real window, for the page view. The SDL presenter turns
// the left and right buttons, motion and keys into the desktop's messages, but not these two; this
// watch on SDL's events gives them to the page view while the mouse is over it: the wheel zooms
// about the mouse, dragging with the middle button moves the page.
#pragma once

#include "refhost/app/PageView.h"

union SDL_Event;

namespace refhost::app {

class ViewGestures {
public:
    explicit ViewGestures(PageView& view);
    ~ViewGestures();
    ViewGestures(const ViewGestures&) = delete;
    ViewGestures& operator=(const ViewGestures&) = delete;

private:
    static int Watch(void* self, SDL_Event* event);
    void handle(const SDL_Event& event);
    bool overView(POINT screen) const;

    PageView& view_;
    POINT mouse_{};  // the last position, screen pixels
    bool panning_ = false;
};

}  // namespace refhost::app
