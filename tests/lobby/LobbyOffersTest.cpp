// What the lobby does after a bought offer and a shop counter's answer, when
// it opens the piggybank dialog, how it offers the alternative reward
// choices, and the hero path's news.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "account/CurrentTournamentData.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/economy/PersonalTournamentsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyTestWorld.h"
#include "progression/RewardContainerUI.h"
#include "lobby/MainLobbyScreen.h"
#include "lobby/RecordedScreens.h"
#include "protocol/common/DateTimeUtils.h"
#include "hud/AltRewardPanels.h"
#include "protocol/messages/responses/CheckAlterRewardResponse.h"
#include "protocol/messages/responses/ChooseAlterRewardResponse.h"
#include "protocol/messages/responses/GetAlterRewardsResponse.h"
#include "protocol/messages/responses/InfoEventsResponse.h"
#include "protocol/messages/responses/UpdateShopCounterResponse.h"
#include "services/FacadeEvents.h"
#include "support/TableFiles.h"
#include "ui/MessageBox.h"
#include "progression/RewardsScreenUI.h"

namespace korvane_lobby_offers_test {

using namespace lobby_test;
using namespace korv::client;
using KorvaneServer::GameData::AccountData;
using Reward = GameUtilsAccount::CashAndCardsReward;
namespace ops = KorvaneServer::Operations;

// Calls the lobby's purchase and reply handlers directly and checks where the lobby goes next and
// what it leaves in the account, the preferences and the recording screens. The fixture holds the
// account and the analytics recorder for a whole test, while a LobbyWorld is made per test or per
// table case. Start attaches the screens, starts the lobby and brings it to rest on the main
// screen; a requested screen is then NextScreen until CompleteSwitch makes it the current one.
// HeroPathNewsTest adds a tournament row and a news box for the announcements.
Reward Credits(int32_t amount) {
    Reward r;
    r.cash = std::vector<int32_t>{amount, 0, 0, 0, 0};
    return r;
}

// The fixture outlives the LobbyWorld objects made in the test bodies. Its screen pointers belong
// to the world last passed to Start and must not be used once that world is gone.
class LobbyOffersTest : public ::testing::Test {
protected:
    LobbyOffersTest() {
        HardwareButtonController::ResetForTests();
        // The rate prompt tests name this same challenge as their requirement, so for them it is
        // already met.
        account.completedChallengesData.push_back({GameParameters::missionLockChallenge, {}, 0});
        // The first slot is the one Credits fills; the totals expected later, such as 125 and 140,
        // start from this 100.
        account.cash = {100, 0, 0, 0, 0};
    }
    // Tests change the static game parameters and the lobby's last bought product, so both are put
    // back for the next test.
    ~LobbyOffersTest() override {
        GameParameters::ResetForTests();
        ::LobbyUI::ResetForTests();
    }
    // The screen is made inactive under the lobby's screens; the switch to it is what shows it.
    // The name matters, because the offer test finds its screens by it.
    template <class T>
    T* AddScreen(LobbyWorld& w, const std::string& name) {
        return Child(w.shell.world, w.screens, name, false)->AddComponent<T>();
    }
    // For dialogs and managers, which hang under the root and are not screens to switch to. They
    // start inactive too, so an active one was opened by the lobby.
    template <class T>
    T* AddObject(LobbyWorld& w, const std::string& name) {
        return Child(w.shell.world, w.root, name, false)->AddComponent<T>();
    }
    // The shop, rewards, offer screens and the suggestions, then the lobby rests on its main screen.
    void Start(LobbyWorld& w) {
        shop = AddScreen<NewShopScreen>(w, "Shop");
        rewards = AddScreen<RewardScreenContainerUI>(w, "Rewards");
        starterPack = AddScreen<StarterPackScreenUI>(w, "StarterPack");
        specialOffer = AddScreen<StarterPackScreenUI>(w, "SpecialOffer");
        offers = AddScreen<PlainLobbyScreen>(w, "ShopOffers");
        // The offers screen is reached through the shop; unlike the other screens here it is not
        // set on the lobby.
        shop->offersScreen = offers;
        suggestions = AddObject<SuggestionsManager>(w, "Suggestions");
        w.lobby->_newShopScreen = shop;
        w.lobby->_screenRewards = rewards;
        w.lobby->_screenStarterPack = starterPack;
        w.lobby->_screenSpecialOffer = specialOffer;
        w.lobby->_suggestionsManager = suggestions;
        // The lobby starts only after its fields are set. The frames and the completed switch that
        // follow bring it to the main screen, so a test's first request does not meet a switch
        // still under way.
        w.Start();
        w.Frames(3);
        w.CompleteSwitch();
    }
    // Requests the screen and finishes the switch at once, so on return the screen is the current
    // one.
    void SwitchTo(LobbyWorld& w, KorvaneCommon::UI::SwitchableScreen* screen) {
        w.lobby->ActivateScreen(screen);
        w.CompleteSwitch();
    }
    // The player leaves the rewards screen; its close action runs once the screen is left. The
    // screen the lobby is on, or switching to, then.
    KorvaneCommon::UI::SwitchableScreen* LeaveRewards(LobbyWorld& w) {
        // The order counts: the back press asks to leave, the switch completes the leaving, and
        // the extra frame lets the close action run, which may ask for yet another screen.
        rewards->OnBackClick();
        w.CompleteSwitch();
        w.Frames(1);
        // A screen asked for by the close action is still the next one here; without such a
        // request the lobby is already at rest on its current screen.
        return w.lobby->NextScreen() ? w.lobby->NextScreen() : w.lobby->CurrentScreen();
    }

