#pragma once
// The loaded sample lobby of a returning player (headless, offline, its
// bundles read from the build's folder) in a persistent folder of its own,
// the process-wide state of client runs reset before and after.

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>

#include "app/ClientHost.h"
#include "bench/ClientProcessState.h"
#include "core/Files.h"
#include "shell/AssetBundleManager.h"

struct SampleLobbyRun {
    static constexpr const char* kUnitsBundle = "units/sample";

    std::filesystem::path folder;
    korv::Files::ScopedFolders folders;
    std::unique_ptr<korv::app::ClientHost> host;

    // `name` keeps the folders of different benchmarks apart.
    explicit SampleLobbyRun(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / ("korvane-" + name + "-bench-" + std::to_string(getpid()))),
          folders(korv::Files::ResourcesRoot(), folder.string()) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "prefs");
        std::ofstream(folder / "prefs/preferences.json")
            << R"({"build_version": "1.4.44", "user_accepted_eula": 1, "tutorial_finished_": 1})" << "\n";
        ResetClientProcessState();
        korv::app::ClientOptions o;
        o.headless = true;
        o.offline = true;
        o.resources = KORVANE_BINARY_DIR;
        o.firstScene = "LaunchGameScene";
        o.bundles = {std::string("file://") + KORVANE_BINARY_DIR + "/bundles"};
        o.untilScene = "Lobby";
        host = std::make_unique<korv::app::ClientHost>(o, KORVANE_BINARY_DIR, Quiet());
    }
    ~SampleLobbyRun() {
        host.reset();
        ResetClientProcessState();
        std::filesystem::remove_all(folder);
    }
    SampleLobbyRun(const SampleLobbyRun&) = delete;
    SampleLobbyRun& operator=(const SampleLobbyRun&) = delete;

    // The lobby loaded and the unit models' bundle with it; `askForUnits` loads that bundle,
    // else it must come with the lobby's own. False with why.
    bool LoadWithUnits(std::string& error, bool askForUnits) {
        host->Start();
        for (int i = 0; i < 5000 && !host->UntilSceneDone(); ++i) host->Frame();
        if (!host->UntilSceneDone()) return (error = "the lobby did not load"), false;
        if (askForUnits) AssetBundles::AssetBundleManager::LoadAssetBundle(kUnitsBundle);
        for (int i = 0; i < 2000 && !AssetBundles::AssetBundleManager::IsAssetBundleLoaded(kUnitsBundle); ++i) host->Frame();
        if (!AssetBundles::AssetBundleManager::IsAssetBundleLoaded(kUnitsBundle))
            return (error = askForUnits ? "the unit models did not load" : "the unit models did not come with the lobby"), false;
        return true;
    }

private:
    static std::ostream& Quiet() {
        static std::ofstream none("/dev/null");
        return none;
    }
};
