#pragma once
// The battle runner played in this process on the built sample data, with the client's
// board checked: its exit code, trace and errors.

#include <sstream>
#include <string>
#include <vector>

#include "tools/battle/BattleRunner.h"

namespace korv::testing {

struct RunnerOutcome {
    int code = -1;
    std::string out, err;
};

inline korv::battle::RunnerOptions SampleRunOptions(int32_t mission, int32_t seed) {
    korv::battle::RunnerOptions options;
    options.missionId = mission;
    options.seed = seed;
    options.dataDir = std::string(KORVANE_BINARY_DIR) + "/Export";
    options.checkClient = true;
    return options;
}

inline RunnerOutcome PlayInProcess(const korv::battle::RunnerOptions& options) {
    std::ostringstream out, err;
    RunnerOutcome o;
    o.code = korv::battle::RunBattle(options, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

// A trace's lines, without their line feeds.
inline std::vector<std::string> TraceLines(const std::string& trace) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace korv::testing
