// The lobby controller: the first screen, going back, switches during a fade,
// the blocked entry points, the back key, the final titles, operations by name
// and the deferred replies.

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/DateTimeUtils.h"
#include "protocol/session/ServerRequest.h"
#include "data/tables/GameParameters.h"
#include "engine/platform/NativeDialogs.h"
#include "lobby/LobbyTestWorld.h"
#include "core/GameUtilsCore.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/InfoEventsResponse.h"
#include "protocol/messages/responses/GetPendingRewardsResponse.h"
#include "protocol/messages/responses/LobbySpecialMessagesResponse.h"
#include "protocol/messages/responses/UpdateDiscountsResponse.h"
#include "engine/ui/RectTransform.h"
#include "shell/SubscriptionOfferClientController.h"
#include "shop/LootboxScreen.h"
#include "shop/LootboxScrollView.h"
#include "shop/SubscriptionOfferViews.h"

namespace {

using namespace lobby_test;
using KorvaneServer::GameData::AccountData;
using Strings = std::vector<std::string>;

// Gives every test a session account with the mission lock challenge completed, so a started lobby
// rests on the main screen unless the test changes the account first. The button router and the
// native dialogs keep static state, which is reset so that one test does not see another's.
class LobbyUITest : public ::testing::Test {
protected:
    LobbyUITest() {
        HardwareButtonController::ResetForTests();
        engine::NativeDialogs::ResetForTests();
        Complete(GameParameters::missionLockChallenge);
    }
    ~LobbyUITest() override { engine::NativeDialogs::ResetForTests(); }
    // Takes effect for lobbies that read the account afterwards, so tests call it before starting
    // the world.
    void Complete(int32_t challenge) { account.completedChallengesData.push_back({challenge, {}, 0}); }
    // Carries the lobby from the loading screen to its first screen and drops the hooks recorded
    // on the way, so a test begins with no fade pending and an empty list.
    void StartAndRest(LobbyWorld& w) {
        w.Start();
        w.Frames(3);
        w.CompleteSwitch();
        w.TakeHooks();
    }
    // Calls a parameterless entry point through a member pointer and finishes the fade it starts.
    // The request must be accepted: if it is blocked, the fade callbacks run without the wanted
    // switch.
    void SwitchTo(LobbyWorld& w, void (Lobby::*entry)()) {
        (w.lobby->*entry)();
        w.CompleteSwitch();
    }

    // The order of these three matters: the provider points at the account and the scope refers to
    // the provider. Destruction runs backwards, so the session override ends before the account is
    // gone.
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};
};

TEST_F(LobbyUITest, TheEarlyPhaseOpensOnTheMapWithoutAnOriginElseTheMainScreen) {
    struct Case {
        const char* name;
        std::vector<int32_t> completed;
        bool onMap;
    };
    // Either challenge alone ends the early phase: the second and third cases complete one each,
    // and both open on the main screen.
    for (const Case& c : {Case{"new player", {}, true},
                          Case{"mission lock done", {GameParameters::missionLockChallenge}, false},
                          Case{"second deck reward done", {GameParameters::deckLimitRewardSecondChallenge}, false}}) {
        // The fixture has already completed the mission lock challenge; without this the new
        // player case would not be new.
        account.completedChallengesData.clear();
        for (int32_t id : c.completed) Complete(id);
        LobbyWorld w;
        StartAndRest(w);
        EXPECT_EQ(w.lobby->CurrentScreen(), c.onMap ? static_cast<KorvaneCommon::UI::SwitchableScreen*>(w.map) : w.main)
            << c.name;
        // No back map entry exists for the first screen, which is why closing the first map below
        // falls to the default screen.
        EXPECT_EQ(w.lobby->PreviousScreenOf(w.lobby->CurrentScreen()), nullptr) << c.name;
        if (c.onMap) {
            w.lobby->CloseCurrentScreen();
            w.CompleteSwitch();
            EXPECT_EQ(w.lobby->CurrentScreen(), w.main) << "closing the first map goes to the default screen";
        }
    }
}

