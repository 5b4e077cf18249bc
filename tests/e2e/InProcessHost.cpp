/*
 * Prepares the sample document, the real library and the interactive dialogs for each test, then
 * opens sheets on them inside the test process. SetUp must succeed before openSheet, which passes
 * the loaded library's entry to a launcher made for that one call.
 */
#include "tests/e2e/InProcessHost.h"

#include "platform/gdi/Surface.h"
#include "platform/screen/Screen.h"
#include "platform/win/WinApi.h"
#include "refhost/app/SheetLauncher.h"
#include "refhost/dialogs/InteractiveDialogs.h"
#include "refhost/document/LayoutDocument.h"
#include "refhost/model/MessageManager.h"
#include "refhost/services/Responders.h"
#include "tests/e2e/HostProcess.h"

namespace e2e {

void InProcessHost::SetUp() {
    refhost::LoadResult r = refhost::LoadDocumentFile(SourcePath("examples/sample-layout.json"));
    ASSERT_TRUE(r.document) << r.error;
    document = std::move(r.document);
    refhost::SetCurrentDocument(document.get());
    std::string error;
    ASSERT_TRUE(library.open(RealLibrary(), &error)) << error;
    refhost::InstallInteractiveDialogs();
}

void InProcessHost::TearDown() {
    refhost::Responders::instance().reset();
    // The current document was registered as a raw pointer, so it is cleared while the fixture
    // still owns the object.
    refhost::SetCurrentDocument(nullptr);
    UiTest::TearDown();
}

void InProcessHost::openSheet(LONG key) {
    refhost::app::SheetLauncher sheets(*document);
    sheets.setEntry(library.entry());
    std::string error;
    ASSERT_TRUE(sheets.open(key, &error)) << error;
    EXPECT_FALSE(sheets.leaked());
}

COLORREF InProcessHost::centreColour(HWND hwnd) {
    RECT r{};
    // Both the rectangle and the composed image use screen coordinates.
    GetWindowRect(hwnd, &r);
    return plat::Screen::instance().compose().pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

}  // namespace e2e
