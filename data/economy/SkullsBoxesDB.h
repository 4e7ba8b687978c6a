#pragma once
// The boxes of the skulls mode.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class SkullsBoxData : public AbstractData {
public:
    // Skulls needed for the box.
    int32_t skulls = 0;
    // Reward group granted.
    int32_t rewardId = 0;
    // In-app product that unlocks the box.
    int32_t inappId = 0;
    // Reward group shown as the box's contents.
    int32_t fakeRewardId = 0;

    KORV_SERIALIZABLE(SkullsBoxData)
};

class SkullsBoxesDB : public AbstractDB<SkullsBoxesDB, SkullsBoxData> {
public:
    static constexpr std::string_view CLASS_NAME = "SkullsBoxesDB";

    std::string GetTableName() override { return "skulls_boxes"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
