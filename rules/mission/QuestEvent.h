#pragma once
// One scripted event of a mission: when all its conditions are met its
// effects are applied in order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/mission/QuestCondition.h"
#include "rules/mission/QuestEffect.h"

namespace KorvaneServer::QuestEvents {

class QuestEventManager;

class QuestEvent {
public:
    std::string name;
    bool isShowAsObjective = false;
    int32_t challengeId = 0;
    bool isInfinite = false;
    bool isReusable = false;
    // Set by the battle screens for display only.
    bool IsCompletedOnStart = false;
    bool _isComplete = false;

    QuestEvent(std::string name, int32_t id, GameData::LevelData* level);
    // One event record of a block of that version.
    QuestEvent(korv::BinaryReader& reader, uint8_t version, GameData::LevelData* level);
    QuestEvent(const QuestEvent&) = delete;
    QuestEvent& operator=(const QuestEvent&) = delete;

    void Save(korv::BinaryWriter& writer) const;
    void AddCondition(std::unique_ptr<QuestCondition> condition);
    void AddEffect(std::unique_ptr<QuestEffect> effect);
    void RemoveCondition(size_t index);
    void RemoveEffect(size_t index);

    int32_t GetId() const { return _id; }
    int32_t GetActivationTurn() const { return _activationTurn; }
    GameData::LevelData* GetLevel() const { return _level; }
    const std::vector<std::unique_ptr<QuestCondition>>& GetConditions() const { return _conditions; }
    const std::vector<std::unique_ptr<QuestEffect>>& GetEffects() const { return _effects; }
    const std::string& GetTextId() const { return _textId; }
    void SetTextId(std::string textId) { _textId = std::move(textId); }
    bool IsComplete() const { return _isComplete; }
    bool IsReusable() const { return isReusable; }
    bool isActive() const { return _isActive; }
    // Activating on a board stamps the board's turn and runs the activation checks.
    void SetActive(bool active);

    bool IsChallenge() const { return challengeId > 0; }
    bool IsVictoryQuest() const;
    std::vector<GameData::RewardItemData> GetRewards() const;
    bool HasRewardCards() const;
    int32_t GetRewardCardsNum() const;
    // Completed or changed.
    bool OnGameEvent(GameEvents::GameEvent& e);
    // OnGameEvent for an event the caller has just found active, not complete and asking
    // (MustAsk): its conditions are asked at once.
    bool Ask(GameEvents::GameEvent& e);
    // Whether OnGameEvent must ask the conditions about a game event of that kind: one of them
    // notices the kind, or all of them are met (the event completes). Otherwise nothing changes
    // and it answers QuietAnswer().
    bool MustAsk(GameEvents::GameEventType id) const { return MustAskAbout(QuestCondition::EventBit(id)); }
    // The same for the kind's QuestCondition::EventBit.
    bool MustAskAbout(uint64_t eventBit) const {
        if ((_noticedEvents & eventBit) != 0) return true;
        for (const auto& condition : _conditions)
            if (!condition->IsComplete()) return false;
        return true;
    }
    bool QuietAnswer() const {
        for (const auto& condition : _conditions)
            if (condition->QuietAnswer()) return true;
        return false;
    }
    // Run when a condition of the event changes its type.
    void ConditionTypeChanged() { ListNoticedEvents(); }
    std::unique_ptr<QuestEvent> TemplateClone() const;
    // The manager of the event's board; null without one.
    QuestEventManager* Manager() const;

private:
    void ListNoticedEvents();

    int32_t _id = 0;
    std::vector<std::unique_ptr<QuestCondition>> _conditions;
    std::vector<std::unique_ptr<QuestEffect>> _effects;
    GameData::LevelData* _level = nullptr;
    std::string _textId;
    int32_t _activationTurn = 1;
    bool _isActive = false;
    // The game events any condition looks at (QuestCondition::NoticedEvents), kept with the list.
    uint64_t _noticedEvents = 0;
};

}  // namespace KorvaneServer::QuestEvents
