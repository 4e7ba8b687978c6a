// The lobby's piggybanks: new ones asked up to the maximum, the life timer
// started on show or on the first filling, novices shown only buyable ones,
// expired ones dropped without a request, and the ids leaving twice.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "account/AccountData.h"
#include "core/Clock.h"
#include "core/Preferences.h"
#include "data/economy/EconomyTableFixture.h"
#include "data/economy/PiggybankItemsDB.h"
#include "data/economy/PiggybanksDB.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "progression/PiggybankDialog.h"
#include "progression/PiggybankLobbyButton.h"
#include "progression/PiggybankManager.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/operations/ActivateAppropriatePiggyIdsRequest.h"
#include "protocol/messages/operations/BuyPiggybankRequest.h"
#include "protocol/messages/operations/SetPiggybankEndTimeRequest.h"
#include "protocol/messages/responses/ActivateAppropriatePiggiesResponse.h"
#include "protocol/messages/responses/BuyPiggybankResponse.h"
#include "protocol/messages/responses/SetPiggybankEndTimeResponse.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/OnlineSession.h"
#include "ui/UITimer.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::PiggybankManager;
using KorvaneCommon::UI::PiggybankLobbyButton;
using KorvaneCommon::UI::PiggybankLobbyButtonsPanel;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::PiggybankData;
using KorvaneServer::GameData::PiggybankItemData;
using KorvaneServer::GameData::PiggybankItemsDB;
using KorvaneServer::GameData::PiggybanksDB;
using KorvaneServer::Operations::OperationCodes;
using Record = AccountData::AccountPiggybankData;

// Runs the piggybank manager against three piggybanks, a fake connection and a lobby panel with a
// button template, and checks both what it sends and what it leaves on the account. A typical test
// puts records on the account with Active, calls Init with the panel, then moves the event counter
// or hands over a server answer. Fillings are the counter less its value at activation, so they
// start at 0 when that value is 1000. The manager, its parameters and the account are static
// state, which is why SetUp resets them and TearDown cleans up after each test.
constexpr int64_t kPiggyNow = 63'800'000'000'000LL;  // server milliseconds
constexpr int kPiggyCounter = 1;
// An account that has completed this challenge counts as a veteran; without it a novice sees a
// piggybank only once it can be bought.
constexpr int32_t kNotNewbieChallenge = 7501;

// Timer kind 0 starts the life timer when the button is shown, kind 1 at the first filling. A next
// of 0 means no successor.
PiggybankData PiggyRow(int32_t id, int32_t timerKind, int32_t next) {
    PiggybankData row;
    row.id = id;
    row.priceType = 2;
    row.resourcesType = kPiggyCounter;
    row.piggyLifeTimerType = timerKind;
    row.piggyTimerDuration = 3600;
    row.fillingRate = 100;
    row.piggyLevel = id == 3 ? 2 : 1;
    row.nextLvlPiggyId = next;
    row.enabled = true;
    return row;
}

// One item per rank with a single multiplier. The price grows with the rank, and the reward
// follows the id: item 12, piggybank 1 at rank 2, costs 20 and gives 7512.
PiggybankItemData PiggyItem(int32_t id, int32_t piggyId, int32_t rank, int32_t fill) {
    PiggybankItemData item;
    item.id = id;
    item.piggyId = piggyId;
    item.fillingRank = rank;
    item.multiplier = 1;
    item.targetFilling = fill;
    item.priceValue = 10 * rank;
    item.rewardId = 7500 + id;
    item.enabled = true;
    return item;
}

// Piggybank 1 times from its show, 2 from its first filling, 3 follows 1; targets 50, 100, 200.
class PiggybankManagerTest : public korv::testing::EconomyTableTest<PiggybanksDB, PiggybankItemsDB> {
protected:
    korv::ManualClock clock;
    korv::ScopedClock scopedClock{clock};
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    shell_test::ShellWorld shell;
    PiggybankLobbyButtonsPanel* panel = nullptr;
    AccountData* account = nullptr;
    korv::MemoryPreferences preferences;
    // The store that was current before SetUp. It is put back in TearDown, while the fixture's own
    // store still exists, so the current pointer does not outlast it.
    korv::Preferences* previousPreferences = nullptr;
    int32_t savedMax = GameParameters::maxPiggybanksAmount;
    int32_t savedNewbie = GameParameters::notNewbiePlayerChallengeId;

