#pragma once
// Progress of the player's achievements, for the platform's game services.

#include <utility>

#include "data/economy/AchievementState.h"
#include "protocol/messages/AbstractEvent.h"

namespace KorvaneServer::Events {

class AchievementEvent : public AbstractEvent {
    KORV_SERIALIZABLE(AchievementEvent)

public:
    korv::List<GameData::AchievementState> achievements;

    AchievementEvent() : AbstractEvent(EventId::AchievementEvent) {}
    explicit AchievementEvent(korv::List<GameData::AchievementState> achievements)
        : AbstractEvent(EventId::AchievementEvent), achievements(std::move(achievements)) {}
};

}  // namespace KorvaneServer::Events
