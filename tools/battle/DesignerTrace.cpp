/*
 * Collects what happens on a battle board as text lines, in order. Board events, unit callbacks
 * and objective changes add entries to one queue; an entry is either finished text or the index of
 * a card use. A card use stays open, so that the damage, healing and statuses that follow can
 * still join its line. TakeLines writes everything out and empties both lists, so an effect
 * reported after that call starts a new line.
 */
#include "tools/battle/DesignerTrace.h"

#include "core/EnumNames.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "data/tables/UnitsDB.h"
#include "protocol/messages/events/MissionCompletedEvent.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Status.h"
#include "rules/mission/QuestEvent.h"

namespace korv::battle {

using KorvaneServer::ServerUnit;
namespace GameEvents = KorvaneServer::GameEvents;
using GameEvents::GameEventType;

namespace {

// The name comes from a walk through the unit table by data id, not by the unit's id on the board.
// A data id the table lacks, say 17, gives "unit17".
std::string UnitName(const ServerUnit* unit) {
    if (!unit) return "none";
    for (const auto* data : KorvaneServer::GameData::UnitsDB::Iterator())
        if (data->id == unit->dataId) return data->name;
    return "unit" + std::to_string(unit->dataId);
}

std::string CardName(const ServerUnit::CardData* card) {
    return card ? card->name + "(" + std::to_string(card->id) + ")" : "none";
}

// The separator is left out while the text is still empty, so "3:5" and "4:2" give "3:5|4:2" and
// an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : "|") + item;
    return text;
}

// A missing list and an empty one both give an empty text, so the reader of the trace cannot tell
// them apart.
std::string Ints(const std::optional<std::vector<int32_t>>& values) {
    std::string text;
    if (values)
        for (int32_t v : *values) {
            if (!text.empty()) text += '|';
            text += std::to_string(v);
        }
    return text;
}

}  // namespace

// One unit's view callbacks, handed on with the unit's id.
class DesignerTrace::UnitListener : public ServerUnit::IUnitEventsListener {
public:
    // Keeps the id rather than the unit, since the callbacks do not say which unit they belong to.
    UnitListener(DesignerTrace& trace, int32_t unitId) : trace_(trace), unitId_(unitId) {}
    void OnDamageReceived(int32_t damage, ServerUnit* user, const ServerUnit::CardData* card, int32_t) override {
        trace_.OnDamage(unitId_, damage, user, card);
    }
    void OnHealReceived(int32_t heal, ServerUnit* user, const ServerUnit::CardData* card) override {
        trace_.OnHeal(unitId_, heal, user, card);
    }
    void OnStatusAdd(KorvaneServer::Statuses::Status* status) override {
        if (status) trace_.OnStatus(unitId_, *status);
    }
    // The callbacks from here on add nothing to the trace. A death is told through the board's
    // UnitDied event instead, which also carries the killer.
    void OnDeath() override {}
    void OnActionPointsChanged(int32_t) override {}
    void OnHandChanged(int32_t) override {}
    void OnEffortChanged(int32_t, bool, int64_t) override {}
    void AccessoryAdded(int32_t) override {}
    void OnRageChanged(float) override {}
    void OnDefenceChange(int32_t) override {}
    void OnRevived() override {}
    void OnSetStats(int32_t) override {}
    void OnEquipmentDestroyed() override {}
    void OnStatusRemove(KorvaneServer::Statuses::Status*) override {}
    void OnTurnPreparation(bool) override {}
    void OnTurnEnd() override {}

private:
    DesignerTrace& trace_;
    int32_t unitId_;
};

