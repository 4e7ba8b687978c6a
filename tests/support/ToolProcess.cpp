/*
 * Starts a program with its output on a pipe and follows it until it is reaped. ReadLine and Wait
 * both move bytes from the pipe into pending_, so lines that arrive during a Wait can still be
 * read afterwards. Wait and Stop share status_: whichever reaps the child fills it, and from then
 * on the process id is not signalled or waited for again.
 */
#include "support/ToolProcess.h"

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace korv::test {

namespace {

// The process's environment with the entries set (an entry replaces one of its name).
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& entries) {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        // Names are compared up to the first '=', so a set entry PATH=/x drops the inherited
        // PATH=/bin but leaves PATHS=1 alone.
        for (const std::string& set : entries) replaced = replaced || set.substr(0, set.find('=')) == name;
        if (!replaced) out.push_back(entry);
    }
    out.insert(out.end(), entries.begin(), entries.end());
    return out;
}

}  // namespace

ToolProcess::ToolProcess(const std::string& program, const std::vector<std::string>& args)
    : ToolProcess(program, args, {}, false) {}

ToolProcess::ToolProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment, bool withStandardError) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for " + program);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (withStandardError) posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of all, so all must be complete before this loop and
    // outlive the spawn; envp depends on env likewise.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = EnvironmentWith(environment);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const int result = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or read would not report the end of the output
    // after the child exits.
    close(pipeEnds[1]);
    out_ = pipeEnds[0];
    if (result != 0) {
        // The destructor does not run for a constructor that throws, so the read end is closed
        // here.
        close(out_);
        throw std::runtime_error("cannot start " + program);
    }
}

ToolProcess::~ToolProcess() {
    if (!status_) Stop();
    close(out_);
}

std::optional<std::string> ToolProcess::ReadLine(std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        // Buffered text is looked at before the clock, so a line already held is returned even
        // with a zero deadline. Text without its newline stays in pending_.
        if (size_t newline = pending_.find('\n'); newline != std::string::npos) {
            std::string line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd fd{out_, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) return std::nullopt;
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

std::optional<int> ToolProcess::Wait(std::chrono::milliseconds deadline) {
    if (status_) return status_;
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
            break;
        }
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        pollfd fd{out_, POLLIN, 0};
        // The pipe is emptied while waiting because a child that fills it blocks in write and
        // would not exit. Once the output has ended, poll would return at once, so the loop sleeps
        // instead.
        if (!outputEnded_ && poll(&fd, 1, 10) > 0) {
            char buffer[4096];
            const ssize_t n = read(out_, buffer, sizeof buffer);
            if (n > 0) pending_.append(buffer, static_cast<size_t>(n));
            else outputEnded_ = true;
        } else if (outputEnded_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // What it wrote before it ended.
    for (;;) {
        pollfd fd{out_, POLLIN, 0};
        // A zero timeout takes only what is already there: a grandchild may still hold the write
        // end open, and waiting for the end could hang.
        if (outputEnded_ || poll(&fd, 1, 0) <= 0) break;
        char buffer[4096];
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n <= 0) break;
        pending_.append(buffer, static_cast<size_t>(n));
    }
    return status_;
}

int ToolProcess::Stop() {
    if (status_) return *status_;
    kill(pid_, SIGTERM);
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    // Zero means the child is still running. SIGKILL cannot be caught, so the blocking waitpid
    // after it needs no deadline.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    status_ = status;
    return status;
}

}  // namespace korv::test
