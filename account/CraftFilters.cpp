/*
 * Answers yes-or-no questions about cards, craft groups and accounts, keeping no state and
 * changing none of its arguments. Admits applies the craft-chance row's filters first and then the
 * weapon rule of one card-type row. ChallengesMet and OwnsAnyOf are the two conditions that the
 * header's IsGroupAvailable template combines into a group's unlock rule.
 */
#include "account/CraftFilters.h"

#include "data/tables/CardTypesGroupedDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/CraftGroupsDB.h"

namespace KorvaneServer::GameData::CraftFilters {

namespace {

bool HasWeaponWithRangeOrTags(const CardData& card) {
    // A weapon with range None and no tags counts as no weapon, so its card passes NO_WEAPON and
    // fails ONLY_WEAPON.
    return card.weapon && (card.weapon->attackRange != WeaponData::AttackRange::None || card.weapon->tags != 0);
}

const CardTypesGroupedData* CardTypeRowFor(const CardData& card,
                                           const std::vector<const CardTypesGroupedData*>& cardTypes) {
    // Two passes let an exact type match win even when a wildcard row is listed before it.
    for (const CardTypesGroupedData* row : cardTypes)
        if (row->cardType == static_cast<int32_t>(card.type)) return row;
    for (const CardTypesGroupedData* row : cardTypes)
        if (row->cardType < 0) return row;
    return nullptr;
}

bool IsChallengeConditionMet(int32_t challengeId, const AccountData& account) {
    if (challengeId <= 0) return true;
    for (const AccountData::ChallengeAccountData& done : account.completedChallengesData)
        if (done.challengeId == challengeId) return true;
    return false;
}

}  // namespace

bool IsCraftableBaseCard(const CardData& card) { return card.craftGroup >= 0 && card.level() == 0; }

bool Admits(const CardData& card, const CraftChanceData* craftChance,
            const std::vector<const CardTypesGroupedData*>* cardTypes) {
    if (craftChance) {
        if (craftChance->craftGroup >= -1 && craftChance->craftGroup != card.craftGroup) return false;
        // 0 is a real armour type here, so a row without an armour filter must hold a negative
        // value.
        if (craftChance->armor >= 0 &&
            !card.IsCompatibleArmorType(static_cast<AccountData::ArmorType>(craftChance->armor)))
            return false;
    }
    // An empty list means no restriction, whereas a filled list without a fitting row refuses the
    // card.
    if (!cardTypes || cardTypes->empty()) return true;
    const CardTypesGroupedData* row = CardTypeRowFor(card, *cardTypes);
    if (!row) return false;
    using Weapon = CardTypesGroupedData::WeaponInCardGroupType;
    switch (row->weaponInCard) {
        case Weapon::ONLY_WEAPON: return HasWeaponWithRangeOrTags(card);
        case Weapon::NO_WEAPON: return !HasWeaponWithRangeOrTags(card);
        default: return true;
    }
}

bool ChallengesMet(const CraftGroupData& group, const AccountData& account) {
    return IsChallengeConditionMet(group.challengeFrom, account) && IsChallengeConditionMet(group.challengeTo, account);
}

bool OwnsAnyOf(const std::vector<int32_t>& cardIds, const AccountData& account) {
    for (int32_t id : cardIds)
        if (account.cardsOwned.ContainsKey(id)) return true;
    return false;
}

bool OwnsAnyOf(const korv::Dictionary<int32_t, int32_t>& weightedCards, const AccountData& account) {
    // Only the ids matter: owning a card whose weight is 0 still counts.
    for (const auto& [id, weight] : weightedCards)
        if (account.cardsOwned.ContainsKey(id)) return true;
    return false;
}

}  // namespace KorvaneServer::GameData::CraftFilters
