/*
 * Builds small card, deck, unit and upgrade tables in memory and checks the decks that DeckUtils
 * derives from them. A mate's deck starts from the unit's level step, its cards climb along their
 * greaterCardId links, and selected upgrades then add more cards. An armor's deck is either the
 * free deck or the account's custom one. Tables and GameParameters are shared static state, so the
 * fixture empties the units around each test, and a test must fill its tables before it asks for a
 * deck. Decks are compared as ordered pairs of card id and count.
 */
#include <gtest/gtest.h>

#include "account/DeckUtils.h"
#include "rules/board/GameUtils.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DecksDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/PowerConfigRarityDB.h"
#include "data/tables/UnitsDB.h"
#include "data/tables/UpgradeSlotsDB.h"
#include "data/tables/UpgradesDB.h"
#include "support/TableFiles.h"

using namespace KorvaneServer::GameData;
using KorvaneServer::Utils::DeckUtils;
using korv::testing::Row;
using Rarity = CardData::Rarity;
using Mate = AccountData::Mate;

namespace {

// The unit that stands for Mate1: SetUp stores this id in mate1Prefab, and AddMateUnit creates the
// row it leads to.
constexpr int32_t MATE_UNIT = 500;

class DeckUtilsTest : public korv::testing::CardTablesTest {
protected:
    korv::testing::ClearedTables cleared_{&PowerConfigRarityDB::Instance(), &UpgradesDB::Instance(),
                                          &UpgradeSlotsDB::Instance()};
    AccountData account_;

    // The base class prepares the card tables first. Each mate then gets an entry, so that tests
    // can set matesData[0].level directly.
    void SetUp() override {
        CardTablesTest::SetUp();
        UnitsDB::SetItems({});
        for (int i = 0; i < AccountData::MATES_COUNT; ++i) account_.matesData.emplace_back(1, 0);
        GameParameters::mate1Prefab = MATE_UNIT;
    }
    void TearDown() override {
        UnitsDB::SetItems({});
        CardTablesTest::TearDown();
    }

