#pragma once
// The piggybanks: pots that fill with the player's activity and are bought to get their contents.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class PiggybankData : public AbstractData {
public:
    // How the piggybank is paid.
    int32_t priceType = 0;
    // What fills it, and the resource it is filled with.
    int32_t fillingType = 0;
    int32_t resourcesType = 0;
    // Kind of lifetime timer, and the lifetime in seconds.
    int32_t piggyLifeTimerType = 0;
    int32_t piggyTimerDuration = 0;
    // Filling coefficient in percent.
    int32_t fillingRate = 0;
    // Text keys of the header and the rules, and the poster image.
    std::string headerKey;
    std::string rulesKey;
    std::string posterKey;
    int32_t piggyLevel = 0;
    // Piggybank of the next level.
    int32_t nextLvlPiggyId = 0;
    bool enabled = true;
    // Challenge that must be completed, and one that must not be.
    int32_t challengeCompliteCondition = 0;
    int32_t challengeIncompliteCondition = 0;
    int32_t minPvpLeague = 0;
    int32_t maxPvpLeague = 0;
    // Paying-user groups.
    int32_t minPayments = 0;
    int32_t maxPayments = 0;
    korv::DateTime minInstallDate;
    korv::DateTime maxInstallDate;
    korv::DateTime minLastVisit;
    korv::DateTime maxLastVisit;
    // Account levels.
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    int32_t abTestGroup = 0;
    // Window of the required challenge's completion date.
    korv::DateTime minCompleteChallengeDate;
    korv::DateTime maxCompleteChallengeDate;

    KORV_SERIALIZABLE(PiggybankData)
};

class PiggybanksDB : public AbstractDB<PiggybanksDB, PiggybankData> {
public:
    static constexpr std::string_view CLASS_NAME = "PiggybanksDB";

    std::string GetTableName() override { return "piggybanks"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