    void SetUp() override {
        EconomyTableTest::SetUp();
        RegisterClientTypes();
        previousPreferences = korv::Preferences::SetCurrent(&preferences);
        PiggybankManager::ResetForTests();
        ServerRequest::ResetForTests();
        GameParameters::notNewbiePlayerChallengeId = kNotNewbieChallenge;
        korv::testing::FillRows<PiggybanksDB>(std::vector<PiggybankData>{PiggyRow(1, 0, 3), PiggyRow(2, 1, 0), PiggyRow(3, 0, 0)});
        std::vector<PiggybankItemData> items;
        for (int32_t piggy = 1; piggy <= 3; ++piggy)
            for (int32_t rank = 1; rank <= 3; ++rank)
                items.push_back(PiggyItem(piggy * 10 + rank, piggy, rank, rank == 1 ? 50 : rank == 2 ? 100 : 200));
        korv::testing::FillRows<PiggybankItemsDB>(items);
        korv::test::ConnectAuthorised(peers, host);
        clock.SetUtcMillis(kPiggyNow);
        korv::Clock::SetServerTimeMillis(kPiggyNow);

        engine::World& world = shell.world;
        engine::GameObject* dialogObject = world.CreateGameObject("PiggybankDialog");
        dialogObject->SetActive(false);
        auto* dialog = dialogObject->AddComponent<korv::client::PiggybankDialog>();
        engine::GameObject* templateObject = world.CreateGameObject("PiggybankButtonTemplate");
        templateObject->SetActive(false);
        auto* button = templateObject->AddComponent<PiggybankLobbyButton>();
        engine::GameObject* timerObject = world.CreateGameObject("Timer");
        timerObject->transform()->SetParent(templateObject->transform());
        button->_piggyLobbyLifeTimer = timerObject->AddComponent<KorvaneCommon::UI::UITimer>();
        panel = world.CreateGameObject("PiggybankButtons")->AddComponent<PiggybankLobbyButtonsPanel>();
        panel->_piggybankDialog = dialog;
        panel->_piggybankLobbyButtonPref = button;

        auto signedIn = std::make_unique<AccountData>();
        signedIn->eventsCounters.at(kPiggyCounter) = 1000;
        ServerRequest::SetAccount(std::move(signedIn));
        account = ServerRequest::account();
        MakeVeteran();
    }
    void TearDown() override {
        PiggybankManager::ResetForTests();
        ServerRequest::ResetForTests();
        korv::Preferences::SetCurrent(previousPreferences);
        GameParameters::maxPiggybanksAmount = savedMax;
        GameParameters::notNewbiePlayerChallengeId = savedNewbie;
        EconomyTableTest::TearDown();
    }

