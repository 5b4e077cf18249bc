#include "platform/gdi/FontFilePages.h"

#include <sys/mman.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace plat::gdi {

namespace {

struct Mapping {
    uintptr_t start = 0, end = 0;
    std::string perms, path;
};

// One header line of /proc/self/maps or smaps: "start-end perms offset dev inode   path".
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

// Header lines start with the address range; field lines ("Rss:    12 kB") with a name.
bool IsHeader(const std::string& line) {
    size_t dash = line.find('-');
    if (dash == std::string::npos || dash == 0) return false;
    return std::all_of(line.begin(), line.begin() + static_cast<long>(dash),
                       [](unsigned char c) { return std::isxdigit(c); });
}

// Read-only and private: nothing can have been written through it but copies made before a
// protection change, which the smaps check below rules out.
bool Eligible(const Mapping& m) {
    return m.perms == "r--p" && IsFontFilePath(m.path);
}

std::vector<uintptr_t> FontMappingStarts() {
    std::vector<uintptr_t> starts;
    std::ifstream maps("/proc/self/maps");
    Mapping m;
    for (std::string line; std::getline(maps, line);)
        if (IsFontFilePath(line) && ParseHeader(line, m) && Eligible(m)) starts.push_back(m.start);
    return starts;
}

long Kilobytes(const std::string& line, const char* field) {
    size_t n = std::char_traits<char>::length(field);
    if (line.compare(0, n, field) != 0) return -1;
    return std::atol(line.c_str() + n);
}

// Releases one mapping when smaps showed pages in it and no private copy of any.
long Release(const Mapping& m, long rssKb, long anonymousKb) {
    if (!Eligible(m) || rssKb <= 0 || anonymousKb != 0) return 0;
    if (madvise(reinterpret_cast<void*>(m.start), m.end - m.start, MADV_DONTNEED) != 0) return 0;
    return rssKb;
}

long ReleaseAll() {
    std::ifstream smaps("/proc/self/smaps");
    long released = 0;
    Mapping current;
    bool open = false;
    long rss = 0, anonymous = -1;
    auto finish = [&] {
        if (open) released += Release(current, rss, anonymous);
        rss = 0;
        anonymous = -1;
    };
    for (std::string line; std::getline(smaps, line);) {
        if (IsHeader(line)) {
            finish();
            // A line ends with its mapping's path: only font files are read further.
            open = IsFontFilePath(line) && ParseHeader(line, current);
        } else if (!open) {
            continue;
        } else if (long kb = Kilobytes(line, "Rss:"); kb >= 0) {
            rss = kb;
        } else if (long kb = Kilobytes(line, "Anonymous:"); kb >= 0) {
            anonymous = kb;
        }
    }
    finish();
    return released;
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

long ReleaseFontFilePages(bool force) {
    static std::vector<uintptr_t> known;
    std::vector<uintptr_t> starts = FontMappingStarts();
    if (!force && starts == known) return 0;
    known = std::move(starts);
    return ReleaseAll();
}

}  // namespace plat::gdi
