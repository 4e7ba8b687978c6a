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
    if (preferences.HasKey(BUILD_VERSION_KEY) && preferences.GetString(BUILD_VERSION_KEY) == Constants::BUILD_VERSION)
        return false;
    // The files go first: a folder that could not be cleared is tried again at the
    // next start. The analytics event log stands in for the services' own store.
    try {
        UtilitesFiles::DeleteAllPersistentFiles({korv::analytics::AnalyticsEventLog::FILE_NAME,
                                                 korv::analytics::AnalyticsEventLog::ROTATED_FILE_NAME});
    } catch (const std::exception& e) {
        Log::Error(e);
        return false;
    }
    preferences.SetString(BUILD_VERSION_KEY, Constants::BUILD_VERSION);
    preferences.Save();
    return true;
}
