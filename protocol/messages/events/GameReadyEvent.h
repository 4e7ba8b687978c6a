#pragma once
// A matched or prepared game is ready: the mission, the player's team, which
// teams people play, the PvP opponent, the battle's random numbers and the
// rewards drawn for it in advance.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountDataEnums.h"
#include "core/Dictionary.h"
#include "data/serialization/Serializable.h"
#include "data/tables/RewardsDB.h"
#include "protocol/messages/AbstractEvent.h"
#include "protocol/messages/GameType.h"

namespace KorvaneServer::Events {

class GameReadyEvent : public AbstractEvent {
    KORV_SERIALIZABLE(GameReadyEvent)

public:
    // The PvP opponent as the player sees it.
    class OpponentData : public korv::Serializable {
        KORV_SERIALIZABLE(OpponentData)

    public:
        std::string name;
        int32_t pvpRating = 0;
        GameData::AccountDataEnums::ArmorType selectedArmor = GameData::AccountDataEnums::ArmorType::PowerArmor;
        std::vector<int32_t> upgrades;
        std::vector<int32_t> deck;
        int32_t legendaryPlace = 0;
        std::string registrationDate;
        int32_t pvpLeague = 0;
        int32_t rank = 0;
    };

    // Rewards by id (challenge or card action), each a list of reward items.
    using RewardsById = korv::Dictionary<int32_t, korv::List<GameData::RewardItemData>>;

    int32_t missionId = 0;
    int32_t team = 0;
    korv::Dictionary<int32_t, bool> teamsHumanity;
    // Present in PvP.
    std::optional<OpponentData> opponentData;
    std::optional<std::vector<int32_t>> randomNumbers;
    std::optional<RewardsById> precalculatedChallengeRewards;
    std::optional<RewardsById> calculatedCardActionRewards;
    KorvaneServer::GameType gameType = KorvaneServer::GameType::UNDEFINED;
    // PvP tokens taken for the match.
    int32_t consumedTokens = 0;
    int64_t nextFillTokensTime = 0;
    int32_t SelectedWave = -1;

    GameReadyEvent() : AbstractEvent(EventId::GameReady) {}
};

}  // namespace KorvaneServer::Events
