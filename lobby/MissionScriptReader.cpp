/*
 * Loads a scene's script into the caller's quest event manager and reads one event's rewards,
 * turning exceptions into a log line and a plain false or empty result.
 */
#include "lobby/MissionScriptReader.h"

#include <exception>
#include <memory>

#include "core/Log.h"
#include "core/UtilitesFiles.h"
#include "rules/mission/QuestEvent.h"

namespace KorvaneCommon::UI {

bool ReadMissionScript(const std::string& owner, const std::string& sceneName,
                       KorvaneServer::QuestEvents::QuestEventManager& manager) {
    // An empty scene name skips the lookup and takes the same path as a script that isn't found.
    std::unique_ptr<korv::MemoryStream> stream = sceneName.empty() ? nullptr : UtilitesFiles::GetMissionQuestData(sceneName);
    if (!stream) {
        Log::Error(owner + ": Missing questEvents for mission: " + sceneName);
        return false;
    }
    try {
        manager.Load(*stream);
    } catch (const std::exception& e) {
        // Load may have read part of the script by now, so the manager is for use only after a
        // true result.
        Log::Error(owner + ": unreadable questEvents for mission " + sceneName + ": " + e.what());
        stream->Close();
        return false;
    }
    stream->Close();
    return true;
}

std::vector<KorvaneServer::GameData::RewardItemData> RewardsOfEvent(const std::string& owner,
                                                                    const KorvaneServer::QuestEvents::QuestEvent& event) {
    try {
        return event.GetRewards();
    } catch (const std::exception& e) {
        Log::Error(owner + ": rewards of quest event " + event.name + " not found: " + e.what());
        return {};
    }
}

}  // namespace KorvaneCommon::UI
