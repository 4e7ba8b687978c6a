// The session side of AccountUtils: the mission reward with its hooks, and the
// answers that finish an armour unlock and a premium battle-pass change.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountSessionRequests.h"
#include "account/BattlePassAccountData.h"
#include "account/EventCountersService.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Log.h"
#include "data/tables/CardFixtures.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/messages/responses/GetAccountBattlePassProgressResponse.h"
#include "protocol/messages/responses/GetArmorDeckIdsResponse.h"
#include "protocol/session/AccountUtilsSession.h"
#include "protocol/session/ServerRequest.h"

namespace {

using namespace KorvaneServer::GameData;
using KorvaneServer::Operations::GetAccountBattlePassProgressResponse;
using KorvaneServer::Operations::GetArmorDeckIdsResponse;
using Armor = AccountData::ArmorType;
using Ids = std::vector<int32_t>;
using Reward = AccountUtilsSession::MissionReward;

// The server time set for all tests of the fixture. A challenge recorded during a grant carries it
// as its date, which tells new records from those prepared with date 1.
constexpr int64_t NOW_MS = 63931953600000;

// Cards 5 to 9 suit armours 0 to 2; PowerArmor holds deck 10 with [5 x 2].
class AccountUtilsSessionTest : public korv::testing::CardTablesTest {
protected:
    // The base class prepares the card tables first; the rows for cards 5 to 9 are filled in after
    // that. The deck has to be added before GetDeck(10) can give it cards, and currentDecks then
    // makes it the deck in use for the first armour.
    void SetUp() override {
        CardTablesTest::SetUp();
        std::vector<ValuesMap> rows;
        for (int32_t id = 5; id <= 9; ++id) rows.push_back(korv::testing::CardRow(id));
        korv::testing::FillTable(cards_, rows);
        GameParameters::ResetForTests();
        GameParameters::maxDeckSize = 6;
        GameParameters::noDeckFillChallenge = 900;
        account.cash = {0, 0, 0, 0, 0};
        account.customDecks.Add(Armor::PowerArmor, {AccountData::AccountDeck(10, "main")});
        account.GetDeck(10)->cards = {{5, 2}};
        account.currentDecks = {10, 0, 0, 0};
        korv::Clock::SetServerTimeMillis(NOW_MS);
    }
    // Undoes the static state that SetUp and the tests leave behind. BattleSession is included
    // because some tests sign an account in there, and the base class goes last, as it came first
    // in SetUp.
    void TearDown() override {
        GameParameters::ResetForTests();
        KorvaneServer::BattleSession::ResetForTests();
        CardTablesTest::TearDown();
    }

