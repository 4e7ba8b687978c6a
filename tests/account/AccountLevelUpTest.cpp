// Levels, unlocks and mate rest: armour and mate level-ups for their level
// prices, upgrade slots, armour unlocks for cash, resting mates, and mate
// levels read from the upgrades.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountSessionRequests.h"
#include "account/AccountUtils.h"
#include "core/Clock.h"
#include "core/Exceptions.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DecksDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/LevelPricesDB.h"
#include "data/tables/UpgradeSlotsDB.h"
#include "data/tables/UpgradesDB.h"
#include "support/TableFiles.h"

namespace {

using namespace KorvaneServer::GameData;
using korv::testing::Row;
using Armor = AccountData::ArmorType;
using Mate = AccountData::Mate;
using State = AccountUtils::LevelUpState;
using Target = UpgradeData::TargetType;
using Ids = std::vector<int32_t>;
using Op = AccountUtils::CashOperationType;

// Price types as the level price rows store them. In the cases below a CREDITS price is taken from
// cash[0] and a PARTS price from cash[1]. An ADS row gives an armour no price, and an INAPP row
// leaves a mate at its computed price.
constexpr int32_t ADS = 4, CREDITS = 1, PARTS = 2, INAPP = 0;

// Fixture for the level-up, unlock and rest calls. The parameters and the tables reached through
// Instance() are shared between tests, so each test adds just the rows it needs and the parameters
// are reset on both sides of it. The recording hooks append to one list, which lets a case check
// both which hooks ran and in what order.
class AccountLevelUpTest : public korv::testing::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        // The reset has to come before the assignments, or it would wipe the limits the cases
        // depend on.
        GameParameters::ResetForTests();
        GameParameters::heroMaxLevel = 5;
        GameParameters::mateMaxLevel = 6;
        GameParameters::mateLevelUpPriceCoeff = 10;
        account.cash = {100, 100, 0, 0, 100};
        // Indexed by armour: PowerArmor 5, Juggernaut 1, Scout 2, Skyleader 0. PowerArmor
        // therefore already stands at heroMaxLevel, while the other three still have a level to
        // gain.
        account.armorLevels = {5, 1, 2, 0};
        // The rest time starts at 0, which the resting test uses to tell an untouched mate from a
        // retired one.
        for (int i = 0; i < AccountData::MATES_COUNT; ++i) account.matesData.emplace_back(3, 0);
    }
    void TearDown() override {
        GameParameters::ResetForTests();
        CardTablesTest::TearDown();
    }

    // The level is the one being left, not the one reached: Scout's row for level 2 pays for going
    // from 2 to 3. The armour key is the armour's index, or MATE_LEVEL_INDEX for a mate's price.
    static void AddPrice(int32_t id, int32_t armorKey, int32_t level, int32_t type, int32_t value) {
        LevelPricesDB::Instance().AddItem(Row({{"id", id}, {"level", level}, {"armor_type", armorKey},
                                               {"price_type", type}, {"price_value", value}}));
    }
    // The slot type is derived from the target through UpgradeSlotsDB, so a row cannot disagree
    // with the mapping the game code uses.
    static void AddUpgrade(int32_t id, Target target, int32_t slotIndex) {
        UpgradesDB::Instance().AddItem(Row({{"id", id}, {"target_type", static_cast<int32_t>(target)},
                                            {"slot_type", static_cast<int32_t>(UpgradeSlotsDB::GetSlotType(target))},
                                            {"slot_index", slotIndex}, {"bonus_type", 0}, {"bonus_value", 0},
                                            {"visual_bonus", 0}, {"image_name", std::string()}, {"bonus_value2", 0}}));
    }

    // Every hook call, in order.
    std::vector<std::string> calls;
    // The lambda reaches the list through the fixture and appends only when it is run, so a test
    // with several cases must clear the list before each call.
    AccountUtils::CashHook cashHook = [this](Op t) { calls.push_back("cash " + korv::EnumToString(t)); };
    AccountUtils::IntHook upgradeHook = [this](int32_t id) { calls.push_back("upgrade " + std::to_string(id)); };

    // As a member it is built before SetUp and destroyed after TearDown, so it spans the whole
    // test.
    korv::testing::ClearedTables cleared_{&LevelPricesDB::Instance(), &UpgradesDB::Instance(),
                                          &UpgradeSlotsDB::Instance()};
    CardsDB cards_;
    RecordingAccountSessionRequests session;
    // Declared after the recorder it refers to, and so destroyed before it. Swapping the two would
    // leave the scope holding a dead object.
    ScopedAccountSessionRequests sessionScope{session};
    AccountData account;
};

