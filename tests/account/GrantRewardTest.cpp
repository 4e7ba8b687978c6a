// Granting a reward bundle: each field's change, the order of the hooks and of
// the event-counter reports, the beginners' deck fill and the armour unlock
// that the deck-id answer finishes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountBalanceManagers.h"
#include "account/AccountSessionRequests.h"
#include "account/AccountUtils.h"
#include "account/BattlePassAccountData.h"
#include "account/CashAndCardsReward.h"
#include "account/EventCountersService.h"
#include "core/Clock.h"
#include "core/DateTimeUtils.h"
#include "core/Exceptions.h"
#include "core/GameUtilsCore.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/UpgradeSlotsDB.h"
#include "data/tables/UpgradesDB.h"
#include "support/TableFiles.h"

namespace {

using namespace KorvaneServer::GameData;
using korv::testing::Row;
using Armor = AccountData::ArmorType;
using Slots = std::vector<AccountData::DeckCard>;
using Reward = AccountUtils::CashAndCardsReward;
using Target = UpgradeData::TargetType;
using Ids = std::vector<int32_t>;

// A completed-challenge record with this id switches the deck fill off, once SetUp has written it
// to GameParameters::noDeckFillChallenge. The other tests use challenges 50 and 60, so their decks
// are still filled.
constexpr int32_t NO_FILL_CHALLENGE = 900;
// 2026-12-28 12:00 UTC.
constexpr int64_t NOW_MS = 63931953600000;

// Cards 1 -> 2 -> 3 form a chain (three copies a deck over the chain), 5 to 9
// are plain; every card suits armours 0 to 2, none Skyleader. PowerArmor holds decks 10, 11
// and 12 (current 10), Juggernaut deck 20, Skyleader deck 30; Scout is locked.
// Mate 3 (target Mate4) has two alternative upgrades in each slot 0 to 3,
// opening at levels 1 to 4.
class GrantRewardTest : public korv::testing::CardTablesTest {
protected:
    // The base fixture is set up first here and torn down last in TearDown, so everything this
    // class adds lives inside what the base provides.
    void SetUp() override {
        CardTablesTest::SetUp();
        std::vector<ValuesMap> rows;
        for (int32_t id : {1, 2, 3, 5, 6, 7, 8, 9}) {
            ValuesMap row = korv::testing::CardRow(id);
            // Links are written in both directions and 0 ends the chain: card 2 gets lesser 1 and
            // greater 3, card 1 has no lesser card and card 3 no greater one.
            if (id <= 3) {
                row.Set("lesser_card_id", id == 1 ? 0 : id - 1);
                row.Set("greater_card_id", id == 3 ? 0 : id + 1);
            }
            rows.push_back(row);
        }
        korv::testing::FillTable(cards_, rows);
        // An upgrade id encodes its place as 100 + 10 x slot + alternative: slot 0 holds 101 and
        // 102, slot 3 holds 131 and 132. The mate cases below depend on these ids and on slot n
        // opening at level n + 1.
        for (int32_t slot = 0; slot < 4; ++slot) {
            UpgradeSlotsDB::Instance().AddItem(Row({{"id", slot + 1}, {"slot_index", slot},
                                                    {"slot_type", static_cast<int32_t>(UpgradeData::SlotType::Mates)},
                                                    {"level_requirement", slot + 1}, {"price", 0}}));
            for (int32_t alt = 1; alt <= 2; ++alt) AddUpgrade(100 + 10 * slot + alt, Target::Mate4, slot);
        }
        // These parameters are statics shared by every test in the process. TearDown writes them
        // back by position, so [0] has to stay the deck size and [1] the challenge id.
        saved_ = {GameParameters::maxDeckSize, GameParameters::noDeckFillChallenge};
        // With six places, two cards of three copies each fill a deck; the deck-fill cases call
        // that deck full.
        GameParameters::maxDeckSize = 6;
        GameParameters::noDeckFillChallenge = NO_FILL_CHALLENGE;
        account.id = 7;
        // Each mate starts at level 1, so a level that a grant leaves alone reads as 1 afterwards.
        for (int i = 0; i < AccountData::MATES_COUNT; ++i) account.matesData.emplace_back(1, 0);
        account.customDecks.Add(Armor::PowerArmor, {AccountData::AccountDeck(10, "main"), AccountData::AccountDeck(11, "b"),
                                                    AccountData::AccountDeck(12, "c")});
        account.customDecks.Add(Armor::Juggernaut, {AccountData::AccountDeck(20, "j")});
        account.customDecks.Add(Armor::Skyleader, {AccountData::AccountDeck(30, "s")});
        // One current deck id per armour, in the order of the enum. The 0 stands at Scout's place,
        // which has no deck.
        account.currentDecks = {10, 20, 0, 30};
        clock_.SetUtcMillis(NOW_MS);
        // Server time is 5 ms ahead of the manual clock, so a time stamp of NOW_MS + 5 shows that
        // the server time was read and not the local one.
        korv::Clock::SetServerTimeMillis(NOW_MS + 5);
    }

