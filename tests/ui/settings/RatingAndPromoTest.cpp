// The rate-us dialog and its stars, the feedback letter, the reward notice,
// the privacy text and the promo-code checks and answers.

#include <gtest/gtest.h>

#include "core/Log.h"

#include "data/tables/GameParameters.h"
#include "protocol/session/ClientServices.h"
#include "data/tables/RewardsDB.h"
#include "protocol/messages/responses/MarkAppRatedResponse.h"
#include "protocol/messages/responses/RedeemPromoCodeResponse.h"
#include "services/FacadeEvents.h"
#include "support/TableFixtures.h"
#include "protocol/messages/operations/RedeemPromoCodeRequest.h"
#include "ui/InfoEventLinks.h"
#include "ui/settings/PrivacyDialog.h"
#include "ui/settings/PromoCodeManager.h"
#include "ui/settings/RateDialog.h"
#include "progression/RewardPreviewPanels.h"
#include "progression/RewardsScreenUI.h"
#include "ui/settings/SettingsTestSupport.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using namespace settings_test;
using KorvaneServer::Operations::MarkAppRatedResponse;
using KorvaneServer::Operations::RedeemPromoCodeResponse;

// Serves as the reward id in both the game parameter and the table row, so the lookup after a
// rating finds that row.
constexpr int32_t kRateReward = 77;

// Wires up the three dialogs that a rating can pass through: the star dialog, the feedback form
// and the reward notice. The star dialog knows the other two, and the feedback form leads to the
// same notice. Mail, links, analytics and the server session are replaced by recorders, and the
// server's answer is handed in by Answer, so a test controls each step itself.
class RateDialogTest : public ::testing::Test {
protected:
    RateDialogTest() {
        // These parameters are static. They are kept here in the order in which the destructor
        // puts them back.
        saved_ = {GameParameters::minRate, GameParameters::rateReward};
        // Ratings of 4 and 5 count as good and lead to the store page, lower ones to the feedback
        // form.
        GameParameters::minRate = 4;
        GameParameters::rateReward = kRateReward;
        const int32_t credits = static_cast<int32_t>(KorvaneServer::GameData::RewardType::Credits);
        korv::testing::FillTable<KorvaneServer::GameData::RewardsDB>({ValuesMap{
            {"id", 1}, {"reward_name", std::string("rate")}, {"reward_id", kRateReward}, {"type", credits},
            {"value", 50}, {"value_max", -1}, {"probability", -1}}});
        // The first slot holds the credits. Together with the 50 of the table row, a granted
        // reward makes 150 out of 100.
        session.account().cash = {100, 0, 0, 0, 0};
        engine::World& world = session.shell.world;
        engine::GameObject* root = world.CreateGameObject("RateDialog");
        dialog = root->AddComponent<RateDialog>();
        dialog->_androidAppUrl = "https://store.example.org/velmora";
        engine::GameObject* stars = ui_test::Child(world, root, "Stars");
        dialog->_rateButtonsContainer = stars;
        // The stars are numbered from 1 because 0 means that none is picked. In the list they
        // start at 0, so the entry at index 1 is the second star.
        for (int i = 1; i <= 5; ++i) {
            engine::GameObject* star = ui_test::Child(world, stars, "Star" + std::to_string(i));
            star->AddComponent<engine::Button>();
            auto* button = star->AddComponent<RateButton>();
            button->_index = i;
            button->_highlight = ui_test::Child(world, star, "Lit");
        }
        dialog->_rateButtonConfirm = MakeGameButton(world, root, "Send");
        // Makes a hidden notice with a panel of one reward element. The object is handed out
        // through the reference parameter and the panel is returned, since the caller needs both.
        const auto notice = [&](const char* name, engine::GameObject*& object) {
            object = world.CreateGameObject(name);
            object->SetActive(false);
            auto* panel = ui_test::Child(world, object, "Rewards")->AddComponent<SmallRewardsPanel>();
            panel->_rewardsUI.push_back(ui_test::Child(world, panel->gameObject(), "Element")->AddComponent<RewardElement>());
            return panel;
        };
        engine::GameObject* rewardObject = nullptr;
        SmallRewardsPanel* noticePanel = notice("RewardNotice", rewardObject);
        rewardDialog = rewardObject->AddComponent<RateRewardDialog>();
        rewardDialog->_rateReward = noticePanel;
        engine::GameObject* feedbackObject = world.CreateGameObject("Feedback");
        // Starts hidden, so an active form later proves that the dialog opened it.
        feedbackObject->SetActive(false);
        feedback = feedbackObject->AddComponent<RateFeedbackDialog>();
        feedback->_feedbackInput = MakeInputField(world, feedbackObject, "Input");
        feedback->_sendButton = ui_test::Child(world, feedbackObject, "Send")->AddComponent<engine::Button>();
        feedback->_supportMail = "support@example.org";
        feedback->_rateReward = rewardDialog;
        dialog->_rateRewardDialog = rewardDialog;
        dialog->_feedbackDialog = feedback;
    }
    ~RateDialogTest() override {
        GameParameters::minRate = saved_[0];
        GameParameters::rateReward = saved_[1];
        KorvaneServer::GameData::RewardsDB::Instance().Clear();
    }
    // Gives the numbers of the lit stars in list order, so a pick of three reads as 1, 2, 3.
    std::vector<int> LitStars() const {
        std::vector<int> lit;
        for (const auto& star : dialog->RateButtons())
            if (star->_highlight->activeSelf()) lit.push_back(star->Index());
        return lit;
    }
    // Stands in for the server's reply by calling the handler directly. The handler does not
    // depend on a request having been sent before.
    void Answer(bool success) {
        auto reply = std::make_shared<MarkAppRatedResponse>();
        reply->isSuccess = success;
        dialog->OnRateRewardGranted(reply);
    }

