/*
 * Holds a lasting effect on a unit: its countdown, its kind, its binary form and the moment it
 * acts. GetStatusType derives the kind from the card's actions and tags, and the comparisons and
 * value texts build on that kind. CheckAndApply makes the status act by setting up a use of its
 * card with the unit and the unit's own cell, putting the status power in place of one card
 * parameter where the action names one. Duration listeners are kept under a lock but called
 * outside it.
 */
#include "rules/cards/Status.h"

#include <cstdlib>

#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "data/tables/StatusesDB.h"
#include "rules/cards/ActionFactory.h"
#include "rules/cards/ModifyParamAction.h"
#include "rules/cards/UseCardProcessor.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneServer::Statuses {

using GameData::CardData;
using Action = CardData::ActionType;
using Tag = CardData::CustomTag;
using TargetType = CardData::AdditionActionTargetType;

namespace {

// The modifier types of a parameter-changing trigger action (its parameter 1).
constexpr int32_t MODIFY_ADD = 0;
// These values must stay equal to those of ModifyParamEnums::ModifierType, because trigger
// parameters are compared with them as plain ints.
constexpr int32_t MODIFY_SUB = 1;
constexpr int32_t MODIFY_ADD_PERCENT = 2;
constexpr int32_t MODIFY_SUB_PERCENT = 3;
// The parameters it changes (its parameter 0).
constexpr int32_t PARAM_ACCURACY = 0;
// Equal to ModifyParamEnums::ParamName::Param1, the first action parameter.
constexpr int32_t PARAM_1 = 1;

bool IsDamage(Action a) { return a == Action::Damage || a == Action::ChanceDamage; }

// The power parameter of the card's action of that type: the main action's, else the additional one's, else 0.
int32_t PowerOfAction(const CardData& card, Action type) {
    if (card.actionType == type) return card.actionParameters[1];
    if (card.additionalActionType == type) return card.additionalActionParameters[1];
    return 0;
}

}  // namespace

// Ids grow by one and aren't given again after a removal, so an old id can't remove a newer
// handler. The shared pointer lets the copy made by Raise keep a handler alive.
uint64_t Status::DurationChangeEvent::Add(Handler handler) {
    std::lock_guard<std::mutex> guard(_lock);
    _handlers.emplace_back(++_lastId, std::make_shared<Handler>(std::move(handler)));
    return _lastId;
}

// False means that no handler has the id, for instance because it was removed before.
bool Status::DurationChangeEvent::Remove(uint64_t handlerId) {
    std::lock_guard<std::mutex> guard(_lock);
    for (auto it = _handlers.begin(); it != _handlers.end(); ++it)
        if (it->first == handlerId) {
            _handlers.erase(it);
            return true;
        }
    return false;
}

bool Status::DurationChangeEvent::HasSubscribers() const {
    std::lock_guard<std::mutex> guard(_lock);
    return !_handlers.empty();
}

// Calls the handlers from a copy with the lock released, so a handler may add or remove handlers,
// itself included, without deadlocking. One added meanwhile waits for the next raise; one removed
// meanwhile is still called this time.
void Status::DurationChangeEvent::Raise(Status* status, int32_t newDuration) {
    std::vector<std::pair<uint64_t, std::shared_ptr<Handler>>> copy;
    {
        std::lock_guard<std::mutex> guard(_lock);
        copy = _handlers;
    }
    for (const auto& entry : copy) (*entry.second)(status, newDuration);
}

void Status::SetData(Type statusType, const CardData* statusCard, int32_t statusPower, int32_t statusDuration,
                     bool isHidden) {
    type = statusType;
    card = statusCard;
    power = statusPower;
    duration = statusDuration;
    _isHidden = isHidden;
    // Taken from the duration given here, so a countdown that reaches -1 later doesn't make the
    // status endless.
    _isEndless = statusDuration == -1;
}

// An endless status keeps its -1 and raises no event. Otherwise the value drops first, so handlers
// see the new duration; nothing here stops at 0 or removes the status.
void Status::DecreaseDuration() {
    if (_isEndless) return;
    --duration;
    if (OnDurationChange.HasSubscribers()) OnDurationChange.Raise(this, duration);
}