TEST_F(LobbyUITest, ClosingGoesBackByTheBackMapExceptForScreensThatAlwaysReturnToTheMainOne) {
    struct Case {
        const char* name;
        void (Lobby::*from)();
        void (Lobby::*to)();
        bool backToOrigin;
    };
    // In the first case the path is main, map, craft, and closing craft leads to the map. In the
    // second it is main, craft, deck, and closing the deck leads to main although the back map
    // names craft.
    const std::vector<Case> cases = {
        {"craft from the map goes back to the map", &Lobby::OnMissionsScreenClick, &Lobby::OnCraftScreenClick, true},
        {"the deck editor always goes to the main screen", &Lobby::OnCraftScreenClick, &Lobby::OnDeckScreenClick, false},
    };
    for (const Case& c : cases) {
        LobbyWorld w;
        StartAndRest(w);
        SwitchTo(w, c.from);
        KorvaneCommon::UI::SwitchableScreen* origin = w.lobby->CurrentScreen();
        SwitchTo(w, c.to);
        // The origin is recorded for both cases, so the different result after the close comes
        // from the closing rule and not from a missing entry.
        EXPECT_EQ(w.lobby->PreviousScreenOf(w.lobby->CurrentScreen()), origin) << c.name;
        // Remembered before the close, because afterwards CurrentScreen is a different screen and
        // the entry of the closed one could not be looked up.
        KorvaneCommon::UI::SwitchableScreen* closed = w.lobby->CurrentScreen();
        w.lobby->CloseCurrentScreen();
        w.CompleteSwitch();
        EXPECT_EQ(w.lobby->CurrentScreen(), c.backToOrigin ? origin : w.main) << c.name;
        EXPECT_EQ(w.lobby->PreviousScreenOf(closed), origin) << c.name << ": the back map entry stays";
    }
}

TEST_F(LobbyUITest, TwoSwitchesInOneFadeEndOnTheSecondWithTheScreenBeforeTheFadeAsOrigin) {
    LobbyWorld w;
    StartAndRest(w);
    w.lobby->OnCraftScreenClick();
    // Requested while the fade for craft is still running. The deck replaces craft as the target,
    // and its origin is main, the screen that was up when the fade began, not craft, which was
    // never shown.
    w.lobby->OnDeckScreenClick();
    w.CompleteSwitch();
    EXPECT_EQ(w.lobby->CurrentScreen(), w.deck);
    EXPECT_EQ(w.lobby->PreviousScreenOf(w.deck), w.main);
    // The replaced target must not have been activated on the way.
    EXPECT_FALSE(w.craft->gameObject()->activeSelf());
}

TEST_F(LobbyUITest, AWaitingCloseBlocksTheEntryPointsAndItsGiveUpReleasesThem) {
    LobbyWorld w;
    StartAndRest(w);
    w.lobby->OnCraftScreenClick();  // a switch that never gets covered
    // Asks for the current screen to be closed while a switch is running. The close has to wait,
    // and while it waits the block is on.
    w.lobby->OnSurvivalCooldownCanceled();
    EXPECT_TRUE(w.lobby->BlockScreenToggle());
    w.lobby->OnDeckScreenClick();
    EXPECT_EQ(w.lobby->NextScreen(), w.craft) << "blocked";
    // This entry point changes the target even now, so the block holds back the ordinary click
    // handlers but not every way to switch.
    w.lobby->OpenMissionsMapScreenNoReturn();
    EXPECT_EQ(w.lobby->NextScreen(), w.map) << "not subject to the block";
    // 6100 frames of 0.05 s make 305 s, a little beyond the 300 s limit, so rounding in the added
    // frame times cannot leave the wait just short of it.
    w.Frames(6100, 0.05f);
    EXPECT_FALSE(w.lobby->BlockScreenToggle()) << "released by the give-up after 300 s";
    // The same click that was ignored above now sets the next screen, which shows that the block
    // is really gone and not just reported as gone.
    w.lobby->OnDeckScreenClick();
    EXPECT_EQ(w.lobby->NextScreen(), w.deck);
}

