// The subscription offers' controller and views on a built lobby button and
// dialog, against the offline session and its game service (the sample's
// offer 1: 300 credits, a day's lifetime, three steps an hour apart,
// rebuyable, 30 shown off; offer 2: in-app row 9, untimed, five steps), and
// on answers made here: end dates, claim times, wrong answers, the last step.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "data/economy/SubscriptionOffersDB.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/RewardContainerUI.h"
#include "protocol/messages/responses/BuySubsOfferResponse.h"
#include "protocol/messages/responses/GetAccountSubsOffersResponse.h"
#include "protocol/messages/responses/RecieveNextSubsOfferRewardResponse.h"
#include "protocol/service/GameService.h"
#include "protocol/session/LocalGameService.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsEventLog.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsProviders.h"
#include "shell/ClientTypes.h"
#include "shell/InAppsManager.h"
#include "shell/ShellWorld.h"
#include "shop/BuyButttonUI.h"
#include "shop/CreditsUtil.h"
#include "shop/SubscriptionOfferClientController.h"
#include "shop/SubscriptionOfferViews.h"
#include "support/TableFiles.h"
#include "support/TempDir.h"
#include "ui/DialogsTestSupport.h"
#include "ui/GameButtonUI.h"
#include "ui/UITimer.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneCommon::AccountActiveSubsOfferData;
using KorvaneCommon::AccountShownSubsOfferData;
using KorvaneServer::LocalGameService;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::Service::ServiceState;
using ui_test::Child;

// 2026-03-02 12:00 UTC, in milliseconds since 0001-01-01.
constexpr int64_t kSubsTestNow = 63907444800000LL;
// One minute in milliseconds, the unit of the show, claim and end dates in these tests.
constexpr int64_t kSubsTestMinute = 60000;

// The record of a bought offer. A lastStep of 0 means no step claimed yet; the wait for the next
// step is counted from lastStepDate.
AccountActiveSubsOfferData Active(int32_t id, int32_t lastStep, int64_t lastStepDate, bool rebuyable) {
    AccountActiveSubsOfferData record;
    record.Id = id;
    record.LastRecievedStep = lastStep;
    record.LastRecievedStepDate = lastStepDate;
    record.IsRebuyable = rebuyable;
    return record;
}

// The record of an offer on show but not bought. A timed offer ends at showDate plus its lifetime.
AccountShownSubsOfferData Shown(int32_t id, int64_t showDate) {
    AccountShownSubsOfferData record;
    record.Id = id;
    record.ShowDate = showDate;
    return record;
}

// A null parent makes a root object. The rect is added here, before other components, because
// callers go on to take the object's transform with AsRect.
engine::GameObject* SubsRect(engine::World& w, engine::GameObject* parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject* o = parent ? Child(w, parent, name) : w.CreateGameObject(name);
    o->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return o;
}

// Fills by hand the fields a scene would fill. Image and Button sit on the object itself and the
// caption on a child.
GameButtonUI* SubsButton(engine::World& w, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = SubsRect(w, parent, name, {80, 40});
    o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<GameButtonUI>();
    button->_button = o->AddComponent<engine::Button>();
    button->_buttonText = SubsRect(w, o, "Caption", {80, 40})->AddComponent<engine::Text>();
    return button;
}

// The label is on the timer's own object, so hiding the timer hides its text as well. Tests read
// the countdown or status through _label.
UITimer* SubsTimer(engine::World& w, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = SubsRect(w, parent, name, {120, 30});
    auto* timer = o->AddComponent<UITimer>();
    timer->_label = o->AddComponent<engine::Text>();
    return timer;
}

// The content is a child of the scroll's object, and what a panel lists is meant to go under it;
// templates are kept elsewhere.
engine::ScrollRect* SubsScroll(engine::World& w, engine::GameObject* parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject* o = SubsRect(w, parent, name, size);
    auto* scroll = o->AddComponent<engine::ScrollRect>();
    scroll->content = engine::AsRect(SubsRect(w, o, "Content", size)->transform());
    return scroll;
}

// A template for reward cells, inactive so that it does not show itself. Callers hang it beside
// the reward content and not inside it, so the test that counts the content's children does not
// count the template.
RewardContainerUI* SubsRewardCell(engine::World& w, engine::GameObject* parent) {
    engine::GameObject* o = SubsRect(w, parent, "RewardCell", {100, 100});
    o->SetActive(false);
    auto* cell = o->AddComponent<RewardContainerUI>();
    cell->_rewardText = SubsRect(w, o, "Text", {100, 20})->AddComponent<engine::Text>();
    return cell;
}

// The lobby button and the dialog as the lobby scene lays them out: a label strip 60 high
// over an offer panel inset 20 at the bottom.
struct SubsOfferViewsForTest {
    SubscriptionOfferLobbyButton* button = nullptr;
    SubscriptionOffersDialog* dialog = nullptr;
    AvailableSubscriptionOfferPanel* available = nullptr;
    SubscriptionOfferStepsPanel* steps = nullptr;