    void TearDown() override {
        GameParameters::maxDeckSize = saved_[0];
        GameParameters::noDeckFillChallenge = saved_[1];
        CardTablesTest::TearDown();
    }

    // Only the id, the target and the slot index vary. The bonuses are zero because the tests look
    // at which upgrade ids are granted, not at their effect.
    static void AddUpgrade(int32_t id, Target target, int32_t slotIndex) {
        UpgradesDB::Instance().AddItem(Row({{"id", id}, {"target_type", static_cast<int32_t>(target)},
                                            {"slot_type", static_cast<int32_t>(UpgradeData::SlotType::Mates)},
                                            {"slot_index", slotIndex}, {"bonus_type", 0}, {"bonus_value", 0},
                                            {"visual_bonus", 0}, {"image_name", std::string()}, {"bonus_value2", 0}}));
    }

    // Returns a copy, so the result does not follow later grants. The id must belong to one of the
    // account's decks, since the pointer is not checked.
    Slots DeckSlots(int32_t id) { return account.GetDeck(id)->cards; }
    // A card without an entry counts as 0, so a missing entry and an entry of zero copies look the
    // same to the tests.
    int32_t Owned(int32_t card) { return account.cardsOwned.Find(card) ? account.cardsOwned.At(card).count : 0; }

