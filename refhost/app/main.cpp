// plenaro-host: the reference host program (docs/plenaro-host.md).
#include <string>
#include <vector>

#include "refhost/app/HostProgram.h"

#if defined(__SANITIZE_ADDRESS__)
// The display libraries that SDL loads for --window keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11.so\nleak:libSDL2\nleak:libxcb\nleak:libdbus\nleak:libXi\nleak:libXcursor\n"
           "leak:libfontconfig\n";
}
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return refhost::app::RunHost(args);
}
