#pragma once
// The client `korvane` run as a process for a test, with its own persistent
// folder and device identifier: its exit status and every line it wrote
// (standard output and error together).

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/ToolProcess.h"

namespace app_test {

inline constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";

struct ClientRun {
    int exitCode = -1;  // -1: killed at the deadline
    std::vector<std::string> lines;

    bool HasLine(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // The scenes in load order, from the "scene loaded: NAME" lines.
    std::vector<std::string> ScenesLoaded() const {
        std::vector<std::string> scenes;
        const std::string prefix = "scene loaded: ";
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) scenes.push_back(l.substr(prefix.size()));
        return scenes;
    }
    std::string Text() const {
        std::string all;
        for (const std::string& l : lines) all += l + "\n";
        return all;
    }
};

// Runs the client to its end (killed after the deadline) with the persistent folder
// (and the test's device identifier unless the environment names one).
inline ClientRun RunClient(const std::vector<std::string>& args, const std::string& persistentFolder,
                           std::vector<std::string> environment = {},
                           std::chrono::seconds deadline = std::chrono::seconds(180)) {
    const bool ownId = std::any_of(environment.begin(), environment.end(),
                                   [](const std::string& e) { return e.rfind("KORVANE_DEVICE_ID=", 0) == 0; });
    if (!ownId) environment.push_back(std::string("KORVANE_DEVICE_ID=") + kDeviceId);
    environment.push_back("KORVANE_DATA=" + persistentFolder);
    korv::test::ToolProcess client(KORVANE_CLIENT_TOOL, args, environment, true);
    ClientRun run;
    std::optional<int> status = client.Wait(deadline);
    if (!status) client.Stop();
    else if (WIFEXITED(*status)) run.exitCode = WEXITSTATUS(*status);
    while (std::optional<std::string> line = client.ReadLine(std::chrono::milliseconds(100))) run.lines.push_back(*line);
    return run;
}

}  // namespace app_test