    // A chain of cards first, first + 1, ... linked by lesser and greater ids.
    static void AddChain(int32_t first, int32_t levels, int32_t effort = 1, Rarity rarity = Rarity::Common) {
        for (int32_t i = 0; i < levels; ++i) {
            CardData card;
            card.id = first + i;
            card.effort = effort;
            card.rarity = rarity;
            // AddChain(10, 3) links 10, 11 and 12. The 0 at either end means that there is no
            // further card, and a climb stops there.
            card.lesserCardId = i == 0 ? 0 : first + i - 1;
            card.greaterCardId = i + 1 == levels ? 0 : first + i + 1;
            CardsDB::AddCard(card);
        }
    }
    // Adds one row per list entry, so a repeated id becomes a count: {20, 10, 10} is one card 20
    // and two cards 10.
    static void AddDeck(int32_t deckId, const std::vector<int32_t>& cards) {
        for (int32_t card : cards) DecksDB().AddItem(korv::testing::DeckRow(deckId, card));
    }
    // Levels and decks run in parallel: from levels[i] on, the mate uses decks[i]. The two lists
    // must have the same length, and aiDifficulties is padded to match. SetItems replaces the unit
    // table, so only this one unit exists afterwards.
    static void AddMateUnit(std::vector<int32_t> levels, std::vector<int32_t> decks) {
        UnitData unit;
        unit.id = MATE_UNIT;
        unit.levels = std::move(levels);
        unit.decks = std::move(decks);
        unit.aiDifficulties.assign(unit.levels.size(), 0);
        UnitsDB::SetItems({unit});
    }
    // An upgrade row for a slot of the given mate. The bonus value is the id of the card to add,
    // which counts only while the bonus type is AddCards.
    static void AddCardsUpgrade(int32_t id, UpgradeData::TargetType target, int32_t slotIndex, int32_t cardId,
                                UpgradeData::BonusTypes bonus = UpgradeData::BonusTypes::AddCards) {
        UpgradesDB::Instance().AddItem(Row({{"id", id}, {"target_type", static_cast<int32_t>(target)},
                                            {"slot_type", static_cast<int32_t>(UpgradeData::SlotType::Mates)},
                                            {"slot_index", slotIndex}, {"bonus_type", static_cast<int32_t>(bonus)},
                                            {"bonus_value", cardId}, {"visual_bonus", 0},
                                            {"image_name", std::string()}, {"bonus_value2", 0}}));
    }
    // The level at which a slot opens is also the level from which the card of its upgrade starts
    // to climb.
    static void AddMateSlot(int32_t id, int32_t index, int32_t level) {
        UpgradeSlotsDB::Instance().AddItem(
            Row({{"id", id}, {"slot_index", index}, {"slot_type", static_cast<int32_t>(UpgradeData::SlotType::Mates)},
                 {"level_requirement", level}, {"price", 0}}));
    }
    // Flattens a deck into pairs in its own order, so the comparisons also check the order of the
    // cards.
    static std::vector<std::pair<int32_t, int32_t>> Ids(const DeckUtils::Deck& deck) {
        std::vector<std::pair<int32_t, int32_t>> ids;
        for (const auto& [card, count] : deck) ids.emplace_back(card->id, count);
        return ids;
    }
};

TEST_F(DeckUtilsTest, PowerAndEffortOfDecks) {
    AddChain(10, 3, 2, Rarity::Rare);  // levels 0, 1, 2
    AddChain(20, 1, 5, Rarity::Epic);
    AddChain(30, 1, 4, Rarity::Legendary);  // a rarity without a multiplier row
    PowerConfigRarityDB::Instance().AddItem(Row({{"id", 1}, {"rarity", static_cast<int32_t>(Rarity::Rare)}, {"multiplier", 7}}));
    PowerConfigRarityDB::Instance().AddItem(Row({{"id", 2}, {"rarity", static_cast<int32_t>(Rarity::Epic)}, {"multiplier", 50}}));
    PowerConfigRarityDB::Instance().AddItem(Row({{"id", 3}, {"rarity", static_cast<int32_t>(Rarity::Rare)}, {"multiplier", 100}}));
    korv::testing::ReloadFromOwnFile(PowerConfigRarityDB::Instance());
    GameParameters::cardLevelPowerMultiplier = 10;

    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> cards;
        int32_t power, effort, midEffort;
    };
    // One copy's power is the rarity multiplier plus 10 for each level, counted from one. Card 10
    // gives 100 + 10 and card 12, two levels up, 100 + 30. The second case is 3 * 110 + 60 = 390
    // power, effort 3 * 2 + 5 = 11, and 11 / 4 cut down to 2. Without a row the multiplier is 0.
    // Decks with no copies must give a mid effort of 0 without dividing by zero.
    const std::vector<Case> cases = {
        {"empty", {}, 0, 0, 0},
        {"3 x effort 2 and 1 x effort 5", {{10, 3}, {20, 1}}, 3 * (100 + 10) + (50 + 10), 11, 2},
        {"higher level, later rarity row wins", {{12, 2}}, 2 * (100 + 30), 4, 2},
        {"rarity without row", {{30, 1}}, 10, 4, 4},
        {"no copies", {{20, 0}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DeckUtils::Deck deck;
        for (auto [id, count] : c.cards) deck.Add(CardsDB::Get(id), count);
        EXPECT_EQ(DeckUtils::CalculateDeckPower(deck), c.power) << c.what;
        EXPECT_EQ(DeckUtils::CalculateEffort(deck), c.effort) << c.what;
        EXPECT_EQ(DeckUtils::CalculateMidEffort(deck), c.midEffort) << c.what;
    }
}

TEST_F(DeckUtilsTest, MateBaseDeckTakesTheLevelStepAndClimbsItsCards) {
    AddChain(10, 4);
    AddChain(20, 2);
    AddChain(99, 1);
    // Decks 1 and 3 hold only card 99, so picking the wrong level step shows at once.
    AddDeck(1, {99});
    AddDeck(2, {20, 10, 10});
    AddDeck(3, {99});
    AddMateUnit({1, 5, 10}, {1, 2, 3});

    struct Case {
        int32_t level, coeff;
        std::vector<std::pair<int32_t, int32_t>> expected;
    };
    // The step is the highest level not above the mate's, so levels 5 to 9 use deck 2. The cards
    // climb (level - step) / coefficient times: level 7 with 2 gives (7 - 5) / 2 = 1, level 9 with
    // 1 gives 4. Card 20 can only reach 21. A coefficient of 0 must not be divided by. At level 10
    // the next step takes over with its own deck.
    const std::vector<Case> cases = {
        {5, 2, {{20, 1}, {10, 2}}},
        {7, 2, {{21, 1}, {11, 2}}},  // k = 2: one step
        {9, 2, {{21, 1}, {12, 2}}},  // k = 4: two steps, the two-card chain stops at its top
        {9, 1, {{21, 1}, {13, 2}}},  // four steps, the four-card chain stops at its top
        {9, 0, {{20, 1}, {10, 2}}},   // no coefficient, no steps
        {9, -1, {{20, 1}, {10, 2}}},  // negative steps make no step
        {10, 2, {{99, 1}}},
    };
    for (const Case& c : cases) {
        account_.matesData[0].level = c.level;
        GameParameters::mateCardUpgradeCoeff = c.coeff;
        EXPECT_EQ(Ids(DeckUtils::GetBaseMateDeck(Mate::Mate1, account_)), c.expected) << c.level << "/" << c.coeff;
    }
}

TEST_F(DeckUtilsTest, MateBaseDeckDataErrorsThrow) {
    AddChain(10, 2);
    AddChain(11, 0);
    CardData lone;
    lone.id = 30;
    lone.greaterCardId = 11;
    CardsDB::AddCard(lone);  // climbs to 11 like card 10
    AddDeck(1, {10, 30});
    AddMateUnit({3}, {1});
    GameParameters::mateCardUpgradeCoeff = 1;

    // The unit's only step starts at level 3, so a mate at level 2 has no deck to take.
    account_.matesData[0].level = 2;
    EXPECT_THROW(DeckUtils::GetBaseMateDeck(Mate::Mate1, account_), korv::InvalidDataException);
    // One level above the step with coefficient 1 makes one climb. Cards 10 and 30 both arrive at
    // 11, and the second add of the same card is refused; the counts are not merged.
    account_.matesData[0].level = 4;
    EXPECT_THROW(DeckUtils::GetBaseMateDeck(Mate::Mate1, account_), korv::ArgumentException);
    // No unit has this id, so the lookup fails before levels or cards matter.
    GameParameters::mate1Prefab = MATE_UNIT + 1;
    EXPECT_THROW(DeckUtils::GetBaseMateDeck(Mate::Mate1, account_), korv::KeyNotFoundException);
}

TEST_F(DeckUtilsTest, MateCurrentDeckAddsTheCardsOfItsSelectedUpgrades) {
    AddChain(10, 3);
    AddChain(40, 3);
    AddChain(50, 1);
    AddDeck(1, {10});
    AddMateUnit({6}, {1});  // the mate is at its step: the base deck never climbs
    // Slot 0 opens at level 2 and slot 1 at level 6. For a mate at level 6 that leaves four levels
    // of climbing in the first slot and none in the second.
    AddMateSlot(1, 0, 2);
    AddMateSlot(2, 1, 6);
    AddCardsUpgrade(1, UpgradeData::TargetType::Mate1, 0, 40);
    AddCardsUpgrade(2, UpgradeData::TargetType::Mate1, 1, 40);
    AddCardsUpgrade(3, UpgradeData::TargetType::Mate2, 0, 50);  // another mate
    AddCardsUpgrade(4, UpgradeData::TargetType::Mate1, 0, 50, UpgradeData::BonusTypes::AddBuff);
    AddCardsUpgrade(5, UpgradeData::TargetType::Mate1, 0, 10);
    korv::testing::ReloadFromOwnFile(UpgradesDB::Instance());
    korv::testing::ReloadFromOwnFile(UpgradeSlotsDB::Instance());
    account_.matesData[0].level = 6;

    struct Case {
        const char* what;
        std::vector<int32_t> upgrades;
        int32_t coeff, coeff2, levelCoeff;
        std::vector<std::pair<int32_t, int32_t>> expected;
    };
    // An upgrade's card climbs (mate level - slot level) / coefficient times. With coefficient 5,
    // 4 / 5 is 0, so upgrades 1 and 2 both give card 40 and the counts add up to 2. With 2 the
    // first reaches 42 and the second stays at 40. Once the mate's level reaches levelCoeff, here
    // 6, the second coefficient applies: 4 / 4 is one step, to 41. In the last case card 10 climbs
    // to 11 and so no longer merges with the 10 of the base deck.
    const std::vector<Case> cases = {
        {"none", {}, 4, 0, 100, {{10, 1}}},
        {"two upgrades giving the same card", {1, 2}, 5, 0, 100, {{10, 1}, {40, 2}}},
        {"slot level 2 climbs (6 - 2) / 2 levels", {1, 2}, 2, 0, 100, {{10, 1}, {42, 1}, {40, 1}}},
        {"at the level limit the second coefficient", {1}, 2, 4, 6, {{10, 1}, {41, 1}}},
        {"other mates and bonus types add nothing", {3, 4}, 1, 0, 100, {{10, 1}}},
        {"a card already in the deck", {5}, 5, 0, 100, {{10, 2}}},
        {"a climbed card enters after the deck", {5, 1}, 4, 0, 100, {{10, 1}, {11, 1}, {41, 1}}},
    };
    for (const Case& c : cases) {
        // These are upgrade ids, and their order decides the order of the added cards: {5, 1} puts
        // 11 before 41.
        account_.upgrades = c.upgrades;
        GameParameters::mateCardUpgradeCoeff = c.coeff;
        GameParameters::mateCardUpgradeCoeff2 = c.coeff2;
        GameParameters::mateCardUpgradeLevelCoeff = c.levelCoeff;
        EXPECT_EQ(Ids(DeckUtils::GetMatesCurrentDeck(Mate::Mate1, account_)), c.expected) << c.what;
    }
}

TEST_F(DeckUtilsTest, UpgradeCardOfAnAbsentCardOrACyclicChainThrows) {
    AddChain(10, 2);
    // Adding the changed copy under the same id 11 puts it in the place of the first one, so 10
    // leads to 11 and 11 back to 10.
    CardData card = *CardsDB::Get(11);
    card.greaterCardId = 10;  // a chain that was never checked comes back round
    CardsDB::AddCard(card);
    GameParameters::mateCardUpgradeCoeff = 1;
    // Just above the mate level of 999999999 used below, so the first coefficient, 1, stays in
    // force and almost a billion steps are asked for. The call has to end with an exception
    // instead of going round the loop.
    GameParameters::mateCardUpgradeLevelCoeff = 1000000000;
    EXPECT_THROW(GameUtils::GetUpgradeCardForUnit(0, 999999999, 10), korv::InvalidDataException);
    // 0 marks a missing link in the chains and is not a card, so it fails in the same way as the
    // unknown id 77.
    EXPECT_THROW(GameUtils::GetUpgradeCardForUnit(0, 5, 0), korv::KeyNotFoundException);
    EXPECT_THROW(GameUtils::GetUpgradeCardForUnit(0, 5, 77), korv::KeyNotFoundException);
}

TEST_F(DeckUtilsTest, ArmorDeckIsTheFreeDeckOrTheCurrentCustomDeck) {
    AddChain(10, 1);
    AddChain(20, 1);
    AddDeck(7, {20, 10, 20});
    GameParameters::freeDeckScout = 7;
    GameParameters::freeDeckJuggernaut = 8;  // no such deck
    using Armor = AccountData::ArmorType;

    // No custom deck is selected yet, so the answer is the free deck of the armor. Its rows {20,
    // 10, 20} are merged into counts, in order of first appearance.
    auto free = DeckUtils::GetCurrentDeckByArmor(Armor::Scout, account_);
    ASSERT_TRUE(free.has_value());
    EXPECT_EQ(Ids(*free), (std::vector<std::pair<int32_t, int32_t>>{{20, 2}, {10, 1}}));

    AccountData::AccountDeck custom(3, "mine");
    custom.cards = {{10, 2}, {666, 1}, {20, 1}, {10, 5}};  // unknown id skipped, first count kept
    // A different deck stands first in the list, so the lookup has to go by deck id and not by
    // position.
    account_.customDecks[Armor::Scout].push_back(AccountData::AccountDeck(1, "other"));
    account_.customDecks[Armor::Scout].push_back(custom);
    account_.currentDecks[static_cast<int>(Armor::Scout)] = 3;
    auto current = DeckUtils::GetCurrentDeckByArmor(Armor::Scout, account_);
    ASSERT_TRUE(current.has_value());
    // Card 10 is listed with 2 and later with 5. The result is 2, neither the last value nor the
    // sum of 7.
    EXPECT_EQ(Ids(*current), (std::vector<std::pair<int32_t, int32_t>>{{10, 2}, {20, 1}}));

    // A selected id that matches no custom deck gives an empty result and a logged error. It does
    // not fall back to the free deck.
    account_.currentDecks[static_cast<int>(Armor::Scout)] = 42;
    EXPECT_FALSE(DeckUtils::GetCurrentDeckByArmor(Armor::Scout, account_).has_value());
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "Deck with id 42 not found"));

    // Juggernaut has no custom deck selected, so its free deck 8 is looked up, and this one has no
    // rows. Unlike an unknown custom deck this throws; the test leaves the exception type open.
    EXPECT_ANY_THROW(DeckUtils::GetCurrentDeckByArmor(Armor::Juggernaut, account_));
}

TEST_F(DeckUtilsTest, ConversionSkipsUnknownCardsAndKeepsTheFirstCount) {
    AddChain(10, 1);
    AddChain(20, 1);
    korv::Dictionary<int32_t, int32_t> cards;
    // The ids are added unsorted, with the unknown 5 in the middle. The result must keep this
    // order and close the gap, so 20 stays ahead of 10.
    cards.Add(20, 3);
    cards.Add(5, 1);
    cards.Add(10, 2);
    EXPECT_EQ(Ids(DeckUtils::ConvertToCardDataDeck(cards)), (std::vector<std::pair<int32_t, int32_t>>{{20, 3}, {10, 2}}));
}

}  // namespace
