// The reference host in the test's own process with the real libplenaro.so: the sample layout,
// the library loaded as plenaro-host loads it, and the host's real dialogs answering its services
// (no scripted answers), driven through the automation API.
#pragma once

#include <memory>

#include "refhost/app/PlenaroLibrary.h"
#include "refhost/model/Document.h"
#include "tests/support/UiTest.h"

namespace e2e {

class InProcessHost : public uitest::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the sheet of the element with this key; the queued steps drive it. Fails the test when
    // the sheet did not give back every reference.
    void openSheet(LONG key);
    // The screen colour at the centre of a window.
    static COLORREF centreColour(HWND hwnd);

    std::unique_ptr<refhost::Document> document;
    refhost::app::PlenaroLibrary library;
};

}  // namespace e2e