    // Declared before the provider that points to it, and the provider before the scope, so the
    // teardown runs the other way round.
    AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};
    analytics_test::FacadeRecorder analytics;
    NewShopScreen* shop = nullptr;
    RewardScreenContainerUI* rewards = nullptr;
    StarterPackScreenUI* starterPack = nullptr;
    StarterPackScreenUI* specialOffer = nullptr;
    PlainLobbyScreen* offers = nullptr;
    SuggestionsManager* suggestions = nullptr;
};

// The screen the lobby is on at the moment of purchase decides where the rewards lead: from the
// main screen they do not close into the shop, from the three offer screens they do.
TEST_F(LobbyOffersTest, ABoughtOfferIsCountedAndItsRewardsCloseIntoTheShopOnlyWhenBoughtOnAnOfferScreen) {
    struct Case {
        const char* boughtOn;
        bool showRewards;
        std::string offerName;
        bool closesIntoShop;
    };
    // Screen names as given to AddScreen. The last case shows no rewards, so its closing is not
    // looked at, but it has a name and so still counts for analytics.
    const std::vector<Case> cases = {
        {"_MainLobbyScreen", true, "", false},
        {"StarterPack", true, "starter", true},
        {"SpecialOffer", true, "special", true},
        {"ShopOffers", true, "", true},
        {"Shop", false, "plain", false},
    };
    int bought = 0;
    for (const Case& c : cases) {
        LobbyWorld w;
        // Starting at 4 tells an increase to 5 from a counter set to 1.
        w.preferences.SetInt("BuyForRealCounter", 4);
        Start(w);
        engine::Transform* on = w.screens->transform()->Find(c.boughtOn);
        ASSERT_NE(on, nullptr) << c.boughtOn;
        // The lobby already rests on the main screen, so only the other cases need a switch.
        if (on->gameObject() != w.main->gameObject())
            SwitchTo(w, on->gameObject()->GetComponent<KorvaneCommon::UI::SwitchableScreen>());
        // The product ids run from 30 to 34. The last bought id is static and survives into the
        // next case, so a repeated id could pass without being written.
        w.lobby->OnSpecialOfferBought(30 + bought, Credits(50), 0, c.showRewards, c.offerName);
        EXPECT_EQ(w.preferences.GetInt("BuyForRealCounter"), 5) << c.boughtOn;
        EXPECT_EQ(::LobbyUI::_lastBoughtProductId, 30 + bought) << c.boughtOn;
        // The shop is new in each case, so its list holds this one purchase and nothing from the
        // cases before.
        EXPECT_EQ(shop->suggestionsBought, std::vector<int32_t>{30 + bought}) << c.boughtOn;
        EXPECT_EQ(suggestions->boughtProducts, std::vector<int32_t>{30 + bought}) << c.boughtOn;
        EXPECT_EQ(rewards->WaitingRewards().has_value(), c.showRewards) << c.boughtOn;
        if (c.showRewards) {
            EXPECT_EQ(w.lobby->NextScreen(), rewards) << c.boughtOn;
            ASSERT_EQ(rewards->WaitingRewards()->size(), 1u);
            EXPECT_EQ(rewards->WaitingRewards()->at(0).cash, Credits(50).cash);
            w.CompleteSwitch();
            // Checked twice: the callback is there before the player leaves, and leaving then
            // really ends at the shop.
            EXPECT_EQ(rewards->HasCloseCallback(), c.closesIntoShop) << c.boughtOn;
            EXPECT_EQ(LeaveRewards(w) == shop, c.closesIntoShop) << c.boughtOn;
        }
        ++bought;
    }
    // The named offers reach both product-analytics wrappers.
    std::vector<std::string> offers;
    // The recorder belongs to the fixture and has gathered the events of all five cases. The two
    // purchases without an offer name send none, which leaves three, in case order.
    for (const auto& event : analytics.Calls("progress", "event"))
        if (event["name"] == "Offer_Buy") offers.push_back(event["parameters"]["id"]);
    EXPECT_EQ(offers, (std::vector<std::string>{"starter", "special", "plain"}));
    const std::vector<std::string> product = analytics.Events("product");
    EXPECT_EQ(std::count(product.begin(), product.end(), "Offer_Buy"), 3);
}