    // Builds two separate roots, button and dialog. Both are switched off before their component
    // is added, so the fields below are filled by the time the object first shows, which is when
    // the offer panel looks for its rectangle.
    explicit SubsOfferViewsForTest(engine::World& w) {
        engine::GameObject* buttonObject = SubsRect(w, nullptr, "SubsOfferLobbyButton", {120, 120});
        buttonObject->SetActive(false);
        button = buttonObject->AddComponent<SubscriptionOfferLobbyButton>();
        button->GameButton = SubsButton(w, buttonObject, "Button");
        button->ClosestAvailableSubsOfferEndingTimer = SubsTimer(w, buttonObject, "EndingTimer");
        button->Label = SubsRect(w, buttonObject, "Label", {120, 20})->AddComponent<engine::Text>();

        engine::GameObject* dialogObject = SubsRect(w, nullptr, "SubscriptionOffersDialog", {1280, 720});
        dialogObject->SetActive(false);
        dialog = dialogObject->AddComponent<SubscriptionOffersDialog>();
        dialog->SubsOfferButtonsScroll = SubsScroll(w, dialogObject, "Labels", {1280, 60});
        // The label template hangs on the dialog, outside the scroll's content, and stays
        // inactive; the strip's labels are made from it.
        GameButtonUI* labelTemplate = SubsButton(w, dialogObject, "LabelTemplate");
        labelTemplate->gameObject()->SetActive(false);
        dialog->SubsOfferButtonPref = labelTemplate;
        dialog->CloseButton = SubsButton(w, dialogObject, "Close");

        engine::GameObject* panelObject = SubsRect(w, dialogObject, "OfferPanel", {1280, 640});
        auto* rect = engine::AsRect(panelObject->transform());
        // Anchors at the parent's corners make the offsets plain insets: 20 from the bottom and 80
        // from the top. The 80 is neither the 20 wanted for one offer nor the 60 wanted for two,
        // so the strip test passes just when the panel has moved its upper edge.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 20});
        rect->SetOffsetMax({0, -80});
        auto* panel = panelObject->AddComponent<SubscriptionOfferPanel>();
        panel->SubsOfferHeader = SubsRect(w, panelObject, "Header", {400, 40})->AddComponent<engine::Text>();
        dialog->SubsOfferPanel = panel;

        engine::GameObject* availableObject = SubsRect(w, panelObject, "Available", {1280, 640});
        // The available panel and the steps panel are two faces of one offer and both start
        // hidden, so a test that finds one active knows the controller chose it.
        availableObject->SetActive(false);
        available = availableObject->AddComponent<AvailableSubscriptionOfferPanel>();
        available->SubsOfferSubheader = SubsRect(w, availableObject, "Subheader", {400, 30})->AddComponent<engine::Text>();
        available->SubsOfferDescription = SubsRect(w, availableObject, "Description", {400, 90})->AddComponent<engine::Text>();
        available->SubsOfferPoster = SubsRect(w, availableObject, "Poster", {400, 300})->AddComponent<engine::Image>();
        available->SubsOfferLifetimer = SubsTimer(w, availableObject, "Lifetimer");
        engine::GameObject* joint = SubsRect(w, availableObject, "JointReward", {400, 120});
        joint->AddComponent<engine::FlowLayoutGroup>();
        available->JointRewardContent = engine::AsRect(joint->transform());
        available->JointRewardContainerPref = SubsRewardCell(w, availableObject);
        engine::GameObject* buy = SubsRect(w, availableObject, "Buy", {160, 60});
        auto* buyButton = buy->AddComponent<BuyButttonUI>();
        buyButton->_button = buy->AddComponent<engine::Button>();
        buyButton->_priceText = SubsRect(w, buy, "Price", {100, 20})->AddComponent<engine::Text>();
        // The old price and the discount marker carry their text on the object itself, so
        // switching the object off takes the text with it.
        buyButton->_oldPriceObject = SubsRect(w, buy, "Old", {100, 20});
        buyButton->_oldPriceText = buyButton->_oldPriceObject->AddComponent<engine::Text>();
        buyButton->_discountMarker = SubsRect(w, buy, "Discount", {40, 20});
        buyButton->_discountText = buyButton->_discountMarker->AddComponent<engine::Text>();
        available->SubsOfferBuyButton = buyButton;
        available->SubsOfferStepsPanelButton = SubsButton(w, availableObject, "ShowSteps");
        panel->AvailableSubsOfferPanel = available;

        engine::GameObject* stepsObject = SubsRect(w, panelObject, "Steps", {1280, 640});
        stepsObject->SetActive(false);
        steps = stepsObject->AddComponent<SubscriptionOfferStepsPanel>();
        steps->SubsOffersStepsScroll = SubsScroll(w, stepsObject, "StepsScroll", {1280, 500});
        steps->HideStepsPanelButton = SubsButton(w, stepsObject, "HideSteps");
        steps->BottomGradient = SubsRect(w, stepsObject, "BottomGradient", {1280, 40});
        // The template of one step. The controller's StepItems are made from it, one per step of
        // the offer, so the references set below have to lie inside this object for a copy to have
        // its own timer, button and rewards.
        engine::GameObject* stepObject = SubsRect(w, stepsObject, "StepTemplate", {1280, 160});
        stepObject->SetActive(false);
        auto* step = stepObject->AddComponent<SubsOfferStep>();
        step->StepCanvasGroup = stepObject->AddComponent<engine::CanvasGroup>();
        step->RewardCooldownTimer = SubsTimer(w, stepObject, "Cooldown");
        step->StepRewardContent = engine::AsRect(SubsRect(w, stepObject, "Rewards", {600, 120})->transform());
        step->RewardContentAnchor = engine::AsRect(SubsRect(w, stepObject, "RewardsAnchor", {1, 1})->transform());
        step->StepNumberLabel = SubsRect(w, stepObject, "Number", {200, 30})->AddComponent<engine::Text>();
        step->StepRewardPref = SubsRewardCell(w, stepObject);
        step->GetRewardButton = SubsButton(w, stepObject, "GetReward");
        step->StepBackgoundImage = stepObject->AddComponent<engine::Image>();
        step->LableBackgoundImage = SubsRect(w, stepObject, "LabelBackground", {200, 30})->AddComponent<engine::Image>();
        step->InactiveStepBackgroundColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
        // The transparency of a claimed step. The purchase test reads it back as the canvas
        // group's alpha, so the two values must change together.
        step->RecievedStepTransparency = 0.4f;
        steps->SubsOfferStepPref = step;
        panel->SubsOfferStepsPanel = steps;
    }
};

