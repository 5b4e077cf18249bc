// The SDL2 presenter in a real window on a virtual X display: the gallery dialog is shown, a script
// step clicks a check box, then SDL events (text input, keys and mouse clicks) go through the
// presenter's translation as a person's would, also to a message box that opens between them;
// closing the window cancels the dialog.
//
// The test starts its own Xvfb (it picks a free display itself), so it runs the same on a fresh CI
// machine as on a desktop; without Xvfb it uses $DISPLAY, and without either it is skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/screen/Screen.h"
#include "platform/screen/SdlPresenter.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/WinApi.h"
#include "tests/support/Gallery.h"
#include "tests/support/UiTest.h"

#if defined(__SANITIZE_ADDRESS__)
// The display libraries that SDL loads keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11.so\nleak:libSDL2\nleak:libxcb\nleak:libdbus\nleak:libXi\nleak:libXcursor\nleak:"
           "libfontconfig\n";
}
#endif

namespace {

// An Xvfb server for the life of the test program.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The server ends with the test program, even one that crashed.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            return;
        }
        // Xvfb writes the display number it took once it accepts connections.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 15000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) {
            stop();
            return;
        }
        name_ = ":" + number;
    }
    ~VirtualDisplay() { stop(); }
    const std::string& name() const { return name_; }

private:
    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }
    pid_t pid_ = -1;
    std::string name_;
};

// Chooses the display once for the whole program; empty when there is none.
const std::string& Display() {
    static VirtualDisplay xvfb;
    static std::string display = [] {
        if (!xvfb.name().empty()) {
            setenv("DISPLAY", xvfb.name().c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            return xvfb.name();
        }
        const char* existing = std::getenv("DISPLAY");
        return std::string(existing ? existing : "");
    }();
    return display;
}

struct Seen {
    std::string editText;
    UINT checked = 0;
} g_seen;

// The gallery's own procedure, plus the ending of OK and Cancel and a safety timer.
LRESULT SmokeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER) {
        EndDialog(hwnd, -2);  // the SDL input never arrived
        return TRUE;
    }
    if (msg == WM_COMMAND && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
        char text[64] = "";
        GetDlgItemTextA(hwnd, kGalleryEdit, text, sizeof text);
        g_seen = {text, IsDlgButtonChecked(hwnd, kGalleryCheckBackground)};
        EndDialog(hwnd, LOWORD(wp));
        return TRUE;
    }
    return GalleryDialogProc(hwnd, msg, wp, lp);
}

LRESULT RunGallery() {
    DialogTemplate t = GalleryTemplate();
    return DialogBoxIndirectParamA(nullptr, &t, nullptr, SmokeProc, 0);
}

class SdlSmoke : public uitest::UiTest {
protected:
    void SetUp() override {
        if (Display().empty()) GTEST_SKIP() << "no X display and no Xvfb to start one";
        g_seen = {};
    }
};

TEST_F(SdlSmoke, ShowsTheGalleryAndTakesAScriptedClickThenRealInput) {
    plat::SdlPresenter presenter({.title = "smoke", .script = &source, .stepDelayMs = 0});
    plat::Screen::instance().setEventSource(&presenter);
    script(
        u8R"(expect window "控件一览"
click "显示背景"
expect checked "显示背景"
focus "单行:"
shot gallery
)");
    step([&] {
        // Ten seconds of real time end the dialog, so a lost event fails the test instead of
        // hanging it.
        SetTimer(ui.window(), 1, 10000, nullptr);
        // The rest comes from SDL, through the presenter's translation of real input.
        presenter.postText(reinterpret_cast<const char*>(u8"中a"));
        RECT ok;
        GetWindowRect(ui.find(IDOK), &ok);
        presenter.postClick((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    });
    EXPECT_EQ(RunGallery(), IDOK);
    EXPECT_EQ(g_seen.checked, BST_CHECKED);
    EXPECT_EQ(g_seen.editText, "中a");  // the edit's text was selected by focus, then replaced
    EXPECT_FALSE(presenter.closed());
}

TEST_F(SdlSmoke, EndsWithTheScriptWhenAskedTo) {
    plat::SdlPresenter presenter(
        {.title = "smoke", .script = &source, .stepDelayMs = 0, .endWithScript = true});
    plat::Screen::instance().setEventSource(&presenter);
    script(u8"click \"显示背景\"\n");
    EXPECT_EQ(RunGallery(), IDCANCEL);
    EXPECT_EQ(g_seen.checked, BST_CHECKED);
    EXPECT_FALSE(source.failed()) << "the end of the script is the end of the run, not a failure";
}

// The gallery's edit refuses a letter with a message box. Text and a Return given in one burst
// through SDL: the letter opens the box, the text after it and the Return go to the box, whose OK
// the Return presses; the edit keeps what it held when the box opened.
int g_prompts = 0;
LRESULT PromptingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER) {  // the input never arrived: the box and the gallery end
        if (HWND box = plat::InnermostModalWindow(); box && box != hwnd) EndDialog(box, IDCANCEL);
        EndDialog(hwnd, -2);
        return TRUE;
    }
    if (msg == WM_COMMAND && LOWORD(wp) == kGalleryEdit && HIWORD(wp) == EN_CHANGE) {
        char text[64] = "";
        GetDlgItemTextA(hwnd, kGalleryEdit, text, sizeof text);
        if (std::string(text).find_first_not_of("0123456789") != std::string::npos) {
            ++g_prompts;
            MessageBoxA(hwnd, "请输入一个数。", "提示", MB_OK);
        }
        return TRUE;
    }
    return SmokeProc(hwnd, msg, wp, lp);
}

TEST_F(SdlSmoke, TextAfterAMessageBoxOpenedGoesToTheBox) {
    plat::SdlPresenter presenter({.title = "smoke", .script = &source, .stepDelayMs = 0});
    plat::Screen::instance().setEventSource(&presenter);
    g_prompts = 0;
    script(u8"focus \"单行:\"\n");
    step([&] {
        SetTimer(ui.window(), 1, 10000, nullptr);
        presenter.postText("12x34");
        presenter.postKey("Return");  // answers the box
        RECT ok;
        GetWindowRect(ui.find(IDOK), &ok);
        presenter.postClick((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    });
    DialogTemplate t = GalleryTemplate();
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, &t, nullptr, PromptingProc, 0), IDOK);
    EXPECT_EQ(g_prompts, 1);
    EXPECT_EQ(g_seen.editText, "12x");
}

TEST_F(SdlSmoke, ClosingTheWindowCancelsTheDialog) {
    plat::SdlPresenter presenter({.title = "smoke", .script = &source, .stepDelayMs = 0});
    plat::Screen::instance().setEventSource(&presenter);
    step([&] {
        SetTimer(ui.window(), 1, 10000, nullptr);
        presenter.postClose();
    });
    EXPECT_EQ(RunGallery(), IDCANCEL);
    EXPECT_TRUE(presenter.closed());
}

}  // namespace
