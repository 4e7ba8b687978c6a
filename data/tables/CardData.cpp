/*
 * Answers questions about a card, mostly from its own fields: range, kind of action, hands, the
 * number shown. Level questions follow links to other cards instead, lesserCardId down to the
 * first level and greaterCardId up to the top, looking up the next card in CardsDB, so the table
 * must be filled first. Where an end of the chain is needed, the place stored by the table's chain
 * check is tried first, and the links are walked when it no longer holds. Walks go through
 * ChainWalk, which throws on a cycle instead of looping forever.
 */
#include "data/tables/CardData.h"

#include <cstdlib>

#include "core/Exceptions.h"
#include "data/tables/CardsDB.h"
#include "data/tables/Constants.h"

namespace KorvaneServer::GameData {

namespace {

bool IsStatusAction(CardData::ActionType action) {
    return action == CardData::ActionType::StatusUnitStartTurn || action == CardData::ActionType::StatusUnitUseCard;
}

// Steps along a level chain. A chain can hold at most as many links as the
// table has cards, so a longer walk has come round a cycle (a table whose
// chains were never checked).
class ChainWalk {
public:
    // The limit is the table size when the walk begins. The start card is held by reference and
    // must outlive the walk; it is used to name the card in the error.
    ChainWalk(const CardData& start, const char* column)
        : start_(start), column_(column), limit_(CardsDB::Iterator().size()) {}

