#pragma once
// Reads a mission's script (its quest events) for the lobby's mission views:
// a script that is missing or unreadable is logged with the owner's name and
// the scene name, and the caller shows the mission without objectives.

#include <string>
#include <vector>

#include "data/tables/RewardsDB.h"

#include "rules/mission/QuestEventManager.h"

namespace KorvaneCommon::UI {

// Loads the script of the scene into `manager`; false (and logged) without a readable one.
bool ReadMissionScript(const std::string& owner, const std::string& sceneName,
                       KorvaneServer::QuestEvents::QuestEventManager& manager);

// The event's reward items; none (and logged) when the script names a reward group the tables lack.
std::vector<KorvaneServer::GameData::RewardItemData> RewardsOfEvent(const std::string& owner,
                                                                    const KorvaneServer::QuestEvents::QuestEvent& event);

}  // namespace KorvaneCommon::UI
