#include <charconv>

#include "tools/battle/BattleRunner.h"

namespace korv::battle {

namespace {

bool ParseInt(const std::string& text, int32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::optional<RunnerOptions> ParseArguments(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    bool haveMission = false;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        auto value = [&]() -> const std::string* {
            if (k + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++k];
        };
        auto intValue = [&](int32_t& out, int32_t least) -> bool {
            const std::string* v = value();
            if (!v) return false;
            if (!ParseInt(*v, out) || out < least) {
                error = a + ": \"" + *v + "\" is not a whole number of at least " + std::to_string(least);
                return false;
            }
            return true;
        };
        if (a == "--mission") {
            if (!intValue(o.missionId, 0)) return std::nullopt;
            haveMission = true;
        } else if (a == "--seed") {
            if (!intValue(o.seed, INT32_MIN)) return std::nullopt;
        } else if (a == "--ai") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (*v != "both" && *v != "enemy") {
                error = "--ai: \"" + *v + "\" is neither both nor enemy";
                return std::nullopt;
            }
            o.aiEnemyOnly = *v == "enemy";
        } else if (a == "--commands" || a == "--account" || a == "--data" || a == "--state") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (a == "--commands") o.commandsFile = *v;
            else if (a == "--account") o.accountFile = *v;
            else if (a == "--data") o.dataDir = *v;
            else o.stateDir = *v;
        } else if (a == "--save-at") {
            int32_t round = 0;
            if (!intValue(round, 1)) return std::nullopt;
            o.saveAtRound = round;
        } else if (a == "--max-commands") {
            if (!intValue(o.maxCommands, 1)) return std::nullopt;
        } else if (a == "--resume") {
            o.resume = true;
        } else if (a == "--check-client") {
            o.checkClient = true;
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    if (!haveMission) {
        error = "--mission ID is required";
        return std::nullopt;
    }
    if (o.aiEnemyOnly && !o.commandsFile) {
        error = "--ai enemy needs --commands FILE";
        return std::nullopt;
    }
    return o;
}

}  // namespace korv::battle