    const CardData& Next(int32_t id) {
        const CardData* next = CardsDB::Get(id);
        // The step is counted before the test: with 3 cards in the table, three steps pass and the
        // fourth throws.
        if (++steps_ > limit_) throw korv::InvalidDataException(CardsDB::CycleMessage(start_.id, column_));
        return *next;
    }
    int32_t Steps() const { return static_cast<int32_t>(steps_); }

private:
    const CardData& start_;
    const char* column_;
    size_t limit_;
    size_t steps_ = 0;
};

const CardData& FirstLevel(const CardData& card) {
    ChainWalk walk(card, "lesser_card_id");
    const CardData* c = &card;
    while (c->lesserCardId != 0) c = &walk.Next(c->lesserCardId);
    return *c;
}

}  // namespace

void CardData::CheckCardAndThrowExceptions() const {
    // The card's text is built only for a failure.
    auto prefix = [this] { return "Card " + ToString() + " "; };
    if (amountRestriction < 1)
        throw korv::InvalidDataException(prefix() + "amountRestriction wrong params: " + std::to_string(amountRestriction));
    if (armorCompatibility.empty()) throw korv::InvalidDataException(prefix() + "armorCompatibility wrong data");
}

// A range of 100 or less is a plain maximum with minimum 0. Above that the two are packed: 803
// gives minimum 3 here and maximum 8 in MaxRange.
int32_t CardData::MinRange() const { return range <= 100 ? 0 : range % 100; }

int32_t CardData::MaxRange() const { return range <= 100 ? range : range / 100; }

// A copied card also copies chainPlace_, but its owner still points to the original, so the copy,
// whose links may since have been edited, falls back to walking. A changed table version makes the
// stored place stale in the same way.
const CardData::ChainPlace* CardData::KnownChainPlace() const {
    return chainPlace_.owner == this && chainPlace_.tableVersion == CardsDB::TableVersion() ? &chainPlace_ : nullptr;
}

int32_t CardData::level() const {
    if (const ChainPlace* place = KnownChainPlace()) return place->level;
    ChainWalk walk(*this, "lesser_card_id");
    for (const CardData* c = this; c->lesserCardId != 0;) c = &walk.Next(c->lesserCardId);
    return walk.Steps();
}

// Without a stored place this climbs to the top, then counts all links below it. From the middle
// of a three-card chain that is one step up and two down, so the result is 2.
int32_t CardData::maxLevel() const {
    if (const ChainPlace* place = KnownChainPlace()) return place->maxLevel;
    ChainWalk walk(*this, "greater_card_id");
    const CardData* top = this;
    while (top->greaterCardId != 0) top = &walk.Next(top->greaterCardId);
    return top->level();
}

const CardData& CardData::GreaterCardBySteps(int32_t steps) const {
    ChainWalk walk(*this, "greater_card_id");
    const CardData* card = this;
    // A short chain ends the loop early: 5 steps from a card with two levels above it return the
    // second of them.
    for (int32_t i = 0; i < steps && card->greaterCardId != 0; ++i) card = &walk.Next(card->greaterCardId);
    return *card;
}

bool CardData::IsTeleport() const {
    return IsJump() && (IsCompatibleArmorType(AccountDataEnums::ArmorType::Juggernaut) ||
                        IsCompatibleArmorType(AccountDataEnums::ArmorType::Scout));
}

bool CardData::IsIgnoreDefence() const {
    // The third parameter is read as a defence mode for a Damage action alone, so the type is
    // tested first.
    return actionType == ActionType::Damage &&
           actionParameters[2] == static_cast<int32_t>(DefenceInteraction::Ignore);
}

bool CardData::IsGiveDefence() const {
    switch (actionType) {
        case ActionType::AddDefenceIfLessCards:
        case ActionType::AddDefenceIfMoreCards:
        case ActionType::AddDefenceIfLessHealthPercent:
        case ActionType::AddDefenceIfMoreHealthPercent:
            return true;
        case ActionType::Defence:
            // A Defence action counts when its first parameter is 0; GetDefencePoints then takes
            // the points from the second. With any other first parameter it reports 0 points.
            return actionParameters[0] == 0;
        default:
            return false;
    }
}

bool CardData::IsApplyStatus() const {
    return IsStatusAction(actionType) || IsStatusAction(additionalActionType) || IsStatusAction(triggerAction);
}

int32_t CardData::GetStatusDuration() const {
    if (IsStatusAction(actionType)) return actionParameters[2];
    if (IsStatusAction(additionalActionType)) return additionalActionParameters[2];
    // The trigger parameters are optional, so their presence is tested before they are read.
    if (isTrigger && IsStatusAction(triggerAction) && triggerActionParameters) return (*triggerActionParameters)[2];
    return -1;
}

// Goes down to the first level, then climbs, so lower levels match as well as higher ones. The id
// is compared before the link is tested, which lets the top card match too.
bool CardData::IsOneOfLevelUpgrade(int32_t cardId) const {
    const ChainPlace* place = KnownChainPlace();
    const CardData* c = place ? place->firstLevel : &FirstLevel(*this);
    ChainWalk walk(*c, "greater_card_id");
    while (true) {
        if (c->id == cardId) return true;
        if (c->greaterCardId == 0) return false;
        c = &walk.Next(c->greaterCardId);
    }
}

bool CardData::IsCompatibleArmorType(AccountDataEnums::ArmorType armorType) const {
    auto index = static_cast<int32_t>(armorType);
    // The sign is tested before the cast, as a negative index would turn into a huge size_t. An
    // armour type beyond the stored flags counts as incompatible.
    return index >= 0 && static_cast<size_t>(index) < armorCompatibility.size() &&
           armorCompatibility[static_cast<size_t>(index)];
}

bool CardData::IsAvailableToPlayer() const {
    // A checked chain has no cycle, so its first level is known.
    if (const ChainPlace* place = KnownChainPlace())
        return place->firstLevel->craftGroup != Constants::CRAFT_GROUP_NOT_CRAFTABLE;
    ChainWalk walk(*this, "lesser_card_id");
    const CardData* c = this;
    while (c->lesserCardId != 0) {
        const CardData& lower = walk.Next(c->lesserCardId);
        // Two cards naming each other as lesser are caught here at once, with a message giving
        // both ids: if 5 links to 6 and 6 back to 5, the first step throws. A card linked to
        // itself is caught too; longer cycles run into the walk's limit.
        if (lower.lesserCardId == c->id)
            throw korv::InvalidDataException("Bad card config. Card id:" + std::to_string(c->id) +
                                             ". Wrong lesserCardId: " + std::to_string(c->lesserCardId) +
                                             " (the same as card id, cyclic link)");
        c = &lower;
    }
    return c->craftGroup != Constants::CRAFT_GROUP_NOT_CRAFTABLE;
}

// Equipment is refused here, while the check for equipment below doesn't look at the card's type.
// In both, a first condition checked at WhenWeUseThis rules the card out.
bool CardData::TriggerCanBeUsedFromHand() const {
    return isTrigger && !IsEquip() && firstTriggerCheckType != TriggerCheckWhenType::WhenWeUseThis;
}

bool CardData::TriggerCanBeUsedFromEquipment() const {
    return isTrigger && firstTriggerCheckType != TriggerCheckWhenType::WhenWeUseThis;
}

int32_t CardData::GetHandsCount() const {
    switch (handType) {
        case HandType::TwoHanded:
        case HandType::PairHanded:
            return 2;
        case HandType::OneHanded:
        case HandType::LeftHanded:
        case HandType::RightHanded:
            return 1;
        default:
            return 0;
    }
}

std::vector<std::string> CardData::GetActionValueText() const {
    const int32_t p1 = actionParameters[0];
    switch (actionType) {
        case ActionType::Damage:
        case ActionType::ChanceDamage:
        case ActionType::AddHealthForEffort:
        case ActionType::ModifyParam:
            return {std::to_string(p1)};
        case ActionType::Effort:
        case ActionType::AddActionPoints:
            // The sign is dropped, so -2 is shown as 2. Widening to long long first keeps the
            // lowest int32_t value from overflowing when negated.
            return {std::to_string(std::llabs(static_cast<long long>(p1)))};
        case ActionType::Heal:
            // A second parameter of 1 marks a percentage: 25 becomes "25%", otherwise "25".
            return {std::to_string(p1) + (actionParameters[1] == 1 ? "%" : "")};
        case ActionType::Defence:
            return {std::to_string(actionParameters[1])};
        default:
            // One empty string rather than an empty vector, so element 0 exists for every action
            // type.
            return {""};
    }
}

// CheckCardAndThrowExceptions puts this text at the start of its errors.
std::string CardData::ToString() const {
    return "CardData(card_id: " + std::to_string(id) + "; name: '" + name + "'; rarity: " + korv::EnumToString(rarity) +
           ";)";
}

}  // namespace KorvaneServer::GameData