// The limit is tested before the price is looked up: PowerArmor has no row for level 5, yet it
// gets MAX_LEVEL_REACHED and no exception. A refusal for any of the three reasons leaves cash,
// levels and upgrades as they were and runs no hook.
TEST_F(AccountLevelUpTest, ArmourLevelUpsForTheirLevelPrice) {
    AddPrice(1, 1, 1, ADS, 0);
    AddPrice(2, 2, 2, CREDITS, 60);
    AddPrice(3, 3, 0, PARTS, 150);
    korv::testing::ReloadFromOwnFile(LevelPricesDB::Instance());
    struct Case {
        const char* name;
        Armor armor;
        State state;
        Ids cash;
        Ids levels;
        std::vector<std::string> calls;
    };
    // The account carries over from case to case, so the one that pays must stay last. Scout's 100
    // - 60 = 40 credits and its new level 3 would otherwise break the expectations of the rows
    // after it.
    const std::vector<Case> cases = {
        {"at heroMaxLevel", Armor::PowerArmor, State::MAX_LEVEL_REACHED, {100, 100, 0, 0, 100}, {5, 1, 2, 0}, {}},
        {"an ADS row", Armor::Juggernaut, State::NO_PRICE, {100, 100, 0, 0, 100}, {5, 1, 2, 0}, {}},
        {"too dear", Armor::Skyleader, State::NOT_ENOUGH_MONEY, {100, 100, 0, 0, 100}, {5, 1, 2, 0}, {}},
        {"paid in credits", Armor::Scout, State::SUCCESS, {40, 100, 0, 0, 100}, {5, 1, 3, 0},
         {"cash ArmorLevelUp", "armor Scout", "upgrade 7"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        // Set again for each case, because a success appends the id passed in even when it is
        // already there.
        account.upgrades = {7};
        // On success the hooks run in a fixed order: the charge, then the new level, then the
        // upgrade.
        const State state = AccountUtils::LevelUpArmor(
            account, c.armor, 7, cashHook, [this](Armor a) { calls.push_back("armor " + korv::EnumToString(a)); },
            upgradeHook);
        EXPECT_EQ(state, c.state) << c.name;
        EXPECT_EQ(account.cash, c.cash) << c.name;
        EXPECT_EQ(account.armorLevels, c.levels) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
        // An owned upgrade id is appended again.
        EXPECT_EQ(account.upgrades, c.state == State::SUCCESS ? (Ids{7, 7}) : (Ids{7})) << c.name;
    }
}

// The table is empty here, and level 0 is below the limit, so the call gets as far as the price
// lookup and throws there. The level is raised only after a price is found, so it is still 0
// afterwards.
TEST_F(AccountLevelUpTest, ArmourLevelUpWithoutAPriceRowThrows) {
    account.armorLevels = {0, 0, 0, 0};
    EXPECT_THROW(AccountUtils::LevelUpArmor(account, Armor::Scout, 0), korv::KeyNotFoundException);
    EXPECT_EQ(account.armorLevels[2], 0);
}

// A mate's price depends on its row. With INAPP it is level times mateLevelUpPriceCoeff in
// credits, so level 3 costs 3 x 10 = 30 and leaves 70; with PARTS or CREDITS it is the row's own
// value. A free level-up skips the charge and its hook, but not the limit: at level 6 it is
// refused even when free.
TEST_F(AccountLevelUpTest, MateLevelUpsForTheComputedOrTheRowPrice) {
    AddPrice(1, LevelPricesDB::MATE_LEVEL_INDEX, 3, INAPP, 0);
    AddPrice(2, LevelPricesDB::MATE_LEVEL_INDEX, 4, PARTS, 7);
    AddPrice(3, LevelPricesDB::MATE_LEVEL_INDEX, 5, CREDITS, 500);
    korv::testing::ReloadFromOwnFile(LevelPricesDB::Instance());
    struct Case {
        const char* name;
        int32_t level;
        bool isFree;
        State state;
        Ids cash;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"free", 2, true, State::SUCCESS, {100, 100, 0, 0, 100}, {"mate Mate6", "upgrade 9"}},
        {"an INAPP row keeps level x coeff", 3, false, State::SUCCESS, {70, 100, 0, 0, 100},
         {"cash MateLevelUp", "mate Mate6", "upgrade 9"}},
        {"a PARTS row", 4, false, State::SUCCESS, {100, 93, 0, 0, 100}, {"cash MateLevelUp", "mate Mate6", "upgrade 9"}},
        {"too dear", 5, false, State::NOT_ENOUGH_MONEY, {100, 100, 0, 0, 100}, {}},
        {"at mateMaxLevel", 6, true, State::MAX_LEVEL_REACHED, {100, 100, 0, 0, 100}, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        // Cash, upgrades and level are all set per case, so unlike the armour cases these can
        // stand in any order.
        account.cash = {100, 100, 0, 0, 100};
        account.upgrades = {9};
        account.GetMateData(Mate::Mate6).level = c.level;
        const State state = AccountUtils::LevelUpMate(
            account, Mate::Mate6, 9, cashHook, [this](Mate m) { calls.push_back("mate " + korv::EnumToString(m)); },
            upgradeHook, c.isFree);
        EXPECT_EQ(state, c.state) << c.name;
        EXPECT_EQ(account.cash, c.cash) << c.name;
        EXPECT_EQ(account.GetMateData(Mate::Mate6).level, c.state == State::SUCCESS ? c.level + 1 : c.level) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_EQ(account.upgrades, c.state == State::SUCCESS ? (Ids{9, 9}) : (Ids{9})) << c.name;
    }
    account.GetMateData(Mate::Mate6).level = 1;  // no row for level 1 or 0
    // The paid call needs a row for level 1 and throws. The free call that follows succeeds at the
    // same level, because it never looks a price up; it also shows that empty hooks are accepted.
    EXPECT_THROW(AccountUtils::LevelUpMate(account, Mate::Mate6, 0), korv::KeyNotFoundException);
    EXPECT_EQ(AccountUtils::LevelUpMate(account, Mate::Mate6, 0, {}, {}, {}, true), State::SUCCESS);
}

// Unlocking a slot charges first and only then checks whether the upgrade is owned. An owned id
// costs the same 25 but is not appended and runs no upgrade hook, whereas a level-up appends the
// id a second time.
TEST_F(AccountLevelUpTest, AnUpgradeSlotIsChargedEvenForAnOwnedUpgrade) {
    // The row is found by slot type and index, not by mate: Mate4 reaches it because its slot type
    // is Mates and the call asks for index 2.
    UpgradeSlotsDB::Instance().AddItem(Row({{"id", 1}, {"slot_index", 2},
                                            {"slot_type", static_cast<int32_t>(UpgradeData::SlotType::Mates)},
                                            {"level_requirement", 1}, {"price", 25}}));
    struct Case {
        const char* name;
        Ids owned;
        Ids after;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"owned", {5}, {5}, {"cash UnlockUpgradeSlot"}},
        {"new", {4}, {4, 5}, {"cash UnlockUpgradeSlot", "upgrade 5"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        account.cash = {100, 0, 0, 0, 0};
        account.upgrades = c.owned;
        AccountUtils::UnlockUpgradeSlot(account, Target::Mate4, 2, 5, cashHook, upgradeHook);
        EXPECT_EQ(account.cash[0], 75) << c.name;
        EXPECT_EQ(account.upgrades, c.after) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
    }
    // The balance is the caller's to test: a short one fails inside the charge.
    account.cash = {10, 0, 0, 0, 0};
    EXPECT_THROW(AccountUtils::UnlockUpgradeSlot(account, Target::Mate4, 2, 6), korv::InvalidOperationException);
    // The balance of 10 is too short here as well, yet the missing row for index 3 decides the
    // error, so the lookup comes before the charge.
    EXPECT_THROW(AccountUtils::UnlockUpgradeSlot(account, Target::Mate4, 3, 6), korv::KeyNotFoundException);
}

// A mate's level is its highest upgrade slot index plus 2, or 1 with no upgrade. Mate12 with slot
// 3 gets 5, Mate1 with slot 0 gets 2, and Mate10 with slots 1 and 2 gets 4. Results are ordered by
// mate, so Mate12 is the twelfth entry. Hero upgrades are skipped, even in a higher slot.
TEST_F(AccountLevelUpTest, MateLevelsFromTheHighestSlotOfTheirUpgrades) {
    AddUpgrade(1, Target::Mate12, 3);
    AddUpgrade(2, Target::HeroScout, 4);
    AddUpgrade(3, Target::HeroSkyleader, 5);
    AddUpgrade(4, Target::Mate1, 0);
    AddUpgrade(5, Target::Mate10, 2);
    AddUpgrade(6, Target::Mate10, 1);
    struct Case {
        const char* name;
        Ids upgrades;
        Ids levels;
    };
    const std::vector<Case> cases = {
        {"Mate12 slot 3", {1, 2, 3}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 1, 1}},
        {"the highest slot counts", {4, 6, 5, 1}, {2, 1, 1, 1, 1, 1, 1, 1, 1, 4, 1, 5, 1, 1}},
        {"no upgrades", {}, Ids(14, 1)},
    };
    for (const Case& c : cases) {
        account.upgrades = c.upgrades;
        EXPECT_EQ(AccountUtils::CalculateMatesLevelByUpgrades(&account), c.levels) << c.name;
    }
    // Without an account every entry is -1, which keeps it apart from the 1 of an account with no
    // upgrades. An owned id that has no row in the table throws.
    EXPECT_EQ(AccountUtils::CalculateMatesLevelByUpgrades(nullptr), Ids(14, -1));
    account.upgrades = {99};
    EXPECT_THROW(AccountUtils::CalculateMatesLevelByUpgrades(&account), korv::KeyNotFoundException);
}

TEST_F(AccountLevelUpTest, RetiredMatesRestFromNowAndReportEach) {
    // The clock runs in units 10000 times finer than timeWhenRested, so the stored value is the
    // reading divided by 10000. The LL suffix makes the product 64-bit; at about 6.4e17 it fits.
    korv::ManualClock clock(63931953600000LL * 10000);
    korv::ScopedClock scope(clock);
    // Selected units are matched to the mates of the same name, and Scout counts as a mate here
    // too. The hook runs once for each of the two, and Mate2, which is not selected, keeps its 0.
    account.selectedMates = {AccountData::PlayerUnits::Mate1, AccountData::PlayerUnits::Scout};
    int tired = 0;
    AccountUtils::RetireMates(account, [&] { ++tired; });
    EXPECT_EQ(tired, 2);
    EXPECT_EQ(account.GetMateData(Mate::Mate1).timeWhenRested, 63931953600000LL);
    EXPECT_EQ(account.GetMateData(Mate::Scout).timeWhenRested, 63931953600000LL);
    EXPECT_EQ(account.GetMateData(Mate::Mate2).timeWhenRested, 0);
}

// The unlock has two halves. The call itself charges the price, adds the free cards and asks the
// session for deck ids; the armour opens and its deck is created only when UnlockArmorWithDeckIds
// receives those ids.
TEST_F(AccountLevelUpTest, AnArmourUnlockedForCashGetsItsFreeCardsAtOnceAndItsDeckWithTheAnswer) {
    std::vector<ValuesMap> cardRows;
    for (int32_t id : {5, 6, 7}) cardRows.push_back(korv::testing::CardRow(id));
    korv::testing::FillTable(cards_, cardRows);
    DecksDB decks;
    // Each row is one copy of a card in a deck, so deck 2 holds card 5 twice and card 6 once. Card
    // 6 is also in deck 3, which lets the counts show whether the free-cards deck was handed out.
    korv::testing::FillTable(decks, {korv::testing::DeckRow(2, 5), korv::testing::DeckRow(2, 5),
                                     korv::testing::DeckRow(2, 6), korv::testing::DeckRow(1, 7),
                                     korv::testing::DeckRow(3, 6)});
    GameParameters::freeDeckJuggernaut = 2;
    GameParameters::freeDeckPowerArmor = 1;
    GameParameters::freeCardsDeckId = 3;
    GameParameters::armorUnlockPrice = 30;

    std::vector<std::string> deckCalls;
    AccountUtils::UnlockArmorForCash(
        account, Armor::Juggernaut, cashHook,
        [&](const AccountData::AccountDeck& d, Armor a) { deckCalls.push_back("create " + std::to_string(d.id) + " " + korv::EnumToString(a)); },
        [&](const auto& added, const auto&) { deckCalls.push_back("cards " + std::to_string(added.size())); },
        [&](const AccountData::AccountDeck& d, const std::string&, auto&, auto&) {
            deckCalls.push_back("deck " + std::to_string(d.id));
        },
        true);
    EXPECT_EQ(account.cash[0], 70);
    EXPECT_EQ(calls, std::vector<std::string>{"cash UnlockArmor"});
    EXPECT_EQ(account.cardsOwned.At(5).count, 2);
    EXPECT_EQ(account.cardsOwned.At(6).count, 1);
    // Paid for, but still locked until the answer arrives. The create and deck hooks have not run
    // either; they travel with the request.
    EXPECT_FALSE(account.IsArmorUnlocked(Armor::Juggernaut));
    ASSERT_EQ(session.deckIdsRequests.size(), 1u);
    EXPECT_EQ(deckCalls, std::vector<std::string>{"cards 2"});

    // The answer unlocks the armour; the free deck is written into its current deck.
    const auto& request = session.deckIdsRequests[0];
    // The 17 plays the answered id. It becomes the id of the created deck, and the create hook
    // runs before the deck hook.
    AccountUtils::UnlockArmorWithDeckIds(*request.account, request.armor, {17}, request.dbUnlockArmor);
    EXPECT_EQ(deckCalls, (std::vector<std::string>{"cards 2", "create 17 Juggernaut", "deck 17"}));
    EXPECT_EQ(account.GetCurrentDeck(Armor::Juggernaut)->cards,
              (std::vector<AccountData::DeckCard>{{5, 2}, {6, 1}}));

    // PowerArmor is free and gets the account's free cards: its deck and the free-cards deck.
    AccountData fresh;
    // With every balance at zero the unlock still goes through, so nothing is charged for
    // PowerArmor.
    fresh.cash = {0, 0, 0, 0, 0};
    AccountUtils::UnlockArmor(fresh, Armor::PowerArmor);
    // Card 7 comes from PowerArmor's own deck 1 and card 6 from the free-cards deck 3. Juggernaut
    // got only its own deck, or its count of card 6 would have been 2.
    EXPECT_EQ(fresh.cardsOwned.At(7).count, 1);
    EXPECT_EQ(fresh.cardsOwned.At(6).count, 1);
    EXPECT_EQ(session.deckIdsRequests.size(), 2u);
}

}  // namespace
