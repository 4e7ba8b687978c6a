#pragma once
// The designer's lines of the battle runner's trace ("#round", "#card", "#died",
// "#message", "#popup", "#objective", "#challenge", "#reward"): what happened on
// the battle's own board, told in names a designer knows. It listens to the
// board's game events, to every unit's view callbacks and to the mission
// script's objective changes, and only reads.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "rules/engine/GameEvents.h"
#include "rules/mission/QuestEventManager.h"
#include "rules/units/ServerUnit.h"

namespace korv::battle {

class DesignerTrace : public KorvaneServer::GameEvents::IGameEventsListener,
                      public KorvaneServer::QuestEvents::QuestEventManager::IQuestListener {
public:
    // Follows the board from now on. Detach() before the trace ends while the
    // board still lives; its units keep the trace's unit listeners, which only
    // the trace's own end frees (no unit calls them once the trace is detached).
    explicit DesignerTrace(KorvaneServer::GameData::LevelData& board);
    ~DesignerTrace() override;
    void Detach();
    const KorvaneServer::GameData::LevelData& Board() const { return _board; }
    DesignerTrace(const DesignerTrace&) = delete;
    DesignerTrace& operator=(const DesignerTrace&) = delete;

    // The lines gathered since the last call, in the order things happened.
    std::vector<std::string> TakeLines();
    // "#reward,..." of the battle's result: every list it holds, or "none".
    static std::string RewardLine(const KorvaneServer::Events::MissionCompletedEvent::Reward* reward);

    void OnGameEvent(KorvaneServer::GameEvents::GameEvent& e) override;
    void QuestChanged() override;

private:
    class UnitListener;
    struct CardUse {
        int32_t userId;
        int32_t cardId;
        std::string text;  // "#card,unit=...,card=..." without its effects
        std::vector<std::string> damage, heal, statuses;
    };
    // A line in order: either text, or the card use it stands for.
    struct Entry {
        std::string text;
        int32_t cardUse = -1;
    };

    void Follow(KorvaneServer::ServerUnit& unit);
    CardUse& UseOf(const KorvaneServer::ServerUnit* user, const KorvaneServer::ServerUnit::CardData* card);
    void OnDamage(int32_t unitId, int32_t damage, const KorvaneServer::ServerUnit* user,
                  const KorvaneServer::ServerUnit::CardData* card);
    void OnHeal(int32_t unitId, int32_t heal, const KorvaneServer::ServerUnit* user,
                const KorvaneServer::ServerUnit::CardData* card);
    void OnStatus(int32_t unitId, const KorvaneServer::Statuses::Status& status);

    KorvaneServer::GameData::LevelData& _board;
    std::vector<std::unique_ptr<UnitListener>> _listeners;
    korv::HashSet<int32_t> _followed;
    std::vector<Entry> _entries;
    std::vector<CardUse> _uses;
    korv::HashSet<std::string> _objectivesDone;
    bool _detached = false;
};

}  // namespace korv::battle
