#include "shell/StartupSteps.h"

#include <exception>
#include <utility>

#include "core/Log.h"
#include "core/Preferences.h"
#include "core/UtilitesFiles.h"
#include "data/tables/Constants.h"
#include "engine/GameObject.h"
#include "engine/platform/SystemInfo.h"
#include "services/analytics/ProductAnalyticsHelper.h"
#include "shell/AndroidPermissionsManager.h"

void StartupSteps::PrepareProcess() {
    korv::engine::ApplicationInfo::setSleepTimeout(korv::engine::kSleepTimeoutNeverSleep);
    ProductAnalyticsHelper::Instance();
}

AndroidPermissionsManager& StartupSteps::PermissionsManager(korv::engine::GameObject& holder) {
    if (AndroidPermissionsManager::IsExists()) return *AndroidPermissionsManager::Instance();
    return *holder.AddComponent<AndroidPermissionsManager>();
}

void StartupSteps::AskForPermissions(korv::engine::GameObject& holder, std::function<void()> onGranted) {
    PermissionsManager(holder).AskForNecessaryPermissions(std::move(onGranted));
}

bool StartupSteps::CheckBuildVersion() {
    korv::Preferences& preferences = korv::Preferences::Current();
    const std::string stored = preferences.GetString(BUILD_VERSION_KEY);
    if (preferences.HasKey(BUILD_VERSION_KEY) && stored == Constants::BUILD_VERSION) return false;
    // Only another build's version in preferences that were read, or no preferences at all, clears the
    // folder: preferences that could not be read (or lost their version) tell of no other build, and
    // the account they sit beside is the player's.
    const korv::StoredPreferences source = preferences.Stored();
    const bool otherBuild = source == korv::StoredPreferences::None ||
                            (source == korv::StoredPreferences::Read && !stored.empty());
    if (otherBuild) {
        // The files go first: a folder that could not be cleared is tried again at the next start.
        // The analytics event log stands in for the services' own store.
        try {
            UtilitesFiles::DeleteAllPersistentFiles({korv::analytics::AnalyticsEventLog::FILE_NAME,
                                                     korv::analytics::AnalyticsEventLog::ROTATED_FILE_NAME});
        } catch (const std::exception& e) {
            Log::Error(e);
            return false;
        }
    } else {
        Log::Warning(std::string("Build-version check: the preferences name no other build; the data folder is kept"));
    }
    preferences.SetString(BUILD_VERSION_KEY, Constants::BUILD_VERSION);
    preferences.Save();
    return otherBuild;
}