    SettingsSession session;
    analytics_test::FacadeRecorder analytics;
    // Must be declared before the scope that installs it. Members are destroyed in reverse order,
    // so the opener is taken out while the recorder still exists.
    KorvaneServer::RecordingTextsAndUrls urls;
    KorvaneServer::ScopedUrlOpener scopedUrls{urls};
    RateDialog* dialog = nullptr;
    RateRewardDialog* rewardDialog = nullptr;
    RateFeedbackDialog* feedback = nullptr;

private:
    std::array<int32_t, 2> saved_{};
};

TEST_F(RateDialogTest, StarsLightUpToThePickAndAReopeningClearsThem) {
    dialog->Toggle(true, "Settings", -1, -1);
    EXPECT_FALSE(Clickable(dialog->_rateButtonConfirm.get())) << "no stars yet";
    // The direct call gets past the greyed button and must still send nothing while no star is
    // picked.
    dialog->OnSendClick();
    EXPECT_TRUE(session.Sends(KorvaneServer::Operations::OperationCodes::MarkAppRated).empty());
    // Picks the second star and then the fifth. The later pick counts, and it lights the stars
    // below it too.
    dialog->RateButtons()[1]->_button->onClick.Invoke();
    dialog->RateButtons()[4]->_button->onClick.Invoke();
    EXPECT_EQ(LitStars(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(Clickable(dialog->_rateButtonConfirm.get()));
    EXPECT_TRUE(session.preferences.HasKey(RateDialog::FORCED_COOLDOWN_PREF));
    // Opening the dialog again drops the earlier pick, so an old choice cannot be sent for a new
    // placement.
    dialog->Toggle(true, "Shop", 3, 9);
    EXPECT_TRUE(LitStars().empty());
    EXPECT_EQ(dialog->SelectedIndex(), 0);
}

// One rating with the server's verdict, followed by what must be visible afterwards and the
// credits that the player then holds.
struct RatingRow {
    int stars;
    bool success;
    bool storePage, feedbackShown, noticeShown;
    int cash;
};

class RateAnswerTest : public RateDialogTest, public ::testing::WithParamInterface<RatingRow> {};

TEST_P(RateAnswerTest, TheAnswerFollowsTheStarsAndTheSuccess) {
    const RatingRow& row = GetParam();
    // The empty placement is reported as "unknown", and the 12 and the -1 turn up as the mission
    // and product ids in the event below.
    dialog->Toggle(true, "", 12, -1);
    dialog->OnRateClick(row.stars);
    dialog->OnSendClick();
    ASSERT_EQ(session.Sends(KorvaneServer::Operations::OperationCodes::MarkAppRated).size(), 1u);
    Answer(row.success);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(session.account().appRate, row.stars) << "the rating is stored even without success";
    // The store page depends on the stars alone, as the row with five stars and no success shows.
    // The feedback form and the notice also need a successful answer.
    EXPECT_EQ(!urls.openedUrls.empty(), row.storePage);
    EXPECT_EQ(feedback->gameObject()->activeSelf(), row.feedbackShown);
    EXPECT_EQ(rewardDialog->gameObject()->activeSelf(), row.noticeShown);
    EXPECT_EQ(session.account().cash.at(0), row.cash);
    // The rating is the facade instance's first report: its creation's "StartSession" before it.
    const std::vector<std::string> rating = {"StartSession", "rate_us {stars_count=" + std::to_string(row.stars) +
                                             ", placement=unknown, mission_id=12, product_id=-1}"};
    // Without success no event is sent at all, not even the session start, because nothing has
    // used the facade by then.
    EXPECT_EQ(analytics_test::SentServerEvents(*session.peers.Current()), row.success ? rating : std::vector<std::string>{});
    EXPECT_EQ(analytics.Events("progress").size(), row.success ? 1u : 0u) << "rate_us";
}

// Three stars with success open the form, and the notice waits until the letter is sent. Four
// stars show the notice at once beside the store page. Both failures leave the credits at 100, and
// two stars without success show nothing.
INSTANTIATE_TEST_SUITE_P(MinRate4, RateAnswerTest,
                         ::testing::Values(RatingRow{3, true, false, true, false, 150}, RatingRow{4, true, true, false, true, 150},
                                           RatingRow{5, false, true, false, false, 100},
                                           RatingRow{2, false, false, false, false, 100}));

TEST_F(RateDialogTest, TheFeedbackLetterGoesToSupportAndTheNoticeFollowsEvenWhenLost) {
    LoopbackMail mail;
    // The stored rating is written into the first line of the letter, next to the account id.
    session.account().appRate = 2;
    feedback->gameObject()->SetActive(true);
    feedback->_feedbackInput->SetText("x");
    // Passing through "x" first makes the empty text a real change, to which the send button has
    // to react.
    feedback->_feedbackInput->SetText("");
    EXPECT_FALSE(feedback->_sendButton->interactable);
    feedback->_feedbackInput->SetText("Too hard.\nPlease fix level 3.");
    EXPECT_TRUE(feedback->_sendButton->interactable);
    feedback->SendFeedback();
    const auto letters = mail.server.Mails();
    ASSERT_EQ(letters.size(), 1u);
    const auto& letter = letters[0];
    EXPECT_EQ(letter.recipients, std::vector<std::string>{"support@example.org"});
    EXPECT_EQ(letter.Header("Subject"), "Feedback from Velmora Rate Us");
    // The single line feeds of the typed text arrive as carriage return and line feed, the line
    // ending that mail uses.
    EXPECT_EQ(letter.DecodedBody(), "Account Id: 1234; Rating: 2\r\nToo hard.\r\nPlease fix level 3.");
    EXPECT_FALSE(feedback->gameObject()->activeSelf());
    EXPECT_TRUE(rewardDialog->gameObject()->activeSelf());
    // The mark is 1 while the notice is open and becomes 0 when it is hidden, so a notice that was
    // never closed can be told from one that was. The fallback of -1 in the second read separates
    // a stored 0 from a missing key.
    EXPECT_EQ(session.preferences.GetInt(RateRewardDialog::REWARD_NOT_VIEWED_PREF), 1);
    rewardDialog->Hide();
    EXPECT_EQ(session.preferences.GetInt(RateRewardDialog::REWARD_NOT_VIEWED_PREF, -1), 0);

    // An empty account makes the sending fail before any server is involved. The player is not
    // told, only the log is, and the form goes on to the notice as usual.
    korv::engine::MailSettings::SetAccount({});
    CapturingLogSink log;
    feedback->gameObject()->SetActive(true);
    feedback->SendFeedback();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "mail account not configured"));
    EXPECT_TRUE(rewardDialog->gameObject()->activeSelf()) << "a lost letter still shows the notice";
}

