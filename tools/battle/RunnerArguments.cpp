/*
 * Turns the command line's words into RunnerOptions and writes the usage and help texts. One table
 * of options serves all three: ParseArguments looks each word up in it to learn whether a value
 * follows, and the texts list it in its order. Values go through Apply, which checks and stores
 * them one at a time; rules that join several options are tested after the last word. The first
 * fault ends the reading with its reason and no options.
 */
#include <algorithm>
#include <charconv>

#include "core/Dictionary.h"
#include "tools/battle/BattleRunner.h"

namespace korv::battle {

namespace {

// True only if the whole text is one 32-bit number. A text such as "12x" still writes 12 to out
// before it is refused, so callers must go by the result.
bool ParseInt(const std::string& text, int32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// An option of the command line: its name, what its value is (null for a flag)
// and what it does.
struct OptionSpec {
    const char* name;
    // Also decides the parsing: null means that no word after the option is taken as its value.
    const char* value;
    const char* meaning;
};

// A new option needs a row here and a branch of its own in Apply or, for a flag, in
// ParseArguments, since the last branch in both places takes whatever name is left.
constexpr OptionSpec OPTIONS[] = {
    {"--mission", "ID", "the mission to play (required)"},
    {"--seed", "N", "the shared generator's seed (default 1)"},
    {"--ai", "both|enemy", "the AI plays every unit (default), or all but team 0's, which play --commands"},
    {"--commands", "FILE", "team 0's commands, a line each (with --ai enemy)"},
    {"--account", "FILE", "the account record to play with (default: Export/fake_account_data)"},
    {"--data", "DIR", "the data folder, named Export (default Export/)"},
    {"--state", "DIR", "the persistent folder (default: a temporary one with --save-at or --resume, else none)"},
    {"--save-at", "ROUND", "save the battle at the first turn boundary of that round or later"},
    {"--max-commands", "N", "the most commands before giving up (default 5000)"},
    {"--resume", nullptr, "play on from the saved battle of --state"},
    {"--check-client", nullptr, "compare the client's own board with the battle's at every idle moment"},
};

const OptionSpec* FindOption(const std::string& name) {
    for (const OptionSpec& o : OPTIONS)
        if (name == o.name) return &o;
    return nullptr;
}

// Reads one option's value into the options; the reason when it is no value of that option.
std::optional<std::string> Apply(const std::string& name, const std::string& v, RunnerOptions& o) {
    // Reads the value into out and tests its lower bound; an empty result means success. With a
    // least of 1, "0" is refused with "is not a whole number of at least 1".
    auto whole = [&](int32_t& out, int32_t least) -> std::optional<std::string> {
        if (ParseInt(v, out) && out >= least) return std::nullopt;
        return "\"" + v + "\" is not a whole number of at least " + std::to_string(least);
    };
    if (name == "--mission") return whole(o.missionId, 0);
    // The lowest 32-bit number as bound lets every seed through, negative ones included.
    if (name == "--seed") return whole(o.seed, INT32_MIN);
    if (name == "--max-commands") return whole(o.maxCommands, 1);
    if (name == "--save-at") {
        // Read into a local first, because the option itself is optional and must stay unset
        // unless a round was given.
        int32_t round = 0;
        if (auto problem = whole(round, 1)) return problem;
        o.saveAtRound = round;
        return std::nullopt;
    }
    if (name == "--ai") {
        if (v != "both" && v != "enemy") return "\"" + v + "\" is neither both nor enemy";
        o.aiEnemyOnly = v == "enemy";
        return std::nullopt;
    }
    // The options left are files and folders; their text is taken as it is, apart from being
    // empty. Whether the path exists is not tested here.
    if (v.empty()) return std::string("the value is empty");
    if (name == "--commands") o.commandsFile = v;
    else if (name == "--account") o.accountFile = v;
    else if (name == "--data") o.dataDir = v;
    else o.stateDir = v;
    return std::nullopt;
}

}  // namespace

std::string Usage() {
    std::string text = "usage: korvane-battle --mission ID";
    for (const OptionSpec& o : OPTIONS) {
        // Already in the opening text without brackets, because it is the one required option.
        if (std::string(o.name) == "--mission") continue;
        text += std::string(" [") + o.name + (o.value ? std::string(" ") + o.value : std::string()) + "]";
    }
    return text + " [--help]\n";
}

std::string Help() {
    std::string text = Usage() + "Plays a local battle of a mission to its end and prints its trace.\n";
    for (const OptionSpec& o : OPTIONS) {
        std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : std::string());
        // Pads the left column to 24 characters, or to two spaces past a longer entry: "  --seed
        // N" has 10 characters and gets 14 spaces.
        left.resize(std::max<size_t>(left.size() + 2, 24), ' ');
        text += left + o.meaning + "\n";
    }
    return text + "  --help, -h              print this and exit\n"
                  "Exit status: 0 the battle ended, 1 a refused AI command or a client difference, 2 a bad "
                  "argument or input, 3 no result; on SIGTERM or SIGINT it removes its temporary folder and ends by that signal.\n";
}

// Options may come in any order. The error is set only when the result is empty.
std::optional<RunnerOptions> ParseArguments(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    korv::HashSet<std::string> given;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        const OptionSpec* option = FindOption(a);
        if (!option) {
            error = "\"" + a + "\": no such option (--help lists them)";
            return std::nullopt;
        }
        // Repeats are refused rather than letting the last one win; this holds for flags too.
        if (!given.Add(a)) {
            error = a + ": given twice; give each option once";
            return std::nullopt;
        }
        if (!option->value) {
            if (a == "--resume") o.resume = true;
            else o.checkClient = true;
            continue;
        }
        if (k + 1 >= args.size()) {
            error = a + ": needs a value (" + option->value + ")";
            return std::nullopt;
        }
        // Moving the index on takes the value out of the loop, so it is never looked up as an
        // option. That lets "--seed -5" work.
        if (std::optional<std::string> problem = Apply(a, args[++k], o)) {
            error = a + ": " + *problem;
            return std::nullopt;
        }
    }
    if (!given.Contains("--mission")) {
        error = "--mission: the mission to play is required (--mission ID)";
        return std::nullopt;
    }
    // The two tests belong together: a command file and "--ai enemy" are accepted only as a pair,
    // whichever comes first.
    if (o.aiEnemyOnly && !o.commandsFile) {
        error = "--ai enemy: team 0 needs its commands (--commands FILE)";
        return std::nullopt;
    }
    if (o.commandsFile && !o.aiEnemyOnly) {
        error = "--commands: the file plays team 0 only with --ai enemy; without it the AI plays every unit";
        return std::nullopt;
    }
    return o;
}

}  // namespace korv::battle