// The rate prompt asks after every purchase, with no cooldown, sign-in count or mission to wait for.
void AskToRateAfterEveryPurchase() {
    GameParameters::useCustomRateDialog = 1;
    GameParameters::showRateAfterBuyFreq = 1;
    GameParameters::startRateCooldown = 0;
    // The requirement points at the challenge the fixture has completed. These are static values,
    // set before the lobby is made and put back by the fixture's destructor.
    GameParameters::rateUsReqChallengeId = GameParameters::missionLockChallenge;
    GameParameters::rateUsMinUserEnters = 0;
}

TEST_F(LobbyOffersTest, ABoughtOfferCountsTowardsTheShopsRatePrompt) {
    AskToRateAfterEveryPurchase();
    LobbyWorld w;
    w.preferences.SetInt("gps_advice_shown", 1);
    Start(w);
    w.lobby->OnSpecialOfferBought(77, Credits(1), 0, false, "");
    std::string trigger;
    // Both start at -1, so the 77 read below must have been written by the call.
    int32_t product = -1, mission = -1;
    EXPECT_TRUE(w.lobby->CheckCanShowRateUsApp(trigger, product, mission));
    EXPECT_EQ(trigger, "Shop");
    EXPECT_EQ(product, 77);
    // The first successful check uses the purchase up; another one needs another purchase.
    EXPECT_FALSE(w.lobby->CheckCanShowRateUsApp(trigger, product, mission)) << "the purchase counts once";
}

// A purchase counter at the int's limit stays there and still asks; a forced cooldown begun far in the past is over.
TEST_F(LobbyOffersTest, APurchaseCounterAndACooldownAtTheEndsOfTheirRangeStayThere) {
    AskToRateAfterEveryPurchase();
    LobbyWorld w;
    w.preferences.SetInt("gps_advice_shown", 1);
    // One more purchase would overflow a 32-bit int, so the counter has to stop here instead of
    // wrapping to a negative number.
    w.preferences.SetInt("BuyForRealCounter", INT32_MAX);
    // The smallest 64-bit value, kept as text. Subtracting it from a present time would leave the
    // 64-bit range, yet the cooldown has to count as over.
    w.preferences.SetString("RateForcedCooldownBegin", "-9223372036854775808");
    Start(w);
    w.lobby->OnSpecialOfferBought(77, Credits(1), 0, false, "");
    // The purchase leaves the counter as it is, and the prompt below still appears.
    EXPECT_EQ(w.preferences.GetInt("BuyForRealCounter"), INT32_MAX);
    std::string trigger;
    int32_t product = -1, mission = -1;
    EXPECT_TRUE(w.lobby->CheckCanShowRateUsApp(trigger, product, mission));
    EXPECT_EQ(trigger, "Shop");
}

// A free offer is passed on by its name, where a paid one goes by product id, and the shop is the
// next screen at once, with no rewards screen before it.
TEST_F(LobbyOffersTest, AFreeOfferTellsTheShopAndTheSuggestionsAndOpensTheShop) {
    LobbyWorld w;
    Start(w);
    w.lobby->OnFreeOfferBought("daily_gift", Credits(5), 0);
    EXPECT_EQ(shop->freeOffersReceived, std::vector<std::string>{"daily_gift"});
    EXPECT_EQ(suggestions->boughtOffers, std::vector<std::string>{"daily_gift"});
    EXPECT_EQ(w.lobby->NextScreen(), shop);
    // The shop is opened without a category chosen for it.
    EXPECT_EQ(shop->destinatedCategory, std::nullopt);
}

