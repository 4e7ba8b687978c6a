// The card catalogue: the indexes of card ids built from the card table on
// first use, and the rules of which cards an account or a bot may get.

#include <algorithm>
#include <string>

#include "account/AccountUtils.h"
#include "account/CraftFilters.h"
#include "account/CraftUtils.h"
#include "account/GameUtilsAccount.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/tables/CardTypesGroupedDB.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/CraftGroupsDB.h"

namespace KorvaneServer::GameData {

namespace {

// Builds lookup tables of card ids from the card table and uses them to pick the card a craft
// yields or a bot receives. The cache getters first call CheckCardsAreLoaded, which builds what is
// absent, then copy a shared pointer under _cardsCacheLock. Callers read that snapshot without the
// lock, and it stays alive even if a reload swaps in another. The armour index takes two passes:
// one numbers and counts the lists, the next files them into a single block of ids. CreateCard
// draws from the craft-level and rarity maps, GetRandomCardForAi from the armour index narrowed by
// the bot rule.
constexpr int MAX_CHAIN_STEPS = 100;

// A card without weapon data counts as range None. Both the index build and the lookup in
// GetRandomCardForAi go through here, so they agree on the key for such cards.
WeaponData::AttackRange AttackRangeOf(const CardData& card) {
    return card.weapon ? card.weapon->attackRange : WeaponData::AttackRange::None;
}

// What places a card in the armour index besides its armours.
struct CardShape {
    CardData::Type type;
    WeaponData::AttackRange range;
    int32_t level;
    bool operator==(const CardShape&) const = default;
};
struct CardShapeHash {
    size_t operator()(const CardShape& s) const {
        // The level fills the upper 32 bits, the type starts at bit 8 and the range sits at the
        // bottom. Going through uint32_t keeps a negative value from spreading its sign bits over
        // the other fields.
        const uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(s.level)) << 32) ^
                           (static_cast<uint64_t>(static_cast<uint32_t>(s.type)) << 8) ^
                           static_cast<uint32_t>(s.range);
        // Folding brings the level into the low half, where it survives a 32-bit size_t. Level 2,
        // type 1 and range 3 give a low half of 0x103, and 0x103 ^ 2 = 0x101.
        return static_cast<size_t>(h ^ (h >> 32));
    }
};

// The lists of the armour index before they are filed. Lists are numbered in
// the order of their first card, and so are their groups (the lists of one
// armour, type and range): filed group by group, in that order, each level of
// the index gets its keys in the order of their first card, as one insertion
// per card would give them. Cards of one type, range and level share a shape,
// looked up once per card; a shape has a list per armour.
struct ArmorLists {
    struct List {
        uint32_t shape;
        uint32_t group;
        uint32_t size;
    };
    struct Group {
        int32_t armor;
        // Counted while collecting, so that FileArmorLists can reserve the level dictionary and
        // work out where each group starts.
        uint32_t lists;
    };
    std::vector<CardShape> shapes;
    std::vector<List> lists;
    std::vector<Group> groups;
    std::vector<std::pair<uint32_t, int32_t>> entries;  // list, card id; in card-table order
};

// Gives each distinct shape, list and group the next free number when it is first met, which is
// what keeps card-table order. A card adds one entry per armour flag that is set, so a card with
// three flags appears in three lists; one with no flags set adds a shape but no list.
ArmorLists CollectArmorLists() {
    constexpr uint32_t kNone = UINT32_MAX;
    size_t armours = 0;  // the most armour flags of a card
    for (const CardData* card : CardsDB::Iterator()) armours = std::max(armours, card->armorCompatibility.size());
    ArmorLists out;
    korv::Dictionary<CardShape, uint32_t, CardShapeHash> shapeNumbers;
    korv::Dictionary<CardShape, uint32_t, CardShapeHash> groupNumbers;  // type, range and (as level) armour
    std::vector<uint32_t> listOf;  // shape * armours + armour -> list
    for (const CardData* card : CardsDB::Iterator()) {
        if (!card->IsAvailableToPlayer()) continue;
        const CardShape shape{card->type, AttackRangeOf(*card), card->level()};
        const uint32_t* known = shapeNumbers.Find(shape);
        const uint32_t number = known ? *known : static_cast<uint32_t>(out.shapes.size());
        if (!known) {
            shapeNumbers.Add(shape, number);
            out.shapes.push_back(shape);
            // Each new shape gets a row of one slot per armour, kNone meaning no list yet. The
            // resize has to come before the armour loop, which holds a reference into listOf.
            listOf.resize(listOf.size() + armours, kNone);
        }
        for (size_t i = 0; i < card->armorCompatibility.size(); ++i) {
            if (!card->armorCompatibility[i]) continue;
            // With armours = 4, shape 2 and armour 3 use slot 2 * 4 + 3 = 11. Rows have the width
            // of the longest flag vector, so a shorter one cannot reach into the next row.
            uint32_t& list = listOf[number * armours + i];
            if (list == kNone) {
                const CardShape groupKey{shape.type, shape.range, static_cast<int32_t>(i)};
                const uint32_t* knownGroup = groupNumbers.Find(groupKey);
                const uint32_t group = knownGroup ? *knownGroup : static_cast<uint32_t>(out.groups.size());
                if (!knownGroup) {
                    groupNumbers.Add(groupKey, group);
                    out.groups.push_back({static_cast<int32_t>(i), 0});
                }
                // A group is created only together with a list, so its count is at least 1.
                // FileArmorLists relies on that when it reads the first list of every group.
                ++out.groups[group].lists;
                list = static_cast<uint32_t>(out.lists.size());
                out.lists.push_back({number, group, 0});
            }
            ++out.lists[list].size;
            out.entries.emplace_back(list, card->id);
        }
    }
    return out;
}