// The privacy texts contain a backslash and the letter n as two separate characters. They are
// replaced by two others, a blank and a line feed, so the length stays the same.
TEST(PrivacyTextTest, BackslashNBecomesABlankAndALineFeed) {
    struct Row {
        const char* text;
        const char* shown;
    };
    // The edge cases are a backslash at the very end, which stays, and two backslashes before an
    // n, where the first stays and only the second forms a pair with the letter.
    for (const Row& row : {Row{"First.\\nSecond.", "First. \nSecond."}, Row{"a\\n\\nb", "a \n \nb"}, Row{"end\\", "end\\"},
                           Row{"\\\\n", "\\ \n"}, Row{"plain", "plain"}}) {
        const std::string shown = PrivacyTexts::WithLineBreaks(row.text);
        EXPECT_EQ(shown, row.shown) << row.text;
        EXPECT_EQ(shown.size(), std::string(row.text).size());
    }
}

// Sets up the promo-code manager with its input dialog and a rewards screen that has only a title
// and a header effect. Codes that go out are read from the session's recorded requests, and
// answers are passed straight to the manager's handler.
class PromoCodeTest : public ::testing::Test {
protected:
    PromoCodeTest() {
        engine::World& world = session.shell.world;
        engine::GameObject* root = world.CreateGameObject("PromoCodes");
        manager = root->AddComponent<PromoCodeManager>();
        manager->promoCodeDialog = ui_test::Child(world, root, "Dialog");
        manager->promoCodeInput = MakeInputField(world, manager->promoCodeDialog.get(), "Input");
        engine::GameObject* rewards = ui_test::Child(world, root, "Rewards");
        manager->rewardsScreen = rewards->AddComponent<RewardsScreenUI>();
        manager->rewardsScreen->_title = ui_test::Child(world, rewards, "Title")->AddComponent<engine::Text>();
        manager->rewardsScreen->_headerFx = ui_test::Child(world, rewards, "HeaderFx");
    }
    // Decodes each recorded request back into its message type and collects the codes in sending
    // order. A request without a code appears as an empty text, so it still counts in the
    // comparison.
    std::vector<std::string> SentCodes() {
        std::vector<std::string> codes;
        for (const auto& sent : session.Sends(KorvaneServer::Operations::OperationCodes::RedeemPromoCode)) {
            KorvaneServer::Operations::RedeemPromoCodeRequest request;
            KorvaneServer::Utils::Serializer::FromData(sent.table, request);
            codes.push_back(request.promoCode.value_or(""));
        }
        return codes;
    }
    SettingsSession session;
    PromoCodeManager* manager = nullptr;
};