TEST_F(LobbyUITest, AWaitingCloseClosesOnceTheSwitchHasEnded) {
    LobbyWorld w;
    StartAndRest(w);
    // Puts the map up first, so that craft gets an origin other than main and the final check can
    // tell a close by the back map from a fall to the default.
    SwitchTo(w, &Lobby::OnMissionsScreenClick);
    w.lobby->OnCraftScreenClick();
    w.lobby->OnSurvivalCooldownCanceled();
    // Ends the switch from map to craft; the waiting close has not begun its own switch until this
    // one is over.
    w.CompleteSwitch();
    // Gives the waiting close frames in which to notice that the switch has ended, start closing
    // craft and lift the block.
    w.Frames(2);
    EXPECT_FALSE(w.lobby->BlockScreenToggle());
    // Ends the second fade, the one started by the close, which brings the map back.
    w.CompleteSwitch();
    EXPECT_EQ(w.lobby->CurrentScreen(), w.map) << "craft closes back to the map";
}

TEST_F(LobbyUITest, TheBackKeyAsksToQuitOnTheMainScreenAndClosesAnyOther) {
    LobbyWorld w;
    StartAndRest(w);
    HardwareButtonController* router = HardwareButtonController::Instance();
    router->HandleEscapeEvent();
    ASSERT_EQ(engine::NativeDialogs::openDialogs().size(), 1u);
    EXPECT_EQ(engine::NativeDialogs::openDialogs()[0].message, "exit_game_text");
    // Removes the quit dialog, so the check at the end for no open dialogs speaks about the second
    // key press alone.
    engine::NativeDialogs::ResetForTests();
    SwitchTo(w, &Lobby::OnMissionsScreenClick);
    SwitchTo(w, &Lobby::OnCraftScreenClick);
    // Drops the hooks of the two switches, so the front of the list is the first hook that the key
    // press causes.
    w.TakeHooks();
    router->HandleEscapeEvent();
    // The key reaches the current screen's own back hook, and the closing follows from that hook's
    // base behaviour.
    EXPECT_EQ(w.TakeHooks().front(), "OnBackClick Craft");
    w.CompleteSwitch();
    EXPECT_EQ(w.lobby->CurrentScreen(), w.map) << "back to where it was opened from";
    EXPECT_TRUE(engine::NativeDialogs::openDialogs().empty());
}

TEST_F(LobbyUITest, TheFinalTitlesShowOnceAndTheSkullsCheckWaitsForTheNextStart) {
    // The two passes stand for two starts. Each world has its own preferences, so the flags are
    // set by hand and do not carry over from the first pass.
    for (int start = 0; start < 2; ++start) {
        LobbyWorld w;
        // Set before StartAndRest, since the titles are shown during the start.
        w.lobby->finalTitlesDialog = Child(w.shell.world, w.root, "Titles", false);
        w.preferences.SetInt("show_end_titles", start == 0 ? 1 : 0);
        w.preferences.SetInt("show_skulls_mode", 1);
        StartAndRest(w);
        EXPECT_EQ(w.lobby->finalTitlesDialog->activeSelf(), start == 0);
        // The first pass shows the titles and clears their flag; in the second it was 0 from the
        // beginning.
        EXPECT_EQ(w.preferences.GetInt("show_end_titles"), 0);
        // With titles the skulls flag stays at 1 for a later start. Without them it is used up,
        // drops to 0 and leads to the information request checked next.
        EXPECT_EQ(w.preferences.GetInt("show_skulls_mode"), start == 0 ? 1 : 0) << "checked only without titles";
        EXPECT_EQ(w.lobby->WantsToShowInfo(), start == 1);
    }
}

