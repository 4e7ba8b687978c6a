#pragma once
// The card and craft-group tests shared by the card catalogue indexes and the
// craft draws: which cards a craft-chance row admits, and which craft groups an
// account may draw from.

#include <cstdint>
#include <vector>

#include "account/AccountData.h"
#include "core/Dictionary.h"
#include "data/tables/CardData.h"
#include "data/tables/CraftGroupsDB.h"

namespace KorvaneServer::GameData {

class CardTypesGroupedData;
class CraftChanceData;

namespace CraftFilters {

// A first-level card of a craft group (not negative): the only cards a craft gives.
bool IsCraftableBaseCard(const CardData& card);

// The craft-chance row's filters: its craft group (-1 or above must match the
// card's; -2 and below admit every group), its armour (0 or above must be
// compatible) and its card-type group (when it has rows, the row of the card's
// type or else the first wildcard row must exist and its weapon rule must hold).
// No row admits every card.
bool Admits(const CardData& card, const CraftChanceData* craftChance,
            const std::vector<const CardTypesGroupedData*>* cardTypes);

// Whether the account owns one of the cards (a list of ids, or ids to weights).
bool OwnsAnyOf(const std::vector<int32_t>& cardIds, const AccountData& account);
bool OwnsAnyOf(const korv::Dictionary<int32_t, int32_t>& weightedCards, const AccountData& account);

// Whether the account has completed both challenges of the group (an id of 0
// or below needs none).
bool ChallengesMet(const CraftGroupData& group, const AccountData& account);

// The group's unlock rule, given the group's cards: NONE needs both challenges,
// UNLOCK_WITH_CHALLENGES both challenges and an owned card of the group,
// UNLOCK_INSTEAD_CHALLENGES only the owned card; any other value never opens.
template <class Cards>
bool IsGroupAvailable(const CraftGroupData& group, const AccountData& account, const Cards& cards) {
    using Unlock = CraftGroupData::UnlockByObtainType;
    switch (group.unlockOnGetType) {
        case Unlock::NONE: return ChallengesMet(group, account);
        case Unlock::UNLOCK_WITH_CHALLENGES: return ChallengesMet(group, account) && OwnsAnyOf(cards, account);
        case Unlock::UNLOCK_INSTEAD_CHALLENGES: return OwnsAnyOf(cards, account);
    }
    return false;
}

// Whether at least one card of the groups map (craft group id -> its cards) lies
// in a group the table knows and the account may draw from; null gives false.
template <class GroupsMap>
bool AnyCardAvailable(const GroupsMap* groups, const AccountData& account) {
    if (!groups) return false;
    size_t total = 0;
    for (const auto& [groupId, cards] : *groups) {
        const CraftGroupData* group = CraftGroupsDB::TryGet(groupId);
        if (group && IsGroupAvailable(*group, account, cards)) total += cards.size();
    }
    return total >= 1;
}

// The desired groups when the account may draw from them, else those of the
// nearest rarity above, then below, that are not empty and that it may draw
// from; null when there are none.
template <class GroupsMap>
const GroupsMap* NearestAvailableGroups(const korv::Dictionary<CardData::Rarity, GroupsMap>& byRarity,
                                        const GroupsMap* desired, int32_t desiredRarity,
                                        const AccountData& account) {
    if (AnyCardAvailable(desired, account)) return desired;
    auto tryRarity = [&](int32_t rarity) -> const GroupsMap* {
        const GroupsMap* map = byRarity.Find(static_cast<CardData::Rarity>(rarity));
        return map && !map->empty() && AnyCardAvailable(map, account) ? map : nullptr;
    };
    constexpr int32_t LAST_RARITY = static_cast<int32_t>(CardData::Rarity::Legendary);
    for (int32_t r = desiredRarity + 1; r <= LAST_RARITY; ++r)
        if (const GroupsMap* map = tryRarity(r)) return map;
    for (int32_t r = desiredRarity - 1; r >= 0; --r)
        if (const GroupsMap* map = tryRarity(r)) return map;
    return nullptr;
}

}  // namespace CraftFilters
}  // namespace KorvaneServer::GameData
