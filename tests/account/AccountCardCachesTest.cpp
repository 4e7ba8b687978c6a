// The card catalogue indexes built from a fixture catalogue, the craft-group
// availability rules, the crafted-card draw and the bot-card helpers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountUtils.h"
#include "rules/board/GameUtils.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/RandomSource.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardTypesGroupedDB.h"
#include "data/tables/CardsDB.h"
#include "data/tables/CraftChancesDB.h"
#include "data/tables/CraftGroupsDB.h"
#include "support/TableFiles.h"
#include "support/TableFixtures.h"

namespace {

using namespace KorvaneServer::GameData;
using korv::testing::RowOf;
using Rarity = CardData::Rarity;

// Filled by position in the fixtures, so the order of the fields matters. A lesser or greater id
// left at 0 means the card has no neighbour on that side of its upgrade chain.
struct CardSpec {
    int32_t id;
    int32_t rarity;
    int32_t craftGroup;
    int32_t type;
    std::vector<bool> armours;
    int32_t lesser = 0;
    int32_t greater = 0;
};

// Adds the type and the four armour flags to a plain craft card row. The armours list needs at
// least four entries, because the loop indexes it without a bounds check.
ValuesMap CardOf(const CardSpec& spec) {
    ValuesMap row = korv::testing::CraftCardRow(spec.id, spec.rarity, spec.craftGroup, spec.lesser, spec.greater);
    row.Set("type", spec.type);
    for (size_t i = 0; i < 4; ++i) row.Set("armor_type" + std::to_string(i) + "_compatible", spec.armours[i]);
    return row;
}

// The five rarity weights are the same for every row and add up to 150, so the tests can work out
// a rarity from its draw. Rows differ just in their filters: armour, craft group and card group.
ValuesMap CraftChanceRow(int32_t level, int32_t craftGroup, int32_t armor, int32_t cardGroup) {
    return RowOf<CraftChanceData>({{"id", level}, {"rarity0_chance", 10}, {"rarity1_chance", 20},
                                   {"rarity2_chance", 30}, {"rarity3_chance", 40}, {"rarity4_chance", 50},
                                   {"fail_chance", 7}, {"armor", armor}, {"craft_group", craftGroup},
                                   {"card_group", cardGroup}});
}

ValuesMap CraftGroupRow(int32_t id, CraftGroupData::UnlockByObtainType unlock, int32_t challengeFrom,
                              int32_t availableForBot) {
    return RowOf<CraftGroupData>({{"id", id}, {"available_for_bot", availableForBot},
                                  {"challenge_from", challengeFrom}, {"challenge_to", 0},
                                  {"unlock_on_get_type", static_cast<int32_t>(unlock)}});
}

// Writes groups in the map's own order with nothing between them: groups 0 and 1 holding cards 1,
// 2 and 4 give {0:[1,2]1:[4]}. A group without cards still shows as an empty pair of brackets,
// which the expected strings rely on.
std::string Text(const AccountUtils::CardsByGroup& groups) {
    std::string text = "{";
    for (const auto& [group, ids] : groups) {
        text += std::to_string(group) + ":[";
        for (size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
        text += "]";
    }
    return text + "}";
}

// Follows the map's iteration order and ends each rarity with a space, so a comparison checks key
// order as well as content, and the expected strings need their trailing space.
std::string Text(const AccountUtils::CardsByRarity& map) {
    std::string text;
    for (const auto& [rarity, groups] : map) text += korv::EnumToString(rarity) + Text(groups) + " ";
    return text;
}

// Chain 1 -> 2 -> 3 (Rare, group 0, armours 0-2), 4 (Common Move, group 1,
// armours 0 and 2), 5 (not craftable), 6 (Epic, group 2, armour 1 only).
class AccountCardCachesTest : public korv::testing::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        // Drops indexes left by an earlier test, so that the first getter called builds them from
        // the rows filled in below.
        AccountUtils::ResetForTests();
        const std::vector<bool> three = {true, true, true, false};
        // The values are id, rarity, craft group, type, armours, lesser and greater id. Card 2,
        // for example, is Rare, in group 0, of type Use, and sits between cards 1 and 3.
        korv::testing::FillTable(cards_, {CardOf({1, 2, 0, 1, three, 0, 2}), CardOf({2, 2, 0, 1, three, 1, 3}),
                                          CardOf({3, 2, 0, 1, three, 2, 0}),
                                          CardOf({4, 0, 1, 0, {true, false, true, false}}),
                                          CardOf({5, 3, -1, 1, three}),
                                          CardOf({6, 3, 2, 1, {false, true, false, false}})});
        // The values are craft level, craft group, armour and card group. Level 0 filters by
        // armour 1, level 1 by craft group -1, level 2 by card group 5 and level 3 by craft group
        // 0.
        korv::testing::FillTable<CraftChancesDB>({CraftChanceRow(0, -2, 1, 0), CraftChanceRow(1, -1, -1, 0),
                                              CraftChanceRow(2, -2, -1, 5), CraftChanceRow(3, 0, -1, 0)});
        korv::testing::FillTable<CardTypesGroupedDB>(
            {RowOf<CardTypesGroupedData>({{"id", 1}, {"group_id", 5}, {"card_type", 0}, {"weapon_in_card", -1}})});
        using U = CraftGroupData::UnlockByObtainType;
        // One group for each unlock rule under test: group 0 is open to anyone, group 1 opens by
        // owning one of its cards, and group 2 needs an owned card and challenge 77 completed.
        korv::testing::FillTable<CraftGroupsDB>({CraftGroupRow(0, U::NONE, 0, 1), CraftGroupRow(1, U::UNLOCK_INSTEAD_CHALLENGES, 0, 0),
                                             CraftGroupRow(2, U::UNLOCK_WITH_CHALLENGES, 77, 1)});
        GameUtils::SetRandomSource(&random_);
    }
    void TearDown() override {
        // random_ is a member of this fixture, so GameUtils must let go of it before the fixture
        // is destroyed.
        GameUtils::SetRandomSource(nullptr);
        AccountUtils::ResetForTests();
        CraftChancesDB::Instance().Clear();
        CraftGroupsDB::Instance().Clear();
        CardTablesTest::TearDown();
    }

