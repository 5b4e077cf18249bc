// The gallery of every control kind: it opens, every control draws, and a picture of it is written
// for people to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecorder.h"
#include "tests/support/ControlTestSupport.h"
#include "tests/support/Gallery.h"
#include "tests/support/ListGallery.h"

using namespace ctltest;

namespace {

TEST(Gallery, EveryControlKindDrawsAndTheScreenshotIsWritten) {
    Fixture fixture;
    DialogTemplate t = GalleryTemplate();
    // Without WS_VISIBLE the dialog would be created hidden, and a hidden window is not painted.
    t.style |= WS_VISIBLE;
    EXPECT_GE(t.items.size(), 30u);
    plat::DrawRecorder recorder;
    // Recording starts before the dialog is created, so painting done during creation counts as
    // well as painting done by the pump.
    plat::SetActiveRecorder(&recorder);
    HWND dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, GalleryDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    SetFocus(GetDlgItem(dlg, kGalleryEdit));
    SendDlgItemMessageA(dlg, kGalleryEdit, EM_SETSEL, 0, 0);  // scrolled back to the start
    SendDlgItemMessageA(dlg, kGalleryEdit, EM_SETSEL, 0, 4);
    plat::PumpPending();
    plat::SetActiveRecorder(nullptr);

    std::set<std::string> drawn;
    // The target up to its first colon is taken as the window class; without a colon, find gives
    // npos and the whole string is kept. The set merges controls of one class, so the check below
    // proves that at least one of them drew, not that each did.
    for (const auto& r : recorder.records())
        drawn.insert(r.target.substr(0, r.target.find(':')));
    for (const char* cls : {"Edit", "Button", "Static", "ComboBox", "ScrollBar", "SysTabControl32"})
        EXPECT_TRUE(drawn.count(cls)) << cls << " drew nothing";
    EXPECT_EQ(SendDlgItemMessageA(dlg, kGalleryDropList, CB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(SendDlgItemMessageA(dlg, kGalleryTab, TCM_GETITEMCOUNT, 0, 0), 3);

    // Outside CTest the picture goes to the temporary folder, never into the sources.
    const char* bin = std::getenv("PLENARO_BINARY_DIR");
    // An empty variable counts as unset. Either base gets the screenshots folder appended because
    // the parentheses close before the last slash.
    std::filesystem::path dir =
        (bin && *bin ? std::filesystem::path(bin) : std::filesystem::temp_directory_path() / "plenaro") /
        "screenshots";
    std::filesystem::create_directories(dir);
    std::filesystem::path png = dir / "gallery.png";
    ASSERT_TRUE(plat::Screen::instance().snapshot(png.string()));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

}  // namespace

namespace {

TEST(Gallery, ListsAndToolbarsDrawAndTheirScreenshotIsWritten) {
    Fixture fixture;
    DialogTemplate t = ListGalleryTemplate();
    t.style |= WS_VISIBLE;
    plat::DrawRecorder recorder;
    plat::SetActiveRecorder(&recorder);
    HWND dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, ListGalleryDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    SetFocus(GetDlgItem(dlg, kListGalleryGroups));
    plat::PumpPending();
    // The recorder is off before the mouse moves, so drawing caused by the hot button or its tip
    // cannot make up for a control that did not paint at first.
    plat::SetActiveRecorder(nullptr);
    std::set<std::string> drawn;
    for (const auto& r : recorder.records())
        drawn.insert(r.target.substr(0, r.target.find(':')));
    for (const char* cls : {"SysListView32", "SysHeader32", "ToolbarWindow32", "ScrollBar"})
        EXPECT_TRUE(drawn.count(cls)) << cls << " drew nothing";

    // The mouse rests on the group toolbar's up button: it is hot and its tip shows.
    HWND bar = GetDlgItem(dlg, kListGalleryGroupBar);
    RECT button{};
    // The rectangle comes back in the toolbar's client coordinates, while mouseMove takes screen
    // ones, hence ScreenPoint for its centre.
    SendMessageA(bar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&button));
    POINT p = ScreenPoint(bar, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
    plat::Screen::instance().mouseMove(p.x, p.y);
    plat::PumpPending();
    // The pump before this lets the toolbar handle the mouse move first; the one after it handles
    // what the passed time has set off, so the tip is up when the picture is taken.
    plat::Screen::instance().advanceClock(500);
    plat::PumpPending();
    const char* bin = std::getenv("PLENARO_BINARY_DIR");
    std::filesystem::path dir =
        (bin && *bin ? std::filesystem::path(bin) : std::filesystem::temp_directory_path() / "plenaro") /
        "screenshots";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(plat::Screen::instance().snapshot((dir / "list-gallery.png").string()));
    DestroyWindow(dlg);
}

}  // namespace