TEST_F(PromoCodeTest, ShortCodesAreRefusedAndLowerCaseGoesUp) {
    // Cleared first, so the message checked below can only come from this submission.
    session.dialogs.box->_textLabel->SetText("");
    // Seven characters are refused and eight are accepted. The refused code causes a message but
    // no request.
    manager->promoCodeInput->SetText("abcdefg");
    manager->OnPromoCodeSubmitClick();
    EXPECT_EQ(session.dialogs.box->_textLabel->text(), "dialog_text_invalid_promo_code");
    EXPECT_TRUE(SentCodes().empty());
    manager->promoCodeInput->SetText("abcdefgh");
    manager->OnPromoCodeSubmitClick();
    EXPECT_EQ(SentCodes(), std::vector<std::string>{"ABCDEFGH"});
    // A submitted code leaves the field empty and closes the dialog without waiting for the
    // answer.
    EXPECT_EQ(manager->promoCodeInput->text(), "");
    EXPECT_FALSE(manager->promoCodeDialog->activeSelf());
}

TEST_F(PromoCodeTest, EachAnswerIsToldAndAValidOneShowsItsReward) {
    int callbacks = 0;
    // The callback is handed over with the code and is expected to run when an answer comes in.
    manager->SubmitPromoCode("GIFTBOX1", [&] { ++callbacks; });
    struct Row {
        bool valid;
        RedeemPromoCodeResponse::RedeemError error;
        const char* message;
    };
    // The last row is refused without naming an error and falls back to the message for an invalid
    // code.
    for (const Row& row : {Row{false, RedeemPromoCodeResponse::RedeemError::CodeAlreadyUsed, "dialog_text_promo_code_used"},
                           Row{false, RedeemPromoCodeResponse::RedeemError::CodeIsInvalid, "dialog_text_invalid_promo_code"},
                           Row{false, RedeemPromoCodeResponse::RedeemError::None, "dialog_text_invalid_promo_code"}}) {
        // Two neighbouring rows expect the same message. Without the clearing, the text of the row
        // before would let the next one pass unseen.
        session.dialogs.box->_textLabel->SetText("");
        auto reply = std::make_shared<RedeemPromoCodeResponse>();
        reply->isValid = row.valid;
        reply->redeemError = row.error;
        manager->OnRedeemPromoCodeResponse(reply);
        EXPECT_EQ(session.dialogs.box->_textLabel->text(), row.message);
    }
    session.dialogs.box->_textLabel->SetText("");
    // A missing answer is treated like an invalid code and does not stop the callback.
    manager->OnRedeemPromoCodeResponse(nullptr);
    EXPECT_EQ(session.dialogs.box->_textLabel->text(), "dialog_text_invalid_promo_code");
    // Three refused rows and the missing answer make four. The count is taken before the valid
    // answer arrives.
    EXPECT_EQ(callbacks, 4);
    auto valid = std::make_shared<RedeemPromoCodeResponse>();
    valid->isValid = true;
    // An empty reward is enough to open the rewards screen. As it brings no title, the general
    // promo label is shown.
    valid->reward.emplace();
    manager->OnRedeemPromoCodeResponse(valid);
    EXPECT_TRUE(manager->rewardsScreen->IsShown());
    EXPECT_TRUE(manager->rewardsScreen->_headerFx->activeSelf());
    EXPECT_EQ(manager->rewardsScreen->_title->text(), "label_promo_rewards_cash") << "no title of its own";
}

TEST_F(PromoCodeTest, APromoLinkSubmitsItsCode) {
    const InfoEventLink link{InfoEventLink::Kind::PromoCode, "LINKCODE"};
    // Action returns something callable, and the second pair of parentheses runs it. The test
    // never gives the manager to the link, so the link has to reach it by itself.
    link.Action()();
    EXPECT_EQ(SentCodes(), std::vector<std::string>{"LINKCODE"});
}

}  // namespace
