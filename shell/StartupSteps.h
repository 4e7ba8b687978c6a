#pragma once
// The steps the start-up scenes share: preparing the process, asking for the
// necessary permissions, and the build-version check that clears the
// persistent folder once per new build version.

#include <functional>

class AndroidPermissionsManager;

namespace korv::engine {
class GameObject;
}

class StartupSteps {
public:
    static constexpr const char* BUILD_VERSION_KEY = "build_version";

    // Keeps the screen from sleeping and creates the product-analytics wrapper.
    static void PrepareProcess();
    // The scene's permission manager; one is added to `holder` when the scene has none.
    static AndroidPermissionsManager& PermissionsManager(korv::engine::GameObject& holder);
    // Asks the scene's permission manager (one is added to `holder` when the
    // scene has none) for the necessary permissions; `onGranted` runs once all are.
    static void AskForPermissions(korv::engine::GameObject& holder, std::function<void()> onGranted);
    // When "build_version" differs from the build's (or is missing): stores the
    // build's and saves the preferences, after deleting every file directly in
    // the persistent data folder (sub-folders and the analytics event log stay)
    // when the preferences name another build: a text of another version in
    // preferences that were read, or no preferences stored at all (a first
    // start). Preferences that could not be read, or that were read without a
    // version, delete nothing. True when it deleted; a deletion that fails is
    // logged and leaves the stored version as it was.
    static bool CheckBuildVersion();
};
