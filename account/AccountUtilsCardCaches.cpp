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

constexpr int MAX_CHAIN_STEPS = 100;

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
        const uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(s.level)) << 32) ^
                           (static_cast<uint64_t>(static_cast<uint32_t>(s.type)) << 8) ^
                           static_cast<uint32_t>(s.range);
        return static_cast<size_t>(h ^ (h >> 32));
    }
};

bool IsCraftLevelLoaded(const korv::Dictionary<int32_t, std::shared_ptr<const AccountUtils::CardsByRarity>>& maps,
                        int32_t craftLevel) {
    const auto* map = maps.Find(craftLevel);
    return map && *map && !(*map)->empty();
}

}  // namespace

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

void AccountUtils::ReloadCardsCaches(int32_t craftLevel) {
    {
        std::lock_guard<std::mutex> lock(_cardsCacheLock);
        std::shared_ptr<const CardsByArmor> byArmor = BuildCardsByArmor();
        auto byRarity = std::make_shared<CardsByRarity>();
        for (const CardData* card : CardsDB::Iterator()) SortCardByRarity(*card, *byRarity);
        _cardsByRarity = std::move(byRarity);
        _cardsByArmor = std::move(byArmor);
    }
    if (craftLevel >= -1) CacheCardsByCraftLevel(craftLevel);
    Log::Debug("AccountUtils: reloaded cards caches.");
}

void AccountUtils::CacheCardsByCraftLevel(int32_t craftLevel) {
    std::lock_guard<std::mutex> lock(_cardsCacheLock);
    if (IsCraftLevelLoaded(_cardsByCraftChances, craftLevel)) return;
    auto map = std::make_shared<CardsByRarity>();
    const CraftChanceData* craftChance = nullptr;
    const std::vector<const CardTypesGroupedData*>* cardTypes = nullptr;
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
    constexpr uint32_t kNoList = UINT32_MAX;
    size_t armours = 0;  // the most armour flags of a card
    for (const CardData* card : CardsDB::Iterator()) armours = std::max(armours, card->armorCompatibility.size());

    // Lists are numbered in the order of their first card, so that each level of
    // the index gets its keys in the order of their first card, as one insertion
    // per card would give them. Cards of one type, range and level share a
    // shape, looked up once per card; each shape has a list per armour.
    struct List {
        uint32_t shape;
        int32_t armor;
        uint32_t size;
    };
    korv::Dictionary<CardShape, uint32_t, CardShapeHash> shapeNumbers;
    std::vector<CardShape> shapes;
    std::vector<uint32_t> listOf;  // shape * armours + armour -> list, or kNoList
    std::vector<List> lists;
    std::vector<std::pair<uint32_t, int32_t>> entries;  // list, card id; in card-table order
    for (const CardData* card : CardsDB::Iterator()) {
        if (!card->IsAvailableToPlayer()) continue;
        const CardShape shape{card->type, AttackRangeOf(*card), card->level()};
        const uint32_t* known = shapeNumbers.Find(shape);
        const uint32_t number = known ? *known : static_cast<uint32_t>(shapes.size());
        if (!known) {
            shapeNumbers.Add(shape, number);
            shapes.push_back(shape);
            listOf.resize(listOf.size() + armours, kNoList);
        }
        for (size_t i = 0; i < card->armorCompatibility.size(); ++i) {
            if (!card->armorCompatibility[i]) continue;
            uint32_t& list = listOf[number * armours + i];
            if (list == kNoList) {
                list = static_cast<uint32_t>(lists.size());
                lists.push_back({number, static_cast<int32_t>(i), 0});
            }
            ++lists[list].size;
            entries.emplace_back(list, card->id);
        }
    }
    auto index = std::make_shared<CardsByArmor>();
    index->ids.resize(entries.size());
    std::vector<uint32_t> next(lists.size());  // where each list's next id goes
    for (uint32_t list = 0, at = 0; list < lists.size(); at += lists[list++].size) next[list] = at;
    for (const auto& [list, id] : entries) index->ids[next[list]++] = id;
    for (uint32_t list = 0; list < lists.size(); ++list) {
        const List& l = lists[list];
        const CardShape& shape = shapes[l.shape];
        const int32_t* first = index->ids.data() + (next[list] - l.size);
        (*index)[l.armor][shape.type][shape.range][shape.level] = CardIdList(first, l.size);
    }
    return index;
}

void AccountUtils::SortCardByRarity(const CardData& card, CardsByRarity& cardsByRarity) {
    if (CraftFilters::IsCraftableBaseCard(card)) cardsByRarity[card.rarity][card.craftGroup].push_back(card.id);
}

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
            if (i < static_cast<int32_t>(list->size())) return (*list)[static_cast<size_t>(i)];
            i -= static_cast<int32_t>(list->size());
        }
    throw korv::InvalidOperationException("Something went wrong while crafting card.");
}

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