// Tests work in two ways. Some write a state for the offline service with SetServiceState, call
// Init and let Answer carry requests and replies; others hand the controller a made answer through
// Offers. Deadlines are crossed by moving the clock and then calling the controller's update by
// hand. Much of what is used is process-wide, so constructor and destructor both reset it,
// whatever ran before.
class SubscriptionOfferTest : public ::testing::Test {
protected:
    SubscriptionOfferTest() {
        // The paths come first: what is loaded below is read from the build's output, and what a
        // test saves lands in its own temporary directory.
        korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
        korv::Files::SetPersistentDataPath(dir.Path().string());
        GameDataManager::CheckDataIsLoaded();
        ServerRequest::ResetForTests();
        InAppsManager::ResetForTests();
        CreditsUtil::ResetForTests();
        korv::analytics::AnalyticsProviders::ResetForTests();
        AnalyticsHelper::ResetForTests();
        RegisterClientTypes();
        // The sample account is read from its serialized form, the same form that SetServiceState
        // writes out again.
        korv::MemoryStream stream(korv::ReadAllBytes(std::string(KORVANE_BINARY_DIR) + "/Export/fake_account_data"));
        ServerRequest::SetAccount(std::make_unique<AccountData>(stream));
        // Server time and the device clock start at the same moment, so dates made from
        // kSubsTestNow mean the same to both.
        korv::Clock::SetServerTimeMillis(kSubsTestNow);
        // The words the tests compare with. Claimed, Ready and Later are the step states that
        // StepStatus returns, and {0} in the purchase question takes the price.
        korv::LocalizationStore::SetCurrent("English", {{"button_cancel", "Cancel"},
                                                        {"button_ok", "OK"},
                                                        {"label_status_connecting", "Connecting"},
                                                        {"subsoffer_buy_confirm_text", "Buy it for {0}?"},
                                                        {"subsoffer_bought_text", "Bought"},
                                                        {"claimed_status_text", "Claimed"},
                                                        {"ready_status_text", "Ready"},
                                                        {"in_progress_status_text", "Later"},
                                                        {"subsoffer_step_number_text_1", "Day 1"}});
        shell.world.CreateGameObject("Analytics")->AddComponent<AnalyticsHelper>();
    }
    ~SubscriptionOfferTest() override {
        // The controller goes first, while the views, the session and the tables it was working
        // with are still there; the resets below would otherwise pull them away under a live
        // object.
        controller.reset();
        InAppsManager::ResetForTests();
        CreditsUtil::ResetForTests();
        ServerRequest::ResetForTests();
        // The offline service keeps its own copy of the account and offers, which must not pass to
        // the next test.
        LocalGameService::Drop();
        korv::analytics::AnalyticsProviders::ResetForTests();
        AnalyticsHelper::ResetForTests();
        korv::LocalizationStore::ResetForTests();
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        AccountData::ResetForTests();
        korv::Files::ResetForTests();
    }