// The first match wins, so the order of the tests is part of the rule. A Damage card tagged both
// burning and poison is Burning, and a Heal card with the freezing tag is Heal. Moving a test can
// change the kind of existing cards.
StatusType Status::GetStatusType(const CardData& c) {
    const Action main = c.actionType;
    const int32_t p0 = c.actionParameters[0];
    const bool weapon = c.weapon != nullptr;
    const bool hasTriggerParameters = c.triggerActionParameters.has_value();
    // Missing trigger parameters read as 0, which also means accuracy and Add; triggerModify
    // therefore requires that they exist before tp0 and tp1 count.
    const int32_t tp0 = hasTriggerParameters ? (*c.triggerActionParameters)[0] : 0;
    const int32_t tp1 = hasTriggerParameters ? (*c.triggerActionParameters)[1] : 0;
    const TargetType tt = c.triggerActionTargetType;
    const bool triggerModify = hasTriggerParameters && c.triggerAction == Action::ModifyParam;

    if (main == Action::Damage && c.HasCustomTag(Tag::BurningStatus)) return StatusType::Burning;
    // A positive effort gets a kind here only by its tag, and EffortIncrease needs a weapon too;
    // otherwise it falls through to the later tests.
    if (main == Action::Effort && p0 >= 1) {
        if (weapon && c.HasCustomTag(Tag::EffortIncreaseStatus)) return StatusType::EffortIncrease;
        if (c.HasCustomTag(Tag::StunStatus)) return StatusType::Stun;
    }
    if (IsDamage(main) && c.HasCustomTag(Tag::BleedingStatus)) return StatusType::Bleeding;
    if (main == Action::Heal) return StatusType::Heal;
    if (main == Action::AddHealthForEffort) return StatusType::HealForEffort;
    if (c.HasCustomTag(Tag::FreezingStatus)) return StatusType::Freezing;
    // Tested after the freezing tag, so a card that lowers effort and has that tag is Freezing.
    if (main == Action::Effort && p0 < 0) return StatusType::EffortDecrease;
    if (main == Action::AddActionPoints)
        return p0 >= 0 ? StatusType::ActionPointsRecieve : StatusType::ActionPointsDecrease;
    if (main == Action::Defence && p0 == 0) return StatusType::DefenceIncrease;
    if (c.triggerAction == Action::AddHealthForDamage) return StatusType::HealForDamage;
    if (triggerModify && (tt == TargetType::Self || tt == TargetType::SelfAndTargets) && tp0 == PARAM_1 &&
        (tp1 == MODIFY_ADD || tp1 == MODIFY_ADD_PERCENT))
        return StatusType::DamageIncrease;
    if (IsDamage(main) && c.HasCustomTag(Tag::PoisonStatus)) return StatusType::Poison;
    if (main == Action::BlockStatuses) return StatusType::StatusesBlock;
    // Takes Damage alone, not ChanceDamage, and only from a card with a weapon.
    if (main == Action::Damage && weapon && !c.HasCustomTag(Tag::BleedingStatus) &&
        !c.HasCustomTag(Tag::BurningStatus) && !c.HasCustomTag(Tag::PoisonStatus))
        return StatusType::OtherDamage;
    // SelfAndTargets fits none of these three, unlike in the DamageIncrease test above.
    if (triggerModify && (tp1 == MODIFY_SUB || tp1 == MODIFY_SUB_PERCENT)) {
        if (tt == TargetType::Self && tp0 == PARAM_ACCURACY) return StatusType::AccuracyDecrease;
        if (tt == TargetType::Targets && tp0 == PARAM_ACCURACY) return StatusType::DodgeIncrease;
        if (tt == TargetType::Targets && tp0 == PARAM_1) return StatusType::DamageResistanceIncrease;
    }
    return StatusType::None;
}

// Both cards need a weapon: a status whose card has none matches no other, not even one from the
// same card.
bool Status::IsSameStatusEffect(const Status* other) const {
    if (!other || !card || !other->card) return false;
    if (GetStatusType() != other->GetStatusType()) return false;
    if (!card->weapon || !other->card->weapon) return false;
    if (card->weapon->damageType != other->card->weapon->damageType) return false;
    if (card->actionType != other->card->actionType) return false;
    // Powers of opposite sign differ in effect: 5 and -3 give -15, so false, while a power of 0
    // goes with either sign. The product is widened so that it can't overflow.
    return static_cast<int64_t>(power) * other->power >= 0;
}

bool Status::IsMorePowerfulThan(const Status* other) const {
    if (!other) return true;
    // False here means not comparable rather than weaker: two different effects give false both
    // ways round.
    if (!IsSameStatusEffect(other)) return false;
    // Weighs duration times the size of the power: 3 turns at -4 make 12 and beat 2 turns at -5,
    // which make 10. An equal product isn't more powerful.
    return static_cast<int64_t>(other->duration) * std::abs(static_cast<int64_t>(other->power)) <
           static_cast<int64_t>(duration) * std::abs(static_cast<int64_t>(power));
}

bool Status::IsPositive(StatusType statusType) {
    return GameData::StatusesDB::Instance().GetSignOfStatus(static_cast<int32_t>(statusType)) ==
           static_cast<int32_t>(KorvaneCommon::SignType::Positive);
}