// The shop opens in all three cases, even with no answer at all; a reward only puts the rewards
// screen in front of it.
TEST_F(LobbyOffersTest, TheShopCounterIsStoredAndARewardShowsBeforeTheShop) {
    struct Case {
        const char* name;
        bool reply;
        std::optional<int32_t> reward;
        std::optional<int32_t> counter;
        int32_t credits;
    };
    // The last case pays 100 + 40 = 140 credits; the others leave the 100 untouched.
    const std::vector<Case> cases = {
        {"no answer", false, std::nullopt, std::nullopt, 100},
        {"a count without reward", true, std::nullopt, 3, 100},
        {"a count with its reward", true, 40, 3, 140},
    };
    for (const Case& c : cases) {
        // The account is shared by the cases, so the credits and counter of one would otherwise
        // show up in the next.
        account.cash = {100, 0, 0, 0, 0};
        account.shopCounters.Clear();
        LobbyWorld w;
        Start(w);
        // Stays null for the first case, which is how the handler is told that no answer came.
        std::shared_ptr<ops::UpdateShopCounterResponse> answer;
        if (c.reply) {
            answer = std::make_shared<ops::UpdateShopCounterResponse>();
            answer->buyCounterId = 12;
            answer->value = 3;
            if (c.reward) answer->reward = Credits(*c.reward);
        }
        w.lobby->OnShopCounterUpdated(answer);
        // Find gives a null pointer for a counter that is not stored; turning it into an optional
        // lets the missing counter be compared like a value.
        const int32_t* stored = account.shopCounters.Find(12);
        EXPECT_EQ(stored ? std::optional<int32_t>(*stored) : std::nullopt, c.counter) << c.name;
        EXPECT_EQ(account.cash[0], c.credits) << c.name;
        if (!c.reward) {
            EXPECT_EQ(w.lobby->NextScreen(), shop) << c.name;
            EXPECT_FALSE(rewards->WaitingRewards()) << c.name;
            // Without a reward the shop is already the next screen, and there are no rewards to
            // leave.
            continue;
        }
        EXPECT_EQ(w.lobby->NextScreen(), rewards) << c.name;
        w.CompleteSwitch();
        EXPECT_EQ(LeaveRewards(w), shop) << c.name << ": the rewards close into the shop";
    }
}

// The parameter picks between two ways: 0 shows the dialog at once, 1 holds the request until the
// main screen is current and the dialog is not already showing.
TEST_F(LobbyOffersTest, ThePiggybankDialogWaitsForTheFreeMainScreenAndTheDelay) {
    struct Case {
        const char* name;
        int32_t routine;
        bool delayed;
    };
    for (const Case& c : {Case{"without the routine", 0, true}, Case{"undelayed", 1, false},
                          Case{"delayed a second", 1, true}}) {
        GameParameters::usingCoroutineInPiggybankDialogActivation = c.routine;
        LobbyWorld w;
        Start(w);
        // Attached after Start, so it is first used by the activation the test asks for.
        auto* dialog = AddObject<PiggybankDialog>(w, "Piggybank");
        w.lobby->_piggybankDialog = dialog;
        // The request is made away from the main screen, which separates the immediate way from
        // the waiting one.
        SwitchTo(w, shop);
        w.lobby->ActivatePiggybankDialog(nullptr, c.delayed);
        if (c.routine == 0) {
            EXPECT_EQ(dialog->activations.size(), 1u) << c.name << ": at once, wherever the lobby is";
            continue;
        }
        w.Frames(10);
        EXPECT_TRUE(dialog->activations.empty()) << c.name << ": not while the shop is shown";
        SwitchTo(w, w.main);
        // Two frames are enough for the undelayed request but not for the delayed one, whose
        // second has not yet passed.
        w.Frames(2);
        EXPECT_EQ(dialog->activations.size(), c.delayed ? 0u : 1u) << c.name;
        // Long enough for the delay to run out; the undelayed case must still count one activation
        // and not a second.
        w.Frames(50);
        EXPECT_EQ(dialog->activations.size(), 1u) << c.name;
        ASSERT_TRUE(dialog->gameObject()->activeSelf());
        // Asked for while the dialog is open, the request is held and not dropped.
        w.lobby->ActivatePiggybankDialog(nullptr, false);
        w.Frames(5);
        EXPECT_EQ(dialog->activations.size(), 1u) << c.name << ": not while the dialog is already shown";
        // Closing the dialog frees the held request, which brings the second activation.
        dialog->gameObject()->SetActive(false);
        w.Frames(2);
        EXPECT_EQ(dialog->activations.size(), 2u) << c.name << ": once it has closed";
    }
}

