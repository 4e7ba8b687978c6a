#pragma once
// korvane-scene's content server, as the client takes it: --bundles URL[,URL]
// (HTTPS, file:// or loopback HTTP base addresses, tried in turn). Downloads
// are cached in a temporary persistent folder that goes with the run; the
// build type in the bundle path comes from the resources' build settings or,
// without them, those beside the data folder.

#include <string>
#include <vector>

namespace korv::engine::tool {

class SceneBundles {
public:
    // Installs the addresses; dataFolder may be empty.
    SceneBundles(const std::vector<std::string>& urls, const std::string& resourcesFolder, const std::string& dataFolder);
    ~SceneBundles();
    SceneBundles(const SceneBundles&) = delete;
    SceneBundles& operator=(const SceneBundles&) = delete;

private:
    std::string persistent_;
};

}  // namespace korv::engine::tool
