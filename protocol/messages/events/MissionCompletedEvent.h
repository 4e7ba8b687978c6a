#pragma once
// The end of a mission as the server reports it: the reward, the ladder places,
// the winning team, the league and the rank.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/CashAndCardsReward.h"
#include "rules/board/GameUtils.h"
#include "protocol/messages/AbstractEvent.h"

namespace KorvaneServer::Events {

class MissionCompletedEvent : public AbstractEvent {
    KORV_SERIALIZABLE(MissionCompletedEvent)

public:
    // What a battle gave; every array is null until something is added.
    class Reward : public korv::Serializable {
        KORV_SERIALIZABLE(Reward)

    public:
        using Ints = std::optional<std::vector<int32_t>>;

        Ints cash;
        Ints cards;
        Ints completedChallenges;
        Ints unlockedMissions;
        int32_t ratingChange = 0;
        Ints lootboxes;
        Ints alternateRewards;
        Ints armor;
        Ints mates;
        Ints runes;

        // Merges a reward bundle: cash summed slot by slot; cards and runes
        // appended; challenges, lootboxes, armour and mates (the bundle's extra
        // mates) joined without repeats.
        void AddReward(const GameUtils::CashAndCardsReward& reward);
        // "cash(delta_cash0: 5; delta_cash1: 0; ...)": slots 0 to 4, 0 for a missing one.
        std::string GetCashArrayForLogging() const;
        std::string ToString() const;
    };

    std::optional<Reward> reward;
    int32_t legendaryLadderPlace = 0;
    int32_t originalLadderPlace = 0;
    int32_t winnerTeam = 0;
    int32_t league = 0;
    int32_t rank = 0;

    MissionCompletedEvent() : AbstractEvent(EventId::MissionCompleted) {}
    MissionCompletedEvent(Reward reward, int32_t legendaryLadderPlace, int32_t originalLadderPlace, int32_t winnerTeam,
                          int32_t league, int32_t rank);
};

}  // namespace KorvaneServer::Events