// The ids into the index's block, list after list, and the lists into the
// index group after group, each group's levels in one reserved dictionary.
void FileArmorLists(const ArmorLists& in, AccountUtils::CardsByArmor& index) {
    // The block gets its final size before any address into it is taken; growing it later could
    // move the ids away from the pointers handed to CardIdList.
    index.ids.resize(in.entries.size());
    std::vector<uint32_t> next(in.lists.size());  // where each list's next id goes
    // Running sum of the sizes: lists of 3, 2 and 4 ids start at 0, 3 and 5. Filling advances each
    // position to the end of its list, here 3, 5 and 9.
    for (uint32_t list = 0, at = 0; list < in.lists.size(); at += in.lists[list++].size) next[list] = at;
    for (const auto& [list, id] : in.entries) index.ids[next[list]++] = id;

    std::vector<uint32_t> groupStart(in.groups.size() + 1, 0);
    // Groups with 2 and 1 lists give starts 0, 2 and 3. The extra last element closes the final
    // group, so the range of g is always groupStart[g] up to groupStart[g + 1].
    for (uint32_t g = 0; g < in.groups.size(); ++g) groupStart[g + 1] = groupStart[g] + in.groups[g].lists;
    std::vector<uint32_t> byGroup(in.lists.size());  // the lists in group order, each group's in list order
    std::vector<uint32_t> fill(groupStart.begin(), groupStart.end() - 1);
    for (uint32_t list = 0; list < in.lists.size(); ++list) byGroup[fill[in.lists[list].group]++] = list;
    for (uint32_t g = 0; g < in.groups.size(); ++g) {
        // Every list of a group has the same type and range, so the first one can speak for all;
        // only the level differs between them.
        const CardShape& kind = in.shapes[in.lists[byGroup[groupStart[g]]].shape];
        auto& levels = index[in.groups[g].armor][kind.type][kind.range];
        levels.Reserve(in.groups[g].lists);
        for (uint32_t at = groupStart[g]; at < groupStart[g + 1]; ++at) {
            const ArmorLists::List& list = in.lists[byGroup[at]];
            // By now next points past the end of the list, so stepping back by its size finds the
            // first id: for the second list above, 5 - 2 = 3.
            const int32_t* first = index.ids.data() + (next[byGroup[at]] - list.size);
            levels[in.shapes[list.shape].level] = AccountUtils::CardIdList(first, list.size);
        }
    }
}

// A missing entry, a null pointer and an empty map all count as not loaded. The maps are shared
// state, so the callers hold _cardsCacheLock.
bool IsCraftLevelLoaded(const korv::Dictionary<int32_t, std::shared_ptr<const AccountUtils::CardsByRarity>>& maps,
                        int32_t craftLevel) {
    const auto* map = maps.Find(craftLevel);
    return map && *map && !(*map)->empty();
}

}  // namespace

// Only the test runs under the lock. The builders take the same non-recursive mutex themselves, so
// it must be released before either is called.
void AccountUtils::CheckCardsAreLoaded(int32_t craftLevel) {
    bool rarityLoaded = false;
    bool craftLevelLoaded = false;
    {
        std::lock_guard<std::mutex> lock(_cardsCacheLock);
        rarityLoaded = !_cardsByRarity->empty();
        craftLevelLoaded = craftLevel == NO_CRAFT_LEVEL || IsCraftLevelLoaded(_cardsByCraftChances, craftLevel);
    }
    if (rarityLoaded && craftLevelLoaded) return;
    if (rarityLoaded)
        CacheCardsByCraftLevel(craftLevel);
    else
        ReloadCardsCaches(craftLevel);
}

