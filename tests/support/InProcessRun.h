#pragma once
// The battle runner played in this process on the built sample data, with the client's
// board checked: its exit code, trace and errors.

#include <sstream>
#include <string>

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

}  // namespace korv::testing