// A choice needs two options, so challenges 10 and 30 with one each are passed over, and the panel
// opens for 20 and then for 40.
TEST_F(LobbyOffersTest, TheAlternativeRewardsAreOfferedChallengeByChallengeSkippingSingleOptions) {
    LobbyWorld w;
    Start(w);
    auto* panel = AddObject<KorvaneCommon::UI::AltRewardChoosePanelUI>(w, "AltRewards");
    w.lobby->_altRewardChoosePanel = panel;
    auto reply = std::make_shared<ops::GetAlterRewardsResponse>();
    const auto option = [](int32_t id, int32_t item, int32_t challenge) {
        ops::GetAlterRewardsResponse::AlterRewardInfo info;
        info.id = id;
        info.rewardItemId = item;
        info.challengeId = challenge;
        return info;
    };
    reply->AltRewards[10] = {option(1, 101, 10)};
    // Three options, but the panel has room for two: it takes 2 and 3, and 4 is not offered.
    reply->AltRewards[20] = {option(2, 201, 20), option(3, 202, 20), option(4, 203, 20)};
    reply->AltRewards[30] = {option(5, 301, 30)};
    reply->AltRewards[40] = {option(6, 401, 40), option(7, 402, 40)};
    w.lobby->OnRecieveAltRewards(reply);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->LocalFirstRewardId(), 2);
    EXPECT_EQ(panel->LocalSecondRewardId(), 3);
    // Of the four entries, 10 was skipped and 20 taken out for display, so 30 and 40 remain. The
    // single option of 30 still counts until its turn comes.
    EXPECT_EQ(w.lobby->PendingAltRewards(), 2u) << "the single option before it and its own entry are gone";
    panel->ChooseReward(true);
    // The server's answer is handed over by the test; it is the answer that moves the panel on to
    // the next choice.
    panel->OnRewardChoosen(std::make_shared<ops::ChooseAlterRewardResponse>());
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the next choice follows the player's";
    EXPECT_EQ(panel->LocalFirstRewardId(), 6);
    EXPECT_EQ(panel->LocalSecondRewardId(), 7);
    // Reaching 40 removed 30 on the way, so the list is empty.
    EXPECT_EQ(w.lobby->PendingAltRewards(), 0u);
    panel->ChooseReward(false);
    panel->OnRewardChoosen(std::make_shared<ops::ChooseAlterRewardResponse>());
    // With no choice pending, the answer closes the panel.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// The reward in the answer goes straight to the account and into the rewards dialog.
TEST_F(LobbyOffersTest, ACompletedAlternativeRewardIsGrantedAndShownInsteadOfAskingForChoices) {
    LobbyWorld w;
    auto* screen = AddObject<KorvaneCommon::UI::RewardsScreenUI>(w, "RewardsDialog");
    screen->_title = Child(w.shell.world, screen->gameObject(), "Title")->AddComponent<engine::Text>();
    // One cell is enough, as the reward has a single kind; the check on the shown cells relies on
    // it.
    screen->containers.emplace_back(
        Child(w.shell.world, screen->gameObject(), "Cell", false)->AddComponent<KorvaneCommon::UI::RewardContainerUI>());
    w.lobby->_rewardsDialog = screen;
    Start(w);
    auto checked = std::make_shared<ops::CheckAlterRewardResponse>();
    checked->reward = Credits(25);
    w.lobby->OnAlterRewardsChecked(checked);
    // The fixture's 100 credits plus the 25 of the reward.
    EXPECT_EQ(account.cash[0], 125);
    EXPECT_TRUE(screen->IsShown());
    EXPECT_EQ(screen->_title->text(), "label_alt_reward_recieved");
    ASSERT_EQ(screen->ShownCells().size(), 1u);
    EXPECT_EQ(screen->ShownCells()[0]->DebugString(), "val = 25; valMax = 25; reward type = Credits");
}

