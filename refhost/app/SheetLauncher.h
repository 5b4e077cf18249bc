// Opens the attribute sheet of one element: points the viewport at the element's frame, calls the
// library's entry, and then asks the reference registry for the references the library took and
// did not give back. Imbalances are reported on stderr, naming the objects, and remembered for the
// exit status.
#pragma once

#include <functional>
#include <string>

#include "host/HostApi.h"
#include "refhost/app/PlenaroLibrary.h"

namespace refhost {
class Document;
}

namespace refhost::app {

class SheetLauncher {
public:
    explicit SheetLauncher(Document& document) : document_(document) {}
    // The library's entry; until it is set, open() refuses.
    void setEntry(FrameAttributteDlgFn entry) { entry_ = entry; }

    // Called before and after every sheet, e.g. to mark the element on the page view.
    void setAroundSheet(std::function<void(LONG key)> around) { around_ = std::move(around); }

    // False (with a message) when the document has no element of that key.
    bool open(LONG key, std::string* error);

    int sheetsOpened() const { return opened_; }
    bool leaked() const { return leaks_ > 0; }
    int leakingSheets() const { return leaks_; }

private:
    Document& document_;
    FrameAttributteDlgFn entry_ = nullptr;
    std::function<void(LONG)> around_;
    int opened_ = 0;
    int leaks_ = 0;
};

}  // namespace refhost::app
