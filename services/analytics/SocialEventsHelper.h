#pragma once
// The game's wrapper of the social network's app events: purchases, the last
// tutorial's completion and level-ups. The connection flow starts the
// network's library; the tutorial and level reports wait for nothing and are
// skipped while it has not finished starting.

#include <cstdint>
#include <string>

#include "account/AccountData.h"
#include "engine/platform/Store.h"

class SocialEventsHelper {
public:
    static void OnPurchase(const korv::engine::Product& product, float price);
    static void OnTutorialComplete(const std::string& tutorialId);
    static void OnLevelAchieved(int32_t level, KorvaneServer::GameData::AccountData::ArmorType armorType);
};