TEST_F(LobbyUITest, OperationsByNameReachTheirEntryPointsAndOtherNamesLogAnError) {
    LobbyWorld w;
    StartAndRest(w);
    EXPECT_TRUE(Lobby::HasOperation("ShowWeaponsScreen"));
    EXPECT_TRUE(Lobby::HasOperation("OnShopScreenClick"));
    // Only entry points without parameters can be called by name, because the name is all that
    // InvokeOperation receives.
    EXPECT_FALSE(Lobby::HasOperation("OpenLootboxScreen")) << "takes arguments";
    CapturingLogSink log;
    // Goes through the static link and not through w.lobby, so it also shows that the running
    // lobby has registered itself there.
    KorvaneCommon::UI::LobbyLinks::Current()->InvokeOperation("OnCraftScreenClick");
    EXPECT_EQ(w.lobby->NextScreen(), w.craft);
    KorvaneCommon::UI::LobbyLinks::Current()->InvokeOperation("NoSuchOperation");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchOperation"));
}

// The subscription controller gets the lobby's button and dialog only when the scene sets both.
TEST_F(LobbyUITest, TheSubscriptionViewsGoToTheControllerOnlyWhenTheSceneHasBoth) {
    LobbyWorld w;
    RecordingSubscriptionOfferClientController controller;
    // Neither view is set yet; this call must hand over nothing.
    w.lobby->InitSubscriptionOffers(&controller);
    auto* button = Child(w.shell.world, w.root, "SubsOfferButton")->AddComponent<KorvaneCommon::UI::SubscriptionOfferLobbyButton>();
    w.lobby->_subscriptionOfferLobbyButton = button;
    w.lobby->InitSubscriptionOffers(&controller);
    EXPECT_TRUE(controller.buttons.empty()) << "no dialog in the scene: nothing handed over";
    auto* dialog = Child(w.shell.world, w.root, "SubsOffersDialog")->AddComponent<KorvaneCommon::UI::SubscriptionOffersDialog>();
    w.lobby->_subscriptionOffersDialog = dialog;
    w.lobby->InitSubscriptionOffers(&controller);
    // A null controller is accepted and changes nothing. The single entry in each list below shows
    // that just the call with both views and a controller handed them over.
    w.lobby->InitSubscriptionOffers(nullptr);
    EXPECT_EQ(controller.buttons, (std::vector<KorvaneCommon::UI::SubscriptionOfferLobbyButton*>{button}));
    EXPECT_EQ(controller.dialogs, (std::vector<KorvaneCommon::UI::SubscriptionOffersDialog*>{dialog}));
}

// Back from the lootbox row goes back to the shop when the shop opened the screen, else to where it came from.
TEST_F(LobbyUITest, TheLootboxScreenOpenedFromTheShopGoesBackToTheShop) {
    LobbyWorld w;
    auto* shop = Child(w.shell.world, w.screens, "Shop", false)->AddComponent<korv::client::NewShopScreen>();
    // The shop and the lootbox screen are wired before StartAndRest, so the lobby knows them from
    // its first frame.
    w.lobby->_newShopScreen = shop;
    auto* lootbox = Child(w.shell.world, w.screens, "Lootbox", false)->AddComponent<KorvaneCommon::UI::LootboxScreen>();
    engine::GameObject* row = Child(w.shell.world, lootbox->gameObject(), "Row");
    lootbox->_scrollView = row->AddComponent<KorvaneCommon::UI::LootboxScrollView>();
    lootbox->_scrollView->content = Child(w.shell.world, row, "Content")->AddComponent<engine::RectTransform>();
    lootbox->_backButton = Child(w.shell.world, lootbox->gameObject(), "Back");
    w.lobby->_lootboxScreen = lootbox;
    StartAndRest(w);
    // Both passes use one world and the shop comes first, so the second pass also shows that the
    // earlier shop origin does not leak into a later opening.
    for (const bool fromShop : {true, false}) {
        w.lobby->OpenLootboxScreen(1, fromShop);
        w.CompleteSwitch();
        ASSERT_EQ(w.lobby->CurrentScreen(), lootbox) << fromShop;
        lootbox->OnBackClick();
        w.CompleteSwitch();
        // The cast gives both branches a common base type; a shop pointer and a recording screen
        // pointer would not convert to each other.
        EXPECT_EQ(w.lobby->CurrentScreen(), fromShop ? static_cast<KorvaneCommon::UI::SwitchableScreen*>(shop) : w.main)
            << fromShop;
        // Going back clears the flag, so an old value cannot send a later close to the shop.
        EXPECT_FALSE(lootbox->IsFromShop);
        // After the first pass the shop is up; returning to main makes main the origin for the
        // second pass.
        w.lobby->GoToLobby();
        w.CompleteSwitch();
    }
}