    CardsDB cards_;
    // Records requests instead of sending them, so nothing answers by itself: a test that needs an
    // answer calls the response method directly. The scope object after it refers to this recorder
    // and is therefore declared later and destroyed earlier. The counters below follow the same
    // pattern.
    RecordingAccountSessionRequests session;
    ScopedAccountSessionRequests sessionScope{session};
    RecordingEventCountersService counters;
    ScopedEventCountersService countersScope{counters};
    AccountData account;
};

// Gives one reward with almost every part filled and writes the hooks' calls into a single list.
// That checks the order across different hooks, which separate counters could not show.
TEST_F(AccountUtilsSessionTest, AMissionRewardInItsStepOrder) {
    // Challenge 60 is recorded beforehand with date 1, mission 3 and mate 4 are already held, and
    // all three come again in the reward. They show how the grant treats duplicates of each kind.
    account.completedChallengesData.push_back({60, ChallengeStatus::Manually, 1});
    account.completedChallenges = {60};
    account.randomMissions = {3};
    account.extraMates = {4};
    account.pvpRating = 100;
    Reward reward;
    // The five amounts are added slot by slot to account.cash, which starts at zero, so the result
    // equals this list.
    reward.cash = Ids{50, 0, 0, 0, 2};
    reward.cards = Ids{7};
    reward.completedChallenges = Ids{60, 61, 62};
    reward.unlockedMissions = Ids{3, 8};
    reward.ratingChange = -12;
    reward.lootboxes = Ids{31};
    reward.alternateRewards = Ids{70, 71};
    reward.mates = Ids{4, 6};
    // Armour 0 is PowerArmor, which the account already has with deck 10, and armour 1 is
    // Juggernaut. Hence a single deck id request is expected further down, for Juggernaut.
    reward.armor = Ids{0, 1};
    reward.runes = Ids{};

    std::vector<std::string> calls;
    auto note = [&](std::string s) { calls.push_back(std::move(s)); };
    AccountUtilsSession::GrantReward(
        account, &reward, [&](const auto& c) { note("modifyCard " + std::to_string(c.cardId)); },
        [&](const auto& c) { note("addCard " + std::to_string(c.cardId)); },
        [&](AccountUtils::CashOperationType t) { note("cash " + korv::EnumToString(t)); },
        [&](const Ids& ids) { note("challenges " + std::to_string(ids.size())); },
        [&](int32_t m) { note("mission " + std::to_string(m)); }, [&] { note("pvpRating"); },
        [&](int32_t id) { note("alt " + std::to_string(id)); },
        [&](const AccountData::AccountDeck& d, const std::string&, auto&, auto&) { note("deck " + std::to_string(d.id)); },
        [&](const AccountData::AccountDeck&, Armor) { note("unlock"); },
        [&](const AccountData&, AccountData::Mate m, int32_t level, const Ids& ups) {
            note("mate " + std::to_string(static_cast<int32_t>(m)) + " " + std::to_string(level) + " " +
                 std::to_string(ups.size()));
        },
        AccountUtils::CashOperationType::CompleteMission);

    // Two hooks stay silent: modifyCard, as card 7 is new to the account, and unlock, as the
    // recorded deck id request gets no answer. The challenges hook receives 2 ids, 61 and 62. The
    // mate hook runs for mate 4 too, although the account had it.
    EXPECT_EQ(calls, (std::vector<std::string>{"cash CompleteMission", "addCard 7", "challenges 2", "mission 3",
                                               "mission 8", "pvpRating", "alt 70", "alt 71", "mate 4 0 0", "mate 6 0 0",
                                               "deck 10"}));
    EXPECT_EQ(account.cash, (Ids{50, 0, 0, 0, 2}));
    // Challenge 60 already had its record: it is neither added again nor reported.
    EXPECT_EQ(account.completedChallenges, (Ids{60, 61, 62}));
    ASSERT_EQ(account.completedChallengesData.size(), 3u);
    // Index 0 is the old record of 60 and index 1 that of 61, so index 2 is the record of 62,
    // dated with the server time.
    EXPECT_EQ(account.completedChallengesData[2], AccountData::ChallengeAccountData(62, ChallengeStatus::Manually, NOW_MS));
    // Missions are appended without a check for duplicates, so 3 stands twice. The mates below
    // differ: 4 is not added again.
    EXPECT_EQ(account.randomMissions, (Ids{3, 3, 8}));
    // The change is signed and is added to the rating: 100 - 12 = 88.
    EXPECT_EQ(account.pvpRating, 88);
    EXPECT_EQ(account.extraMates, (Ids{4, 6}));
    ASSERT_EQ(session.deckIdsRequests.size(), 1u);
    EXPECT_EQ(session.deckIdsRequests[0].armor, Armor::Juggernaut);
    // The grant has put one copy of the new card 7 into the current deck, ahead of the two copies
    // of card 5. This is the change that the "deck 10" call reports last.
    EXPECT_EQ(account.GetDeck(10)->cards, (std::vector<AccountData::DeckCard>{{7, 1}, {5, 2}}));
    // The cash is counted in one call with the whole list, not in one call for each non-zero slot.
    EXPECT_EQ(counters.receivingCashCalls,
              (std::vector<RecordingEventCountersService::ReceivingCashCall>{
                  {{50, 0, 0, 0, 2}, KorvaneCommon::RewardRecievingType::None}}));
}

// When no new challenge is left, the hook is not called at all, rather than called with an empty
// list.
TEST_F(AccountUtilsSessionTest, AMissionRewardWithOnlyRecordedChallengesReportsNone) {
    account.completedChallengesData.push_back({60, ChallengeStatus::Manually, 1});
    Reward reward;
    reward.completedChallenges = Ids{60};
    int reported = 0;
    AccountUtilsSession::GrantReward(account, &reward, {}, {}, {}, [&](const Ids&) { ++reported; }, {}, {}, {}, {}, {},
                                     {}, AccountUtils::CashOperationType::CompleteMission);
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(account.completedChallengesData.size(), 1u);
    // The record in completedChallengesData alone decides that 60 is done. The id is not added to
    // completedChallenges, even though it was missing there.
    EXPECT_TRUE(account.completedChallenges.empty());
    // A null reward is accepted and grants nothing. The check after it covers both calls, since
    // the first reward had no cash either.
    AccountUtilsSession::GrantReward(account, static_cast<const Reward*>(nullptr));
    EXPECT_TRUE(counters.receivingCashCalls.empty());
}

TEST_F(AccountUtilsSessionTest, DeckIdAnswersUnlockTheArmourAndOtherAnswersAreLogged) {
    CapturingLogSink log;
    int unlocks = 0;
    auto hook = [&](const AccountData::AccountDeck&, Armor) { ++unlocks; };
    // An answer of another type is logged as an error and leaves the armour locked, without
    // calling the hook.
    AccountUtilsSession::OnDeckIdsResponse(std::make_shared<GetAccountBattlePassProgressResponse>(), account,
                                           Armor::Scout, hook);
    EXPECT_FALSE(account.IsArmorUnlocked(Armor::Scout));
    auto answer = std::make_shared<GetArmorDeckIdsResponse>();
    answer->deckIds = {0, 17};
    AccountUtilsSession::OnDeckIdsResponse(answer, account, Armor::Scout, hook);
    // The same answer a second time finds the armour unlocked. It logs a warning and skips the
    // hook, so unlocks stays at 1 and deck 17 is kept.
    AccountUtilsSession::OnDeckIdsResponse(answer, account, Armor::Scout, hook);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(account.GetCurrentDeck(Armor::Scout)->id, 17);
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Responce's type is not GetArmorDeckIdsResponse"});
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              std::vector<std::string>{"Deck ids for armor Scout arrived after it was unlocked; ignored"});
}

