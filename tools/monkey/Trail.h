// What a sheet's run tells the monkey's supervisor, one line at a time over a pipe, so that a run
// that crashes or hangs has told everything up to the event that broke it:
//
//   T LINE      an event is about to be performed (LINE: its script line)
//   D           the innermost event in progress was performed
//   S           it could not be done (no such control, disabled): it is not part of the script
//   F CAT\tMSG  a check failed: the category (cancel, save, references, blocks, leak, ...) and what
//   R ok|cancel the sheet ended with OK or with Cancel
//   X N         the document after the sheet follows: N bytes
#pragma once

#include <string>
#include <string_view>

namespace monkey {

class Trail {
public:
    explicit Trail(int fd) : fd_(fd) {}
    void line(std::string_view text);
    void bytes(std::string_view data);
    // Reports a failed check and ends the sheet's process.
    [[noreturn]] void fail(const std::string& category, const std::string& message);

private:
    int fd_;
};

}  // namespace monkey