// Builds both maps completely before replacing the members, so an exception during the build
// leaves the previous ones in place.
void AccountUtils::ReloadCardsCaches(int32_t craftLevel) {
    {
        std::lock_guard<std::mutex> lock(_cardsCacheLock);
        std::shared_ptr<const CardsByArmor> byArmor = BuildCardsByArmor();
        auto byRarity = std::make_shared<CardsByRarity>();
        for (const CardData* card : CardsDB::Iterator()) SortCardByRarity(*card, *byRarity);
        _cardsByRarity = std::move(byRarity);
        _cardsByArmor = std::move(byArmor);
    }
    // This stays outside the block above because CacheCardsByCraftLevel locks the mutex again. A
    // level below -1 refreshes only the rarity and armour maps.
    if (craftLevel >= -1) CacheCardsByCraftLevel(craftLevel);
    Log::Debug("AccountUtils: reloaded cards caches.");
}

void AccountUtils::CacheCardsByCraftLevel(int32_t craftLevel) {
    std::lock_guard<std::mutex> lock(_cardsCacheLock);
    // Tested again under the lock, since another thread may have built this level after
    // CheckCardsAreLoaded let go of it.
    if (IsCraftLevelLoaded(_cardsByCraftChances, craftLevel)) return;
    auto map = std::make_shared<CardsByRarity>();
    const CraftChanceData* craftChance = nullptr;
    const std::vector<const CardTypesGroupedData*>* cardTypes = nullptr;
    // For levels below -1 both pointers stay null and are passed on like that to
    // CraftFilters::Admits.
    if (craftLevel >= -1) {
        craftChance = CraftChancesDB::Get(craftLevel);
        cardTypes = CardTypesGroupedDB::GetCardGroup(craftChance->cardGroup);
    }
    for (const CardData* card : CardsDB::Iterator()) SortCardByCardGroup(*card, craftChance, cardTypes, *map);
    _cardsByCraftChances.Set(craftLevel, std::move(map));
}

std::shared_ptr<const AccountUtils::CardsByRarity> AccountUtils::GetCardsByRarityCache(int32_t craftLevel) {
    CheckCardsAreLoaded(craftLevel);
    std::lock_guard<std::mutex> lock(_cardsCacheLock);
    return _cardsByRarity;
}

std::shared_ptr<const AccountUtils::CardsByRarity> AccountUtils::GetCardsByCraftLevel(int32_t craftLevel) {
    CheckCardsAreLoaded(craftLevel);
    std::lock_guard<std::mutex> lock(_cardsCacheLock);
    const auto* map = _cardsByCraftChances.Find(craftLevel);
    return map ? *map : nullptr;
}

std::shared_ptr<const AccountUtils::CardsByArmor> AccountUtils::GetCardsByArmorCache() {
    CheckCardsAreLoaded(NO_CRAFT_LEVEL);
    std::lock_guard<std::mutex> lock(_cardsCacheLock);
    return _cardsByArmor;
}

std::shared_ptr<const AccountUtils::CardsByArmor> AccountUtils::BuildCardsByArmor() {
    const ArmorLists lists = CollectArmorLists();
    auto index = std::make_shared<CardsByArmor>();
    FileArmorLists(lists, *index);
    return index;
}

void AccountUtils::SortCardByRarity(const CardData& card, CardsByRarity& cardsByRarity) {
    if (CraftFilters::IsCraftableBaseCard(card)) cardsByRarity[card.rarity][card.craftGroup].push_back(card.id);
}

// The list is created before the filter decides, so a craftable base card that is not admitted
// still leaves an empty list under its rarity and group. The map is therefore non-empty, and the
// level counts as loaded, as soon as one such card exists.
void AccountUtils::SortCardByCardGroup(const CardData& card, const CraftChanceData* craftChance,
                                       const std::vector<const CardTypesGroupedData*>* cardTypes,
                                       CardsByRarity& cardsByCraftLevel) {
    if (!CraftFilters::IsCraftableBaseCard(card)) return;
    std::vector<int32_t>& list = cardsByCraftLevel[card.rarity][card.craftGroup];
    if (CraftFilters::Admits(card, craftChance, cardTypes)) list.push_back(card.id);
}

bool AccountUtils::CheckAvalibilityCardsByGroupForAccount(const CardsByGroup* cardsByGroup, const AccountData& account) {
    return CraftFilters::AnyCardAvailable(cardsByGroup, account);
}

const AccountUtils::CardsByGroup* AccountUtils::GetAvalilbleCardsByGroup(const CardsByRarity& cardsByCraftLevel,
                                                                         const CardsByGroup* desired,
                                                                         int32_t desiredRarity,
                                                                         const AccountData& account) {
    return CraftFilters::NearestAvailableGroups(cardsByCraftLevel, desired, desiredRarity, account);
}

