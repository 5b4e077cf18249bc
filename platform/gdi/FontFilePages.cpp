#include "platform/gdi/FontFilePages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace plat::gdi {

namespace {

struct Mapping {
    uintptr_t start = 0, end = 0;
    std::string perms, path;
};

// One line of /proc/self/maps: "start-end perms offset dev inode   path".
bool ParseHeader(const std::string& line, Mapping& m) {
    unsigned long long start = 0, end = 0;
    char perms[8] = {};
    int pathAt = 0;
    if (std::sscanf(line.c_str(), "%llx-%llx %7s %*s %*s %*s %n", &start, &end, perms, &pathAt) < 3)
        return false;
    if (pathAt <= 0) return false;
    m.start = start;
    m.end = end;
    m.perms = perms;
    m.path = line.substr(static_cast<size_t>(pathAt));
    return true;
}

// Read-only and private: nothing can have been written through it but copies made before a
// protection change, which the page check below rules out.
bool Eligible(const Mapping& m) {
    return m.perms == "r--p" && IsFontFilePath(m.path);
}

// A line of the map ends with its mapping's path: only those of font files are parsed.
std::vector<Mapping> FontMappings() {
    std::vector<Mapping> found;
    std::ifstream maps("/proc/self/maps");
    Mapping m;
    for (std::string line; std::getline(maps, line);)
        if (IsFontFilePath(line) && ParseHeader(line, m) && Eligible(m)) found.push_back(m);
    return found;
}

// Entries of /proc/self/pagemap: one 64-bit word a page.
constexpr uint64_t kPresent = 1ull << 63;
constexpr uint64_t kSwapped = 1ull << 62;
constexpr uint64_t kFileOrShared = 1ull << 61;  // clear for a private copy

// Releases one mapping when it has pages mapped and none of them is a private copy (a page
// written while the mapping was writable, which reading the file again would lose).
long Release(int pagemap, const Mapping& m) {
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    std::vector<uint64_t> entries((m.end - m.start) / page);
    auto bytes = static_cast<ssize_t>(entries.size() * sizeof(uint64_t));
    if (entries.empty() || pread(pagemap, entries.data(), static_cast<size_t>(bytes),
                                 static_cast<off_t>(m.start / page * 8)) != bytes)
        return 0;
    long present = 0;
    for (uint64_t e : entries) {
        if ((e & kSwapped) || ((e & kPresent) && !(e & kFileOrShared))) return 0;
        present += (e & kPresent) != 0;
    }
    if (present == 0 || madvise(reinterpret_cast<void*>(m.start), m.end - m.start, MADV_DONTNEED) != 0)
        return 0;
    return present * static_cast<long>(page / 1024);
}

}  // namespace

bool IsFontFilePath(std::string_view path) {
    size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || path.find('/') == std::string_view::npos) return false;
    std::string suffix(path.substr(dot + 1));
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return suffix == "ttf" || suffix == "ttc" || suffix == "otf" || suffix == "otc";
}

long ReleaseFontFilePages() {
    std::vector<Mapping> mappings = FontMappings();
    if (mappings.empty()) return 0;
    int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0) return 0;
    long released = 0;
    for (const Mapping& m : mappings)
        released += Release(pagemap, m);
    close(pagemap);
    return released;
}

}  // namespace plat::gdi