    void MakeVeteran() {
        AccountData::ChallengeAccountData done;
        done.challengeId = kNotNewbieChallenge;
        account->completedChallengesData.push_back(done);
    }
    // Adds the record straight to the account; no button or request comes of the call itself. An
    // endTime of 0 means no timer runs yet; other values are server seconds, not milliseconds. The
    // returned reference lasts only until the list of records next changes.
    Record& Active(int32_t id, int64_t counterOnActivation, int64_t endTime = 0) {
        Record record;
        record.piggyId = id;
        record.eventCounterValueOnActivation = static_cast<int32_t>(counterOnActivation);
        record.endTime = endTime;
        account->accountPiggybanks.push_back(record);
        return account->accountPiggybanks.back();
    }
    // A field of each request of the kind sent since the send numbered `from`.
    template <class Request, class Field>
    auto Sent(OperationCodes code, Field field, size_t from = 0) {
        std::vector<std::decay_t<decltype(field(std::declval<const Request&>()))>> sent;
        const auto sends = peers.Current()->Sends();
        for (size_t i = from; i < sends.size(); ++i)
            if (sends[i].code == static_cast<uint8_t>(code)) {
                Request request;
                KorvaneServer::Utils::Serializer::FromData(sends[i].table, request);
                sent.push_back(field(request));
            }
        return sent;
    }
    std::vector<int32_t> AskedAmounts(size_t from = 0) {
        return Sent<KorvaneServer::Operations::ActivateAppropriatePiggyIdsRequest>(
            OperationCodes::ActivateAppropriatePiggyIds, [](const auto& r) { return r.piggiesAmount; }, from);
    }
    std::vector<std::vector<int32_t>> Bought() {
        return Sent<KorvaneServer::Operations::BuyPiggybankRequest>(OperationCodes::BuyPiggybank,
                                                                    [](const auto& r) { return r.PiggiesIds; });
    }
    std::vector<int32_t> ButtonIds() {
        std::vector<int32_t> ids;
        // The list holds references that can outlive their buttons, so those that give null are
        // left out.
        for (const auto& ref : PiggybankManager::LobbyButtons())
            if (const PiggybankLobbyButton* button = ref.get()) ids.push_back(button->PiggyId());
        return ids;
    }
    // Piggybank ids in the order asked since the connection, so a repeated request would show as a
    // repeated id.
    std::vector<int32_t> EndTimesAsked() {
        return Sent<KorvaneServer::Operations::SetPiggybankEndTimeRequest>(OperationCodes::SetPiggybankEndTime,
                                                                           [](const auto& r) { return r.piggyId; });
    }
};

TEST_F(PiggybankManagerTest, AsksOnlyForTheMissingPiggybanksAndShowsThemAtOnceWhenTheMaximumIsActive) {
    struct Case {
        int32_t max;
        std::vector<int32_t> active;
        std::vector<int32_t> asked;  // the amounts asked for
        std::vector<int32_t> buttons;
    };
    // With room for 2 and 1 active, one is asked for. With 2 active none is asked, and at a
    // maximum of 1 the surplus is not dropped: both still show and the shortfall of -1 sends no
    // request.
    const Case cases[] = {
        {2, {1}, {1}, {}},
        {2, {1, 2}, {}, {1, 2}},
        {1, {1, 2}, {}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max * 10 + static_cast<int>(c.active.size()));
        // The manager is static, so the buttons and flags of the case before must go first; the
        // step below lets the old objects leave the world.
        PiggybankManager::ResetPiggybanksManagerData();
        PiggybankManager::ResetForTests();
        shell.world.Step(0.02f);  // the old buttons go
        account->accountPiggybanks.clear();
        // Marks the end of the earlier cases' sends, so that only requests from this Init are
        // counted.
        const size_t from = peers.Current()->Sends().size();
        GameParameters::maxPiggybanksAmount = c.max;
        for (int32_t id : c.active) Active(id, 1000);
        PiggybankManager::Init(panel);
        EXPECT_TRUE(PiggybankManager::IsInitialized());
        EXPECT_EQ(PiggybankManager::MaxPiggybanksAmount(), c.max);
        EXPECT_EQ(AskedAmounts(from), c.asked);
        // An empty list means the buttons are not checked, not that there must be none.
        if (!c.buttons.empty()) {
            EXPECT_EQ(ButtonIds(), c.buttons);
        }
    }
}

TEST_F(PiggybankManagerTest, TheMaximumIsOneUntilInitAndAMissingPanelLeavesItUninitialised) {
    GameParameters::maxPiggybanksAmount = 2;
    EXPECT_EQ(PiggybankManager::MaxPiggybanksAmount(), 1);
    PiggybankManager::Init(nullptr);
    EXPECT_FALSE(PiggybankManager::IsInitialized());
    EXPECT_TRUE(log_.Contains("PiggybankManager: piggybank lobby buttons panel hasn't been found"));
}

