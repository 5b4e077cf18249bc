// Runs the real plenaro-host binary as a child process and collects what it says, for the
// end-to-end tests. Paths come from the environment CTest sets (PLENARO_BINARY_DIR,
// PLENARO_SOURCE_DIR).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace e2e {

struct HostResult {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string out;  // standard output
    std::string err;  // standard error
};

std::string HostBinary();      // ${PLENARO_BINARY_DIR}/bin/plenaro-host
std::string StandInLibrary();  // the stand-in libplenaro of these tests
std::string RealLibrary();     // ${PLENARO_BINARY_DIR}/lib/libplenaro.so
std::string SourcePath(const std::string& relative);

// Runs the host with `args`; `env` is added to the environment (an empty value removes the
// variable). Standard input is empty. A run that takes more than two minutes is killed.
HostResult RunHost(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {});

// A fresh folder for one test, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // Writes a file (UTF-8 text) into the folder and returns its path.
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::string& path);

// A UTF-8 constant as a std::string: narrow literals of the tests are GBK, the host speaks UTF-8.
inline std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

}  // namespace e2e
