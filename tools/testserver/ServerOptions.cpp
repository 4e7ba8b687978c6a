/*
 * Turns the command line into a ServerOptions by way of one table of rows, from which the usage
 * text is made too, so the two stay in step. The parser finds the row whose name equals the
 * argument and hands the value to the row's function, which stores it or sets the error. The first
 * fault ends the parsing, and the caller then gets no partly filled options.
 */
#include "tools/testserver/ServerOptions.h"

#include <charconv>
#include <functional>

namespace korv::testserver {

namespace {

struct OptionRow {
    const char* name;
    // Must not be null: the parser and the usage text both read its first character to tell a
    // switch from an option with a value.
    const char* value;  // empty: a switch without a value
    const char* help;
    // Takes the option's value (empty for a switch); false with `error` set when it is unusable.
    std::function<bool(ServerOptions&, const std::string&, std::string&)> apply;
};

// from_chars takes no leading blank or sign here and stops at the first character that does not
// fit, so "80x" leaves ptr before the end and is refused. The range is tested before the
// narrowing: 70000 would otherwise be stored as 4464.
bool ParsePort(ServerOptions& o, const std::string& text, std::string& error) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value > 65535) {
        error = "--port: \"" + text + "\" is not a port number (0 to 65535)";
        return false;
    }
    o.port = static_cast<uint16_t>(value);
    return true;
}

// A negative seed such as "-5" is accepted. "1.5" stops at the point and 2147483648 overflows
// int32_t, so both are refused.
bool ParseSeed(ServerOptions& o, const std::string& text, std::string& error) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        error = "--seed: \"" + text + "\" is not a whole number";
        return false;
    }
    o.seed = value;
    return true;
}

// Adds to the list instead of replacing, so "--pending-reward 7 --pending-reward 9" keeps 7 and 9
// in that order, and a repeated id is kept twice. Zero and negative numbers are refused.
bool ParsePendingReward(ServerOptions& o, const std::string& text, std::string& error) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value <= 0) {
        error = "--pending-reward: \"" + text + "\" is not a reward group id (a whole number above 0)";
        return false;
    }
    o.pendingRewards.push_back(value);
    return true;
}

const std::vector<OptionRow>& Rows() {
    // Built on the first call and unchanged afterwards, so the parser may keep a pointer to a row.
    static const std::vector<OptionRow> rows = {
        {"--port", "N", "the loopback port to listen on (default 0: one the system picks)", ParsePort},
        {"--ca", "FILE", "write the server's certificate authority (PEM) to FILE",
         [](ServerOptions& o, const std::string& v, std::string&) {
             o.caFile = v;
             return true;
         }},
        {"--data", "DIR",
         "the data folder (an Export folder, whatever its name) whose \"fake_account_data\" Authorize answers "
         "with, and whose tables, levels and mission scripts the answers and the hosted battles are built from",
         [](ServerOptions& o, const std::string& v, std::string&) {
             o.dataDir = v;
             return true;
         }},
        {"--bundles", "DIR",
         "serve DIR over HTTP on 127.0.0.1 under \"/res/games/korvane/bundles\" (its address is the second line)",
         [](ServerOptions& o, const std::string& v, std::string&) {
             o.bundlesDir = v;
             return true;
         }},
        {"--crosspromo", "DIR",
         "serve the cross-promotion banners of DIR (\"list.json\", the banners' files) over HTTP on 127.0.0.1 (its "
         "address is the line \"crosspromo URL\"), printing each statistics post",
         [](ServerOptions& o, const std::string& v, std::string&) {
             o.crosspromoDir = v;
             return true;
         }},
        {"--seed", "N", "seed the battles' shared random generator (default 1), so that a run repeats", ParseSeed},
        {"--accounts", "DIR",
         "keep each device's account in a folder of its own under DIR (\"service_account\" and "
         "\"service_state.json\"), saved after every change; without it the accounts live in memory",
         [](ServerOptions& o, const std::string& v, std::string&) {
             o.accountsDir = v;
             return true;
         }},
        {"--pending-reward", "ID",
         "make the reward group ID of the rewards table wait for the claim of each account signed in during the "
         "run (repeatable: one more group each time)",
         ParsePendingReward},
        {"--offers", "",
         "offer every account signed in during the run the subscription offers of the tables, and give it two of "
         "lootbox 1",
         [](ServerOptions& o, const std::string&, std::string&) {
             o.offers = true;
             return true;
         }},
    };
    return rows;
}

}  // namespace

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args,
                                                const std::string& defaultDataDir, std::string& error) {
    ServerOptions options;
    // Set before the loop so that a --data argument replaces it.
    options.dataDir = defaultDataDir;
    for (size_t k = 0; k < args.size(); ++k) {
        const OptionRow* row = nullptr;
        // Names must match as a whole: "--port=80" finds no row and is reported as unknown.
        for (const OptionRow& candidate : Rows())
            if (args[k] == candidate.name) row = &candidate;
        if (!row) {
            error = "unknown argument \"" + args[k] + "\"";
            return std::nullopt;
        }
        // A switch leaves the next argument alone, so in "--offers --seed 3" the seed is still
        // read as an option.
        if (!*row->value) {
            if (!row->apply(options, std::string(), error)) return std::nullopt;
            continue;
        }
        // Reached only for options with a value, when the name is the last argument.
        if (k + 1 >= args.size()) {
            error = args[k] + " needs a value";
            return std::nullopt;
        }
        // The argument after the name is taken as the value whatever it looks like: "--ca --seed"
        // stores "--seed" as the file name. When an option with a single value is repeated, the
        // last one counts.
        if (!row->apply(options, args[++k], error)) return std::nullopt;
    }
    return options;
}

std::string ServerOptionsUsage() {
    std::string text;
    // Gives "  --port N  the loopback port ..." for an option with a value; a switch drops the
    // placeholder and the blank before it, as in "  --offers  offer ...".
    for (const OptionRow& row : Rows())
        text += std::string("  ") + row.name + (*row.value ? std::string(" ") + row.value : std::string()) + "  " +
                row.help + "\n";
    return text;
}

}  // namespace korv::testserver
