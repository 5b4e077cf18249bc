// The call log: one JSON object per host service call and per call that changes or redraws the
// layout, in call order: {"call": the operation's name, "args": {...}, and for answered services
// "result" and "answeredBy"}. Texts are UTF-8. Secrets never enter it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace refhost {

using ordered_json = nlohmann::ordered_json;

class CallLog {
public:
    static CallLog& instance();

    // Appends {"call": call, "args": args} and returns the entry, so a service can add its result.
    // While paused nothing is kept (the host's own set-up, such as loading a document).
    ordered_json& append(std::string_view call, ordered_json args = ordered_json::object());
    const std::vector<ordered_json>& entries() const { return entries_; }
    std::vector<ordered_json> ofCall(std::string_view call) const;
    size_t count(std::string_view call) const;
    // The names of the calls, in order.
    std::vector<std::string> calls() const;
    void clear() { entries_.clear(); }
    bool paused() const { return paused_ > 0; }

    // One entry a line.
    std::string toJsonLines() const;
    // Writes toJsonLines() to `path` through a temporary file; false with *error on failure.
    bool writeTo(const std::string& path, std::string* error) const;

private:
    friend class CallLogPause;
    std::vector<ordered_json> entries_;
    ordered_json discarded_;
    int paused_ = 0;
};

// Pauses the call log for its lifetime.
class CallLogPause {
public:
    CallLogPause() { ++CallLog::instance().paused_; }
    ~CallLogPause() { --CallLog::instance().paused_; }
    CallLogPause(const CallLogPause&) = delete;
    CallLogPause& operator=(const CallLogPause&) = delete;
};

// A GBK text of the host as a UTF-8 string for the log.
std::string LogText(std::string_view gbk);

}  // namespace refhost
