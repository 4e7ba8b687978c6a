/*
 * Builds a unit from its table row and keeps its counters for effort, action points and stats
 * within their limits. The constructor copies the row, works out health from the level, equips the
 * starting cards and takes a turn index from the board if there is one. Later changes update the
 * field first and then tell the listeners, so these read the new state. Both the board and the
 * listener hub may be null, and each use of them here tests for that. The kind tests at the end
 * derive a unit's behaviour on the board from its type alone.
 */
#include "rules/units/ServerUnit.h"

#include <algorithm>

#include "account/OperationsCalculator.h"
#include "core/Numbers.h"
#include "data/tables/CardsDB.h"
#include "data/tables/UnitsDB.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Status.h"
#include "rules/units/UnitEventsListener.h"

namespace KorvaneServer {

using GameData::LevelData;
using GameData::UnitData;

ServerUnit::ServerUnit(int32_t questObjectId, int32_t unitId, const UnitData& unitData, int32_t level,
                       LevelData* levelData, int32_t unitTeam, int32_t unitDeckId)
    : QuestObjectData(questObjectId),
      id(unitId),
      deckId(unitDeckId),
      team(unitTeam),
      unitLevel(level),
      _levelData(levelData) {
    playerUnitType = unitData.playerUnitType;
    dataId = unitData.id;
    _type = unitData.type;
    size = unitData.size;
    movePoints = unitData.movePoints;
    defencePoints = unitData.defencePoints;
    visibilityRange = unitData.visibilityRange;
    // Needs unitLevel from the initializer list. The unit starts at full health, as both fields
    // get the same result.
    health = maxHealth = GameData::OperationsCalculator::GetUnitHealth(unitData.health, unitLevel,
                                                                       unitData.maxHealthCoeff1,
                                                                       unitData.maxHealthCoeff2);
    deathCard = GameData::CardsDB::Get(unitData.deathCard);
    if (unitData.equipedCard != 0) Equip(GameData::CardsDB::Get(unitData.equipedCard), 0);
    if (unitData.equipedCard2 != 0) Equip(GameData::CardsDB::Get(unitData.equipedCard2), 1);
    if (unitDeckId == DECK_FROM_LIST_ID) TakeDeckFromLevelEntry(unitData);
    killedByTeam = -1;
    aiAgressiveBehavior = unitData.agressiveBehaviorType;
    // GetActionsPerTurn reads _type, so this has to follow its assignment above.
    _actionsCount = GetActionsPerTurn();
    IsFirstTurnAction = true;
    _droppedCards = false;
    // Without a board the index keeps its initial -1.
    if (_levelData) _turnIndex = _levelData->GetNextTurnIndex();
}

// Defined here, where Status and UnitEventsListener are complete types for the unique_ptr members
// to destroy.
ServerUnit::~ServerUnit() = default;

void ServerUnit::ApplyUserConfig(const GameData::AccountData::MateConfig& config) { unitLevel = config.level; }

void ServerUnit::SetDeathCard(const CardData* card, int32_t modifierVal) {
    deathCard = card;
    deathCardModifierVal = modifierVal;
}

void ServerUnit::SetOwner(ServerUnit* unitOwner) {
    if (CanHasOwner()) owner = unitOwner;
}

void ServerUnit::SetTurnIndex(int64_t turnIndex) {
    _turnIndex = turnIndex;
    if (_levelData) _levelData->UpdateCurrentTurnIndex(turnIndex);
}

void ServerUnit::SetStats(int32_t hp, int32_t effort, int32_t defence, int32_t newRage, int32_t actionPoints,
                          int32_t cardsCount, int32_t newVisibilityRange, int32_t deathCardId) {
    // A value of 0 is accepted and sets health directly, without the death handling that Damage
    // does.
    if (hp >= 0 && hp <= maxHealth) health = hp;
    int32_t effortDelta = 0;
    if (effort >= 0) {
        // The listeners get the change, not the new value: going from 3 to 10 reports 7, and a
        // negative argument reports 0.
        effortDelta = korv::SubtractWrapped(effort, _effort);
        _effort = effort;
    }
    if (defence >= 0 && defence <= MAX_DEFENCE_POINTS) defencePoints = defence;
    if (newRage >= 0 && newRage <= static_cast<int32_t>(MAX_RAGE)) _rage = static_cast<float>(newRage);
    if (actionPoints >= 0) _actionsCount = actionPoints;
    // The hand is only ever cut, from its front: 5 cards with a count of 3 move the first two to
    // the used cards. A count above the hand size draws nothing.
    if (cardsCount >= 0)
        while (static_cast<int32_t>(_hand.size()) > cardsCount) {
            _usedCards.push_back(_hand.front());
            _hand.erase(_hand.begin());
        }
    if (newVisibilityRange >= 0) visibilityRange = newVisibilityRange;
    // Unlike the other arguments, 0 is an order here: it removes the death card, while a negative
    // id keeps it.
    if (deathCardId == 0) deathCard = nullptr;
    else if (deathCardId > 0) deathCard = GameData::CardsDB::Get(deathCardId);
    if (_listener) _listener->OnSetStats(effortDelta);
}

void ServerUnit::SetListener(IUnitEventsListener* listener) {
    if (!listener) return;
    // The hub is created with the first listener, so a null _listener means that nobody listens.
    if (!_listener) _listener = std::make_unique<UnitEventsListener>();
    _listener->AddListener(listener);
}

void ServerUnit::AddEffort(int32_t value) {
    // A sum past the int32_t range wraps to a negative number, which max then turns into 0.
    _effort = std::max(0, korv::AddWrapped(_effort, value));
    if (_listener) _listener->OnEffortChanged(value, false, _turnIndex);
}

void ServerUnit::DecreaseEffort(int32_t value, bool isEndTurnDecrease) {
    _effort = std::max(0, korv::SubtractWrapped(_effort, value));
    // The value is negated by a wrapping subtraction, because plain negation of INT32_MIN would
    // overflow. With an effort of 2, a decrease by 5 leaves 0 and reports -5.
    if (_listener) _listener->OnEffortChanged(korv::SubtractWrapped(0, value), isEndTurnDecrease, _turnIndex);
}

int32_t ServerUnit::GetEffortForLastAction() const { return std::max(0, _effort - _effortThisAction); }

// Negative points take actions away, down to 0. Listeners and the game event receive the requested
// points, which can differ from the real change.
void ServerUnit::AddActionPoints(int32_t points) {
    _actionsCount = std::max(0, korv::AddWrapped(_actionsCount, points));
    if (_listener) _listener->OnActionPointsChanged(points);
    if (_levelData) {
        GameEvents::GameUnitEventWithValue added(GameEvents::GameEventType::UnitActionPointsAdded, this, points);
        _levelData->SendGameEvent(added);
    }
}

int32_t ServerUnit::GetActionsPerTurn() const {
    return _type == UnitType::UnitOneTurn || _type == UnitType::Turret || _type == UnitType::TurretAI
               ? SPECIAL_UNITS_ACTIONS_PER_TURN
               : ACTIONS_PER_TURN;
}

int32_t ServerUnit::healthPercent() const {
    // Truncation rounds down: 2 of 3 health gives 66.
    return korv::ToInt32(static_cast<float>(health) / static_cast<float>(maxHealth) * 100.0f);
}

// Written as a list of exceptions, so a new unit kind is a never-miss target until it is added
// here. Turrets are never missed although they count as movable.
bool ServerUnit::IsNeverMissTarget() const {
    return !(_type == UnitType::Unit || _type == UnitType::Pet || _type == UnitType::UnitWithAI ||
             _type == UnitType::UnitOneTurn || _type == UnitType::Pet_2);
}

bool ServerUnit::IsBlockingCell() const {
    return !(_type == UnitType::Mine || _type == UnitType::Grenade || _type == UnitType::PowerUp ||
             _type == UnitType::Ooze);
}

// Also a list of exceptions: a chest blocks its cell but cannot visit a zone, while a barrel
// passes both tests.
bool ServerUnit::CanVisitTriggerZone() const {
    return !(_type == UnitType::Chest || _type == UnitType::Mine || _type == UnitType::Grenade ||
             _type == UnitType::PowerUp || _type == UnitType::Ooze);
}

}  // namespace KorvaneServer
