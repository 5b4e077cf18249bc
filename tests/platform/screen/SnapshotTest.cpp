// Screenshots are put together a row at a time as they are written: the file must hold exactly
// the picture the composed framebuffer shows, windows cut at the screen's edges included.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/gdi/Surface.h"
#include "platform/screen/Screen.h"
#include "platform/win/DialogTemplate.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/WinApi.h"

namespace {

namespace fs = std::filesystem;
using namespace plat::dialog;

// Screen is one instance for the whole process, so it is reset before and after each test to keep
// windows from leaking into the next. The process id in the folder name keeps test programs
// running side by side out of each other's files.
struct Snapshot : ::testing::Test {
    fs::path folder = fs::temp_directory_path() / ("plenaro-snapshot-" + std::to_string(::getpid()));
    void SetUp() override {
        plat::Screen::instance().reset();
        fs::create_directories(folder);
    }
    void TearDown() override {
        plat::Screen::instance().reset();
        fs::remove_all(folder);
    }
    HWND dialogAt(const char* caption, int x, int y, COLORREF colour) {
        DialogTemplate t = Dialog(0, caption, 120, 80, kModal | WS_VISIBLE);
        HWND dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, nullptr, 0);
        // The two zeros for the size are ignored because of SWP_NOSIZE; the dialog keeps the size
        // from its template.
        SetWindowPos(dlg, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // Pending paint messages have to be handled before the mark is drawn, or the dialog's own
        // painting would cover it.
        plat::PumpPending();
        // A mark drawn outside the paint cycle shows which window is on top where they overlap.
        HDC dc = GetDC(dlg);
        HBRUSH brush = CreateSolidBrush(colour);
        RECT mark{0, 0, 40, 30};
        FillRect(dc, &mark, brush);
        DeleteObject(brush);
        ReleaseDC(dlg, dc);
        return dlg;
    }
};

TEST_F(Snapshot, HoldsWhatTheFramebufferShowsWithWindowsCutAtTheEdges) {
    plat::Screen& screen = plat::Screen::instance();
    // Negative coordinates push this dialog over the top left edges; the next one starts 100
    // pixels from the right and 60 from the bottom, so it runs over the other two.
    ASSERT_NE(dialogAt("左上", -40, -20, RGB(200, 30, 30)), nullptr);
    ASSERT_NE(dialogAt("右下", screen.width() - 100, screen.height() - 60, RGB(30, 160, 40)), nullptr);
    HWND top = dialogAt("叠在上面", -10, -5, RGB(20, 40, 220));
    ASSERT_NE(top, nullptr);

    std::string file = (folder / "shot.png").string();
    ASSERT_TRUE(screen.snapshot(file));
    // No messages are pumped between the snapshot and this call, so both describe the same state
    // of the windows.
    const plat::Surface& frame = screen.compose();

    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(png), screen.width());
    ASSERT_EQ(cairo_image_surface_get_height(png), screen.height());
    const unsigned char* read = cairo_image_surface_get_data(png);
    int readStride = cairo_image_surface_get_stride(png);
    int differ = 0;
    for (int y = 0; y < screen.height(); ++y) {
        // Rows are reached through each picture's own stride, since the two may pad their rows
        // differently.
        const auto* a = reinterpret_cast<const std::uint32_t*>(frame.data() + y * frame.stride());
        const auto* b = reinterpret_cast<const std::uint32_t*>(read + y * readStride);
        for (int x = 0; x < screen.width(); ++x)
            differ += a[x] != b[x];
    }
    // The pixels behind read belong to this surface, so it may go only after the comparison loop.
    cairo_surface_destroy(png);
    EXPECT_EQ(differ, 0);
    // The point lies inside the 40 by 30 mark. With the window at x = -10, client x 30 lands at
    // about 20 on the screen, so it is visible although the window is cut.
    POINT mark{30, 10};
    ClientToScreen(top, &mark);
    ASSERT_GE(mark.x, 0);
    EXPECT_EQ(frame.pixel(mark.x, mark.y), RGB(20, 40, 220));  // the last window is on top
    EXPECT_NE(frame.pixel(screen.width() - 1, screen.height() - 1), RGB(58, 110, 165));  // not the desktop
}

// SetUp made the folder itself but not "missing", so the write must fail without creating the
// parent or leaving a partial file elsewhere in the folder.
TEST_F(Snapshot, AFolderThatDoesNotExistFailsAndLeavesNoFile) {
    fs::path file = folder / "missing" / "shot.png";
    EXPECT_FALSE(plat::Screen::instance().snapshot(file.string()));
    EXPECT_FALSE(fs::exists(folder / "missing"));
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
