// The page view of the reference host: a top-level window that draws the layout page as it will
// print (the paper and every element drawn from its body, at a scale that fits the window) and
// opens the attribute sheet of the element a person double-clicks. The wheel zooms about the
// mouse, Ctrl+0 fits the page again, and the status line names the element under the mouse. It
// runs as the outermost modal loop of the program, so closing it (or the input running out) ends
// the run.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "host/HostApi.h"
#include "platform/win/WinApi.h"
#include "refhost/view/PageMapping.h"
#include "refhost/view/PagePainter.h"

namespace refhost {
class Document;
}

namespace refhost::app {

using view::PageMapping;

class PageView {
public:
    using OpenHandler = std::function<void(LONG key)>;

    // Creates the window over the whole screen; `title` is UTF-8. Picture files named relative to
    // the document are looked for in `documentFolder`.
    PageView(Document& document, const std::string& title, OpenHandler open,
             std::filesystem::path documentFolder = {});
    ~PageView();
    PageView(const PageView&) = delete;
    PageView& operator=(const PageView&) = delete;

    HWND hwnd() const { return hwnd_; }
    // Runs until the window is closed or the event source has no more input.
    void run();
    // Marks the element whose sheet is open (or was opened last) and repaints the page: the sheet
    // may have changed anything of it.
    void showEdited(LONG key);

    // The element under a client point: of the frames there, the smallest, the later one on a tie.
    std::optional<LONG> elementAt(POINT client) const;
    PageMapping mapping() const;

    // Zooming and panning: by wheel steps (WHEEL_DELTA each, positive zooms in) about a client
    // point, which stays over the same place of the page; by client pixels; back to the fit.
    void zoomAt(POINT client, int wheelDelta);
    void panBy(int dx, int dy);
    void fitPage();
    // The status line's text (GBK): the element under the mouse, or the hint.
    std::string statusText() const;

private:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    void paint(HDC dc);
    void paintSelection(HDC dc, const PageMapping& m) const;
    void hover(POINT client);
    void keepInView(PageMapping& m) const;
    RECT statusRect() const;

    Document& document_;
    OpenHandler open_;
    view::PagePainter painter_;
    HWND hwnd_ = nullptr;
    std::optional<LONG> edited_;
    std::optional<LONG> hovered_;
    std::optional<PageMapping> zoomed_;  // none: the page fitted to the window
};

// The page fitted into a client area of the view, centred, with room for the status line.
PageMapping FitPageMapping(const D_RECT& page, int clientWidth, int clientHeight);

}  // namespace refhost::app