    // Goes straight through the pointer, which holds because the constructor gives the session an
    // account and the destructor is what takes it away.
    AccountData& Account() { return *ServerRequest::account(); }
    // The session's account with the credits, and the game service's copy with its offers state.
    void SetServiceState(int32_t credits, const ServiceState::SubsOffers& offers) {
        // Cash slot 0 holds the credits. The other slots are written out as the account has them,
        // so a test that needs parts or boosters sets them before this call.
        Account().cash[0] = credits;
        // A service already running would go on with the state it had loaded. Dropping it before
        // the files are written makes the next use start from them.
        LocalGameService::Drop();
        korv::MemoryStream record;
        Account().Write(record);
        // The same bytes go to the session's file and to the service's, so both sides begin with
        // equal cash and a later difference comes from the purchase.
        korv::WriteAllBytes(dir.File(UtilitesFiles::ACCOUNT_FILE_NAME), record.ToArray());
        korv::WriteAllBytes(dir.File(KorvaneServer::Service::GameService::ACCOUNT_FILE_NAME), record.ToArray());
        ServiceState state;
        // The extras are taken from the same account as the two files, so the three agree.
        state.account = ServiceState::AccountExtras::Of(Account());
        state.subscriptionOffers = offers;
        const std::string text = state.ToJson();
        korv::WriteAllBytes(dir.File(ServiceState::FILE_NAME),
                            std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    // Runs the session and the world in turn, eight rounds of 0.05 and 0.02 seconds: 0.4 seconds
    // for requests and replies, 0.16 for the views. The turns matter because a reply changes what
    // the next world step updates, and one call may cover a request with its follow-up.
    void Answer() {
        for (int i = 0; i < 8; ++i) {
            ServerRequest::LocalUpdate(0.05f);
            shell.world.Step(0.02f);
        }
    }
    // Init also asks the server for the offers, so one Answer after it is enough to show the lobby
    // button. Where the service matters, its state must be set before this call.
    void Init() {
        controller = std::make_shared<SubscriptionOfferClientController>();
        controller->InitSubscriptionOffers(views.button, views.dialog);
    }
    // Hands a made answer to the same handler a server reply would reach, with no request and no
    // waiting. A test that has sent one calls Answer first, or the real reply could arrive later
    // and replace these offers.
    void Offers(std::vector<AccountActiveSubsOfferData> active, std::vector<AccountShownSubsOfferData> available) {
        auto answer = std::make_shared<KorvaneServer::Operations::GetAccountSubsOffersResponse>();
        answer->ActiveSubsOffers = std::move(active);
        answer->AvailableSubsOffers = std::move(available);
        controller->OnAccountSubsOffers(answer);
    }
    // The reports of the event to the progress analytics service (the product service gets its own).
    int Reported(const std::string& event) {
        // Reports are queued; without this the file might not yet hold the event being counted.
        korv::analytics::AnalyticsProviders::Progress().SendEventsImmediately();
        int count = 0;
        for (const auto& line : korv::analytics::AnalyticsEventLog::Read(dir.File(korv::analytics::AnalyticsEventLog::FILE_NAME))) {
            const std::string text = line.dump();
            // The comparison adds 0 or 1. Both texts must be in the line, as counting the event
            // name alone would take in the product service's report of the same event.
            count += text.find("\"service\":\"progress\"") != std::string::npos && text.find(event) != std::string::npos;
        }
        return count;
    }
    // Returns the first line naming the event, from whichever service, so it suits an event
    // reported once in a test. With no such line the result is empty, and a search in it fails the
    // expectation.
    std::string ReportLine(const std::string& event) {
        korv::analytics::AnalyticsProviders::Progress().SendEventsImmediately();
        for (const auto& line : korv::analytics::AnalyticsEventLog::Read(dir.File(korv::analytics::AnalyticsEventLog::FILE_NAME)))
            if (line.dump().find(event) != std::string::npos) return line.dump();
        return "";
    }
    bool LogHas(const std::string& text) const { return log.Contains(text); }
    // The fixture fills the button of the step template but not this one, so it is null until the
    // controller has set up a bought offer's steps. Tests assert that before using it.
    GameButtonUI* GetReward() const { return views.steps->GetRewardButton.get(); }
    // The index counts from 0, so index 0 is step 1. A step that does not exist throws from at()
    // instead of reading past the end.
    std::string StepStatus(size_t index) const {
        return controller->StepItems().at(index)->RewardCooldownTimer->_label->text();
    }

    // Declaration order matters from here on: the directory outlives what writes to it, each
    // scoped override follows the object it points to, and the dialogs and views are built in the
    // shell's world, so the shell precedes them.
    korv::test::TempDir dir;
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    // The constructor counts in ten-thousandths of a millisecond, hence the factor, while
    // SetUtcMillis in the tests takes milliseconds.
    korv::ManualClock clock{kSubsTestNow * 10000};
    korv::ScopedClock scopedClock{clock};
    shell_test::ShellWorld shell;
    ui_test::RegisteredDialogs dialogs{shell.world};
    CapturingLogSink log;
    SubsOfferViewsForTest views{shell.world};
    std::shared_ptr<SubscriptionOfferClientController> controller;
};

// ---- dates and claims ----

TEST_F(SubscriptionOfferTest, AnUntimedOfferNeverEndsAndATimedOneGoesASecondBeforeItsEnd) {
    Init();
    // Offer 1 lives 1440 minutes, so a first show 1439 minutes ago leaves it exactly one minute.
    const int64_t showTimed = kSubsTestNow - 1439 * kSubsTestMinute;
    // The untimed offer gets a very early show date. Its negated value cannot be mistaken for an
    // end date, and the minute count at the end of the test starts from it.
    Offers({}, {Shown(2, 1000000), Shown(1, showTimed)});
    EXPECT_EQ(controller->AvailableFinishDates().At(2), -1000000) << "no lifetime: minus the first show";
    const int64_t end = showTimed + 1440 * kSubsTestMinute;
    EXPECT_EQ(controller->AvailableFinishDates().At(1), end);
    EXPECT_EQ(controller->ClosestEndingDate(), end) << "an untimed offer counts for no end";
    EXPECT_TRUE(views.button->gameObject()->activeSelf());
    EXPECT_TRUE(views.button->ClosestAvailableSubsOfferEndingTimer->enabled());

    // With 1001 ms left the offer stays; with 1000 ms left it goes. The limit itself already
    // counts as over.
    clock.SetUtcMillis(end - 1001);
    controller->UpdateAvailableSubsOfferEndingTimer();
    EXPECT_TRUE(controller->AvailableFinishDates().ContainsKey(1));
    clock.SetUtcMillis(end - 1000);
    controller->UpdateAvailableSubsOfferEndingTimer();
    EXPECT_FALSE(controller->AvailableFinishDates().ContainsKey(1));
    EXPECT_TRUE(controller->AvailableFinishDates().ContainsKey(2));
    // Offer 2 is still available but has no end, so there is no closest date and nothing for the
    // lobby countdown to show.
    EXPECT_EQ(controller->ClosestEndingDate(), SubscriptionOfferClientController::NO_DATE);
    EXPECT_FALSE(views.button->ClosestAvailableSubsOfferEndingTimer->enabled());
    EXPECT_TRUE(views.button->gameObject()->activeSelf()) << "an offer is left";

    // The untimed offer's first show: minute 16 of the clock.
    korv::Clock::SetServerTimeMillis(1000 * kSubsTestMinute);
    // The purchase falls in minute 1000. The first show, 1,000,000 ms, is 16 whole minutes, and
    // 1000 - 16 = 984; dividing the difference of the two dates would give 983 instead.
    controller->OnSubsOfferPurchase(2);
    EXPECT_NE(ReportLine("Subscription_Offer_Buy").find("\"minutes_after_first_show_to_buy\":984"), std::string::npos)
        << ReportLine("Subscription_Offer_Buy");
}

TEST_F(SubscriptionOfferTest, MinutesFormAThirtyTwoBitProduct) {
    // 35791 * 60000 = 2,147,460,000 still fits below 2,147,483,647. One minute more makes
    // 2,147,520,000, which wraps to -2,147,447,296.
    EXPECT_EQ(SubscriptionOfferClientController::MinutesToMillis(35791), 35791LL * 60000);
    EXPECT_LT(SubscriptionOfferClientController::MinutesToMillis(35792), 0) << "past 24.8 days the product wraps";
}

TEST_F(SubscriptionOfferTest, ABoughtOfferIsClaimableOnceItsWaitIsOverLessASecond) {
    Init();
    // The dialog is switched on first, so that the panel set up below it is really active and its
    // parts are ready.
    views.dialog->gameObject()->SetActive(true);
    // Offer 1's steps are an hour apart; one never claimed, the other claimed 10 minutes ago.
    Offers({Active(1, 1, kSubsTestNow - 10 * kSubsTestMinute, true)}, {});
    // Claimed 10 minutes ago with an hour between steps leaves 50 minutes from now.
    EXPECT_EQ(controller->ActiveCooldownDates().At(1), kSubsTestNow + 50 * kSubsTestMinute);
    controller->SetupActiveSubsOfferPanel(1);
    ASSERT_NE(GetReward(), nullptr);
    // The button does not follow the clock by itself in this test: the state is worked out anew in
    // this call, which is why it is repeated after each move of the clock.
    controller->SetupGetNextRewardButton();
    EXPECT_FALSE(GetReward()->IsEnabled());
    // The same limit as for an offer's end: 1001 ms before the due time the claim is still closed,
    // 1000 ms before it is open.
    clock.SetUtcMillis(kSubsTestNow + 50 * kSubsTestMinute - 1001);
    controller->SetupGetNextRewardButton();
    EXPECT_FALSE(GetReward()->IsEnabled());
    clock.SetUtcMillis(kSubsTestNow + 50 * kSubsTestMinute - 1000);
    controller->SetupGetNextRewardButton();
    EXPECT_TRUE(GetReward()->IsEnabled());

    // With a claim date of 0 the due time lies far in the past whatever the wait, so the check
    // asks for no later than now and not for an exact date.
    Offers({Active(1, 0, 0, true)}, {});
    EXPECT_LE(controller->ActiveCooldownDates().At(1), kSubsTestNow) << "never claimed: due at once";
}

TEST_F(SubscriptionOfferTest, WrongOrEmptyAnswersAreLoggedAndChangeNothing) {
    Init();
    // The state that has to survive the cases below: offer 1 bought with step 1 claimed, and offer
    // 2 still on show.
    Offers({Active(1, 1, kSubsTestNow, true)}, {Shown(2, kSubsTestNow)});
    views.dialog->gameObject()->SetActive(true);
    // Makes offer 1 the current one. The message about a missing record takes its offer number
    // from here, as a default record has none to give.
    controller->SetupActiveSubsOfferPanel(1);
    // Leaves out one part at a time: a default record stands for a missing one, and without
    // withReward the reward keeps its default cash.
    const auto stepAnswer = [](AccountActiveSubsOfferData record, bool withReward) {
        auto answer = std::make_shared<KorvaneServer::Operations::RecieveNextSubsOfferRewardResponse>();
        answer->ActiveSubsOfferData = record;
        if (withReward) answer->Reward.cash = std::vector<int32_t>{150, 0, 0, 0, 0};
        return answer;
    };
    struct Case {
        std::string name;
        std::function<void()> feed;
        std::string logged;
    };
    // The first two cases pass a response of another class to each handler, the last two the right
    // class with one part missing. In the last one the logged step 2 comes from the answer, while
    // the controller's own step must stay at 1.
    const std::vector<Case> cases = {
        {"offers of the wrong class",
         [&] { controller->OnAccountSubsOffers(std::make_shared<KorvaneServer::Operations::BuySubsOfferResponse>()); },
         "SubscriptionOfferClientController: wrong response type"},
        {"a step of the wrong class",
         [&] { controller->OnStepReward(std::make_shared<KorvaneServer::Operations::BuySubsOfferResponse>()); },
         "SubscriptionOfferClientController: wrong response type"},
        {"a step without its record", [&] { controller->OnStepReward(stepAnswer(AccountActiveSubsOfferData(), true)); },
         "SubscriptionOfferClientController: ActiveSubsOfferData of subscriptional offer 1 is default"},
        {"a step without its reward", [&] { controller->OnStepReward(stepAnswer(Active(1, 2, kSubsTestNow, true), false)); },
         "SubscriptionOfferClientController: reward of subscription offer 1 at step 2 is default"},
    };
    // A copy, not a reference, so that it keeps the cash from before the cases. If the 150 of the
    // third case were paid out, the comparison would show it.
    const std::vector<int32_t> cash = Account().cash;
    for (const Case& c : cases) {
        // Needed between cases: the first two expect the same text, so the second would pass on
        // the first one's message.
        log.Clear();
        c.feed();
        EXPECT_TRUE(LogHas(c.logged)) << c.name;
        EXPECT_EQ(controller->ActiveLastSteps().At(1), 1) << c.name;
        EXPECT_TRUE(controller->AvailableFinishDates().ContainsKey(2)) << c.name;
        EXPECT_EQ(controller->CurrentSubsOfferId(), 1) << c.name;
        EXPECT_EQ(Account().cash, cash) << c.name;
    }
}

TEST_F(SubscriptionOfferTest, TheLastStepEndsTheOfferAndARebuyableOneIsAskedForAgain) {
    // The answer to the claim of step 3, the last of offer 1. Its reward is 50 in cash slot 1. The
    // rebuyable flag is set both in the record and on the answer, so the two agree.
    const auto last = [](bool rebuyable) {
        auto answer = std::make_shared<KorvaneServer::Operations::RecieveNextSubsOfferRewardResponse>();
        answer->ActiveSubsOfferData = Active(1, 3, kSubsTestNow, rebuyable);
        answer->Reward.cash = std::vector<int32_t>{0, 50, 0, 0, 0};
        answer->IsLastStep = true;
        answer->IsRebuyable = rebuyable;
        return answer;
    };
    // The service has offer 1 on show and nothing bought. That is what lets its reply to the later
    // refresh list the offer as available again.
    SetServiceState(1000, {true, {{1, kSubsTestNow}}, {}, {}});
    Init();
    // Takes in the reply to Init's own request first; left waiting, it would overwrite the offers
    // made by hand in the next line.
    Answer();
    // Step 2 was claimed 61 minutes ago, one more than the wait, so step 3 is due.
    Offers({Active(1, 2, kSubsTestNow - 61 * kSubsTestMinute, true)}, {});
    views.dialog->gameObject()->SetActive(true);
    controller->ShowAccountSubsOffers();
    // For a rebuyable offer the controller drops the bought record and asks for the offers again.
    // The two checks that follow look at the time between, before Answer brings the reply.
    controller->OnStepReward(last(true));
    EXPECT_TRUE(views.dialog->gameObject()->activeSelf()) << "kept open for the refresh";
    EXPECT_TRUE(controller->ActiveLastSteps().empty());
    Answer();
    EXPECT_TRUE(controller->AvailableFinishDates().ContainsKey(1)) << "the server offers it again";
    EXPECT_TRUE(views.button->gameObject()->activeSelf());

    // The same offer, now not rebuyable, and with an empty available list, which clears what the
    // refresh brought.
    Offers({Active(1, 2, kSubsTestNow - 61 * kSubsTestMinute, false)}, {});
    controller->ShowAccountSubsOffers();
    // No refresh is waited for this time: dialog and lobby button must be hidden within the call
    // itself, so no Answer follows.
    controller->OnStepReward(last(false));
    EXPECT_FALSE(views.dialog->gameObject()->activeInHierarchy());
    EXPECT_FALSE(views.button->gameObject()->activeSelf()) << "no offer left";
    // One report for each of the two claims, rebuyable or not.
    EXPECT_EQ(Reported("Subscription_Offer_Reward_Recieve"), 2);
}

TEST_F(SubscriptionOfferTest, ARefreshWithoutOffersLeavesTheButtonAndKeepOpenLeavesTheDialogEmpty) {
    Init();
    Offers({}, {Shown(2, kSubsTestNow)});
    EXPECT_TRUE(views.button->gameObject()->activeSelf());
    // An empty answer by itself does not hide the lobby button. In the test before, it went when
    // the last offer was deleted.
    Offers({}, {});
    EXPECT_TRUE(views.button->gameObject()->activeSelf());

    Offers({}, {Shown(2, kSubsTestNow)});
    controller->ShowAccountSubsOffers();
    // The flag keeps the dialog open although its last offer goes. The panel and the labels still
    // have to be cleared, or they would go on showing an offer that no longer exists.
    controller->DeleteSubsOffer(true, {2});
    EXPECT_TRUE(views.dialog->gameObject()->activeSelf());
    EXPECT_FALSE(views.available->gameObject()->activeSelf());
    EXPECT_TRUE(controller->LabelButtons().empty());
}

// ---- buying, against the offline game service ----

TEST_F(SubscriptionOfferTest, AnOfferForCreditsIsChargedItsWholePriceAndOpensItsSteps) {
    // No offer is listed as shown yet, so the service starts its offers itself when Init asks for
    // them.
    SetServiceState(1000, {true, {}, {}, {}});
    Init();
    Answer();
    ASSERT_TRUE(views.button->gameObject()->activeSelf());
    // Goes through the button as a player would: the click opens the dialog, and the dialog opens
    // the offer of its first label.
    views.button->GameButton->ClickButton();
    ASSERT_TRUE(views.dialog->gameObject()->activeSelf());
    EXPECT_EQ(controller->CurrentSubsOfferId(), 1) << "the first label: offer 1";
    // The percentage is for show. The price that is confirmed and charged stays at 300 and is not
    // lowered by 30%.
    EXPECT_EQ(views.available->SubsOfferBuyButton->_discountText->text(), "-30%");
    views.available->SubsOfferBuyButton->ClickButton();
    // The start of the question and the amount are looked for separately, so the check does not
    // depend on what surrounds the number in the price text.
    EXPECT_NE(dialogs.box->_textLabel->text().find("Buy it for "), std::string::npos);
    EXPECT_NE(dialogs.box->_textLabel->text().find("300"), std::string::npos) << "confirmed at the whole price";
    dialogs.box->_callToActionButton->onClick.Invoke();
    Answer();
    // 1000 - 300 = 700, checked on the session's account and on the service's copy, since the two
    // are separate objects that must stay equal.
    EXPECT_EQ(Account().cash[0], 700);
    EXPECT_EQ(LocalGameService::Get()->CopyOfAccount()->cash[0], 700);
    // The purchase moves the offer from the available list to the active one, with step 0 as no
    // reward is claimed yet.
    EXPECT_EQ(controller->ActiveLastSteps().At(1), 0);
    EXPECT_FALSE(controller->AvailableFinishDates().ContainsKey(1));
    EXPECT_TRUE(views.steps->gameObject()->activeSelf()) << "the bought offer's steps";
    EXPECT_EQ(dialogs.box->_textLabel->text(), "Bought");
    EXPECT_EQ(Reported("Subscription_Offer_Buy"), 1);

    // Step 1 is due at once: the countdown runs out at its first update.
    Answer();
    EXPECT_EQ(StepStatus(0), "Ready");
    EXPECT_EQ(StepStatus(1), "Later");
    ASSERT_NE(GetReward(), nullptr);
    EXPECT_TRUE(GetReward()->IsEnabled());
    GetReward()->ClickButton();
    Answer();
    // Step 1 pays 150 credits: 700 + 150 = 850.
    EXPECT_EQ(Account().cash[0], 850);
    EXPECT_EQ(controller->ActiveLastSteps().At(1), 1);
    EXPECT_EQ(StepStatus(0), "Claimed");
    // The value set on the step template: a claimed step is dimmed, not removed, so the index of
    // the following steps stays the same.
    EXPECT_FLOAT_EQ(controller->StepItems().at(0)->StepCanvasGroup->alpha, 0.4f);
    EXPECT_FALSE(GetReward()->IsEnabled()) << "step 2 an hour later";
}

TEST_F(SubscriptionOfferTest, AStoreOfferIsKeptPendingAndOtherPricesSendNothing) {
    SetServiceState(1000, {true, {}, {}, {}});
    Init();
    Answer();
    // Starts after the confirmation box, which the credits test already covers. Offer 2 has a
    // store price, so this leads to the billing and not to the game service.
    controller->OnBuyConfirmed(2);
    Answer();
    EXPECT_TRUE(LogHas("SubsOffer StorePurchase Purchase Id: 2"));
    // Without billing the store purchase fails, which forgets the pending offer.
    EXPECT_FALSE(preferences.HasKey(CreditsUtil::PENDING_SUBSOFFER_KEY));
    // A failed store purchase leaves the offer on show, so it can be tried again.
    EXPECT_TRUE(controller->AvailableFinishDates().ContainsKey(2));

    // A completed store purchase: recorded with no cash, unanswered, and the offer bought.
    preferences.SetInt(CreditsUtil::PENDING_SUBSOFFER_KEY, 2);
    // Stands for the store reporting success, for which the pending key was set by hand just
    // before.
    controller->CompleteSubsOfferPurchase(2);
    EXPECT_FALSE(preferences.HasKey(CreditsUtil::PENDING_SUBSOFFER_KEY));
    // Checked before Answer: the offer counts as bought as soon as the store purchase is complete,
    // without waiting for the service.
    EXPECT_EQ(controller->ActiveLastSteps().At(2), 0);
    Answer();
    // The store took the money, so no credits may be charged as well.
    EXPECT_EQ(Account().cash[0], 1000);
    // Exactly one record also shows that the failed attempt above left nothing with the service.
    ASSERT_EQ(LocalGameService::Get()->State().subscriptionOffers.bought.size(), 1u);
    EXPECT_EQ(LocalGameService::Get()->State().subscriptionOffers.bought[0].id, 2);
}

// Parts and boosters go to cash slots 1 and 4, charged by the game service; a video price
// only offers a video (none here) and a free one does nothing: neither reaches the server.
TEST_F(SubscriptionOfferTest, EachInGamePriceIsSentInItsCashSlot) {
    using KorvaneServer::GameData::SubscriptionOfferData;
    using KorvaneServer::GameData::SubscriptionOffersDB;
    // The expected charge is a whole cash vector, so an amount taken from the wrong slot fails
    // just as a wrong amount does.
    struct Case {
        int32_t id;
        int32_t priceType;
        std::vector<int32_t> charged;
    };
    // Type 2 is paid from slot 1 and type 3 from slot 4. Types 4 and 5 have the same price value
    // of 40 and still charge nothing, so it is the type that decides.
    const std::vector<Case> cases = {{7250, 2, {0, 40, 0, 0, 0}}, {7251, 3, {0, 0, 0, 0, 40}},
                                     {7252, 4, {0, 0, 0, 0, 0}}, {7253, 5, {0, 0, 0, 0, 0}}};
    ServiceState::SubsOffers offers{true, {}, {}, {}};
    for (const Case& c : cases) {
        // The rows have to be in the table before Init, as client and service both look up the
        // price there.
        SubscriptionOffersDB::Instance().AddItem(korv::testing::RowOf<SubscriptionOfferData>(
            {{"id", c.id}, {"is_enabled", true}, {"price_type", c.priceType}, {"price_value", 40}}));
        // Lists the offer as already shown, so that the service knows it as one this account may
        // buy.
        offers.shown.Set(c.id, kSubsTestNow);
    }
    // 100 in slots 1 and 4 covers a price of 40. This comes before SetServiceState, which writes
    // the account out; set afterwards, the service's copy would lack these amounts.
    Account().cash = {1000, 100, 0, 0, 100};
    SetServiceState(1000, offers);
    Init();
    Answer();
    for (const Case& c : cases) {
        // Taken anew for each case, because the cases run on one account and the earlier purchases
        // have already lowered it.
        const std::vector<int32_t> before = Account().cash;
        controller->OnBuyConfirmed(c.id);
        Answer();
        std::vector<int32_t> spent(before.size());
        for (size_t slot = 0; slot < spent.size(); ++slot) spent[slot] = before[slot] - Account().cash[slot];
        EXPECT_EQ(spent, c.charged) << "price type " << c.priceType;
        EXPECT_EQ(LocalGameService::Get()->CopyOfAccount()->cash, Account().cash) << "price type " << c.priceType;
        // Types 2 and 3 end as bought offers. Types 4 and 5 must not, which together with the
        // unchanged cash shows that no purchase went through.
        EXPECT_EQ(controller->ActiveLastSteps().ContainsKey(c.id), c.priceType <= 3) << "price type " << c.priceType;
    }
}

// ---- the views ----

TEST_F(SubscriptionOfferTest, OneOfferHasNoLabelStripAndEqualInsetsTwoHaveTheStrip) {
    Init();
    Offers({}, {Shown(2, kSubsTestNow)});
    controller->ShowAccountSubsOffers();
    // The panel finds its rectangle as the dialog first shows.
    auto* rect = views.dialog->SubsOfferPanel->RectTransform();
    ASSERT_NE(rect, nullptr);
    EXPECT_FALSE(views.dialog->SubsOfferButtonsScroll->gameObject()->activeSelf());
    // With no strip above it, the panel keeps the same distance at the top as at the bottom; the
    // fixture's 80 at the top has to change for that.
    EXPECT_FLOAT_EQ(-rect->offsetMax().y, rect->offsetMin().y);
    EXPECT_FALSE(views.available->SubsOfferLifetimer->gameObject()->activeSelf()) << "untimed: no countdown";

    // Closed first, so that the next call shows the dialog afresh with the new list of offers.
    controller->CloseSubsOffersDialog();
    Offers({}, {Shown(1, kSubsTestNow), Shown(2, kSubsTestNow)});
    controller->ShowAccountSubsOffers();
    EXPECT_TRUE(views.dialog->SubsOfferButtonsScroll->gameObject()->activeSelf());
    // The strip is 60 high and the panel now begins right below it. The rect is the one fetched
    // before, as the panel itself is kept when the dialog closes.
    EXPECT_FLOAT_EQ(rect->offsetMax().y, -60);
    EXPECT_EQ(controller->LabelButtons().size(), 2u);
    EXPECT_TRUE(views.available->SubsOfferLifetimer->gameObject()->activeSelf());
}

TEST_F(SubscriptionOfferTest, AStepListingACardTwiceShowsOneCellOfTwo) {
    Init();
    Offers({}, {Shown(1, kSubsTestNow)});
    views.dialog->gameObject()->SetActive(true);
    // Opens the offer's panel directly, without the lobby button or the label strip.
    controller->SetupAvailableSubsOfferPanel(1);
    // The offer is not bought, so this shows its steps as a preview and nothing can be claimed.
    views.available->SubsOfferStepsPanelButton->ClickButton();
    ASSERT_EQ(controller->StepItems().size(), 3u);
    // Step 2 holds card 1001 twice.
    engine::Transform* rewards = controller->StepItems()[1]->StepRewardContent->transform();
    // The two equal cards are merged: one cell with the amount 2, and not two cells of 1.
    ASSERT_EQ(rewards->childCount(), 1);
    EXPECT_EQ(rewards->GetChild(0)->gameObject()->GetComponent<RewardContainerUI>()->Amount(), 2);
    EXPECT_FALSE(controller->StepItems()[0]->RewardCooldownTimer->gameObject()->activeSelf()) << "a preview";
    // In a preview the way back replaces the way out: the button that hides the steps is on and
    // the dialog's close button is off.
    EXPECT_TRUE(views.steps->HideStepsPanelButton->gameObject()->activeSelf());
    EXPECT_FALSE(views.dialog->CloseButton->gameObject()->activeSelf());
    views.steps->HideStepsPanelButton->ClickButton();
    EXPECT_TRUE(views.available->gameObject()->activeSelf());
    // Going back drops the step items, so pointers taken from them earlier, such as rewards, must
    // not be used after this click.
    EXPECT_TRUE(controller->StepItems().empty());
}

TEST_F(SubscriptionOfferTest, ReopeningTheSameOfferReportsItOnce) {
    Init();
    Offers({}, {Shown(1, kSubsTestNow), Shown(2, kSubsTestNow)});
    // Opens offer 1, the first label, which makes the first report.
    controller->ShowAccountSubsOffers();
    EXPECT_EQ(Reported("Subscription_Offer_Open"), 1);
    // The labels are looked up by offer id, not by position. Offer 1 is already open, so the click
    // must leave its panel up and add no report.
    controller->LabelButtons().At(1)->ClickButton();
    EXPECT_EQ(Reported("Subscription_Offer_Open"), 1) << "the same offer again";
    EXPECT_TRUE(views.available->gameObject()->activeSelf());
    // The count runs over the whole test: one report for offer 1 and one for offer 2.
    controller->LabelButtons().At(2)->ClickButton();
    EXPECT_EQ(Reported("Subscription_Offer_Open"), 2);
}

}  // namespace
