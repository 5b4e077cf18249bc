/*
 * Starts the host as a child process and hands its exit status and both output streams back as one
 * result. RunHost builds the argument and environment arrays first, then forks, redirects the
 * child's descriptors, and drains two pipes through poll until both reach end of file or the
 * deadline passes. Every path to a binary or source file is resolved through EnvDir, which falls
 * back to the current directory when the variable is unset. TempDir and ReadFile supply the files
 * that go in and come out.
 */
#include "tests/e2e/HostProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace e2e {
namespace {

std::string EnvDir(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : ".";
}

// Inherited entries named in `changes` are dropped first and the non-empty ones appended
// afterwards, so a changed name appears once. With {"DISPLAY", ""} the inherited DISPLAY is
// skipped and nothing replaces it.
std::vector<std::string> Environment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (changes.count(name) == 0) env.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty()) env.push_back(name + "=" + value);
    return env;
}

// The pointers borrow the strings' own buffers, so `strings` must outlive the result and stay
// unmodified. The closing null is the terminator execve expects.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// <chrono> cannot be compiled with a GBK execution character set (its "µs" suffix).
long long NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

}  // namespace

std::string HostBinary() {
    return EnvDir("PLENARO_BINARY_DIR") + "/bin/plenaro-host";
}
std::string StandInLibrary() {
    return EnvDir("PLENARO_BINARY_DIR") + "/test-libs/libplenaro-e2e-standin.so";
}
std::string RealLibrary() {
    return EnvDir("PLENARO_BINARY_DIR") + "/lib/libplenaro.so";
}
std::string SourcePath(const std::string& relative) {
    return EnvDir("PLENARO_SOURCE_DIR") + "/" + relative;
}

HostResult RunHost(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
    std::vector<std::string> argv = {HostBinary()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = Environment(env);
    std::vector<char*> argvp = Pointers(argv);
    std::vector<char*> envpp = Pointers(envp);

    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        int null = open("/dev/null", O_RDONLY);
        dup2(null, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        execve(argvp[0], argvp.data(), envpp.data());
        _exit(127);
    }
    // The parent must drop its copies of the write ends, or the pipes would never report end of
    // file after the child exits.
    close(out[1]);
    close(err[1]);

    HostResult result;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    // Fixed once, so output arriving or an interrupted poll does not extend the limit.
    const long long deadline = NowMs() + 2 * 60 * 1000;
    int open = 2;
    while (open > 0) {
        long long left = deadline - NowMs();
        int ready = left > 0 ? poll(fds, 2, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            kill(pid, SIGKILL);  // hung: the test fails on the status below
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A hang-up still leads to a read, because buffered output may remain; only a read
            // without data closes the pipe. Its slot then becomes -1, which poll ignores.
            if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            char buffer[4096];
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TempDir::TempDir() {
    // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "plenaro-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The overload taking an error code reports failure without throwing, which matters inside a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& text) const {
    std::string file = (path_ / name).string();
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before the caller gets the path.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace e2e
