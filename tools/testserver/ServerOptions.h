#pragma once
// The arguments of korvane-testserver. Each option is one row of a table
// (name, value placeholder, what it sets), so a new option is one more row;
// an option without a placeholder takes no value.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korv::testserver {

struct ServerOptions {
    uint16_t port = 0;                  // --port N (0: one the system picks)
    std::optional<std::string> caFile;  // --ca FILE: where the authority's certificate is written
    std::string dataDir;                // --data DIR: the Export folder holding "fake_account_data"
    std::optional<std::string> bundlesDir;  // --bundles DIR: served over HTTP under "/res/games/korvane/bundles"
    std::optional<std::string> crosspromoDir;  // --crosspromo DIR: the cross-promotion banners served over HTTP
    int32_t seed = 1;                       // --seed N: the shared generator's seed
    std::string accountsDir;                // --accounts DIR: a folder per device's account (empty: in memory)
    std::vector<int32_t> pendingRewards;    // --pending-reward ID, repeatable: groups waiting for each account's claim
    bool offers = false;                    // --offers: subscription offers and two of lootbox 1 for every account
};

// The options, or nullopt with `error` naming the fault; `defaultDataDir` is
// used when --data is not given.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args,
                                                const std::string& defaultDataDir, std::string& error);

// One line per option, for the usage text.
std::string ServerOptionsUsage();

}  // namespace korv::testserver
