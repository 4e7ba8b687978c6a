#pragma once
// A tool run as a child process for a test: its standard output is read line
// by line with a deadline; the test stops it by its process id (SIGTERM, then
// SIGKILL after a second), and the destructor stops it when the test did not.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace korv::test {

class ToolProcess {
public:
    // Throws std::runtime_error when the program cannot be started.
    ToolProcess(const std::string& program, const std::vector<std::string>& args);
    // The same with more environment entries ("NAME=VALUE", replacing one of
    // the same name) and, when asked, its standard error in the same stream.
    ToolProcess(const std::string& program, const std::vector<std::string>& args,
                const std::vector<std::string>& environment, bool withStandardError);
    ~ToolProcess();
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The next line of its output (without the newline), or nullopt at the
    // deadline or at the end of its output.
    std::optional<std::string> ReadLine(std::chrono::milliseconds deadline);
    // Sends SIGTERM and waits for the exit; its exit status (as waitpid gives it).
    int Stop();
    // Waits for it to end by itself, keeping its output for ReadLine; its exit
    // status (as waitpid gives it), or nullopt at the deadline.
    std::optional<int> Wait(std::chrono::milliseconds deadline);

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
    bool outputEnded_ = false;
    std::optional<int> status_;
};

}  // namespace korv::test