// Not the opposite of IsPositive: a kind that the table gives neither sign makes both false.
bool Status::IsNegative(StatusType statusType) {
    return GameData::StatusesDB::Instance().GetSignOfStatus(static_cast<int32_t>(statusType)) ==
           static_cast<int32_t>(KorvaneCommon::SignType::Negative);
}

// Freezing gives two texts, the power on using a card first and the one on starting a turn second;
// other kinds give one.
std::vector<std::string> Status::GetStatusValue() const {
    const StatusType statusType = GetStatusType();
    if (statusType == StatusType::Freezing)
        return {std::to_string(PowerOfAction(*card, Action::StatusUnitUseCard)),
                std::to_string(PowerOfAction(*card, Action::StatusUnitStartTurn))};
    // The kind already says that the value goes down, so a power of -3 is given as 3. It is
    // widened before abs because the lowest int32_t has no positive counterpart.
    if (statusType == StatusType::EffortDecrease || statusType == StatusType::ActionPointsDecrease)
        return {std::to_string(std::abs(static_cast<int64_t>(power)))};
    return {std::to_string(power)};
}

// The order and widths must match Read. The hidden flag is written in any case, though Read
// expects it only from version 6 on.
void Status::Write(korv::BinaryWriter& writer) const {
    writer.Write(id);
    writer.Write(static_cast<uint8_t>(type));
    writer.Write(card ? card->id : 0);
    writer.Write(power);
    writer.Write(duration);
    writer.Write(_userId);
    writer.Write(_userTeam);
    writer.Write(_isHidden);
}

std::unique_ptr<Status> Status::Read(korv::BinaryReader& reader, int32_t version) {
    const int32_t statusId = reader.ReadInt32();
    const uint8_t statusType = reader.ReadByte();
    // The check relies on UnitUseCard being the highest value of Type; a new type placed after it
    // would be refused here.
    if (statusType > static_cast<uint8_t>(Type::UnitUseCard))
        throw korv::FormatException("Unknown status type " + std::to_string(statusType) + " of status " +
                                    std::to_string(statusId));
    const int32_t cardId = reader.ReadInt32();
    const CardData* statusCard = GameData::CardsDB::Get(cardId);
    // A status can't be read back without its card, so the 0 that Write puts for a missing one
    // doesn't stand for a valid empty state.
    if (!statusCard) throw korv::FormatException("Status " + std::to_string(statusId) + " has no card");
    const int32_t statusPower = reader.ReadInt32();
    const int32_t statusDuration = reader.ReadInt32();
    const int32_t userUnitId = reader.ReadInt32();
    const int32_t team = reader.ReadInt32();
    // Older data has no such byte; reading one would eat into whatever follows.
    const bool hidden = version > 5 ? reader.ReadBoolean() : false;
    auto status = std::make_unique<Status>();
    // Also brings back the endless flag, which isn't written, from a duration of -1.
    status->SetData(static_cast<Type>(statusType), statusCard, statusPower, statusDuration, hidden);
    status->id = statusId;
    status->SetUser(userUnitId, team);
    return status;
}

std::optional<std::vector<int32_t>> Status::GetModifierActionParameters() const {
    if (!card) return std::nullopt;
    // Made only to ask which parameter the status power stands for, and dropped on return.
    const std::unique_ptr<Actions::Action> action = Actions::ActionFactory::Create(card->actionType, nullptr);
    const int32_t index = action ? action->GetParameterIndexForStatusPower() : -1;
    if (index == -1) return std::nullopt;
    // The index counts from 0 but ParamName from 1, with 0 kept for accuracy: index 0 and power 7
    // give [1, 4, 7].
    return Actions::ModifyParamAction::CreateParameters(index + 1, Actions::ModifyParamAction::ModifierType::Replace,
                                                        power);
}

// Gives null when the type differs or the card is a trigger card; otherwise the caller owns a
// processor whose use has already run. The type is tested first, so a status without a unit or
// card throws only when its own type is asked for.
std::unique_ptr<Utils::UseCardProcessor> Status::CheckAndApply(uint8_t statusType) {
    if (static_cast<uint8_t>(type) != statusType) return nullptr;
    if (!_unit || !GetCard()) throw korv::InvalidOperationException("Unit or card missing");
    if (GetCard()->isTrigger) return nullptr;
    auto processor = std::make_unique<Utils::UseCardProcessor>();
    processor->Setup(_unit, GetCard(), -1, _unit->GetCell(), _unit->GetLevelData(), -1, false);
    // Has to come before Use, so that the run works with the status power instead of the card's
    // own value.
    if (std::optional<std::vector<int32_t>> modifier = GetModifierActionParameters())
        processor->AddCustomModifierParameters(&*modifier);
    processor->Use();
    return processor;
}

}  // namespace KorvaneServer::Statuses