// The base fixture is built first, so its account is ready when this constructor adds to it.
class HeroPathNewsTest : public LobbyOffersTest {
protected:
    HeroPathNewsTest() {
        account.completedChallengesData.push_back({GameParameters::showOffersChallengeId, {}, 0});
        // The key and the image of this row become parts of the expected message and picture path.
        // Row 6 is deliberately absent from the table.
        KorvaneServer::GameData::PersonalTournamentsDB::Instance().AddItem(
            korv::testing::RowOf<KorvaneServer::GameData::PersonalTournamentsData>(
                {{"id", 5}, {"localization_key", "forest"}, {"image", "forest_path"}}));
    }
    // The news box of the lobby, its caption and message labels.
    KorvaneCommon::UI::NewEventMessageBox* AddNewsBox(LobbyWorld& w) {
        // The box belongs to the given world, so each case needs a new one; it is attached before
        // Start and stays inactive until news is shown.
        auto* box = AddObject<KorvaneCommon::UI::NewEventMessageBox>(w, "News");
        box->_captionLabel = Child(w.shell.world, box->gameObject(), "Caption")->AddComponent<engine::Text>();
        box->_messageLabel = Child(w.shell.world, box->gameObject(), "Message")->AddComponent<engine::Text>();
        w.lobby->_newEventInfoDialog = box;
        return box;
    }
    // The first number identifies the running tournament and is what the lobby remembers as seen;
    // the second is the table row that describes it.
    void Tournament(int64_t id, int32_t row) {
        korv::List<KorvaneServer::GameData::PersonalTournamentState> states(1);
        states[0].Id = id;
        states[0].TournamentDataId = row;
        states[0].EndTime = 1'000'000'000;
        account.SetPersonalTournaments(states);
    }
    // Although declared last, it is set up before the constructor body runs, so the row is added
    // after it.
    korv::testing::ClearedTables cleared{&KorvaneServer::GameData::PersonalTournamentsDB::Instance()};
};

TEST_F(HeroPathNewsTest, ANewHeroPathIsAnnouncedOnceWhenNoOtherNewsShows) {
    struct Case {
        const char* name;
        int64_t id;
        int32_t row;
        int32_t seenBefore;
        bool announced;
        int32_t seenAfter;
    };
    // The tournament without a row is neither shown nor remembered: the stored id stays 0.
    const std::vector<Case> cases = {
        {"a new tournament", 9, 5, 0, true, 9},
        {"the tournament seen before", 9, 5, 9, false, 9},
        {"a tournament without its row", 11, 6, 0, false, 0},
    };
    for (const Case& c : cases) {
        Tournament(c.id, c.row);
        LobbyWorld w;
        w.preferences.SetInt("LastShownPersonalTournament", c.seenBefore);
        auto* box = AddNewsBox(w);
        Start(w);
        // An answer without events, so no other news competes for the box.
        w.lobby->OnLateReceiveInfoEventsResponse(std::make_shared<ops::InfoEventsResponse>());
        EXPECT_EQ(box->gameObject()->activeSelf(), c.announced) << c.name;
        EXPECT_EQ(w.preferences.GetInt("LastShownPersonalTournament"), c.seenAfter) << c.name;
        if (!c.announced) continue;
        EXPECT_EQ(box->_captionLabel->text(), "label_hero_path") << c.name;
        EXPECT_EQ(box->_messageLabel->text(), "hero_path_info_message_forest") << c.name;
        // The row's image "forest_path" is set between the folder and the "_info" ending.
        EXPECT_EQ(box->CurrentImageUrl(), "hero_path/forest_path_info") << c.name;
        EXPECT_TRUE(w.lobby->LastInfoEvents().empty()) << c.name << ": the news is not listed";
    }
}

TEST_F(HeroPathNewsTest, NoHeroPathNewsAfterAnotherInformationDialog) {
    Tournament(9, 5);
    LobbyWorld w;
    auto* box = AddNewsBox(w);
    Start(w);
    // The rate prompt counts as an information dialog already shown, so the answer that follows
    // brings no hero path news.
    w.lobby->ShowRateApp();
    w.lobby->OnLateReceiveInfoEventsResponse(std::make_shared<ops::InfoEventsResponse>());
    EXPECT_FALSE(box->gameObject()->activeSelf());
    // The tournament is not marked as seen, so it still counts as new for a later visit.
    EXPECT_EQ(w.preferences.GetInt("LastShownPersonalTournament"), 0);
}

