// minimal-host: the least a host program does to open the attribute sheet of a line element with
// libplenaro.so, headless from a UI script or in an SDL2 window.
//
//   minimal-host --script line.script   plays the script, then prints the line and its frame
//   minimal-host --window               the sheet in a window; close it or press OK / Cancel
//
// Exit status: 0 done, 1 a script check failed, 2 bad usage or no library / window, 3 the library
// kept a reference.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "LinePage.h"
#include "platform/automation/Script.h"
#include "platform/screen/Screen.h"
#include "platform/screen/SdlPresenter.h"
#include "plenaro/entry/FrameAttributteDlg.h"

namespace {

// The decorated (mangled) name of void FrameAttributteDlg(IGisDocument*, IFrameViewPort*,
// ICartoElement*): the library's one export.
constexpr const char* kEntry = "_Z18FrameAttributteDlgP12IGisDocumentP14IFrameViewPortP13ICartoElement";
using Entry = decltype(&FrameAttributteDlg);

struct Options {
    std::string script;
    bool window = false;
};

bool Parse(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--window")
            o->window = true;
        else if (arg == "--script" && i + 1 < argc)
            o->script = argv[++i];
        else
            return false;
    }
    return o->window || !o->script.empty();
}

// RTLD_LAZY: the host functions of element kinds this host has not may stay undefined.
Entry LoadEntry() {
    const char* path = std::getenv("PLENARO_LIBRARY");
    if (!path || !*path) path = PLENARO_LIBRARY_PATH;
    void* library = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "minimal-host: %s\n", dlerror());
        return nullptr;
    }
    auto entry = reinterpret_cast<Entry>(dlsym(library, kEntry));
    if (!entry) std::fprintf(stderr, "minimal-host: %s does not export %s\n", path, kEntry);
    return entry;  // the library stays loaded: the platform keeps its windows' procedures
}

void Report(const minimal::LinePage& page) {
    LINSTYLE_INFOstruct line = page.element.body().GetLinInfo();
    const D_RECT& r = page.frame.rect();
    std::printf("%s\nline width %g colour %ld\nframe %g %g %g %g%s\n",
                page.viewport.modified() ? "confirmed" : "cancelled", line.width,
                static_cast<long>(line.color), r.xmin, r.ymin, r.xmax, r.ymax,
                page.frame.bordered() ? " bordered" : "");
}

long KeptReferences(const minimal::LinePage& page) {
    return page.element.references() + page.frame.references() + page.viewport.references() +
           page.document.references();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, &options)) {
        std::fprintf(stderr, "usage: minimal-host [--window] [--script FILE]\n");
        return 2;
    }
    Entry entry = LoadEntry();
    if (!entry) return 2;

    plat::Driver driver;
    plat::ScriptEventSource script;
    if (!options.script.empty()) {
        try {
            plat::Script(driver).load(options.script, script);
        } catch (const plat::ScriptError& e) {
            for (const auto& p : e.problems())
                std::fprintf(stderr, "%s: %s\n", p.where.c_str(), p.message.c_str());
            return 2;
        }
    }
    // Modal loops take their input from the screen's event source: the script, or a window.
    std::unique_ptr<plat::SdlPresenter> window;
    if (options.window) {
        plat::SdlPresenter::Options o;
        o.title = "minimal-host";
        o.script = options.script.empty() ? nullptr : &script;
        o.endWithScript = !options.script.empty();
        try {
            window = std::make_unique<plat::SdlPresenter>(o);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "minimal-host: %s\n", e.what());
            return 2;
        }
    }
    plat::Screen::instance().setEventSource(window ? static_cast<plat::EventSource*>(window.get()) : &script);

    minimal::LinePage page;
    minimal::SetCurrentDocument(&page.document);
    entry(&page.document, &page.viewport, &page.element);  // returns when the sheet closes
    minimal::SetCurrentDocument(nullptr);
    plat::Screen::instance().setEventSource(nullptr);

    Report(page);
    if (script.failed()) {
        std::fprintf(stderr, "minimal-host: %s\n", script.failure().c_str());
        return 1;
    }
    if (script.pending() > 0) {
        std::fprintf(stderr, "minimal-host: %s: the sheet closed before this line\n",
                     script.nextWhere().c_str());
        return 1;
    }
    if (long kept = KeptReferences(page); kept != 0) {
        std::fprintf(stderr, "minimal-host: the library kept %ld reference(s)\n", kept);
        return 3;
    }
    return 0;
}
