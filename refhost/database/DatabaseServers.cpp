/*
 * Keeps one process-wide list of database servers and translates between database names and files.
 * The list starts with the local server, whose folder is worked out from where this library was
 * loaded. DatabasesOf turns file names into GBK names and DatabaseFile turns a GBK name back into
 * a path, so a change to the naming or the length limit has to be made in both.
 */
#include "refhost/database/DatabaseServers.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/win/Encoding.h"
#include "refhost/records/GbkText.h"
#include "refhost/services/CallLog.h"

#ifndef PLENARO_DATABASE_DIR
#define PLENARO_DATABASE_DIR "databases"
#endif
#ifndef PLENARO_BUILD_LIBRARY_DIR
#define PLENARO_BUILD_LIBRARY_DIR "lib"
#endif
#ifndef PLENARO_DATABASE_DIR_FROM_LIBDIR
#define PLENARO_DATABASE_DIR_FROM_LIBDIR "../share/plenaro/databases"
#endif

namespace refhost {

namespace {

constexpr const char* kExtension = ".db";

}  // namespace

DatabaseServers& DatabaseServers::instance() {
    // Allocated once and not deleted, so it can still be used while other static objects are being
    // destroyed.
    static DatabaseServers* servers = new DatabaseServers;
    return *servers;
}

DatabaseServers::DatabaseServers() {
    reset();
}

void DatabaseServers::add(DatabaseServer server) {
    // Removing first keeps names unique; a replaced server moves to the end of the list.
    remove(server.name);
    servers_.push_back(std::move(server));
}

void DatabaseServers::remove(std::string_view name) {
    std::erase_if(servers_, [&](const DatabaseServer& s) { return s.name == name; });
}

void DatabaseServers::reset() {
    servers_.clear();
    servers_.push_back({kLocalServerName, LocalDatabaseFolder(), "", ""});
}

// Compares exact bytes. The pointer leads into the vector, so it must not be kept across add,
// remove or reset.
const DatabaseServer* DatabaseServers::find(std::string_view name) const {
    for (const DatabaseServer& s : servers_)
        if (s.name == name) return &s;
    return nullptr;
}

// The library built in the build tree reads the databases the build made; an installed copy reads
// those installed beside it, and never the build tree's.
std::string LocalDatabaseFolder() {
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        // Looking up this function's own address yields the path of the binary that contains it,
        // wherever that was installed.
        Dl_info self{};
        if (!dladdr(reinterpret_cast<void*>(&LocalDatabaseFolder), &self) || !self.dli_fname)
            return std::string(PLENARO_DATABASE_DIR);
        fs::path libraryFolder = fs::path(self.dli_fname).parent_path();
        std::error_code ec;
        // Compares the folders themselves rather than their spelling, so a symbolic link still
        // matches. If the build folder does not exist, the result is false and the installed path
        // is used.
        if (fs::equivalent(libraryFolder, PLENARO_BUILD_LIBRARY_DIR, ec))
            return std::string(PLENARO_DATABASE_DIR);
        // For a library in /opt/host/lib this gives /opt/host/share/plenaro/databases.
        return (libraryFolder / PLENARO_DATABASE_DIR_FROM_LIBDIR).lexically_normal().string();
    }();
    return folder;
}

std::vector<std::string> DatabasesOf(const DatabaseServer& server) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code no exception is thrown: an unreadable folder gives an empty list, and an
    // error midway ends the list there.
    for (std::filesystem::directory_iterator it(server.folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (path.extension() != kExtension) continue;
        std::string gbk;
        // The same 63-byte limit as in DatabaseFile, so a listed name is not refused later for its
        // length.
        if (!Utf8ToGbk(path.stem().string(), &gbk) || gbk.empty() || gbk.size() > 63) continue;
        names.push_back(std::move(gbk));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> DatabaseFile(const DatabaseServer& server, std::string_view name,
                                        std::string* error) {
    bool plain = !name.empty() && name.size() <= 63 && name.front() != '.';
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == 0x7F) plain = false;
    if (!plain) {
        *error =
            "数据库名“" + std::string(name) + "”不是一个简单的名字：名字里不能有路径分隔符，也不能以点开头。";
        return std::nullopt;
    }
    return server.folder + "/" + plat::AnsiToUtf8(name) + kExtension;
}

bool SameSecret(std::string_view a, std::string_view b) {
    // A length difference has to count by itself: "a" and "a" followed by a zero byte would
    // otherwise match, because the shorter text is padded with zeros. The loop runs to the longer
    // length and has no early exit.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        diff |= static_cast<unsigned char>(x ^ y);
    }
    return diff == 0;
}

}  // namespace refhost

LONG GetServerConnectStrings(const char* server, char* user, char* password) {
    std::string_view name = server ? std::string_view(server, strnlen(server, 64)) : std::string_view();
    // The server's name only: the strings themselves never enter the log.
    refhost::CallLog::instance().append("GetServerConnectStrings", {{"server", refhost::LogText(name)}});
    // Both buffers must hold 64 bytes. They are cleared before the lookup, so an unknown server
    // leaves them empty instead of with old contents.
    if (user) std::memset(user, 0, 64);
    if (password) std::memset(password, 0, 64);
    const refhost::DatabaseServer* s = refhost::DatabaseServers::instance().find(name);
    if (!s) return 0;
    if (user) plat::CopyToField(user, 64, s->user);
    if (password) plat::CopyToField(password, 64, s->password);
    return 1;
}