TEST_F(AccountUtilsSessionTest, TheProgressAnswerSetsThePremiumOfTheSignedInAccount) {
    CapturingLogSink log;
    // BattleSession takes ownership, and signedIn merely borrows the account until TearDown resets
    // the session. It is a different object from the fixture's account, which the answers here do
    // not touch.
    KorvaneServer::BattleSession::SetAccount(std::make_unique<AccountData>());
    AccountData* signedIn = KorvaneServer::BattleSession::account();
    auto answer = std::make_shared<GetAccountBattlePassProgressResponse>();
    answer->premiumBattlePassLastDay = 740100;
    // An account without a battle-pass record gets a new one.
    AccountUtilsSession::UpdateBattlePassPremiumFromResponse(answer);
    ASSERT_TRUE(signedIn->battlePass);
    EXPECT_EQ(signedIn->battlePass->premiumBattlePassLastDay, 740100);
    // Zero is a value like any other here: it replaces 740100 instead of being skipped as not set.
    answer->premiumBattlePassLastDay = 0;
    AccountUtilsSession::UpdateBattlePassPremiumFromResponse(answer);
    EXPECT_EQ(signedIn->battlePass->premiumBattlePassLastDay, 0);
    AccountUtilsSession::UpdateBattlePassPremiumFromResponse(std::make_shared<GetArmorDeckIdsResponse>());
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"Wrong response for OnAccountBattlePassProgressResponse"});
    // The switch ignores its arguments and asks for the progress.
    AccountUtils::SwitchBattlePassPremiumStatus(account, false);
    EXPECT_EQ(session.battlePassProgressRequests, 1);
}

// The signed-in player and the opponent by their registration dates, on a
// fixed local clock (2026-03-10 local) with veteranDaysInGame 100 (2025-11-30).
TEST_F(AccountUtilsSessionTest, VeteransByRegistrationDate) {
    // Counting 100 days back from 10 March takes 10 days of March, 28 of February, 31 of January
    // and 31 of December, which ends on 30 November 2025.
    korv::ManualClock clock(korv::DateTime::FromParts(2026, 3, 10, 12).ticks);
    korv::ScopedClock scope(clock);
    GameParameters::veteranDaysInGame = 100;
    struct Case {
        std::string player;
        // Empty means that there is no opponent data at all, which is not the same as an opponent
        // with an empty date.
        std::optional<std::string> opponent;
        bool playerOld, playerNew, opponentOld, opponentNew, notify;
    };
    // The first two cases sit on the limits. 2015-10-28 still counts as old and 2015-10-29 does
    // not; 2025-11-30 still counts as new and 2025-12-01 does not. In the first case both sides
    // are veterans and there is no notice; in the second the player alone is one, and there is.
    const std::vector<Case> cases = {
        {"2015-10-28", std::string("2015-10-29"), true, true, false, true, false},
        {"2025-11-30", std::string("2025-12-01"), false, true, false, false, true},
        {"", std::nullopt, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto player = std::make_unique<AccountData>();
        player->registrationDate = c.player;
        KorvaneServer::ServerRequest::SetAccount(std::move(player));
        // Drops the previous case's opponent; the last case needs it to be absent.
        KorvaneServer::ServerRequest::opponentData.reset();
        if (c.opponent) {
            KorvaneServer::ServerRequest::opponentData = KorvaneServer::Events::GameReadyEvent::OpponentData{};
            KorvaneServer::ServerRequest::opponentData->registrationDate = *c.opponent;
        }
        EXPECT_EQ(AccountUtilsSession::IsOldVeteran(false), c.playerOld) << c.player;
        EXPECT_EQ(AccountUtilsSession::IsNewVeteran(false), c.playerNew) << c.player;
        EXPECT_EQ(AccountUtilsSession::IsVeteran(false), c.playerOld || c.playerNew) << c.player;
        EXPECT_EQ(AccountUtilsSession::IsOldVeteran(true), c.opponentOld) << c.player;
        EXPECT_EQ(AccountUtilsSession::IsNewVeteran(true), c.opponentNew) << c.player;
        EXPECT_EQ(AccountUtilsSession::ShouldNotifyAboutVeteran(), c.notify) << c.player;
    }
    // The opponent data is static and would outlive this test, so it is cleared here.
    KorvaneServer::ServerRequest::opponentData.reset();
    KorvaneServer::BattleSession::ResetForTests();
    EXPECT_FALSE(AccountUtilsSession::IsVeteranByDate(false, "2030-01-01"));
}

}  // namespace
