// Renders the platform's control gallery headless and writes it as PNG: a quick look at what the
// controls look like. Usage: plenaro-gallery OUT.png
#include <cstdio>

#include "platform/screen/Screen.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/WinApi.h"
#include "tests/support/Gallery.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: plenaro-gallery OUT.png\n");
        return 2;
    }
    DialogTemplate gallery = GalleryTemplate();
    gallery.style |= WS_VISIBLE;
    HWND dlg = CreateDialogIndirectParamA(nullptr, &gallery, nullptr, GalleryDialogProc, 0);
    if (!dlg) {
        std::fprintf(stderr, "plenaro-gallery: the gallery dialog could not be created\n");
        return 1;
    }
    plat::PumpPending();
    if (!plat::Screen::instance().snapshot(argv[1])) {
        std::fprintf(stderr, "plenaro-gallery: cannot write %s\n", argv[1]);
        return 1;
    }
    DestroyWindow(dlg);
    return 0;
}
