// libplenaro.so, loaded at run time: found in the library folder next to the program's
// (../lib/libplenaro.so) or where PLENARO_LIBRARY points, opened with dlopen and entered through the decorated name of
// `void FrameAttributteDlg(IGisDocument*, IFrameViewPort*, ICartoElement*)`.
#pragma once

#include <string>

#include "host/Elements.h"
#include "host/LayoutModel.h"

namespace refhost::app {

using FrameAttributteDlgFn = void (*)(IGisDocument*, IFrameViewPort*, ICartoElement*);

// The GCC (Itanium C++ ABI) name of the entry: a function in the global namespace taking three
// pointers to the host's interface classes.
inline constexpr const char* kEntrySymbol =
    "_Z18FrameAttributteDlgP12IGisDocumentP14IFrameViewPortP13ICartoElement";

class PlenaroLibrary {
public:
    // The file to load: $PLENARO_LIBRARY when set, else libplenaro.so in the library folder of the
    // install (or the build tree) the program runs from (/proc/self/exe).
    static std::string DefaultPath();

    // Loads the file and finds the entry; false with a message naming the file and the fault.
    bool open(const std::string& path, std::string* error);
    FrameAttributteDlgFn entry() const { return entry_; }
    const std::string& path() const { return path_; }

    // The library stays loaded for the life of the process: the platform keeps window procedures
    // and resources of it registered.
    PlenaroLibrary() = default;
    PlenaroLibrary(const PlenaroLibrary&) = delete;
    PlenaroLibrary& operator=(const PlenaroLibrary&) = delete;

private:
    void* handle_ = nullptr;
    FrameAttributteDlgFn entry_ = nullptr;
    std::string path_;
};

}  // namespace refhost::app
