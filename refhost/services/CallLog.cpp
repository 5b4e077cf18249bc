/*
 * Collects the host's calls as JSON entries in memory and writes them out one to a line. Services
 * add to the entry that append returns, so the log is complete only once they have finished.
 */
#include "refhost/services/CallLog.h"

#include <cstdio>
#include <fstream>

#include "platform/win/Encoding.h"

namespace refhost {

// Never deleted, so calls made while static objects are destroyed still find the log.
CallLog& CallLog::instance() {
    static CallLog* log = new CallLog;
    return *log;
}

ordered_json& CallLog::append(std::string_view call, ordered_json args) {
    if (paused_ > 0) {
        // The caller gets a fresh object to write its result into, which the next paused call
        // overwrites.
        discarded_ = ordered_json::object();
        return discarded_;
    }
    ordered_json entry = ordered_json::object();
    entry["call"] = std::string(call);
    entry["args"] = std::move(args);
    entries_.push_back(std::move(entry));
    // The reference holds only until the next append or clear, as the vector may move its entries.
    return entries_.back();
}

std::vector<ordered_json> CallLog::ofCall(std::string_view call) const {
    std::vector<ordered_json> out;
    for (const ordered_json& e : entries_)
        if (e["call"] == call) out.push_back(e);
    return out;
}

size_t CallLog::count(std::string_view call) const {
    size_t n = 0;
    for (const ordered_json& e : entries_)
        if (e["call"] == call) ++n;
    return n;
}

std::vector<std::string> CallLog::calls() const {
    std::vector<std::string> out;
    for (const ordered_json& e : entries_)
        out.push_back(e["call"].get<std::string>());
    return out;
}

std::string CallLog::toJsonLines() const {
    std::string out;
    for (const ordered_json& e : entries_) {
        // Bytes that are not valid UTF-8 are replaced; by default dump would throw.
        out += e.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
        out += '\n';
    }
    return out;
}

bool CallLog::writeTo(const std::string& path, std::string* error) const {
    std::string temp = path + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << toJsonLines();
        // Closing before the test brings out errors that appear only on the final flush.
        file.close();
        if (!file) {
            if (error) *error = "cannot write " + temp;
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot replace " + path;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

std::string LogText(std::string_view gbk) {
    return plat::AnsiToUtf8(gbk);
}

}  // namespace refhost