TEST_F(LobbyUITest, RepliesWaitWhileAnotherScreenIsUpThenOneAFrameOnFastFramesInOrder) {
    LobbyWorld w;
    StartAndRest(w);
    SwitchTo(w, &Lobby::OnCraftScreenClick);
    auto messages = std::make_shared<KorvaneServer::Operations::LobbySpecialMessagesResponse>();
    KorvaneServer::Operations::LobbySpecialMessagesResponse::LobbySpecialMessage m;
    m.id = 1;
    m.screenId = 3;
    messages->specialMessages.push_back(m);
    // The special messages are queued second, between two other replies, so their turn comes after
    // exactly one reply has been served.
    w.lobby->OnAbstractResponse(std::make_shared<KorvaneServer::Operations::GetPendingRewardsResponse>());
    w.lobby->OnAbstractResponse(messages);
    w.lobby->OnAbstractResponse(std::make_shared<KorvaneServer::Operations::UpdateDiscountsResponse>());
    // These frames last 0.02 s each and are fast enough, so the replies wait because of the screen
    // and not because of the frame time.
    w.Frames(5);
    EXPECT_EQ(w.lobby->QueuedReplies(), 3u) << "off the main screen they wait";
    w.lobby->GoToLobby();
    w.CompleteSwitch();
    // Read and not assumed to be 3, because CompleteSwitch steps frames of its own and some
    // replies may already have been served in them.
    const size_t left = w.lobby->QueuedReplies();
    // At 0.2 s the frame is too slow for a reply to be handled, so the count must stay as it was.
    w.Frames(1, 0.2f);
    EXPECT_EQ(w.lobby->QueuedReplies(), left) << "not on a slow frame";
    // Calls the serving step directly with a fast frame time. Two calls are enough to reach the
    // second reply even if none was served during the switch.
    w.lobby->ServeDeferredReplies(0.02f);
    w.lobby->ServeDeferredReplies(0.02f);
    EXPECT_EQ(w.lobby->SpecialMessages().Count(), 1u) << "the second reply, the special messages, is handled";
    CapturingLogSink log;
    // The code is that of the special messages but the object is a plain AbstractResponse, so the
    // handler cannot use it as the expected type and reports it as unknown.
    w.lobby->OnLateResponse(std::make_shared<KorvaneServer::Operations::AbstractResponse>(
        KorvaneServer::Operations::OperationCodes::LobbySpecialMessages));
    EXPECT_TRUE(log.Contains("Lobby.OnResponse.Unknown response! "));
}

}  // namespace

namespace {

using namespace lobby_test;
using KorvaneServer::Operations::UpdateDiscountsResponse;

// Fixes the server time and the local clock at the same noon, so the end days in these tests can
// be written relative to today. The account has also completed the offers challenge, which the
// sale entries need.
class LobbyDiscountsTest : public ::testing::Test {
protected:
    LobbyDiscountsTest() {
        korv::Clock::SetServerTimeMillis(nowMillis);
        account.completedChallengesData.push_back({GameParameters::missionLockChallenge, {}, 0});
        account.completedChallengesData.push_back({GameParameters::showOffersChallengeId, {}, 0});
    }
    // The discounts live in static members of ServerRequest and the server time is global too, so
    // both are put back for the tests that follow.
    ~LobbyDiscountsTest() override {
        korv::Clock::SetServerTimeMillis(serverBefore);
        KorvaneServer::ServerRequest::currentDiscounts.reset();
        KorvaneServer::ServerRequest::currentAntiDiscounts.clear();
        KorvaneServer::ServerRequest::currentDiscountsEndDay = 0;
        KorvaneServer::ServerRequest::currentAntiDiscountsEndDay = 0;
    }
    static UpdateDiscountsResponse::AntiDiscountsData Raise(int32_t endDay, const std::string& title) {
        UpdateDiscountsResponse::AntiDiscountsData raise;
        raise.currentDiscountsEndDay = endDay;
        raise.titleTextId = title;
        return raise;
    }

