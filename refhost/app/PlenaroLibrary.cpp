#include "refhost/app/PlenaroLibrary.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace refhost::app {

#ifndef PLENARO_LIBDIR_FROM_BINDIR
#define PLENARO_LIBDIR_FROM_BINDIR "../lib"
#endif

// Installed, the library lies in the install's library folder (lib, lib64 or lib/<triplet>); in the
// build tree, in lib beside bin.
std::string PlenaroLibrary::DefaultPath() {
    if (const char* env = std::getenv("PLENARO_LIBRARY"); env != nullptr && *env != '\0') return env;
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return PLENARO_LIBDIR_FROM_BINDIR "/libplenaro.so";
    std::filesystem::path installed = self.parent_path() / PLENARO_LIBDIR_FROM_BINDIR / "libplenaro.so";
    std::filesystem::path built = self.parent_path() / "../lib/libplenaro.so";
    bool useBuilt = !std::filesystem::exists(installed, error) && std::filesystem::exists(built, error);
    return (useBuilt ? built : installed).lexically_normal().string();
}

bool PlenaroLibrary::open(const std::string& path, std::string* error) {
    path_ = path;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        *error = "cannot load the library " + path +
                 ": no such file (build the target plenaro, or set PLENARO_LIBRARY)";
        return false;
    }
    // dlopen searches the library path for a bare file name; a path with a slash is taken as it is.
    std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW: a host symbol the library needs and the host lacks is reported here, not as a crash
    // in the middle of a dialog.
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = dlerror();
        *error = "cannot load the library " + path + ": " + (why ? why : "unknown error");
        return false;
    }
    dlerror();
    void* symbol = dlsym(handle_, kEntrySymbol);
    if (symbol == nullptr) {
        *error = "the library " + path + " does not export FrameAttributteDlg (" + kEntrySymbol + ")";
        return false;
    }
    entry_ = reinterpret_cast<FrameAttributteDlgFn>(symbol);
    return true;
}

}  // namespace refhost::app