    korv::testing::ClearedTables cleared_{&UpgradesDB::Instance(), &UpgradeSlotsDB::Instance()};
    CardsDB cards_;
    std::vector<int32_t> saved_;
    korv::ManualClock clock_;
    // The scope refers to clock_, so it must be declared after it: members are destroyed in
    // reverse order, and the scope then ends while its clock still exists. The session and counter
    // pairs below follow the same rule.
    korv::ScopedClock clockScope_{clock_};
    RecordingAccountSessionRequests session;
    ScopedAccountSessionRequests sessionScope{session};
    RecordingEventCountersService counters;
    ScopedEventCountersService countersScope{counters};
    // The two balance managers have no scope here. A test that grants boosts has to install them
    // itself, which lets another test run with one of them absent.
    RecordingAccountEnergyManager energy;
    RecordingAccountPvpTokensManager tokens;
    AccountData account;
};

// One account goes through all the cases: decks are reset by each case, while the owned cards add
// up to the totals checked at the end. The expected slots show the won cards going in front of the
// old ones as a block that keeps its own order: deck 10 becomes 7, 9, 5 and not 9, 7, 5.
TEST_F(GrantRewardTest, WonCardsArePlannedFirstIntoEveryNonFullDeckOfEveryUnlockedArmour) {
    struct Case {
        const char* name;
        Ids cards;
        // Has to name all five decks in each case, because the account is shared and a deck left
        // out would keep the slots of the case before.
        std::vector<std::pair<int32_t, Slots>> before;
        std::vector<std::pair<int32_t, Slots>> after;
    };
    const Slots full = {{5, 3}, {6, 3}};
    // In the first case deck 11 holds 5 of 6 cards and still takes both copies of card 7, then no
    // card 9. Skyleader's deck 30 is empty but stays so, as no card suits it. In the chain case
    // deck 10 holds two copies of card 1, so one place of the chain's three is left: the first
    // card 2 takes it, and the second copy and card 3 are refused.
    const std::vector<Case> cases = {
        {"two and one copies",
         {7, 7, 9},
         {{10, {{5, 3}}}, {11, {{5, 3}, {6, 2}}}, {12, full}, {20, {{8, 1}}}, {30, {}}},
         {{10, {{7, 2}, {9, 1}, {5, 3}}}, {11, {{7, 2}, {5, 3}, {6, 2}}}, {12, full}, {20, {{7, 2}, {9, 1}, {8, 1}}},
          {30, {}}}},
        {"a new card leads the deck",
         {7},
         {{10, {{5, 2}, {6, 1}}}, {11, full}, {12, full}, {20, full}, {30, full}},
         {{10, {{7, 1}, {5, 2}, {6, 1}}}, {11, full}}},
        {"the chain's limit",
         {2, 2, 3},
         {{10, {{1, 2}}}, {11, {{3, 3}}}, {12, full}, {20, full}, {30, full}},
         {{10, {{2, 1}, {1, 2}}}, {11, {{3, 3}}}}},
    };
    for (const Case& c : cases) {
        for (const auto& [id, slots] : c.before) account.GetDeck(id)->cards = slots;
        std::vector<int32_t> rewritten;
        Reward reward;
        reward.cards = c.cards;
        // The hooks are positional: six empty ones stand before the deck hook. An empty hook is
        // allowed, and the grant goes on without it.
        AccountUtils::GrantReward(account, &reward, {}, {}, {}, {}, {}, {},
                                  [&](const AccountData::AccountDeck& d, const std::string& name, auto&, auto&) {
                                      // The hook gets an empty name although the deck has one; the
                                      // check of "main" below shows that the stored name is not
                                      // overwritten by it.
                                      EXPECT_EQ(name, "") << c.name;
                                      rewritten.push_back(d.id);
                                  },
                                  {}, {}, {}, {}, {}, {}, AccountUtils::CashOperationType::CompleteMission);
        for (const auto& [id, slots] : c.after) EXPECT_EQ(DeckSlots(id), slots) << c.name << " deck " << id;
        EXPECT_EQ(account.GetDeck(10)->name, "main");
        // Deck 12 is full in every case, so reporting it would mean a rewrite without a change.
        for (int32_t id : rewritten) EXPECT_NE(id, 12) << c.name;
    }
    // The totals over the cases: two copies of card 7 from the first and one from the second,
    // whether or not a deck had room for them.
    EXPECT_EQ(Owned(7), 3);
    EXPECT_EQ(Owned(9), 1);
    EXPECT_EQ(Owned(2), 2);
}

// The record in completedChallengesData is enough to stop the fill; completedChallenges stays
// empty here. Deck 10 has five free places, so both cards would fit if the fill ran. The cards
// must still reach the collection.
TEST_F(GrantRewardTest, NoFillOnceTheChallengeIsCompleted) {
    account.completedChallengesData.push_back({NO_FILL_CHALLENGE, ChallengeStatus::Manually, 1});
    account.GetDeck(10)->cards = {{5, 1}};
    Reward reward;
    reward.cards = Ids{7, 9};
    AccountUtils::GrantReward(account, &reward);
    EXPECT_EQ(DeckSlots(10), (Slots{{5, 1}}));
    EXPECT_EQ(DeckSlots(20), Slots{});
    EXPECT_EQ(Owned(7), 1);
    EXPECT_EQ(Owned(9), 1);
}

// A level above 1 also brings one upgrade for each slot open at that level, unless the account
// owns either alternative of the slot. With level 4 and 112 owned, slot 1 is skipped and 101, 121
// and 131 are added. A level of 0, or one missing from a shorter list, leaves the mate's level
// alone but is still reported to the hook.
TEST_F(GrantRewardTest, MatesGetTheirLevelsAndTheUpgradesOfTheirLevels) {
    struct Case {
        const char* name;
        Ids mates;
        std::optional<Ids> levels;
        Ids owned;
        Ids extraAfter;
        int32_t mate3Level;
        Ids added;
        std::vector<std::pair<int32_t, int32_t>> reported;  // mate, level
    };
    const std::vector<Case> cases = {
        {"levels [4, 0]", {3, 5}, Ids{4, 0}, {112}, {3, 5}, 4, {101, 121, 131}, {{3, 4}, {5, 0}}},
        {"level 2, alternatives owned", {3}, Ids{2}, {102, 112}, {3}, 2, {}, {{3, 2}}},
        {"level 1 sets the level only", {3}, Ids{1}, {}, {3}, 1, {}, {{3, 1}}},
        {"shorter level list, owned mate", {3, 3}, Ids{3}, {}, {3}, 3, {101, 111, 121}, {{3, 3}, {3, 0}}},
        {"no level list", {5}, std::nullopt, {}, {5}, 1, {}, {{5, 0}}},
    };
    for (const Case& c : cases) {
        // A fresh account for each case keeps upgrades and mates from carrying over. The mate
        // entries are copied from the fixture so that each mate has a level to read.
        AccountData fresh;
        fresh.matesData = account.matesData;
        fresh.upgrades = c.owned;
        Reward reward;
        reward.extraMates = c.mates;
        reward.mateLevels = c.levels;
        std::vector<std::pair<int32_t, int32_t>> reported;
        Ids added;
        AccountUtils::GrantReward(fresh, &reward, {}, {}, {}, {}, {},
                                  [&](const AccountData&, AccountData::Mate m, int32_t level, const Ids& ups) {
                                      reported.emplace_back(static_cast<int32_t>(m), level);
                                      added.insert(added.end(), ups.begin(), ups.end());
                                  },
                                  {}, {}, {}, {}, {}, {}, {}, AccountUtils::CashOperationType::CompleteMission);
        // In the case {3, 3} the mate is listed once although the hook ran twice, so the list
        // takes no duplicates while the report does not filter them.
        EXPECT_EQ(fresh.extraMates, c.extraAfter) << c.name;
        EXPECT_EQ(fresh.GetMateData(AccountData::Mate::Scout).level, c.mate3Level) << c.name;
        EXPECT_EQ(added, c.added) << c.name;
        // New upgrades are appended behind the owned ones, in slot order; the comparison is
        // sensitive to that order.
        Ids expectedUpgrades = c.owned;
        expectedUpgrades.insert(expectedUpgrades.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(fresh.upgrades, expectedUpgrades) << c.name;
        EXPECT_EQ(reported, c.reported) << c.name;
        // No case gives a level to any mate but 3, so this one has to keep its starting level.
        EXPECT_EQ(fresh.GetMateData(AccountData::Mate::Mate6).level, 1) << c.name;
    }
}

TEST_F(GrantRewardTest, EveryFieldInTheStepOrderWithItsHookAndReport) {
    // The account starts with craft group 2 and challenge 60 already in place, and the bundle
    // grants both again. That way the test also covers what happens to duplicates.
    account.cash = {0, 0, 0, 0, 0};
    account.craftGroups = {0, 2};
    account.completedChallengesData.push_back({60, ChallengeStatus::Manually, 1});
    account.completedChallenges = {60};
    Reward reward;
    reward.cash = Ids{100, 20, 0, 0, 3};
    reward.cards = Ids{7};
    reward.craftGroups = Ids{2, 4};
    reward.extraMates = Ids{5};
    reward.completedChallenges = Ids{50, 60};
    reward.skulls = 4;
    reward.pvpWins = 2;
    reward.skullsX2Bonus = 1;
    reward.cardSaved = true;
    reward.lootboxes = Ids{31};
    reward.runes = Ids{};
    reward.shards = Ids{41, 41};
    reward.battlePassPoints = 15;
    reward.battlePassIsPremiun = true;
    reward.armor = Ids{0, 2};
    reward.battlePassBoosts = AccountUtils::TempBoosts{{BoostTypes::ENERGY_MAX, 5, 0}};
    reward.personalKeys = 0;
    reward.personalPoints = 3;

    std::vector<std::string> calls;
    auto note = [&](std::string s) { calls.push_back(std::move(s)); };
    // The bundle holds boosts, and these need both managers. Without this scope the grant would
    // throw at the boosts step.
    ScopedAccountBalanceManagers managers(energy, tokens);
    AccountUtils::GrantReward(
        account, &reward, [&](const auto& c) { note("modifyCard " + std::to_string(c.cardId)); },
        [&](const auto& c) { note("addCard " + std::to_string(c.cardId)); },
        [&](AccountUtils::CashOperationType t) { note("cash " + korv::EnumToString(t)); },
        [&](const AccountData&, int32_t g) { note("craftGroup " + std::to_string(g)); },
        [&](const Reward&) { note("challenges"); },
        [&](const AccountData&, AccountData::Mate m, int32_t l, const Ids&) {
            note("mate " + std::to_string(static_cast<int32_t>(m)) + " " + std::to_string(l));
        },
        [&](const AccountData::AccountDeck& d, const std::string&, auto&, auto&) { note("deck " + std::to_string(d.id)); },
        [&](const AccountData::AccountDeck&, Armor) { note("unlock"); }, [&] { note("savedCard"); },
        [&](int32_t p) { note("bpPoints " + std::to_string(p)); }, [&](bool p) { note(p ? "premium" : "not premium"); },
        [&](const AccountUtils::TempBoosts& b) { note("boosts " + std::to_string(b.size())); },
        [&] { note("keysAndPoints"); }, AccountUtils::CashOperationType::PromoCode);

    // Two hooks are missing on purpose of the data: card 7 is new, so addCard runs and not
    // modifyCard, and the locked armour waits for its deck ids, so unlock does not run. Craft
    // group 2 is reported although it was owned. Deck 30 is absent because card 7 does not suit
    // Skyleader.
    EXPECT_EQ(calls, (std::vector<std::string>{"cash PromoCode", "addCard 7", "craftGroup 2", "craftGroup 4", "mate 5 0",
                                               "challenges", "savedCard", "bpPoints 15", "premium", "deck 10",
                                               "deck 11", "deck 12", "deck 20", "boosts 1", "keysAndPoints"}));
    EXPECT_EQ(account.cash, (Ids{100, 20, 0, 0, 3}));
    EXPECT_EQ(account.craftGroups, (Ids{0, 2, 4}));
    // The three counters have different amounts, so one added to the wrong rating would show.
    EXPECT_EQ(account.ratings[0], 4);
    EXPECT_EQ(account.ratings[11], 2);
    EXPECT_EQ(account.ratings[14], 1);
    ASSERT_TRUE(account.battlePass);  // the account had no record: a new one holds the points
    EXPECT_EQ(account.battlePass->currentBattlePassPoints, 15);
    EXPECT_EQ(session.battlePassProgressRequests, 1);
    // Only the locked armour is asked for; it stays locked until the answer.
    ASSERT_EQ(session.deckIdsRequests.size(), 1u);
    // The bundle also names armour 0, which is unlocked already and so causes no request.
    EXPECT_EQ(session.deckIdsRequests[0].armor, Armor::Scout);
    EXPECT_FALSE(account.IsArmorUnlocked(Armor::Scout));
    // No battle-pass data: the boost lasts to the end of tomorrow.
    const int64_t tomorrow = korv::DateTime::FromTicks(NOW_MS * 10000).ticks / korv::DateTime::TICKS_PER_DAY + 1;
    EXPECT_EQ((*reward.battlePassBoosts)[0].LastDay, tomorrow);
    EXPECT_EQ(energy.checkEnergyRequests, 1);
    EXPECT_EQ(tokens.checkTokensRequests, 1);
    // Challenge 50 is recorded as bought; 60 already had its record.
    EXPECT_EQ(account.completedChallenges, (Ids{60, 50}));
    EXPECT_EQ(account.completedChallengesByMoney, (Ids{50}));
    ASSERT_EQ(account.completedChallengesData.size(), 2u);
    // The new record is appended behind the one for 60 and carries the server time, 5 ms after the
    // local clock.
    EXPECT_EQ(account.completedChallengesData[1],
              AccountData::ChallengeAccountData(50, ChallengeStatus::ByMoney, NOW_MS + 5));
    EXPECT_EQ(counters.receivingCashCalls,
              (std::vector<RecordingEventCountersService::ReceivingCashCall>{
                  {{100, 20, 0, 0, 3}, KorvaneCommon::RewardRecievingType::None}}));
    // The skulls are the only counter reported here; the PvP wins and the bonus of the same bundle
    // produce no saveData call.
    EXPECT_EQ(counters.saveDataCalls,
              (std::vector<RecordingEventCountersService::SaveDataCall>{{PiggyEventTypeEnum::RecievedSkull, 4}}));
}

// Both boosts take the season's last day. The second comes with a LastDay of 9, which shows that a
// preset value is replaced and not kept.
TEST_F(GrantRewardTest, BoostsTakeTheSeasonEndWhenTheSessionHoldsTheSeason) {
    session.battlePassLastDay = 740000;
    Reward reward;
    reward.battlePassBoosts = AccountUtils::TempBoosts{{BoostTypes::ENERGY_MAX, 5, 0}, {BoostTypes::PVP_TOKENS_MAX, 1, 9}};
    ScopedAccountBalanceManagers managers(energy, tokens);
    AccountUtils::GrantReward(account, &reward);
    EXPECT_EQ((*reward.battlePassBoosts)[0].LastDay, 740000);
    EXPECT_EQ((*reward.battlePassBoosts)[1].LastDay, 740000);
}

// The grant is not undone when it throws. Cash, battle-pass points and the boost itself are
// already stored, while the challenges and the event-counter reports come later and are missing.
TEST_F(GrantRewardTest, AGrantStoppedAtTheBoostsKeepsTheStepsBefore) {
    struct Case {
        const char* name;
        bool energy;
        bool tokens;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no energy manager", false, true, "Temporary boosts granted without an AccountEnergyManager in the scene"},
        {"no token manager", true, false, "Temporary boosts granted without an AccountPvpTokensManager in the scene"},
    };
    for (const Case& c : cases) {
        AccountData fresh;
        fresh.cash = {0, 0, 0, 0, 0};
        Reward reward;
        reward.cash = Ids{10, 0, 0, 0, 0};
        reward.battlePassPoints = 3;
        reward.battlePassBoosts = AccountUtils::TempBoosts{{BoostTypes::ENERGY_MAX, 5, 0}};
        reward.personalPoints = 2;
        reward.completedChallenges = Ids{50};
        // Set directly, without a scope, so that exactly one manager is absent. The checks in the
        // loop are EXPECT and not ASSERT: an early return would skip the reset at the end.
        AccountEnergyManager::SetCurrent(c.energy ? &energy : nullptr);
        AccountPvpTokensManager::SetCurrent(c.tokens ? &tokens : nullptr);
        try {
            AccountUtils::GrantReward(fresh, &reward);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const korv::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(fresh.cash[0], 10) << c.name;
        EXPECT_EQ(fresh.battlePass->currentBattlePassPoints, 3) << c.name;
        EXPECT_EQ(fresh.tempBoosts.size(), 1u) << c.name;
        // The challenges hook runs before the boosts, as the step-order test shows, but the
        // account's own list is written only after them.
        EXPECT_TRUE(fresh.completedChallenges.empty()) << c.name;
        EXPECT_TRUE(counters.receivingCashCalls.empty()) << c.name;
    }
    // The managers are members of this fixture. Left installed, the pointers would outlive them
    // and dangle in the next test.
    AccountEnergyManager::SetCurrent(nullptr);
    AccountPvpTokensManager::SetCurrent(nullptr);
}

// The first positive id becomes the armour's only deck and its current one: {-4, 18, 19} gives 18,
// and 19 is not used. With no usable id the armour is still unlocked, with a deck of id 0, so a
// deck id of 0 alone does not mean locked.
TEST_F(GrantRewardTest, DeckIdsUnlockTheArmourWithItsFirstDeck) {
    struct Case {
        const char* name;
        Ids deckIds;
        int32_t deckId;
        int32_t currentDeck;
    };
    const std::vector<Case> cases = {
        {"ids [0, 17]", {0, 17}, 17, 17},
        {"no ids", {}, 0, 0},
        {"negative ids dropped", {-4, 18, 19}, 18, 18},
    };
    for (const Case& c : cases) {
        AccountData fresh;
        std::vector<std::pair<int32_t, Armor>> unlocked;
        AccountUtils::UnlockArmorWithDeckIds(fresh, Armor::Scout, c.deckIds,
                                             [&](const AccountData::AccountDeck& d, Armor a) { unlocked.emplace_back(d.id, a); });
        ASSERT_TRUE(fresh.IsArmorUnlocked(Armor::Scout)) << c.name;
        EXPECT_EQ(fresh.GetDeckIdsOfArmor(Armor::Scout), Ids{c.deckId}) << c.name;
        ASSERT_NE(fresh.GetCurrentDeck(Armor::Scout), nullptr) << c.name;
        EXPECT_EQ(fresh.GetCurrentDeck(Armor::Scout)->id, c.currentDeck) << c.name;
        EXPECT_EQ(unlocked, (std::vector<std::pair<int32_t, Armor>>{{c.deckId, Armor::Scout}})) << c.name;
    }
}

// Asking does not mark the armour, so two grants before an answer send two requests. The first
// answer unlocks it; the second must neither add deck 18 nor run the hook again, and leaves a
// warning in the log.
TEST_F(GrantRewardTest, ASecondGrantOfALockedArmourAsksAgainAndTheSecondAnswerChangesNothing) {
    Reward reward;
    reward.armor = Ids{2};
    AccountUtils::GrantReward(account, &reward);
    AccountUtils::GrantReward(account, &reward);
    ASSERT_EQ(session.deckIdsRequests.size(), 2u);
    int unlocks = 0;
    auto hook = [&](const AccountData::AccountDeck&, Armor) { ++unlocks; };
    AccountUtils::UnlockArmorWithDeckIds(account, Armor::Scout, {17}, hook);
    AccountUtils::UnlockArmorWithDeckIds(account, Armor::Scout, {18}, hook);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(account.GetDeckIdsOfArmor(Armor::Scout), Ids{17});
    EXPECT_EQ(log_->Messages(LogLevel::Warning),
              std::vector<std::string>{"Deck ids for armor Scout arrived after it was unlocked; ignored"});
}

// The armour must be a locked one, since only that needs a request. The message names both the
// request and the armour.
TEST_F(GrantRewardTest, WithoutASessionAnArmourGrantFailsClearly) {
    AccountSessionRequests::SetCurrent(nullptr);
    Reward reward;
    reward.armor = Ids{2};
    try {
        AccountUtils::GrantReward(account, &reward);
        ADD_FAILURE() << "no exception";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No session to send GetDecksIdForArmor for armor Scout");
    }
    // Puts back the recorder that the fixture's scope had installed, before that scope ends.
    AccountSessionRequests::SetCurrent(&session);
}

// A null bundle is accepted without an exception, and not even an empty cash report is sent.
TEST_F(GrantRewardTest, AMissingBundleGrantsNothing) {
    AccountUtils::GrantReward(account, nullptr);
    EXPECT_TRUE(account.cardsOwned.Count() == 0);
    EXPECT_TRUE(session.deckIdsRequests.empty());
    EXPECT_TRUE(counters.receivingCashCalls.empty());
}

}  // namespace