// Hooks into the board, its mission script if there is one, and the units already on it. Units
// that come later are picked up in OnGameEvent.
DesignerTrace::DesignerTrace(KorvaneServer::GameData::LevelData& board) : _board(board) {
    _board.AddGameEventsListener(this);
    if (auto* script = _board.GetQuestEventManager()) {
        script->SetListener(this);
        // Objectives already complete at the start are noted without a line; otherwise the first
        // QuestChanged would report them as if they had just been done.
        for (const auto& event : script->GetEvents())
            if (event->isShowAsObjective && event->IsComplete()) _objectivesDone.Add(event->name);
    }
    for (ServerUnit* unit : _board.units) Follow(*unit);
}

DesignerTrace::~DesignerTrace() = default;

// Stops new lines but keeps those already gathered, which TakeLines can still give. The units are
// not given another listener here, so the flag is what makes damage, healing and status callbacks
// return early.
void DesignerTrace::Detach() {
    _detached = true;
    _board.RemoveGameEventsListener(this);
    if (auto* script = _board.GetQuestEventManager()) script->SetListener(nullptr);
}

// Add is false for an id already followed, so callers may pass the same unit again without
// replacing its listener.
void DesignerTrace::Follow(ServerUnit& unit) {
    if (!_followed.Add(unit.id)) return;
    // Each listener is held by its own pointer, so its address stays the same when the vector
    // grows; the unit is handed that address.
    _listeners.push_back(std::make_unique<UnitListener>(*this, unit.id));
    unit.SetListener(_listeners.back().get());
}

// The effects of a card use are joined only here, because they arrive after its entry has taken
// its place in the order.
std::vector<std::string> DesignerTrace::TakeLines() {
    std::vector<std::string> lines;
    for (const Entry& entry : _entries) {
        if (entry.cardUse < 0) {
            lines.push_back(entry.text);
            continue;
        }
        const CardUse& use = _uses[static_cast<size_t>(entry.cardUse)];
        lines.push_back(use.text + ",damage=" + Joined(use.damage) + ",heal=" + Joined(use.heal) +
                        ",statuses=" + Joined(use.statuses));
    }
    // Both lists must be emptied together: the entries hold indexes into the uses.
    _entries.clear();
    _uses.clear();
    return lines;
}

// Finds the open record of this user and card, or opens one. Until the next TakeLines the same
// pair shares one line, so unit 3 hitting units 5 and 6 for 4 each with one card gives
// "damage=5:4|6:4". The reference is good only until another record is added, as the vector may
// move, so callers use it at once.
DesignerTrace::CardUse& DesignerTrace::UseOf(const ServerUnit* user, const ServerUnit::CardData* card) {
    // A missing user or card counts as id 0, so effects without a source share a record too.
    const int32_t userId = user ? user->id : 0, cardId = card ? card->id : 0;
    // The test comes before the decrement, so the unsigned index runs from the newest record down
    // to 0 and stops without wrapping.
    for (size_t k = _uses.size(); k-- > 0;)
        if (_uses[k].userId == userId && _uses[k].cardId == cardId) return _uses[k];
    std::string text = "#card,unit=" + std::to_string(userId) + ",name=" + UnitName(user) + ",card=" + CardName(card);
    // The cell is read when the record opens; a later move of the user does not change the line.
    if (user && user->GetCell()) text += ",at=(" + std::to_string(user->GetCell()->i) + "," +
                                         std::to_string(user->GetCell()->j) + ")";
    _uses.push_back({userId, cardId, std::move(text), {}, {}, {}});
    // The entry fixes the line's place in the order now, while its text is built later from the
    // record.
    _entries.push_back({"", static_cast<int32_t>(_uses.size() - 1)});
    return _uses.back();
}

void DesignerTrace::OnDamage(int32_t unitId, int32_t damage, const ServerUnit* user,
                             const ServerUnit::CardData* card) {
    if (_detached) return;
    UseOf(user, card).damage.push_back(std::to_string(unitId) + ":" + std::to_string(damage));
}

void DesignerTrace::OnHeal(int32_t unitId, int32_t heal, const ServerUnit* user, const ServerUnit::CardData* card) {
    if (_detached) return;
    UseOf(user, card).heal.push_back(std::to_string(unitId) + ":" + std::to_string(heal));
}

