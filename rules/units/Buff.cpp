// A buff's checks and uses; the unit offers it its events (ServerUnitBuffs.cpp).

#include "rules/units/Buff.h"

#include <algorithm>
#include <string>

#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/BuffsDB.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "data/tables/WeaponsDB.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "rules/board/Area.h"
#include "rules/board/AreaFactory.h"
#include "rules/board/CellData.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Action.h"
#include "rules/cards/Trigger.h"
#include "rules/cards/UseCardProcessor.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Buffs {

using GameData::CardData;
using GameData::WeaponData;
using Operations::UseCardActionCodes;
using UnitType = ServerUnit::UnitType;

namespace {

// A null card or a card without a weapon answers false, so the kill check can pass on a null card
// as it got it.
bool IsSniperRifle(const CardData* card) {
    return card && card->weapon && card->weapon->HasTag(WeaponData::Tags::SniperRifle);
}

// A type byte of a saved buff, checked against its enumeration.
template <class E>
E ReadTypeByte(korv::BinaryReader& reader, const char* field) {
    // The byte is cast first and looked up afterwards. Every byte value fits the int32_t
    // enumerations, so the cast itself loses nothing, and only a value with a named enumerator
    // gets past the lookup.
    const uint8_t raw = reader.ReadByte();
    const E value = static_cast<E>(raw);
    if (!EnumNamesOf(value).Find(value))
        throw korv::InvalidDataException("Buff record: " + std::string(field) + " " + std::to_string(raw) +
                                         " is unknown");
    return value;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares Trigger,
// and the unique_ptr member needs the complete type to destroy it.
Buff::Buff() = default;
Buff::~Buff() = default;

// The fields are stored before CreateTrigger runs, since it decides from the condition type and
// the card whether a trigger is needed.
void Buff::Setup(ConditionType conditionType, EventType eventType, UseType useType, SpecialType specialType,
                 const CardData* card, int32_t useCount, int32_t value) {
    _conditionType = conditionType;
    _eventType = eventType;
    _useType = useType;
    _specialType = specialType;
    _card = card;
    _useCount = useCount;
    _value = value;
    _useCounter = 0;
    CreateTrigger();
}

void Buff::Setup(const GameData::BuffData& row) {
    Setup(row.conditionType, row.eventType, row.useType, row.specialType,
          row.cardId != 0 ? GameData::CardsDB::Get(row.cardId) : nullptr, row.useCount, row.value);
}

// Setup and SetOwner may come in either order: CreateTrigger does nothing until both owner and
// card are known, so the later of the two calls builds the trigger. The use counter is left as it
// is here.
void Buff::SetOwner(ServerUnit* owner) {
    _owner = owner;
    CreateTrigger();
}

void Buff::CreateTrigger() {
    if (!_owner || !_card || _conditionType != ConditionType::CheckTrigger) return;
    // A trigger condition on an ordinary card is a data error, and it stops the set-up instead of
    // leaving a buff whose condition could never hold.
    if (!_card->isTrigger)
        throw korv::InvalidOperationException("Card should be trigger when condition is CheckTrigger [ID: " +
                                              std::to_string(_card->id) + "]");
    _trigger = std::make_unique<Trigger>();
    _trigger->Setup(_owner, _card, _owner, _card, 0);
}

// The cell kept here is what NoMove and NoMoveAndNoDefence compare with. Only the end position
// counts: a unit that walks away and comes back to the same cell has not moved.
void Buff::PrepareForTurn() {
    if (_owner) _lastCell = _owner->GetCell();
}

// Needs an owner, which most cases dereference without a check. Conditions about a used card, a
// kill or a spawn are not judged here and answer true; the special checks below evaluate them.
bool Buff::CheckCondition(EventType eventType) const {
    switch (_conditionType) {
        case ConditionType::UnitIsEnraged: return _owner->IsRageFull();
        case ConditionType::CheckTrigger:
            return _trigger && _trigger->CheckCondition(_owner->GetLevelData(), _owner->GetCell());
        // The cast drops the fraction, so a rage of 0.9 counts as empty while 1.0 does not.
        case ConditionType::RageEmpty: return _owner->IsMainHero() && static_cast<int32_t>(_owner->rage()) == 0;
        case ConditionType::HandEmpty: return _owner->GetHand().empty();
        case ConditionType::NoMoveAndNoDefence: return _owner->GetCell() == _lastCell && !_owner->HasDefence();
        case ConditionType::DefenceIsFull: return _owner->defencePoints == ServerUnit::MAX_DEFENCE_POINTS;
        case ConditionType::IsMatesAttack: return eventType == EventType::DealDamageToEnemy && _owner->IsMate();
        case ConditionType::DefenseIsMoreThanHalf: return _owner->defencePoints > 2;
        case ConditionType::NoMove: return _owner->GetCell() == _lastCell;
        default: return true;  // None and the conditions of the special checks
    }
}

// A buff for another event, or one with no uses left, returns before the exception is reached. The
// exception therefore shows only when a still usable buff listens to one of the four events that
// carry extra data.
void Buff::CheckAndApply(EventType eventType) {
    if (eventType != _eventType || !CanBeUsed()) return;
    if (eventType == EventType::CardUsed || eventType == EventType::KillUnits ||
        eventType == EventType::TriggersUsed || eventType == EventType::TriggersUsedOnlyMove)
        throw korv::InvalidOperationException("You should check this buff with special function!");
    if (!CheckCondition(eventType)) return;
    // This path skips ApplyBuff and with it CountUse, so playing the card on the mates does not
    // run the use limit down.
    if (_useType == UseType::UseCardOnMatesInRadius) {
        UseCardOnMatesInRadius();
        return;
    }
    ApplyBuff(true);
}

// The card must not be null; the caller has checked it. Some cases look at the card alone,
// IsReload looks at the action alone, and the others need both to match. A condition that is not
// listed places no demand on the card and answers true.
bool Buff::CheckCardUsedCondition(const CardData* card, int32_t action) const {
    const bool use = action == UseCardActionCodes::ACTION_USE;
    const bool equip = action == UseCardActionCodes::ACTION_EQUIP;
    switch (_conditionType) {
        case ConditionType::IsMoveCard: return card->IsMove();
        case ConditionType::IsReload: return action == UseCardActionCodes::ACTION_RELOAD;
        case ConditionType::IsSummonCompanion: return use && card->IsSpawnCompanion();
        case ConditionType::IsThrowGrenade: return use && card->IsThrowGrenade();
        case ConditionType::IsEquippedSniperRifle: return use && card->IsEquip() && IsSniperRifle(card);
        case ConditionType::IsTwoHandedRangedWeapon:
            return use && card->handType == CardData::HandType::TwoHanded &&
                   card->GetAttackRange() == WeaponData::AttackRange::Ranged;
        case ConditionType::IsShield: return use && card->IsUseOnSelf() && card->IsGiveDefence();
        case ConditionType::IsJumpCard: return card->IsJump();
        case ConditionType::IsAssaultTrigger: return card->IsAssault();
        case ConditionType::IsEquipAction: return equip;
        case ConditionType::IsEquipPairedWeaponAction: return equip && card->handType == CardData::HandType::PairHanded;
        case ConditionType::IsEquipPairedWeaponAtTurnBeginningAction:
            // Whether this is the first action of the turn is read from the owner's flag at the
            // moment of the check, so the check must run before that flag is cleared for the
            // action.
            return equip && card->handType == CardData::HandType::PairHanded && _owner->IsFirstTurnAction;
        case ConditionType::IsMoveAtTurnBeginningAction:
            return action == UseCardActionCodes::ACTION_MOVE && _owner->IsFirstTurnAction;
        case ConditionType::IsEquipOneHandedWeaponAction:
            return equip && card->handType == CardData::HandType::OneHanded;
        case ConditionType::IsEquipTwoHandedWeaponAction:
            return equip && card->handType == CardData::HandType::TwoHanded;
        default: return true;
    }
}

// Effort and action points are changed first; ApplyBuff then counts the use and plays the buff's
// card. A buff without a card still spends a use here, because UseCard only returns early.
void Buff::CheckAndApplyCardUsed(const CardData* card, int32_t action) {
    if (_eventType != EventType::CardUsed || !CanBeUsed() || !card) return;
    if (!CheckCardUsedCondition(card, action)) return;
    switch (_useType) {
        // The smaller number wins, so no more is taken back than the card costs: with a value of
        // 3, a card of effort 5 gives back 3 and a card of effort 2 gives back 2.
        case UseType::DecreaseCardEffort: _owner->DecreaseEffort(std::min(card->effort, _value), false); break;
        case UseType::FreeCardUse: {
            // Only the part of the cost above 4 is taken back: a card of effort 6 gives back 2,
            // and one of effort 4 or less gives back nothing. The action point is added in both
            // cases.
            const int32_t lower = card->effort - 4;
            if (lower >= 1) _owner->DecreaseEffort(lower, false);
            _owner->AddActionPoints(1);
            break;
        }
        case UseType::AddActionPoint: _owner->AddActionPoints(1); break;
        case UseType::UseCardOnMatesInRadius: UseCardOnMatesInRadius(); return;
        default: break;
    }
    ApplyBuff(true);
}

void Buff::CheckAndApplyKillUnits(const CardData* card, const std::vector<ServerUnit*>& killedUnits,
                                  bool killWithRage, bool overwatch) {
    if (_eventType != EventType::KillUnits || !CanBeUsed()) return;
    // Only movable units of another team count, so a destroyed barrel or mine is no kill, and
    // neither is a fallen team mate.
    int32_t enemies = 0;
    for (const ServerUnit* unit : killedUnits)
        if (unit && unit->team != _owner->team && unit->IsMovable()) ++enemies;
    // Conditions without a case of their own leave this true, so a buff with condition None fires
    // on the event even when no enemy died.
    bool fires = true;
    switch (_conditionType) {
        case ConditionType::KillEnemy: fires = enemies >= 1; break;
        case ConditionType::KillEnemWithRage: fires = killWithRage && enemies >= 1; break;
        // This case needs the call to be made for a rage attack without victims too; an empty list
        // gives enemies == 0 and the buff fires.
        case ConditionType::NoKillEnemyWithRage: fires = killWithRage && enemies == 0; break;
        case ConditionType::KillEnemyWithOverwatch: fires = overwatch && enemies >= 1; break;
        case ConditionType::KillEnemyWithSniperRifle: fires = enemies >= 1 && IsSniperRifle(card); break;
        default: break;
    }
    if (!fires) return;
    // The number of kills becomes the power of the next card played, so it must be set before
    // ApplyBuff: three enemies killed at once play the card once with power 3.
    if (_conditionType == ConditionType::KillEnemy) _cardPower = enemies;
    ApplyBuff(true);
}

void Buff::CheckAndApplySpawnUnits(ServerUnit* spawnedUnit) {
    if (_eventType != EventType::UnitSpawned || !spawnedUnit || !CanBeUsed()) return;
    // Only the two conditions below can hold for a spawn. Any other, None included, leaves the
    // buff silent, unlike in the other checks.
    bool holds = false;
    if (_conditionType == ConditionType::IsThrowGrenade)
        holds = spawnedUnit->IsGrenade();
    else if (_conditionType == ConditionType::IsSummonCompanion)
        holds = spawnedUnit->GetUnitType() == (_value < 1 ? UnitType::Pet : UnitType::Turret);
    if (!holds) return;
    if (_useType == UseType::KillSpawnedUnit) {
        CountUse();
        UseCard(_card, nullptr);
        if (GameData::LevelData* level = _owner->GetLevelData()) level->CheckGrenades(_owner);
    } else if (_useType == UseType::UseCardOnSelfAndCompanion) {
        // One use covers both plays of the card, the companion's first and then the owner's.
        CountUse();
        UseCard(_card, spawnedUnit);
        UseCard(_card, _owner);
    }
}

void Buff::CheckAndApplyTriggersUsed(int32_t triggersNum, int32_t triggersNumOnlyMove,
                                     const korv::List<std::unique_ptr<Trigger>>& triggers) {
    if (!CanBeUsed() || (_eventType != EventType::TriggersUsed && _eventType != EventType::TriggersUsedOnlyMove))
        return;
    // Borrowed pointers into the caller's list, used only within this call.
    std::vector<Trigger*> kept;
    if (_conditionType == ConditionType::None) {
        for (const auto& trigger : triggers)
            if (trigger) kept.push_back(trigger.get());
    } else if (_conditionType == ConditionType::IsAssaultTrigger) {
        for (const auto& trigger : triggers)
            if (trigger && trigger->IsAssaultTrigger()) kept.push_back(trigger.get());
        // Without an assault trigger nothing fires and no use is spent.
        if (kept.empty()) return;
    } else {
        return;
    }
    if (_useType == UseType::MultiplyModifyActionsValue) {
        using ModifierType = Actions::Action::ModifierType;
        // The value is a percentage of the original around 100: 150 becomes AddPercent 50, 80
        // becomes SubPercent 20, and 100 becomes SubPercent 0.
        const ModifierType how = _value > 100 ? ModifierType::AddPercent : ModifierType::SubPercent;
        const int32_t percent = _value > 100 ? _value - 100 : 100 - _value;
        // The actions of the caller's own triggers are modified in place, and only those of type
        // ModifyParam. This branch counts no use.
        for (Trigger* trigger : kept)
            for (const auto& action : trigger->Actions())
                if (action && action->actionType == Actions::Action::ActionType::ModifyParam)
                    action->ModifyParameter(2, how, percent);
    } else if (_useType == UseType::UseCardOnSelf) {
        // The power comes from the caller's count that belongs to the event, not from the number
        // of kept triggers. A count of 0 returns before ApplyBuff, so no use is lost.
        int32_t n = 0;
        if (triggersNum >= 1 && _eventType == EventType::TriggersUsed)
            n = triggersNum;
        else if (triggersNumOnlyMove >= 1 && _eventType == EventType::TriggersUsedOnlyMove)
            n = triggersNumOnlyMove;
        else
            return;
        _cardPower = n;
        ApplyBuff(true);
    }
}

void Buff::ApplyBuff(bool apply) {
    if (!apply) return;
    // Counted before the card is played: should the play bring the same event back to this buff,
    // CanBeUsed already sees the new count.
    CountUse();
    UseCard(_card, nullptr);
}

void Buff::UseCard(const CardData* card, ServerUnit* user) {
    GameData::LevelData* level = _owner ? _owner->GetLevelData() : nullptr;
    ServerGameLogic* engine = level ? level->GetServerLogic() : nullptr;
    if (!engine || !card) return;
    // A user given by the caller wins over the use type. When no main hero of the team is on the
    // board, nothing is played, although the caller may already have counted the use.
    if (!user) user = _useType == UseType::UseCardOnMainHero ? GetMainHero() : _owner;
    if (!user) return;
    // The cell is taken before the card runs, so the event reports where the user stood at the
    // start even if the card moves it.
    GameData::CellData* cell = user->GetCell();
    auto use = std::make_unique<Utils::UseCardProcessor>();
    use->Setup(user, card, -1, cell, user->GetLevelData(), -1, false);
    if (_cardPower != 0) {
        use->SetActionsPower(_cardPower);
        // Cleared so that the power applies to a single play; otherwise the next card of this buff
        // would inherit it.
        _cardPower = 0;
    }
    // Use has to come before the event is made, because the move below hands the processor over to
    // the event. A user without a cell is reported at 0, 0.
    use->Use();
    engine->AddTriggeredEvent(std::make_unique<Events::CardUsedEvent>(
        user->id, card->id, cell ? cell->i : 0, cell ? cell->j : 0, std::move(use), UseCardActionCodes::ACTION_USE,
        -1, -1, 0, false, false));
}

void Buff::UseCardOnMatesInRadius() {
    GameData::LevelData* level = _owner ? _owner->GetLevelData() : nullptr;
    if (!level) return;
    const int32_t radius = _value;
    std::unique_ptr<Areas::Area> area;
    // A value of 0 or less leaves the area null, which means no distance limit: every mate on the
    // board qualifies.
    if (radius > 0) {
        const GameData::CellData* cell = _owner->GetCell();
        if (!cell) return;
        area = Areas::AreaFactory::Create(CardData::AreaType::Round);
        area->Init(cell->i, cell->j, _owner->direction, 1, radius, false);
    }
    // A copy of the list, because a played card may add or remove units on the board and would
    // upset a loop over the original.
    const std::vector<ServerUnit*> units = level->units;
    for (ServerUnit* unit : units) {
        // The kind test keeps out pets, turrets and AI units even when they are on the same team.
        if (unit == _owner || unit->team != _owner->team || unit->GetUnitType() != UnitType::Unit) continue;
        if (area) {
            const GameData::CellData* cell = unit->GetCell();
            if (!cell || !area->IsInside(cell->i, cell->j)) continue;
        }
        UseCard(_card, unit);
    }
}

ServerUnit* Buff::GetMainHero() const {
    const GameData::LevelData* level = _owner ? _owner->GetLevelData() : nullptr;
    if (!level) return nullptr;
    for (ServerUnit* unit : level->units)
        if (unit->team == _owner->team && unit->IsMainHero()) return unit;
    return nullptr;
}

ServerUnit* Buff::GetPet() const {
    const GameData::LevelData* level = _owner ? _owner->GetLevelData() : nullptr;
    if (!level) return nullptr;
    for (ServerUnit* unit : level->units)
        if (unit->owner == _owner && unit->GetUnitType() == UnitType::Pet) return unit;
    return nullptr;
}

// The field order must match Load exactly. One byte is enough for each type, as the highest
// enumerator is 29. The trigger, the turn-start cell and a pending card power are not written.
void Buff::Save(korv::BinaryWriter& writer) const {
    writer.Write(static_cast<uint8_t>(_conditionType));
    writer.Write(static_cast<uint8_t>(_eventType));
    writer.Write(static_cast<uint8_t>(_useType));
    writer.Write(static_cast<uint8_t>(_specialType));
    writer.Write(static_cast<int32_t>(_card ? _card->id : 0));
    writer.Write(_useCount);
    writer.Write(_value);
    writer.Write(_useCounter);
}

void Buff::Load(korv::BinaryReader& reader, ServerUnit* owner) {
    _conditionType = ReadTypeByte<ConditionType>(reader, "condition type");
    _eventType = ReadTypeByte<EventType>(reader, "event type");
    _useType = ReadTypeByte<UseType>(reader, "use type");
    _specialType = ReadTypeByte<SpecialType>(reader, "special type");
    const int32_t cardId = reader.ReadInt32();
    _card = cardId != 0 ? GameData::CardsDB::Get(cardId) : nullptr;
    _useCount = reader.ReadInt32();
    _value = reader.ReadInt32();
    const int32_t useCounter = reader.ReadInt32();
    _owner = owner;
    _useCounter = 0;
    CreateTrigger();
    // Restored last, so the saved count stands whatever the set-up above did: a buff with 2 of 3
    // uses spent has one left after loading.
    _useCounter = useCounter;
}

}  // namespace KorvaneServer::Buffs
