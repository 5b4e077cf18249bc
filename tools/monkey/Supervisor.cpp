/*
 * Runs each trial in a forked child and turns what comes back into a ChildResult. The child's
 * trail arrives over a pipe and is parsed by TrailReader as it comes; its standard error goes to a
 * temporary file that is read after the child has ended. The trail, the deadline and the exit
 * status together decide the failure's category, which stays empty when the trial passes.
 * Minimizing a failing script repeats such runs with fewer lines and compares categories.
 */
#include "tools/monkey/Supervisor.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace monkey {
namespace {

// Limits the child processes of one minimize call, next to its time limit.
constexpr int kMaxReplays = 250;

// The lines of the trail, as the child wrote them; a document follows an "X N" line.
class TrailReader {
public:
    explicit TrailReader(ChildResult& result) : r_(result) {}

    // Reads from the pipe can end anywhere, so an unfinished line waits in buffer_ for the next
    // call. Document bytes are counted, not searched for line ends: after "X 5", a read holding 2
    // bytes leaves documentLeft_ at 3, and the next 3 bytes complete the document.
    void feed(const char* data, size_t size) {
        buffer_.append(data, size);
        for (;;) {
            if (documentLeft_ > 0) {
                size_t n = std::min(documentLeft_, buffer_.size());
                r_.document.append(buffer_, 0, n);
                buffer_.erase(0, n);
                documentLeft_ -= n;
                if (documentLeft_ > 0) return;
            }
            size_t end = buffer_.find('\n');
            if (end == std::string::npos) return;
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            take(line);
        }
    }

private:
    // T pushes an event in progress, D and S end the innermost; an event skipped with nothing done
    // inside it leaves the script.
    void take(const std::string& line) {
        char kind = line.empty() ? '?' : line[0];
        std::string rest = line.size() > 2 ? line.substr(2) : "";
        if (kind == 'T') {
            // Events nest, because the windows an event opens get their own events before its D
            // arrives. If the child dies, the events in progress stay in the script, the fatal one
            // among them.
            open_.push_back(r_.script.size());
            r_.script.push_back(rest);
        } else if ((kind == 'D' || kind == 'S') && !open_.empty()) {
            size_t at = open_.back();
            open_.pop_back();
            if (kind == 'D') ++r_.events;
            // With T a, T b, S, D, the S finds b at index 1 of 2 lines and removes it. Had b been
            // done and a skipped, a would stay, since b's line follows it.
            if (kind == 'S' && at + 1 == r_.script.size()) r_.script.pop_back();
        } else if (kind == 'F') {
            size_t tab = rest.find('\t');
            r_.category = rest.substr(0, tab);
            r_.message = tab == std::string::npos ? "" : rest.substr(tab + 1);
        } else if (kind == 'R') {
            std::istringstream in(rest);
            std::string ending;
            in >> ending >> r_.leftOpen;
            r_.ok = ending == "ok";
        } else if (kind == 'X') {
            documentLeft_ = std::stoul(rest);
            r_.document.clear();
        }
    }

