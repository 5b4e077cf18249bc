// The page view of the reference host: a top-level window that draws the layout page (the paper
// and every element's frame with its kind and name, at a scale that fits the window) and opens the
// attribute sheet of the element a person double-clicks. It runs as the outermost modal loop of
// the program, so closing it (or the input running out) ends the run.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/HostApi.h"
#include "platform/win/WinApi.h"

namespace refhost {
class Document;
}

namespace refhost::app {

// Page millimetres (y up) to client pixels (y down), centred in the client area.
struct PageMapping {
    double scale = 1;  // pixels per millimetre
    double left = 0;   // client x of the page's xmin
    double top = 0;    // client y of the page's ymax
    D_RECT page{};

    static PageMapping Fit(const D_RECT& page, int clientWidth, int clientHeight);
    POINT toClient(double x, double y) const;
    RECT toClient(const D_RECT& rect) const;  // normalised: left <= right, top <= bottom
};

class PageView {
public:
    using OpenHandler = std::function<void(LONG key)>;

    // Creates the window over the whole screen; `title` is UTF-8.
    PageView(Document& document, const std::string& title, OpenHandler open);
    ~PageView();
    PageView(const PageView&) = delete;
    PageView& operator=(const PageView&) = delete;

    HWND hwnd() const { return hwnd_; }
    // Runs until the window is closed or the event source has no more input.
    void run();
    // Marks the element whose sheet is open (or was opened last) and repaints the page: its frame
    // may have moved.
    void showEdited(LONG key);

    // The element under a client point: of the frames there, the smallest, the later one on a tie.
    std::optional<LONG> elementAt(POINT client) const;
    PageMapping mapping() const;

private:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    void paint(HDC dc) const;
    void paintFrames(HDC dc, const PageMapping& m) const;

    Document& document_;
    OpenHandler open_;
    HWND hwnd_ = nullptr;
    std::optional<LONG> edited_;
};

}  // namespace refhost::app