    // Declared first, so the old server time is read before the constructor body replaces it; the
    // destructor restores this value.
    const int64_t serverBefore = korv::Clock::ServerTimeMillis();
    const int64_t nowMillis = KorvaneServer::DateTimeUtils::MakeUTC(2026, 12, 29, 12, 0, 0).Milliseconds();
    // The integer division drops the half day, which leaves the number of whole days since the
    // epoch, the unit in which the end days are given.
    const int32_t today = static_cast<int32_t>(nowMillis / KorvaneServer::DateTimeUtils::MILLISECONDS_IN_DAY);
    // There are 10000 clock units to a millisecond, so the manual clock counts in steps of 100 ns.
    korv::ManualClock clock{nowMillis * 10000};
    korv::ScopedClock scopedClock{clock};
    KorvaneServer::GameData::AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};
};

TEST_F(LobbyDiscountsTest, APassedSaleEndsItsEntryAndEndedRaisesStillGiveTheLatestEndDay) {
    LobbyWorld w;
    w.Start();
    w.Frames(3);
    w.CompleteSwitch();
    auto running = std::make_shared<UpdateDiscountsResponse>();
    running->discountsData = UpdateDiscountsResponse::DiscountsData();
    running->discountsData->currentDiscountsEndDay = today + 2;
    running->discountsData->currentDiscounts = korv::Dictionary<int32_t, int32_t>{{5, 30}};
    running->discountsData->titleTextId = "sale_title";
    // These raises ended three days, one day and one day ago. None is in force, but the latest end
    // day is still taken from them, and the two equal days show which one wins.
    running->antiDiscountsData = korv::List<UpdateDiscountsResponse::AntiDiscountsData>{
        Raise(today - 3, "first"), Raise(today - 1, "latest"), Raise(today - 1, "tie")};
    w.lobby->OnLateUpdateDiscountsResponse(running);
    ASSERT_TRUE(KorvaneServer::ServerRequest::currentDiscounts.has_value());
    EXPECT_TRUE(KorvaneServer::ServerRequest::currentAntiDiscounts.empty()) << "every raise has ended";
    // The maximum of today - 3, today - 1 and today - 1. It is kept although the list of raises in
    // force is empty.
    EXPECT_EQ(KorvaneServer::ServerRequest::currentAntiDiscountsEndDay, today - 1);
    const auto& events = w.lobby->LastInfoEvents();
    // The entries come in the order of their keys, so antisale stands before sale.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Key, "antisale");
    EXPECT_EQ(events[0].Caption, "latest") << "the first of the latest end day";
    EXPECT_EQ(events[1].Key, "sale");
    // The day number times 86400 gives the second at which that day begins in UTC, so the sale
    // ends at the start of its end day and not at its close.
    EXPECT_EQ(events[1].EndTime, static_cast<int64_t>(today + 2) * 86400);
    EXPECT_EQ(events[1].LinkUrl, "OnShopScreenClick");

    auto passed = std::make_shared<UpdateDiscountsResponse>();
    passed->discountsData = UpdateDiscountsResponse::DiscountsData();
    // An end day equal to today has already passed, which fits the end time above: the sale
    // stopped when today began.
    passed->discountsData->currentDiscountsEndDay = today;
    passed->discountsData->currentDiscounts = korv::Dictionary<int32_t, int32_t>{{5, 30}};
    // This reply carries no raises, so besides ending the sale it removes the antisale entry and
    // sets the raises' end day to 0.
    w.lobby->OnLateUpdateDiscountsResponse(passed);
    EXPECT_FALSE(KorvaneServer::ServerRequest::currentDiscounts.has_value());
    EXPECT_EQ(KorvaneServer::ServerRequest::currentDiscountsEndDay, today) << "keeps the passed day";
    ASSERT_EQ(w.lobby->LastInfoEvents().size(), 0u) << "sale and, without raises, antisale removed";
    EXPECT_EQ(KorvaneServer::ServerRequest::currentAntiDiscountsEndDay, 0);
}