TEST_F(PiggybankManagerTest, AShowTimedPiggybankAsksItsEndTimeOnShowAndAFillTimedOneOnItsFirstFilling) {
    GameParameters::maxPiggybanksAmount = 2;
    Active(1, 1000);
    Active(2, 1000);
    PiggybankManager::Init(panel);
    EXPECT_EQ(EndTimesAsked(), std::vector<int32_t>{1}) << "kind 0 on show; kind 1 waits for a filling";

    // 1040 - 1000 is a filling of 40, short of the target of 50; at 1060 it is 60 and the timer of
    // 2 is asked for. Piggybank 1 passes the target as well but is not asked again, though its
    // request has no answer yet.
    account->eventsCounters.at(kPiggyCounter) = 1040;
    PiggybankManager::UpdatePiggybanksFilling();
    EXPECT_EQ(EndTimesAsked(), std::vector<int32_t>{1}) << "below the first target";
    account->eventsCounters.at(kPiggyCounter) = 1060;
    PiggybankManager::UpdatePiggybanksFilling();
    EXPECT_EQ(EndTimesAsked(), (std::vector<int32_t>{1, 2}));

    auto timed = std::make_shared<KorvaneServer::Operations::SetPiggybankEndTimeResponse>();
    timed->piggyId = 2;
    timed->endTime = kPiggyNow / 1000 + 3600;
    PiggybankManager::OnSetPiggyEndTimeResponse(timed);
    EXPECT_EQ(account->accountPiggybanks[1].endTime, kPiggyNow / 1000 + 3600);
    // A filling of 120 passes the second target of 100, yet a set end time keeps the manager from
    // asking again.
    account->eventsCounters.at(kPiggyCounter) = 1120;
    PiggybankManager::UpdatePiggybanksFilling();
    EXPECT_EQ(EndTimesAsked().size(), 2u) << "not again once its timer runs";

    timed->piggyId = 9;
    PiggybankManager::OnSetPiggyEndTimeResponse(timed);  // no longer active: ignored
    PiggybankManager::OnSetPiggyEndTimeResponse(std::make_shared<KorvaneServer::Operations::BuyPiggybankResponse>());
    EXPECT_TRUE(log_.Contains("PiggybankManager: wrong response recieved"));
}

TEST_F(PiggybankManagerTest, ANoviceSeesAPiggybankOnlyOnceBuyableAndThatLateButtonAsksNoEndTime) {
    account->completedChallengesData.clear();
    Active(1, 1000);
    PiggybankManager::Init(panel);
    EXPECT_TRUE(ButtonIds().empty()) << "activated by the server, but not yet buyable";
    EXPECT_TRUE(EndTimesAsked().empty());
    // 1050 - 1000 is exactly the first target of 50, so reaching a target counts, not just passing
    // it.
    account->eventsCounters.at(kPiggyCounter) = 1050;
    PiggybankManager::UpdatePiggybanksFilling();
    EXPECT_EQ(ButtonIds(), std::vector<int32_t>{1});
    EXPECT_TRUE(EndTimesAsked().empty()) << "until the next lobby start";

    // Clears the manager's buttons while the account keeps its piggybank, with the last filling
    // set back to -1. The second Init then finds it already buyable, shows it at the start and so
    // asks for the end time that the late button did not.
    PiggybankManager::ResetPiggybanksManagerData();
    EXPECT_TRUE(ButtonIds().empty());
    EXPECT_EQ(account->accountPiggybanks[0].lastCurrentFilling, -1);
    shell.world.Step(0.02f);  // the old button goes
    PiggybankManager::Init(panel);
    EXPECT_EQ(ButtonIds(), std::vector<int32_t>{1});
    EXPECT_EQ(EndTimesAsked(), std::vector<int32_t>{1});
}

TEST_F(PiggybankManagerTest, AnExpiredPiggybankLeavesWithoutARequestAndTakesItsKeys) {
    GameParameters::maxPiggybanksAmount = 2;
    Active(1, 1000, kPiggyNow / 1000 - 1);
    Active(2, 1000, kPiggyNow / 1000 + 60);
    korv::Preferences& prefs = korv::Preferences::Current();
    for (const std::string& key : {PiggybankManager::FILLED_KEY, PiggybankManager::FULL_KEY, PiggybankManager::LOBBY_FILLING_KEY})
        prefs.SetInt(key + "1", 1);
    PiggybankManager::Init(panel);
    ASSERT_EQ(account->accountPiggybanks.size(), 1u);
    EXPECT_EQ(account->accountPiggybanks[0].piggyId, 2);
    // The key is there with the value false: gone, but not bought. Both checks are needed, as a
    // missing key would also give false by default.
    EXPECT_TRUE(account->boughtOrShownPiggybanks.ContainsKey(1));
    EXPECT_FALSE(account->boughtOrShownPiggybanks.GetValueOrDefault(1));
    EXPECT_TRUE(Bought().empty());
    for (const std::string& key : {PiggybankManager::FILLED_KEY, PiggybankManager::FULL_KEY, PiggybankManager::LOBBY_FILLING_KEY})
        EXPECT_FALSE(prefs.HasKey(key + "1")) << key;
    // One of the two places is free again, so one new piggybank is asked for in the same Init.
    EXPECT_EQ(AskedAmounts(), std::vector<int32_t>{1});
}

