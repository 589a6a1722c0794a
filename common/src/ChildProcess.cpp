/*
 * Runs work in a forked child and collects its answer over a pipe. The child writes its bytes and
 * exits; the parent polls and reads until end of file, the deadline or the size bound. It then
 * kills a child that broke either bound, reaps it, and turns its exit status into the outcome.
 * Reading comes before waiting, since a child with more to write than the pipe holds blocks until
 * it is drained.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hexabound {

namespace {

void writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// Status 0 with an answer, 1 for a child that said no. A fault ends the child at once, as a
// signal: a handler the parent installed (SDL's parachute, a sanitizer's report) would run in
// the child, and the parent's shut-down over a shared connection is not the child's to do.
[[noreturn]] void childMain(int fd, const std::function<bool(std::string&)>& work) {
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT, SIGPIPE}) std::signal(sig, SIG_DFL);
    std::string out;
    const bool answered = work(out);
    if (answered) writeAll(fd, out);
    ::close(fd);
    ::_exit(answered ? 0 : 1);
}

}  // namespace

ChildOutcome runInChild(const std::function<bool(std::string& out)>& work, std::chrono::milliseconds limit,
                        std::size_t maxBytes) {
    ChildOutcome outcome;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        outcome.why = std::string("no pipe: ") + std::strerror(errno);
        return outcome;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        outcome.why = std::string("no child process: ") + std::strerror(errno);
        ::close(fds[0]);
        ::close(fds[1]);
        return outcome;
    }
    if (pid == 0) {
        ::close(fds[0]);
        childMain(fds[1], work);
    }
    ::close(fds[1]);

    // The parent's write end had to be closed first: while it stayed open, read would not see end
    // of file and a finished answer would still wait out the limit.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool late = false, tooMuch = false;
    char chunk[65536];
    for (;;) {
        // Worked out afresh on each round, so that neither a trickle of bytes nor an interrupted
        // poll stretches the limit.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            late = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            late = ready == 0;
            break;
        }
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // Judged before appending, so the outcome never holds more than maxBytes; an answer of
        // exactly that size passes.
        if (outcome.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            tooMuch = true;
            break;
        }
        outcome.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    // Killed before waitpid, which would otherwise block on a child that never ends.
    if (late || tooMuch) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // The two bounds are asked about before the status, or the parent's own SIGKILL would be told
    // as "crashed (signal 9)".
    if (late) {
        outcome.why = "took longer than " + std::to_string(limit.count()) + " ms";
    } else if (tooMuch) {
        outcome.why = "answered more than " + std::to_string(maxBytes) + " bytes";
    } else if (WIFSIGNALED(status)) {
        outcome.why = "crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        outcome.why = "said no";
    } else {
        outcome.ok = true;
        return outcome;
    }
    outcome.bytes.clear();
    return outcome;
}

}  // namespace hexabound
