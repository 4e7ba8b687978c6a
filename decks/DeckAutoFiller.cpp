/*
 * Fills a deck from the owned cards that suit an armor type. The cards are split into groups and
 * ordered, each group is given a number of cards from the configured targets and what is owned,
 * and then that many are picked. Counting runs from the highest group index down and hands
 * shortages to lower ones, while picking runs from the lowest index up. During picking,
 * _cardsInDeck tallies copies per family across groups and levels, so it must be empty when a
 * build starts.
 */
#include "decks/DeckAutoFiller.h"

#include <algorithm>

#include "core/Dictionary.h"
#include "data/tables/CardsDB.h"

namespace KorvaneClient {

using Group = DeckAutofillCardInfo::AutofillGroupType;
using KorvaneServer::GameData::CardsDB;

namespace {

// Strongest first; equal power falls back to the lower card id, so different cards never depend on
// collection order.
bool ByPowerThenId(const DeckAutofillCardInfo& a, const DeckAutofillCardInfo& b) {
    if (a.Power() != b.Power()) return a.Power() > b.Power();
    return a.CardData().id < b.CardData().id;
}

// What a group can give: per family the least of its copies in the group and
// its first level's copy limit, summed.
int32_t Available(const std::vector<DeckAutofillCardInfo>& group) {
    // Levels of one family share a limit: 2 copies of one level and 3 of another under a limit of
    // 4 add 4, not 5.
    korv::Dictionary<int32_t, int32_t> copies;
    korv::Dictionary<int32_t, int32_t> limits;
    for (const DeckAutofillCardInfo& info : group) {
        copies[info.InitialCardData().id] += info.Amount();
        limits.Set(info.InitialCardData().id, info.InitialCardData().amountRestriction);
    }
    int32_t available = 0;
    for (const auto& [family, count] : copies) available += std::min(count, limits.At(family));
    return available;
}

}  // namespace

DeckAutoFiller::AccountData::AccountDeck DeckAutoFiller::GetAutoDeck(AccountData::ArmorType armorType,
                                                                      const std::vector<AccountData::AccountCard>& userCards) {
    Groups groups = BuildCardsAutofillInfo(armorType, userCards);
    SortGroups(groups);
    std::vector<int32_t> available;
    for (const auto& group : groups) available.push_back(Available(group));
    static const std::vector<GroupCount> noTargets;
    // Without a config there are no targets, so every count is 0 and the deck comes out empty.
    const std::vector<int32_t> counts =
        CountGroupsCardsAmount(available, _config ? _config->AutofillDeckGroupsCounts() : noTargets, 0);
    return BuildAutoDeck(counts, groups);
}

DeckAutoFiller::Groups DeckAutoFiller::BuildCardsAutofillInfo(AccountData::ArmorType armorType,
                                                              const std::vector<AccountData::AccountCard>& userCards) {
    Groups groups;
    for (const AccountData::AccountCard& owned : userCards) {
        const auto* card = CardsDB::Get(owned.cardId);
        if (!card || !card->IsCompatibleArmorType(armorType)) continue;
        DeckAutofillCardInfo info(*card, owned.count);
        groups[static_cast<size_t>(info.DeckAutofillGroupType())].push_back(info);
    }
    return groups;
}

void DeckAutoFiller::SortGroups(Groups& groups) {
    // The two skipped groups depend on which weapons get picked, so BuildAutoDeck sorts them
    // itself.
    for (size_t i = 0; i < groups.size(); ++i)
        if (i != static_cast<size_t>(Group::MeleeWeaponUse) && i != static_cast<size_t>(Group::RangeWeaponUse))
            std::stable_sort(groups[i].begin(), groups[i].end(), ByPowerThenId);
}

// The pool carries what higher groups could not supply. With 4, 3 and 2 cards available in groups
// 0, 1 and 2, and targets of 3 for group 1 and 5 for group 2, the first pass gives 2 and 3 and
// leaves 3 over. The second pass starts with those 3, repeats the same counts, and lets group 0,
// which has no target, take 3.
std::vector<int32_t> DeckAutoFiller::CountGroupsCardsAmount(const std::vector<int32_t>& userCollectionGroupsCounts,
                                                            const std::vector<GroupCount>& autofillDeckGroupsCounts,
                                                            int32_t lastCountingCardsShortage) {
    std::vector<int32_t> counts(GROUPS, 0);
    std::vector<GroupCount> kept;
    int32_t pool = lastCountingCardsShortage;
    for (int index = GROUPS - 1; index >= 0; --index) {
        int32_t target = 0;
        for (const GroupCount& record : autofillDeckGroupsCounts)
            if (static_cast<int>(record._groupType) == index) {
                target = record._groupCount;
                break;
            }
        if (lastCountingCardsShortage == 0 && target == 0) continue;
        pool += target;
        const int32_t available =
            static_cast<size_t>(index) < userCollectionGroupsCounts.size() ? userCollectionGroupsCounts[static_cast<size_t>(index)] : 0;
        // The target is already in the pool, so an empty group passes its whole share down.
        if (available == 0) continue;
        counts[static_cast<size_t>(index)] = std::min(available, pool);
        kept.emplace_back(static_cast<Group>(index), counts[static_cast<size_t>(index)]);
        pool -= counts[static_cast<size_t>(index)];
    }
    // A non-zero starting shortage marks the second pass, which keeps the recursion to one extra
    // call; whatever is still left then is dropped.
    if (lastCountingCardsShortage != 0 || pool < 1) return counts;
    return CountGroupsCardsAmount(userCollectionGroupsCounts, kept, pool);
}

DeckAutoFiller::AccountData::AccountDeck DeckAutoFiller::BuildAutoDeck(const std::vector<int32_t>& groupsCounts,
                                                                        Groups& cardInfosGroups) {
    AccountData::AccountDeck deck;
    // These pointers stay valid because a group is sorted before anything is picked from it and
    // not reordered afterwards.
    std::vector<const DeckAutofillCardInfo*> chosen;
    const size_t groups = std::min(groupsCounts.size(), cardInfosGroups.size());
    for (size_t index = 0; index < groups; ++index) {
        int32_t need = groupsCounts[index];
        if (need == 0) continue;
        auto& group = cardInfosGroups[index];
        if (index == static_cast<size_t>(Group::MeleeWeaponUse) || index == static_cast<size_t>(Group::RangeWeaponUse)) {
            const Group weapons = index == static_cast<size_t>(Group::MeleeWeaponUse) ? Group::MeleeWeaponEquip : Group::RangeWeaponEquip;
            std::vector<int32_t> usedAmmo;
            for (const DeckAutofillCardInfo* info : chosen)
                if (info->DeckAutofillGroupType() == weapons &&
                    std::find(usedAmmo.begin(), usedAmmo.end(), info->AmmoType()) == usedAmmo.end())
                    usedAmmo.push_back(info->AmmoType());
            auto used = [&usedAmmo](const DeckAutofillCardInfo& info) {
                return std::find(usedAmmo.begin(), usedAmmo.end(), info.AmmoType()) != usedAmmo.end();
            };
            // Cards whose ammo type matches an already chosen weapon come first, whatever their
            // power. Only weapons from lower group indexes can count here, as later groups have
            // not been picked yet.
            std::stable_sort(group.begin(), group.end(), [&used](const DeckAutofillCardInfo& a, const DeckAutofillCardInfo& b) {
                if (used(a) != used(b)) return used(a);
                return ByPowerThenId(a, b);
            });
        }
        for (const DeckAutofillCardInfo& info : group) {
            const int32_t family = info.InitialCardData().id;
            const int32_t already = _cardsInDeck.GetValueOrDefault(family);
            // With a limit of 3 and 2 copies of the family already in the deck, a level owned 4
            // times can add only 1.
            int32_t take = std::min(info.CardData().amountRestriction - already, info.Amount());
            if (take < 1) continue;
            take = std::min(need, take);
            deck.cards.push_back(AccountData::DeckCard(info.CardData().id, take));
            chosen.push_back(&info);
            _cardsInDeck[family] += take;
            need -= take;
            if (need <= 0) break;
        }
    }
    // The tally outlives the call, so leftovers would shrink the next deck.
    _cardsInDeck.Clear();
    return deck;
}

}  // namespace KorvaneClient