TEST_F(PiggybankManagerTest, APurchaseSendsTheIdsDropsTheButtonAndActivatesTheSuccessorsAnswered) {
    Active(1, 1000);
    PiggybankManager::Init(panel);
    ASSERT_EQ(ButtonIds(), std::vector<int32_t>{1});
    // True means bought. The request goes out and the record and button go at once, without
    // waiting for the server's answer.
    PiggybankManager::DeactivatePiggybanksById(true, {1});
    EXPECT_EQ(Bought(), std::vector<std::vector<int32_t>>{{1}});
    EXPECT_TRUE(account->accountPiggybanks.empty());
    EXPECT_TRUE(ButtonIds().empty());
    EXPECT_TRUE(account->boughtOrShownPiggybanks.GetValueOrDefault(1));

    // An id that left once before leaves again with the new outcome, not a second add.
    Active(1, 1000);
    EXPECT_NO_THROW(PiggybankManager::DeactivatePiggybanksById(false, {1}));
    EXPECT_FALSE(account->boughtOrShownPiggybanks.GetValueOrDefault(1));

    // Beyond INT32_MAX (2,147,483,647), while the activation value is stored in 32 bits. Clamped,
    // it stays at the maximum; a plain cast would give 705,032,704.
    account->eventsCounters.at(kPiggyCounter) = 5'000'000'000LL;
    auto next = std::make_shared<KorvaneServer::Operations::BuyPiggybankResponse>();
    next->NextLevelPiggies = {3};
    PiggybankManager::OnPiggybankBoughtResponce(next);
    ASSERT_EQ(account->accountPiggybanks.size(), 1u);
    const Record& successor = account->accountPiggybanks[0];
    EXPECT_EQ(successor.piggyId, 3);
    EXPECT_EQ(successor.eventCounterValueOnActivation, INT32_MAX) << "kept at the maximum, not wrapped";
    // A successor starts as new, with no end time and the same -1 that a reset leaves as the last
    // filling.
    EXPECT_EQ(successor.endTime, 0);
    EXPECT_EQ(successor.lastCurrentFilling, -1);
    EXPECT_EQ(ButtonIds(), std::vector<int32_t>{3});
    // 1 was asked when Init showed it and 3 when its button appeared, both of kind 0. The record
    // of 1 added later got no button, so it asks nothing.
    EXPECT_EQ(EndTimesAsked(), (std::vector<int32_t>{1, 3}));
}

TEST_F(PiggybankManagerTest, TheDialogShownFlagsAreSetOnlyOnAndDefaultOff) {
    // 4 is in neither the tables nor the account, so the flags work by id alone.
    EXPECT_FALSE(PiggybankManager::CheckDialogShownOnFirstlyFilled(4));
    PiggybankManager::ToggleDialogShownAccountDataValues(4, true, false);
    EXPECT_TRUE(PiggybankManager::CheckDialogShownOnFirstlyFilled(4));
    EXPECT_FALSE(PiggybankManager::CheckDialogShownOnFirstlyFull(4));
    // False means leave as it is, not clear: the filled flag set above survives while the full
    // flag is added.
    PiggybankManager::ToggleDialogShownAccountDataValues(4, false, true);
    EXPECT_TRUE(PiggybankManager::CheckDialogShownOnFirstlyFilled(4)) << "never set back";
    EXPECT_TRUE(PiggybankManager::CheckDialogShownOnFirstlyFull(4));
}

}  // namespace