    CardsDB cards_;
    korv::ScriptedRandom random_;
    AccountData account_;
};

TEST_F(AccountCardCachesTest, ArmourIndexFilesEveryLevelUnderEachCompatibleArmour) {
    const auto byArmor = AccountUtils::GetCardsByArmorCache();
    using T = CardData::Type;
    struct Case {
        int32_t armor;
        T type;
        int32_t level;
        std::vector<int32_t> ids;
    };
    // The level counts the steps from the start of the chain: cards 1, 2 and 3 stand at levels 0,
    // 1 and 2. Card 6 has no chain and joins card 1 at level 0, but under armour 1 alone.
    const std::vector<Case> cases = {
        {0, T::Use, 0, {1}}, {0, T::Use, 1, {2}}, {0, T::Use, 2, {3}}, {0, T::Move, 0, {4}},
        {1, T::Use, 0, {1, 6}}, {2, T::Move, 0, {4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(byArmor->At(c.armor).At(c.type).At(WeaponData::AttackRange::None).At(c.level), c.ids)
            << c.armor << " " << c.level;
    // An armour with no Move card has no Move key at all, rather than an empty entry; the same
    // goes for armour 3, which no card in the fixture suits.
    EXPECT_FALSE(byArmor->At(1).ContainsKey(T::Move));
    EXPECT_FALSE(byArmor->ContainsKey(3));
}

// Each level of the armour index has its keys in the order of their first card.
TEST_F(AccountCardCachesTest, ArmourIndexKeysComeInTheOrderOfTheirFirstCard) {
    const auto byArmor = AccountUtils::GetCardsByArmorCache();
    using T = CardData::Type;
    const auto none = WeaponData::AttackRange::None;
    EXPECT_EQ(byArmor->Keys(), (std::vector<int32_t>{0, 1, 2}));
    // Card 1 is a Use card and comes before card 4, the first Move card, so Use is the first key.
    EXPECT_EQ(byArmor->At(0).Keys(), (std::vector<T>{T::Use, T::Move}));
    EXPECT_EQ(byArmor->At(2).Keys(), (std::vector<T>{T::Use, T::Move}));
    // Card 6 is filed after card 3 but falls into level 0, which card 1 has already opened, so it
    // adds no key and changes no order.
    EXPECT_EQ(byArmor->At(1).At(T::Use).At(none).Keys(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(byArmor->At(2).At(T::Use).At(none).At(2), (std::vector<int32_t>{3}));
}

TEST_F(AccountCardCachesTest, RarityIndexAndCraftLevelMapsHoldTheBaseCardsThatPassTheRow) {
    // Cards 2 and 3 are missing because they are upgrades of card 1, and card 5 because it is not
    // craftable.
    EXPECT_EQ(Text(*AccountUtils::GetCardsByRarityCache(AccountUtils::NO_CRAFT_LEVEL)),
              "Rare{0:[1]} Common{1:[4]} Epic{2:[6]} ");
    struct Case {
        int32_t craftLevel;
        std::string map;
    };
    // A craft row empties the lists it filters but keeps the rarity and group keys. Level 0 keeps
    // cards 1 and 6, which suit armour 1, and leaves Common with an empty group 1, since card 4
    // suits armours 0 and 2.
    const std::vector<Case> cases = {
        {0, "Rare{0:[1]} Common{1:[]} Epic{2:[6]} "},  // armour 1 only
        {1, "Rare{0:[]} Common{1:[]} Epic{2:[]} "},    // group -1 matches no card
        {2, "Rare{0:[]} Common{1:[4]} Epic{2:[]} "},   // card-type group: Move only
        {3, "Rare{0:[1]} Common{1:[]} Epic{2:[]} "},   // group 0 only
    };
    for (const Case& c : cases) EXPECT_EQ(Text(*AccountUtils::GetCardsByCraftLevel(c.craftLevel)), c.map) << c.craftLevel;
    // With no craft level there is no row to filter by, so the result is null, although the rarity
    // index above accepts the same value.
    EXPECT_EQ(AccountUtils::GetCardsByCraftLevel(AccountUtils::NO_CRAFT_LEVEL), nullptr);
}

TEST_F(AccountCardCachesTest, IndexesAreKeptUntilFoundEmptyAndUnknownLevelsStoreNothing) {
    const auto first = AccountUtils::GetCardsByRarityCache(0);
    const auto level3 = AccountUtils::GetCardsByCraftLevel(3);
    EXPECT_THROW(AccountUtils::GetCardsByCraftLevel(9), korv::KeyNotFoundException);
    korv::testing::FillTable(cards_, {CardOf({8, 4, 0, 1, {true, true, true, true}})});
    // The indexes keep describing the catalogue they were built from.
    EXPECT_EQ(AccountUtils::GetCardsByRarityCache(0), first);
    EXPECT_EQ(AccountUtils::GetCardsByCraftLevel(3), level3);
    // Level 1 is first asked for after the refill, so its map has card 8's rarity as its key,
    // while the row's group -1 leaves the list empty.
    EXPECT_EQ(Text(*AccountUtils::GetCardsByCraftLevel(1)), "Legendary{0:[]} ");

    AccountUtils::ResetForTests();
    EXPECT_EQ(Text(*AccountUtils::GetCardsByRarityCache(-2)), "Legendary{0:[8]} ");
    // Two reloads in the whole test, one on each side of the reset: refilling the table in between
    // causes none.
    EXPECT_EQ(log_->Messages(LogLevel::Info),
              (std::vector<std::string>{"AccountUtils: reloaded cards caches.", "AccountUtils: reloaded cards caches."}));
}

TEST_F(AccountCardCachesTest, GroupAvailabilityFollowsEachUnlockRule) {
    struct Case {
        const char* name;
        AccountUtils::CardsByGroup map;
        std::vector<int32_t> owned;
        std::vector<int32_t> challenges;
        bool available;
    };
    const std::vector<Case> cases = {
        {"plain group", {{0, {1}}}, {}, {}, true},
        {"plain group without cards", {{0, {}}}, {}, {}, false},
        {"unknown group", {{42, {1}}}, {}, {}, false},
        {"instead of challenges, not owned", {{1, {4}}}, {}, {}, false},
        {"instead of challenges, owned", {{1, {4}}}, {4}, {}, true},
        {"with challenges, owned only", {{2, {6}}}, {6}, {}, false},
        {"with challenges, challenge only", {{2, {6}}}, {}, {77}, false},
        {"with challenges, both", {{2, {6}}}, {6}, {77}, true},
    };
    for (const Case& c : cases) {
        // A fresh account for each case keeps owned cards and completed challenges from opening a
        // group in a later case.
        AccountData account;
        for (int32_t id : c.owned) account.cardsOwned.Add(id, {id, 1});
        for (int32_t id : c.challenges) account.completedChallengesData.push_back({id, {}, 0});
        EXPECT_EQ(AccountUtils::CheckAvalibilityCardsByGroupForAccount(&c.map, account), c.available) << c.name;
    }
    EXPECT_FALSE(AccountUtils::CheckAvalibilityCardsByGroupForAccount(nullptr, account_));
}

TEST_F(AccountCardCachesTest, RarityFallbackSearchesUpwardBeforeDownward) {
    const AccountUtils::CardsByRarity map = {
        {Rarity::Uncommon, {{0, {1}}}}, {Rarity::Rare, {{1, {4}}}}, {Rarity::Epic, {{0, {6}}}}};
    const AccountUtils::CardsByGroup* rare = map.Find(Rarity::Rare);  // group 1 is not open to the account
    // Rare is index 2. Its group 1 is closed, so the search goes up and finds Epic at 3 before it
    // would look down at Uncommon. The result points into the map passed in, which is why
    // addresses can be compared.
    EXPECT_EQ(AccountUtils::GetAvalilbleCardsByGroup(map, rare, 2, account_), map.Find(Rarity::Epic));
    // Nothing lies above index 4, so the search turns downward and meets Epic first, ahead of the
    // open Uncommon.
    EXPECT_EQ(AccountUtils::GetAvalilbleCardsByGroup(map, nullptr, 4, account_), map.Find(Rarity::Epic));
    EXPECT_EQ(AccountUtils::GetAvalilbleCardsByGroup(map, map.Find(Rarity::Uncommon), 1, account_),
              map.Find(Rarity::Uncommon));
    const AccountUtils::CardsByRarity closed = {{Rarity::Rare, {{1, {4}}}}};
    EXPECT_EQ(AccountUtils::GetAvalilbleCardsByGroup(closed, nullptr, 0, account_), nullptr);
}

TEST_F(AccountCardCachesTest, CraftedCardDrawWeighsTheAccountsGroups) {
    // Weights 10, 20, 30, 40, 50 of 150: a draw of 40 is Rare, 149 Legendary, 0 Common.
    struct Case {
        int32_t craftLevel;
        int32_t rarityDraw;
        bool disableCommon;
        std::vector<int32_t> craftGroups;
        int32_t cardDraw;
        int32_t card;
    };
    // The weights give the ranges 0-9 Common, 10-29 Uncommon, 30-59 Rare, 60-99 Epic and 100-149
    // Legendary. In the third case Common is closed because card 4 is not owned, and card 4 still
    // comes out through the rarity index.
    const std::vector<Case> cases = {
        {3, 40, false, {0}, 0, 1},      // Rare of group 0
        {0, 149, false, {0, 2}, 0, 6},  // no Legendary and nothing above: the Epic below
        {2, 0, false, {1}, 0, 4},       // Common closed, no other rarity open: the rarity index
        {0, 0, true, {2, 0}, 0, 1},     // Common disabled, no Uncommon: the Rare above
    };
    for (const Case& c : cases) {
        AccountData account;
        account.craftGroups = c.craftGroups;
        // Together with the owned card 6 this opens group 2, without which the second case could
        // not reach the Epic.
        account.completedChallengesData.push_back({77, {}, 0});
        account.cardsOwned.Add(6, {6, 1});
        // The rarity is drawn before the card, so the values must be queued in this order. The
        // check after the call shows that both were used, also when a fallback chose the rarity.
        random_.Enqueue(c.rarityDraw);
        random_.Enqueue(c.cardDraw);
        EXPECT_EQ(AccountUtils::CreateCard(c.craftLevel, account, c.disableCommon), c.card) << c.craftLevel;
        EXPECT_EQ(random_.Remaining(), 0u);
    }
}

TEST_F(AccountCardCachesTest, CraftWithoutAnyListedGroupFails) {
    // Group 5 is in no map. The fallback still finds Rare, because group 0 is open to anyone, but
    // none of its groups is on the account's own list, so there is nothing to pick from.
    account_.craftGroups = {5};
    random_.Enqueue(70);  // Epic, whose only group is empty: the Rare below
    try {
        AccountUtils::CreateCard(3, account_, false);
        FAIL() << "no error";
    } catch (const korv::Exception& e) {
        EXPECT_STREQ(e.what(), "Something went wrong while crafting card.");
    }
}

TEST_F(AccountCardCachesTest, BaseCardsAndBotCards) {
    // Follows the lesser ids from 3 through 2 to 1, whose lesser id is 0. An unknown id comes back
    // unchanged and is logged as an error.
    EXPECT_EQ(AccountUtils::GetMinimalLesserCardFor(3), 1);
    EXPECT_EQ(AccountUtils::GetMinimalLesserCardFor(99), 99);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "Bad card id: 99. Not found card in kv_data.cards"));

    EXPECT_TRUE(AccountUtils::IsAvailableForBot(3));   // group 0 of its base card
    EXPECT_FALSE(AccountUtils::IsAvailableForBot(4));  // group 1 is not for bots
    EXPECT_FALSE(AccountUtils::IsAvailableForBot(5));
    EXPECT_TRUE(log_->Contains(LogLevel::Error,
                               "Bad craft group id: -1. Not found craft group kv_data.craft_groups. Card id: 5"));
    // The cards that pass keep the order of the input; 4 and 5 are dropped for the reasons checked
    // above.
    EXPECT_EQ(AccountUtils::GetAvailableForBotCardsOnly({4, 6, 1, 5}), (std::vector<int32_t>{6, 1}));

    // For the Juggernaut the Use cards at level 0 are 1 and 6, so a draw of 1 picks the second.
    random_.Enqueue(1);
    EXPECT_EQ(AccountUtils::GetRandomCardForAi(AccountData::ArmorType::Juggernaut, *CardsDB::Get(1)), 6);
    EXPECT_EQ(AccountUtils::GetRandomCardForAi(AccountData::ArmorType::PowerArmor, *CardsDB::Get(4)), 4);
    // No card suits the Skyleader, so the id of the card passed in is returned.
    EXPECT_EQ(AccountUtils::GetRandomCardForAi(AccountData::ArmorType::Skyleader, *CardsDB::Get(1)), 1);
    EXPECT_EQ(random_.Remaining(), 0u);
}

}  // namespace
