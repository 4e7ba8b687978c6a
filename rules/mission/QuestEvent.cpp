// QuestEvent: the record, the reward rows and the walk of its conditions on a game event.

#include "rules/mission/QuestEvent.h"

#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/RewardsDB.h"
#include "rules/board/LevelData.h"
#include "rules/engine/GameEvents.h"
#include "rules/mission/QuestEventManager.h"

namespace KorvaneServer::QuestEvents {

// Starts active. With a level the current turn is stamped; there are no conditions yet to be told
// of the activation.
QuestEvent::QuestEvent(std::string name, int32_t id, GameData::LevelData* level)
    : name(std::move(name)), _id(id), _level(level) {
    SetActive(true);
}

// Fields are read in file order and each version test guards a field that older records lack,
// which then keeps its default. A version 1 record has no active flag and so stays inactive.
QuestEvent::QuestEvent(korv::BinaryReader& reader, uint8_t version, GameData::LevelData* level) : _level(level) {
    // Version 5 alone has an extra byte here. It is read and dropped so that the following fields
    // line up.
    if (version == 5) reader.ReadByte();
    if (version >= 6) {
        isShowAsObjective = reader.ReadBoolean();
        challengeId = reader.ReadInt32();
    }
    name = reader.ReadString();
    _id = reader.ReadInt32();
    // Runs before the conditions are read, so none of them gets OnActivate from loading. The turn
    // stamped here is replaced below when the record has its own.
    if (version >= 2) SetActive(reader.ReadBoolean());
    if (version >= 8) isInfinite = reader.ReadBoolean();
    // The counts are checked against the bytes left, so the room is bounded by the file.
    const int32_t conditions = reader.ReadCount("quest event conditions", 5);
    _conditions.reserve(static_cast<size_t>(conditions));
    // Goes through AddCondition so that the owner and the mask of noticed events are set as for a
    // condition added later.
    for (int32_t i = 0; i < conditions; ++i) AddCondition(std::make_unique<QuestCondition>(reader, version));
    const int32_t effects = reader.ReadCount("quest event effects", 5);
    _effects.reserve(static_cast<size_t>(effects));
    for (int32_t i = 0; i < effects; ++i) AddEffect(std::make_unique<QuestEffect>(reader, version));
    if (version >= 4) _textId = reader.ReadString();
    if (version >= 12) _isComplete = reader.ReadBoolean();
    if (version >= 13) {
        _activationTurn = reader.ReadInt32();
        // A stored 0 is raised to 1, the same turn the field starts with.
        if (_activationTurn == 0) _activationTurn = 1;
    }
    if (version >= 16) isReusable = reader.ReadBoolean();
}

// Writes the newest layout without version tests. The order must match the reading constructor
// field by field, and the version byte itself is written once by the manager for the whole block.
void QuestEvent::Save(korv::BinaryWriter& writer) const {
    writer.Write(isShowAsObjective);
    writer.Write(challengeId);
    writer.Write(name);
    writer.Write(_id);
    writer.Write(_isActive);
    writer.Write(isInfinite);
    writer.Write(static_cast<int32_t>(_conditions.size()));
    for (const auto& condition : _conditions) condition->Save(writer);
    writer.Write(static_cast<int32_t>(_effects.size()));
    for (const auto& effect : _effects) effect->Save(writer);
    writer.Write(_textId);
    writer.Write(_isComplete);
    writer.Write(_activationTurn);
    writer.Write(isReusable);
}

void QuestEvent::AddCondition(std::unique_ptr<QuestCondition> condition) {
    if (!condition) return;
    condition->SetOwner(this);
    // Adding can only set bits, so merging is enough here; removal needs the mask rebuilt.
    _noticedEvents |= condition->NoticedEvents();
    _conditions.push_back(std::move(condition));
}

// Takes ownership and keeps the order of adding, which is the order of application. A null effect
// is ignored.
void QuestEvent::AddEffect(std::unique_ptr<QuestEffect> effect) {
    if (!effect) return;
    effect->SetOwner(this);
    _effects.push_back(std::move(effect));
}

void QuestEvent::RemoveCondition(size_t index) {
    if (index >= _conditions.size()) return;
    _conditions.erase(_conditions.begin() + static_cast<std::ptrdiff_t>(index));
    // The removed condition's bits cannot simply be cleared, because another condition may notice
    // the same events.
    ListNoticedEvents();
}

// Must run whenever a condition leaves or changes its type. A stale mask would make MustAsk pass
// over events that a condition waits for.
void QuestEvent::ListNoticedEvents() {
    _noticedEvents = 0;
    for (const auto& condition : _conditions) _noticedEvents |= condition->NoticedEvents();
}

void QuestEvent::RemoveEffect(size_t index) {
    if (index < _effects.size()) _effects.erase(_effects.begin() + static_cast<std::ptrdiff_t>(index));
}

// Deactivating, or activating without a level, changes the flag alone. Activating again stamps a
// new turn, but it does not clear _isComplete, so a completed event stays closed to game events.
void QuestEvent::SetActive(bool active) {
    _isActive = active;
    if (!active || !_level) return;
    _activationTurn = _level->currentTurn();
    for (const auto& condition : _conditions) condition->OnActivate();
}

QuestEventManager* QuestEvent::Manager() const { return _level ? _level->GetQuestEventManager() : nullptr; }

bool QuestEvent::IsVictoryQuest() const {
    for (const auto& effect : _effects)
        if (effect->type() == QuestEffect::Type::WinMission) return true;
    return false;
}

std::vector<GameData::RewardItemData> QuestEvent::GetRewards() const {
    std::vector<GameData::RewardItemData> rows;
    for (const auto& effect : _effects)
        if (effect->IsReward())
            for (auto& row : effect->GetRewards()) rows.push_back(std::move(row));
    return rows;
}

bool QuestEvent::HasRewardCards() const { return GetRewardCardsNum() > 0; }

// Builds the full reward list on each call and counts its card rows, so a missing reward group
// throws from here too.
int32_t QuestEvent::GetRewardCardsNum() const {
    int32_t count = 0;
    for (const auto& row : GetRewards()) count += row.IsCard();
    return count;
}

// Closed events answer false at once. For the others the noticed mask decides whether the
// conditions need to be walked at all.
bool QuestEvent::OnGameEvent(GameEvents::GameEvent& e) {
    if (_isComplete || !_isActive) return false;
    if (!MustAsk(e.id)) return QuietAnswer();
    return Ask(e);
}

// Gives the game event to the conditions and, if all are then met, applies the effects and closes
// or restarts the event. The caller must have made the active and completion checks already.
bool QuestEvent::Ask(GameEvents::GameEvent& e) {
    bool changed = false;
    bool complete = true;
    for (const auto& condition : _conditions) {
        // The call stands left of the || so that each condition receives the event even after an
        // earlier one has changed. An event with no conditions comes out complete.
        changed = condition->OnGameEvent(e) || changed;
        complete = complete && condition->IsComplete();
    }
    // Set before the effects run, since an effect may start a nested walk over the events and this
    // one must not be asked again there.
    _isComplete = complete;
    if (complete) {
        // The list must not be altered by an effect while it is walked; adding or removing effects
        // of this event would invalidate the loop.
        for (const auto& effect : _effects) effect->Apply(_level);
        // Done before an infinite event is restarted, so its completion is recorded as well.
        if (QuestEventManager* manager = Manager()) manager->OnEventComplete(this);
        // Read again rather than using the local, because the effects and the manager have run in
        // between and the field is public.
        if (_isComplete) {
            if (isInfinite) {
                // Conditions are reset before the reactivation, so OnActivate meets them in their
                // fresh state. An event that its own effects switched off is not switched on
                // again. The completion flag falls last, which keeps nested walks away until then.
                for (const auto& condition : _conditions) condition->Reset();
                if (_isActive) SetActive(true);
                _isComplete = false;
            } else if (challengeId > 0 && _level) {
                GameEvents::GameRewardEvent reward(GameEvents::GameEventType::ChallengeComplete, -1, challengeId, {});
                _level->SendGameEvent(reward);
            }
        }
    }
    // Uses the local flag, so an infinite event still reports its completion after restarting.
    return complete || changed;
}

// The copy belongs to no board and gets id 1. Challenge id, completion and activation turn are not
// carried over and keep their defaults.
std::unique_ptr<QuestEvent> QuestEvent::TemplateClone() const {
    auto copy = std::make_unique<QuestEvent>(name, 1, nullptr);
    // Written directly because the constructor has just made the copy active.
    copy->_isActive = _isActive;
    copy->isShowAsObjective = isShowAsObjective;
    copy->isInfinite = isInfinite;
    copy->_textId = _textId;
    copy->isReusable = isReusable;
    for (const auto& condition : _conditions) copy->AddCondition(condition->TemplateClone());
    for (const auto& effect : _effects) copy->AddEffect(effect->TemplateClone());
    return copy;
}

}  // namespace KorvaneServer::QuestEvents