TEST_F(LobbyDiscountsTest, TheRateUsFrequencyMatchesEveryNthCountOrOnlyTheFirstBelowOne) {
    struct Case {
        int32_t count, frequency;
        bool matches;
    };
    // With frequency 3 the counts 3 and 6 match and 4 does not; 0 does not match either, although
    // it divides evenly. With frequency 0 just the count 1 matches.
    for (const Case& c : {Case{3, 3, true}, Case{6, 3, true}, Case{4, 3, false}, Case{0, 3, false}, Case{1, 0, true},
                          Case{2, 0, false}})
        EXPECT_EQ(Lobby::MatchesFrequency(c.count, c.frequency), c.matches) << c.count << " / " << c.frequency;
}

}  // namespace

namespace {

using namespace lobby_test;
using KorvaneServer::Operations::InfoEventsResponse;

// Builds a server reply with one event per id, in the given order. The link names a lobby
// operation, OnShopScreenClick, as the sale entry's does.
std::shared_ptr<InfoEventsResponse> News(std::vector<int64_t> ids) {
    auto reply = std::make_shared<InfoEventsResponse>();
    for (int64_t id : ids) {
        InfoEventsResponse::InfoEvent event;
        event.id = id;
        event.titleTextId = "title_" + std::to_string(id);
        event.linkUrl = "OnShopScreenClick";
        reply->infoEvents.push_back(event);
    }
    return reply;
}

TEST(LobbyInfoEventsTest, TheServersListReplacesItsEventsKeepsTheSaleAndTheFirstUnseenIsShownOnceADay) {
    // The account comes before the provider and the scope and is declared ahead of the world, so
    // it outlives the lobby that reads it.
    KorvaneServer::GameData::AccountData account;
    account.completedChallengesData.push_back({GameParameters::missionLockChallenge, {}, 0});
    account.completedChallengesData.push_back({GameParameters::showOffersChallengeId, {}, 0});
    FixedSessionAccount provider(&account);
    ScopedSessionAccount scopedAccount(provider);
    LobbyWorld w;
    w.Start();
    w.Frames(3);
    w.CompleteSwitch();
    Lobby::InfoEventData sale;
    sale.Key = "sale";
    // Added locally and not by a server reply, so it must survive both of the lists that follow.
    w.lobby->RefreshOrAddInfoEvent(sale);
    w.lobby->OnLateReceiveInfoEventsResponse(News({12, 7}));
    // Reads the list anew on each call, so the same lambda serves before and after the second
    // reply.
    const auto keys = [&w] {
        std::vector<std::string> out;
        for (const auto& e : w.lobby->LastInfoEvents()) out.push_back(e.Key);
        return out;
    };
    // Keys are compared as text: "12" comes before "7" because the character 1 sorts before 7,
    // although the number is larger.
    EXPECT_EQ(keys(), (std::vector<std::string>{"12", "7", "sale"})) << "in text order of their keys";
    EXPECT_TRUE(w.lobby->WantsToShowInfo()) << "one information dialog was asked for";
    const int32_t today = GameUtilsCore::CurrentServerDay();
    EXPECT_EQ(w.preferences.GetInt("info_event_dialog_day_12", -1), today);
    // The default of -1 tells a day that was never written from a stored one.
    EXPECT_EQ(w.preferences.GetInt("info_event_dialog_day_7", -1), -1) << "only the first that qualifies";
    // Event 12 is missing from this list and is dropped. Event 7 has not been shown yet and now
    // comes first, but the visit has already used its one dialog, so no day is stored for it.
    w.lobby->OnLateReceiveInfoEventsResponse(News({7}));
    EXPECT_EQ(keys(), (std::vector<std::string>{"7", "sale"})) << "a removed event goes, the sale stays";
    EXPECT_EQ(w.preferences.GetInt("info_event_dialog_day_7", -1), -1) << "no second dialog in the visit";
}

}  // namespace