// The current tournaments' news: once a device day, the first tournament not yet announced at its status.
TEST_F(HeroPathNewsTest, TheFirstTournamentNotYetAnnouncedAtItsStatusIsAnnouncedOnceADay) {
    using KorvaneServer::GameData::TournamentStatus;
    struct Case {
        const char* name;
        // The order matters: the lobby goes through the list from the front and announces at most
        // one.
        std::vector<std::pair<int32_t, TournamentStatus>> tournaments;
        bool shownToday;
        std::vector<std::pair<int32_t, int32_t>> announcedBefore;
        int32_t announced;  // 0: none
        const char* message;
    };
    // What is stored for a tournament is the status it was announced at. The 2 equals ACTIVE, so
    // an active tournament 7 is passed over, while the same tournament once ended differs from it
    // and is announced again.
    const std::vector<Case> cases = {
        {"no tournament", {}, false, {}, 0, ""},
        {"a new active tournament", {{7, TournamentStatus::ACTIVE}}, false, {}, 7, "spring_description"},
        {"one announced today already", {{7, TournamentStatus::ACTIVE}}, true, {}, 0, ""},
        {"one announced at its status", {{7, TournamentStatus::ACTIVE}}, false, {{7, 2}}, 0, ""},
        {"the next not yet announced", {{7, TournamentStatus::ACTIVE}, {8, TournamentStatus::VISIBLE}}, false, {{7, 2}}, 8,
         "spring_description"},
        {"ended since it was announced", {{7, TournamentStatus::ENDED}}, false, {{7, 2}}, 7, "tournament_over_description"},
    };
    const int32_t today = KorvaneCommon::Utils::DateTimeUtils::CurrentDay();
    for (const Case& c : cases) {
        // The list is static and shared by the lobbies, so the tournaments of the case before have
        // to go.
        MainLobbyScreen::CurrentTournaments.clear();
        for (const auto& [id, status] : c.tournaments) {
            KorvaneServer::GameData::CurrentTournamentData tournament;
            tournament.Id = id;
            tournament.Status = status;
            // Data is optional and must be created before the name is written into it.
            tournament.Data.emplace();
            // The name gives the message key "spring_description"; an ended tournament uses a
            // common key without the name.
            tournament.Data->tournamentName = "spring";
            MainLobbyScreen::CurrentTournaments.push_back(tournament);
        }
        LobbyWorld w;
        // Yesterday leaves today's announcement open, today blocks it even for a tournament never
        // announced.
        const int32_t shownDay = c.shownToday ? today : today - 1;
        w.preferences.SetInt("LastShownTournamentDay", shownDay);
        for (const auto& [id, status] : c.announcedBefore) w.preferences.SetInt("TournamentAnnounce_" + std::to_string(id), status);
        auto* box = AddNewsBox(w);
        Start(w);
        // The account has no personal tournament in this test, so news in the box can only come
        // from the list above.
        w.lobby->OnLateReceiveInfoEventsResponse(std::make_shared<ops::InfoEventsResponse>());
        EXPECT_EQ(box->gameObject()->activeSelf(), c.announced != 0) << c.name;
        // The day moves forward only with an announcement, so a visit without news does not use up
        // the day.
        EXPECT_EQ(w.preferences.GetInt("LastShownTournamentDay"), c.announced ? today : shownDay) << c.name;
        // Only the announced tournament gets its present status stored. In the fifth case 7 keeps
        // its 2 and 8 gets the value of VISIBLE; one never announced reads 0.
        for (const auto& [id, status] : c.tournaments) {
            int32_t before = 0;
            for (const auto& [seen, value] : c.announcedBefore)
                if (seen == id) before = value;
            EXPECT_EQ(w.preferences.GetInt("TournamentAnnounce_" + std::to_string(id)),
                      id == c.announced ? static_cast<int32_t>(status) : before)
                << c.name << ", tournament " << id;
        }
        if (c.announced) {
            EXPECT_EQ(box->_messageLabel->text(), c.message) << c.name;
        }
    }
    // The last case leaves its tournament in the static list, where later tests would find it.
    MainLobbyScreen::CurrentTournaments.clear();
}

}  // namespace korvane_lobby_offers_test