    ChildResult& r_;
    std::string buffer_;
    size_t documentLeft_ = 0;
    // Indexes into r_.script of the events in progress, innermost last.
    std::vector<size_t> open_;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line of a sanitizer's report, or else the last line written.
std::string Headline(const std::string& errorText) {
    std::istringstream in(errorText);
    std::string last;
    for (std::string line; std::getline(in, line);) {
        if (line.find("ERROR: AddressSanitizer") != std::string::npos ||
            line.find("ERROR: LeakSanitizer") != std::string::npos ||
            line.find("runtime error:") != std::string::npos)
            return line;
        if (!line.empty()) last = line;
    }
    return last;
}

}  // namespace

// A clock that changes to the system time do not move, as the deadlines here need.
double MonotonicSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

ChildResult Supervisor::run(const TrialPlan& plan) const {
    ChildResult result;
    // mkstemp writes the real name over the X's, so this must be a writable array.
    char errorPath[] = "/tmp/plenaro-monkey-XXXXXX";
    int errorFd = ::mkstemp(errorPath);
    int pipeFds[2];
    if (errorFd < 0 || ::pipe(pipeFds) != 0) {
        result.category = "setup";
        result.message = "cannot make a pipe or a temporary file";
        return result;
    }
    // Output still buffered would be copied into the child and could be written twice.
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        ::dup2(errorFd, 2);
        RunTrial(plan, entry_, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    ::close(errorFd);

    TrailReader reader(result);
    // The time limit covers the whole trial, not a single event.
    double deadline = MonotonicSeconds() + timeoutSeconds_;
    bool timedOut = false;
    for (;;) {
        double left = deadline - MonotonicSeconds();
        if (left <= 0) {
            timedOut = true;
            ::kill(child, SIGKILL);
            break;
        }
        pollfd p{pipeFds[0], POLLIN, 0};
        // Waits about a second at most, then checks the deadline again. The added millisecond
        // makes up for the cut-off fraction: with 0.0004 s left the wait is 1 ms, not 0, which
        // would spin.
        if (::poll(&p, 1, static_cast<int>(std::min(left * 1000, 1000.0)) + 1) <= 0) continue;
        char buffer[65536];
        ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        // A read of 0 means that the write end is closed everywhere, which is why the parent
        // closed its own copy after the fork.
        if (n <= 0) break;
        reader.feed(buffer, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.errorText = ReadAll(errorPath);
    ::unlink(errorPath);

    // A timeout overrides what the trail said. Otherwise a category from an F line stands, and the
    // exit status counts only when there is none.
    if (timedOut) {
        result.category = "hang";
        result.message = "the sheet did not end within " + std::to_string(timeoutSeconds_) +
                         " s (the last event did not return)";
    } else if (result.category.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        result.category = "crash";
        result.message = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                             : "exit status " + std::to_string(WEXITSTATUS(status));
        std::string headline = Headline(result.errorText);
        if (!headline.empty()) result.message += ": " + headline;
    }
    return result;
}

// Only the category is compared, so another crash also counts as the same failure.
bool Supervisor::reproduces(const TrialPlan& plan, const std::vector<std::string>& lines,
                            const std::string& category) const {
    TrialPlan replay = plan;
    replay.script = Join(lines);
    // An empty script would make RunTrial draw random events from the seed again.
    if (replay.script.empty()) replay.script = "# nothing\n";
    return run(replay).category == category;
}

// Delta debugging: drop chunks of lines while the failure stays, halving the chunks down to single
// lines.
std::vector<std::string> Supervisor::minimize(const TrialPlan& plan, const std::vector<std::string>& script,
                                              const std::string& category) const {
    // Holds the given script or the last shorter one that reproduced, so stopping at either limit
    // still leaves a usable result. With lines a to e and a failure that needs only d, chunk 2
    // drops a b, keeps c d, drops e, and then a pass without success halves the chunk; chunk 1
    // drops c and leaves d.
    std::vector<std::string> lines = script;
    int replays = 0;
    double deadline = MonotonicSeconds() + minimizeSeconds_;
    auto more = [&] { return replays < kMaxReplays && MonotonicSeconds() < deadline; };
    for (size_t chunk = std::max<size_t>(lines.size() / 2, 1); chunk >= 1 && more();) {
        bool dropped = false;
        for (size_t at = 0; at < lines.size() && more();) {
            std::vector<std::string> fewer(lines.begin(), lines.begin() + static_cast<long>(at));
            // The last chunk may be shorter than the others, so its end is clamped to the
            // script's. After a drop, at stays put, as the following lines have moved up to it.
            fewer.insert(fewer.end(), lines.begin() + static_cast<long>(std::min(at + chunk, lines.size())),
                         lines.end());
            ++replays;
            if (reproduces(plan, fewer, category)) {
                lines = std::move(fewer);
                dropped = true;
            } else {
                at += chunk;
            }
        }
        // A pass that dropped something is repeated at the same size, since lines kept earlier may
        // have become unnecessary.
        if (!dropped) {
            if (chunk == 1) break;
            chunk /= 2;
        }
    }
    return lines;
}

}  // namespace monkey
