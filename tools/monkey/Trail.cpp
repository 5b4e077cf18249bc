/*
 * Reports go straight to the descriptor through unbuffered writes, so ending the process with
 * _exit loses no line already sent.
 */
#include "tools/monkey/Trail.h"

#include <unistd.h>

namespace monkey {

void Trail::bytes(std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd_, data.data(), data.size());
        if (n <= 0) ::_exit(4);  // the supervisor is gone
        // write may accept only part of the data, so the loop goes on with the rest.
        data.remove_prefix(static_cast<size_t>(n));
    }
}

void Trail::line(std::string_view text) {
    std::string out(text);
    out += '\n';
    bytes(out);
}

void Trail::fail(const std::string& category, const std::string& message) {
    line("F " + category + "\t" + message);
    ::_exit(3);
}

}  // namespace monkey