// Draws a rarity first, then a card with equal weight for each id in the account's craft groups,
// so a group with more cards is hit more often. The two shared pointers keep the maps alive while
// candidate is in use.
int32_t AccountUtils::CreateCard(int32_t craftLevel, const AccountData& account, bool disableCommonGroup) {
    const std::shared_ptr<const CardsByRarity> byRarity = GetCardsByRarityCache(craftLevel);
    const CraftChanceData* chances = CraftChancesDB::Get(craftLevel);

    const CardData::Rarity rarity = CraftUtils::DrawRarity(*chances, disableCommonGroup);

    const CardsByGroup* candidate = nullptr;
    const std::shared_ptr<const CardsByRarity> craftLevelMap = GetCardsByCraftLevel(craftLevel);
    if (craftLevelMap) {
        candidate = GetAvalilbleCardsByGroup(*craftLevelMap, craftLevelMap->Find(rarity), static_cast<int32_t>(rarity),
                                             account);
    }
    // With no candidate from the craft level, the draw falls back to all craftable base cards of
    // the rarity.
    if (!candidate) candidate = byRarity->Find(rarity);

    int32_t sum = 0;
    if (candidate)
        for (int32_t group : account.craftGroups)
            if (const std::vector<int32_t>* list = candidate->Find(group)) sum += static_cast<int32_t>(list->size());
    int32_t i = GameUtilsAccount::Random(sum);
    if (candidate)
        for (int32_t group : account.craftGroups) {
            const std::vector<int32_t>* list = candidate->Find(group);
            if (!list) continue;
            // The number is walked through the lists as if they were joined. With sizes 3 and 5
            // and i = 4, the first list is passed, i becomes 1 and the second list gives its
            // element 1. If every list is empty nothing matches and the throw below is reached.
            if (i < static_cast<int32_t>(list->size())) return (*list)[static_cast<size_t>(i)];
            i -= static_cast<int32_t>(list->size());
        }
    throw korv::InvalidOperationException("Something went wrong while crafting card.");
}

// Follows lesserCardId down to the card whose link is 0: for 30 -> 20 -> 10 the result is 10. An
// id absent from the table is returned as it is, so callers must look the result up again. The
// step limit ends a cycle; chains of up to 100 cards resolve normally.
int32_t AccountUtils::GetMinimalLesserCardFor(int32_t cardId) {
    int32_t id = cardId;
    for (int step = 0; step < MAX_CHAIN_STEPS; ++step) {
        const CardData* card = CardsDB::TryGet(id);
        if (!card) {
            Log::Error("Bad card id: " + std::to_string(id) + ". Not found card in kv_data.cards");
            return id;
        }
        if (card->lesserCardId == 0) return id;
        id = card->lesserCardId;
    }
    Log::Error("Bad card chain for card id: " + std::to_string(id) + ". Cycle!. Check lesser/greater card chain");
    return id;
}

// The craft group of the lowest card in the chain decides for all its upgrades, so the group of
// cardId itself is not consulted. A missing card or group means no.
bool AccountUtils::IsAvailableForBot(int32_t cardId) {
    const int32_t baseId = GetMinimalLesserCardFor(cardId);
    const CardData* base = CardsDB::TryGet(baseId);
    if (!base) {
        Log::Error("Bad card id: " + std::to_string(cardId) + ". Not found card in kv_data.cards");
        return false;
    }
    const CraftGroupData* group = CraftGroupsDB::TryGet(base->craftGroup);
    if (!group) {
        Log::Error("Bad craft group id: " + std::to_string(base->craftGroup) +
                   ". Not found craft group kv_data.craft_groups. Card id: " + std::to_string(baseId));
        return false;
    }
    return group->availableForBot > 0;
}

std::vector<int32_t> AccountUtils::GetAvailableForBotCardsOnly(const std::vector<int32_t>& cardIds) {
    std::vector<int32_t> result;
    for (int32_t id : cardIds)
        if (IsAvailableForBot(id)) result.push_back(id);
    return result;
}

// Picks among cards of the same type, range and level that fit the armour. The card's own id is
// the fallback, both when no bot may use any of them and when a key is missing from the index.
int32_t AccountUtils::GetRandomCardForAi(AccountData::ArmorType armor, const CardData& card) {
    const std::shared_ptr<const CardsByArmor> byArmor = GetCardsByArmorCache();
    try {
        const CardIdList& list =
            byArmor->At(static_cast<int32_t>(armor)).At(card.type).At(AttackRangeOf(card)).At(card.level());
        const std::vector<int32_t> usable = GetAvailableForBotCardsOnly(list.ToVector());
        if (usable.empty()) return card.id;
        return usable[static_cast<size_t>(GameUtilsAccount::Random(static_cast<int32_t>(usable.size())))];
    } catch (const korv::KeyNotFoundException& e) {
        Log::Error(e);
        return card.id;
    }
}

}  // namespace KorvaneServer::GameData