// The callback names no user, so the status goes to the card use opened last. With no use open
// since the last TakeLines, it gets a "#status" line of its own.
void DesignerTrace::OnStatus(int32_t unitId, const KorvaneServer::Statuses::Status& status) {
    if (_detached) return;
    const std::string text = std::to_string(unitId) + ":" + (status.card ? status.card->name : std::string("?"));
    if (_uses.empty()) {
        _entries.push_back({"#status,unit=" + text, -1});
        return;
    }
    _uses.back().statuses.push_back(text);
}

// The event's id decides which type it is cast to, so each case must name the type that belongs to
// its id.
void DesignerTrace::OnGameEvent(GameEvents::GameEvent& e) {
    switch (e.id) {
        case GameEventType::NewTurn:
            _entries.push_back(
                {"#round " + std::to_string(static_cast<const GameEvents::GameTurnEvent&>(e).currentTurn), -1});
            break;
        case GameEventType::UnitUseCard: {
            const auto& use = static_cast<const GameEvents::GameUnitUseCardEvent&>(e);
            // Called for its effect alone: it opens the line even if the card does nothing, or
            // finds the record that an earlier effect of the card opened.
            UseOf(use.unit, KorvaneServer::GameData::CardsDB::Get(use.cardId));
            break;
        }
        case GameEventType::UnitDied: {
            const auto& died = static_cast<const GameEvents::GameUnitDiedEvent&>(e);
            _entries.push_back({"#died unit=" + std::to_string(died.unit ? died.unit->id : 0) +
                                    " name=" + UnitName(died.unit) +
                                    " by=" + (died.killer ? std::to_string(died.killer->id) : std::string("none")),
                                -1});
            break;
        }
        // The whole unit list is offered again instead of the new unit alone; Follow passes over
        // the known ones.
        case GameEventType::UnitCreated:
        case GameEventType::SpawnedUnit:
            for (ServerUnit* unit : _board.units) Follow(*unit);
            break;
        case GameEventType::GameMessage: {
            const auto& m = static_cast<const GameEvents::GameMessageEvent&>(e);
            _entries.push_back({"#message,character=" + std::to_string(m.characterId) + ",text=" + m.text, -1});
            break;
        }
        case GameEventType::GamePopupMessage:
            _entries.push_back({"#popup,text=" + static_cast<const GameEvents::GamePopupMessageEvent&>(e).text, -1});
            break;
        case GameEventType::ChallengeComplete:
            _entries.push_back(
                {"#challenge,id=" + std::to_string(static_cast<const GameEvents::GameRewardEvent&>(e).challengeId) +
                     ",done",
                 -1});
            break;
        default:
            break;
    }
}

// The call does not say which objective changed, so all events are looked through. The name is
// added last in the test, only once the event is shown and complete, which gives one line for each
// name.
void DesignerTrace::QuestChanged() {
    const auto* script = _board.GetQuestEventManager();
    if (!script) return;
    for (const auto& event : script->GetEvents())
        if (event->isShowAsObjective && event->IsComplete() && _objectivesDone.Add(event->name))
            _entries.push_back({"#objective,name=" + event->name + ",done", -1});
}

// Every field is written even when it has no values, as in "cash=,cards=4|9", so the fields keep
// their places.
std::string DesignerTrace::RewardLine(const KorvaneServer::Events::MissionCompletedEvent::Reward* reward) {
    if (!reward) return "#reward,none";
    return "#reward,cash=" + Ints(reward->cash) + ",cards=" + Ints(reward->cards) +
           ",challenges=" + Ints(reward->completedChallenges) + ",lootboxes=" + Ints(reward->lootboxes) +
           ",alternate=" + Ints(reward->alternateRewards) + ",armor=" + Ints(reward->armor) +
           ",mates=" + Ints(reward->mates) + ",runes=" + Ints(reward->runes);
}

}  // namespace korv::battle
