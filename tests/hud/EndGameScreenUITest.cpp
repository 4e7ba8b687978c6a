// The battle end screens on their own: the listed rewards and the empty-reward
// text, the PvP rating counted from its old to its new value with the league
// icon and its change effect, the continue button, and the victory screen's
// alternative rewards (the choice of two, the congratulation of a completed
// challenge) over a signed-in session whose sent requests are counted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/LocalizationStore.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/AltRewardPanels.h"
#include "hud/EndGameScreenUI.h"
#include "hud/HudTypes.h"
#include "progression/PvpRatingConfig.h"
#include "progression/RewardContainerUI.h"
#include "protocol/messages/responses/CheckAlterRewardResponse.h"
#include "protocol/messages/responses/ChooseAlterRewardResponse.h"
#include "protocol/messages/responses/GetAlterRewardsResponse.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/SignedInShellWorld.h"
#include "shell/SmoothValue.h"
#include "support/SampleTables.h"
#include "ui/UITypes.h"

namespace end_game_screen_test {

namespace engine = korv::engine;
namespace ops = KorvaneServer::Operations;
using namespace KorvaneCommon::UI;
using KorvaneCommon::LeagueIcon;
using KorvaneCommon::LeagueType;
using KorvaneCommon::PvpRatingConfig;
using KorvaneServer::Events::MissionCompletedEvent;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::QuestEvents::QuestEventManager;

using Reward = MissionCompletedEvent::Reward;

// One end screen with every field the rating and the reward list read, the
// sample-like rating configuration (delay 0.5 s, count 1.5 s) and the texts.
template <class Screen>
struct EndScreenWorld {
    // Members are built in the order they stand and destroyed in reverse. signedIn must stay above
    // w and account, because both are references into it and are bound while the members are
    // constructed.
    korv::testing::SampleTables tables{std::string(KORVANE_EXPORT_DIR) + "/"};
    shell_test::SignedInShellWorld signedIn;
    engine::World& w = signedIn.w;
    KorvaneServer::GameData::AccountData& account = signedIn.account;
    // The screen is given a pointer to this object, not a copy of a value from it, so a test may
    // still alter a field after the world is built, as long as it does so before Init reads it.
    PvpRatingConfig config;
    // Carries the match result to the screen. A test calls SetReward on it first and then passes
    // its address to Init.
    QuestEventManager script{nullptr, nullptr};
    Screen* screen = nullptr;
    engine::Text* rating = nullptr;
    engine::Text* change = nullptr;
    engine::Text* noMissionReward = nullptr;
    engine::Text* noPvpReward = nullptr;
    engine::Image* leagueIcon = nullptr;
    engine::GameObject* next = nullptr;
    engine::GameObject* up = nullptr;
    engine::GameObject* down = nullptr;
    engine::GameObject* missionCells = nullptr;

    // The order matters: types are registered before any component is added, texts and
    // configuration are ready before the screen can look them up, and the object tree comes last.
    EndScreenWorld() {
        UITypes::Register();
        HudTypes::Register();
        korv::LocalizationStore::Texts texts;
        texts.Set("end_rating", "Rating {0}");
        texts.Set("end_delta", "Change {0}");
        texts.Set("end_no_reward", "No reward");
        texts.Set("defeat_subheader", "Defeated");
        texts.Set("alt_reward_win_12", "Challenge 12 done");
        korv::LocalizationStore::SetCurrent("English", std::move(texts));
        config._textKeys._endMatchRatingTextKey = "end_rating";
        config._textKeys._endMatchDeltaRatingTextKey = "end_delta";
        config._textKeys._endMissionNoRewardTextKey = "end_no_reward";
        // The labels write these colours as rich text hex, so {0, 1, 0, 1} is expected as #00FF00
        // and the {1, 0, 0, 1} below as #FF0000.
        config._endMatchPositiveDeltaRatingColor = {0, 1, 0, 1};
        config._endMatchNegativeDeltaRatingColor = {1, 0, 0, 1};
        // With the count time below, a rating change is over 0.5 + 1.5 = 2.0 seconds after Init.
        // The waits in the tests are picked around that moment, so changing either value means
        // changing them too.
        config._ratingChangeAnimationDelay = 0.5f;
        config._ratingChangeAnimationDuration = 1.5f;
        for (int league = 1; league <= 5; ++league)
            config._leagueIcons.push_back({static_cast<LeagueType>(league), "Leagues/league_" + std::to_string(league)});

        engine::GameObject* root = w.CreateGameObject("EndScreen");
        root->AddComponent<engine::RectTransform>();
        // The root stays inactive while the screen's fields are filled in, and is activated as the
        // last step of the constructor, so whatever activation sets off finds a complete screen.
        root->SetActive(false);
        screen = root->template AddComponent<Screen>();
        screen->_pvpRatingConfig = &config;
        rating = Label(root, "Rating");
        change = Label(root, "Change");
        // A mid grey unlike both configured colours, so a change of 0 can be recognised as drawn
        // in the label's own colour: 0.5 * 255 = 127.5, which shows as 80 in hex, hence #808080.
        change->color = {0.5f, 0.5f, 0.5f, 1};
        noMissionReward = Label(root, "NoMissionReward");
        noPvpReward = Label(root, "NoPvpReward");
        screen->_ratingLable = rating;
        screen->_deltaRatingLable = change;
        screen->_noMissionRewardLable = noMissionReward;
        screen->_noPvpRewardLable = noPvpReward;
        screen->_ratingSmoothValue = Child(root, "RatingValue")->template AddComponent<SmoothValue>();
        screen->_deltaRatingSmoothValue = Child(root, "ChangeValue")->template AddComponent<SmoothValue>();
        leagueIcon = Child(root, "League")->template AddComponent<engine::Image>();
        screen->_leagueIcon = leagueIcon;
        next = Child(root, "Next");
        next->AddComponent<engine::Button>();
        screen->_nextButton = next;
        // Both effects start hidden, so finding one shown later means that the screen switched it
        // on.
        up = Child(root, "LeagueUp", false);
        down = Child(root, "LeagueDown", false);
        screen->_leagueIncreaseEffect = up;
        screen->_leagueDecreaseEffect = down;
        missionCells = Child(root, "MissionCells");
        screen->_rewardsContainer = missionCells->AddComponent<engine::RectTransform>();
        // The pool starts with a single cell. A result with more rewards makes the screen add to
        // it, as the four-cell list in the card test shows.
        screen->_rewardContainers.emplace_back(Child(missionCells, "Cell")->template AddComponent<RewardContainerUI>());
        engine::GameObject* pvpCells = Child(root, "PvpCells");
        screen->_pvpRewardsContainer = pvpCells->AddComponent<engine::RectTransform>();
        screen->_pvpRewardContainers.emplace_back(Child(pvpCells, "Cell")->template AddComponent<RewardContainerUI>());
        root->SetActive(true);
    }
    // The current texts are held by the store, not by this object, so they would outlive it and
    // reach the next test unless reset here.
    ~EndScreenWorld() { korv::LocalizationStore::ResetForTests(); }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name, bool active = true) {
        engine::GameObject* o = w.CreateGameObject(name);
        o->AddComponent<engine::RectTransform>();
        o->transform()->SetParent(parent->transform(), false);
        o->SetActive(active);
        return o;
    }
    engine::Text* Label(engine::GameObject* parent, const std::string& name) {
        return Child(parent, name)->template AddComponent<engine::Text>();
    }
    // A PvP result: the account's rating and leagues after the match, and the reward's change.
    void PvpResult(int32_t newRating, int32_t ratingChange, int32_t oldLeague, int32_t newLeague) {
        // The rating given is the one after the match. The screen has to work back to the old one
        // from the change: 112 with a change of 12 starts at 100, and 500 with a change of -30
        // starts at 530. The cached league plays the old league in the same way.
        account.pvpRating = newRating;
        account.cachedLeague = oldLeague;
        account.league = newLeague;
        Reward reward;
        reward.ratingChange = ratingChange;
        script.SetReward(reward);
    }
    void Seconds(float seconds) {
        // Time passes in frames of 0.05 seconds. Summing floats can leave t just below the end and
        // add one more frame, so a span may run over by about 0.05; keep checks further than that
        // from the moment they test.
        for (float t = 0; t < seconds; t += 0.05f) w.Step(0.05f);
    }
    // Reads the state through the parents, so an active object under a hidden one counts as
    // hidden. A null pointer counts as hidden too, which means an EXPECT_FALSE on it also passes
    // for an object that was not set up.
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // The shown cells of a pool, as their reward setup reads.
    static std::vector<std::string> Cells(const std::vector<engine::Ref<RewardContainerUI>>& pool) {
        // Null and hidden cells are left out, because cells filled by an earlier Init can remain
        // in the pool. The result keeps the pool's order, which the tests compare as the listing
        // order.
        std::vector<std::string> shown;
        for (const auto& cell : pool)
            if (cell && Shown(cell.get())) shown.push_back(cell->DebugString());
        return shown;
    }
};

using VictoryWorld = EndScreenWorld<NewVictoryScreenUI>;
using DefeatWorld = EndScreenWorld<DefeatScreenUI>;

// ---- the PvP rating ----

TEST(EndGameScreenUI, APvpWinShowsTheOldRatingThenCountsToTheNewOneAndOnlyThenOffersContinue) {
    VictoryWorld f;
    f.PvpResult(112, 12, 2, 2);
    // The two flags pick the layout: false, true fills the PvP labels and cells, while true, false
    // is used for a mission end and fills the mission ones.
    f.screen->Init(&f.script, false, true);
    f.screen->Show();
    EXPECT_EQ(f.rating->text(), "Rating 100");
    EXPECT_EQ(f.change->text(), "Change <color=#808080>0</color>") << "a change of 0 in the label's own colour";
    EXPECT_EQ(f.leagueIcon->sprite, "Leagues/league_2");
    EXPECT_FALSE(f.Shown(f.next));
    // The three waits add up to 0.4, 1.4 and 2.9 seconds: before the 0.5 second delay is over, in
    // the middle of the count, and well past its end at 2.0.
    f.Seconds(0.4f);
    EXPECT_EQ(f.rating->text(), "Rating 100") << "still within the delay";
    f.Seconds(1.0f);
    EXPECT_FALSE(f.Shown(f.next)) << "the count is not over yet";
    f.Seconds(1.5f);
    EXPECT_EQ(f.rating->text(), "Rating 112");
    EXPECT_EQ(f.change->text(), "Change <color=#00FF00>+12</color>");
    EXPECT_TRUE(f.Shown(f.next));
    // The rating rose but the league is 2 before and after, so neither effect may show; they
    // follow the league, not the sign of the change.
    EXPECT_FALSE(f.Shown(f.up));
    EXPECT_FALSE(f.Shown(f.down));
}

// With a change of 0 there is nothing to count, so the final labels and the button must be in
// place right after Init, without Show and without a single frame.
TEST(EndGameScreenUI, AnUnchangedRatingShowsTheFinalValueAndContinueAtOnce) {
    DefeatWorld f;
    f.PvpResult(250, 0, 3, 3);
    f.screen->Init(&f.script, false, true);
    EXPECT_EQ(f.rating->text(), "Rating 250");
    EXPECT_EQ(f.change->text(), "Change <color=#808080>0</color>");
    EXPECT_EQ(f.leagueIcon->sprite, "Leagues/league_3");
    EXPECT_TRUE(f.Shown(f.next));
}

TEST(EndGameScreenUI, ALeagueChangeShowsItsEffectAndTheNewIconWhenTheCountEnds) {
    struct Case {
        int32_t oldLeague, newLeague, change;
        bool upShown, downShown;
    };
    for (const Case& c : {Case{2, 3, 30, true, false}, Case{3, 2, -30, false, true}}) {
        // Each case gets a world of its own, so an effect switched on by the promotion cannot be
        // mistaken for one of the demotion.
        VictoryWorld f;
        f.PvpResult(500, c.change, c.oldLeague, c.newLeague);
        f.screen->Init(&f.script, false, true);
        // Init alone starts the count and shows the old league's picture. The new picture has to
        // wait for the end of the count, otherwise the result would be visible before the rating
        // gets there.
        EXPECT_EQ(f.leagueIcon->sprite, "Leagues/league_" + std::to_string(c.oldLeague));
        // One second in, the count has run for 0.5 of its 1.5 seconds. The next wait brings the
        // total to 2.5, past the end at 2.0.
        f.Seconds(1.0f);
        EXPECT_FALSE(f.Shown(f.up) || f.Shown(f.down)) << c.oldLeague << " -> " << c.newLeague;
        f.Seconds(1.5f);
        EXPECT_EQ(f.leagueIcon->sprite, "Leagues/league_" + std::to_string(c.newLeague));
        EXPECT_EQ(f.Shown(f.up), c.upShown) << c.oldLeague << " -> " << c.newLeague;
        EXPECT_EQ(f.Shown(f.down), c.downShown) << c.oldLeague << " -> " << c.newLeague;
    }
}

TEST(EndGameScreenUI, WithoutACountTimeTheNewLeagueShowsAtOnceWithoutAnEffect) {
    VictoryWorld f;
    // Set after construction but before Init. The delay is still 0.5, so this shows that a count
    // time of 0 skips the delay as well.
    f.config._ratingChangeAnimationDuration = 0;
    f.PvpResult(500, 30, 2, 3);
    f.screen->Init(&f.script, false, true);
    EXPECT_EQ(f.leagueIcon->sprite, "Leagues/league_3");
    EXPECT_EQ(f.rating->text(), "Rating 500");
    EXPECT_EQ(f.change->text(), "Change <color=#00FF00>+30</color>");
    EXPECT_TRUE(f.Shown(f.next));
    // Waits beyond the usual 2.0 seconds to make sure that no effect turns up late, although the
    // league went from 2 to 3.
    f.Seconds(3);
    EXPECT_FALSE(f.Shown(f.up));
}

TEST(EndGameScreenUI, ALeagueWithoutAPictureHidesTheIconAndTheCountIsSkipped) {
    VictoryWorld f;
    // With no picture listed for league 1 the icon is hidden. The change of 40 would otherwise
    // count from 100 to 140; here the screen goes straight to 140 and offers continue.
    f.config._leagueIcons.clear();
    f.PvpResult(140, 40, 1, 1);
    f.screen->Init(&f.script, false, true);
    EXPECT_FALSE(f.Shown(f.leagueIcon));
    EXPECT_EQ(f.rating->text(), "Rating 140") << "no old rating on screen: the final one at once";
    EXPECT_TRUE(f.Shown(f.next));
}

TEST(EndGameScreenUI, TheLabelsRoundHalvesToEvenAndColourBySign) {
    struct Case {
        float value;
        const char* rating;
        const char* change;
    };
    // Halves go to the even neighbour: -7.5 gives -8, 2.5 gives 2 and 3.5 gives 4. The colour is
    // chosen from the value before rounding while the plus sign follows the rounded one, so 0.4 is
    // green but reads 0 without a plus.
    const Case cases[] = {{-7.5f, "Rating -8", "Change <color=#FF0000>-8</color>"},
                          {2.5f, "Rating 2", "Change <color=#00FF00>+2</color>"},
                          {3.5f, "Rating 4", "Change <color=#00FF00>+4</color>"},
                          {0.4f, "Rating 0", "Change <color=#00FF00>0</color>"}};
    VictoryWorld f;
    // A change of 0 starts no count, so nothing else rewrites the labels while the loop sets them
    // directly.
    f.PvpResult(0, 0, 1, 1);
    f.screen->Init(&f.script, false, true);
    for (const Case& c : cases) {
        f.screen->SetRatingLabel(c.value);
        f.screen->SetDeltaRatingLabel(c.value);
        EXPECT_EQ(f.rating->text(), c.rating) << c.value;
        EXPECT_EQ(f.change->text(), c.change) << c.value;
    }
}

// ---- the rewards and the empty-reward text ----

TEST(EndGameScreenUI, EqualCardsShareOneCellAndCashSlotsListInOrder) {
    VictoryWorld f;
    Reward reward;
    // The position in the list tells the kind of currency and a 0 lists no cell: index 1 gives the
    // 25 Parts and index 4 the 3 Boosters. Cash comes before the cards.
    reward.cash = std::vector<int32_t>{0, 25, 0, 0, 3};
    // For a card cell val is the card id and valMax the number of equal cards, so 1001 given twice
    // becomes one cell with valMax 2.
    reward.cards = std::vector<int32_t>{1001, 1001, 1002};
    f.script.SetReward(reward);
    f.screen->Init(&f.script, true, false);
    EXPECT_EQ(f.Cells(f.screen->_rewardContainers),
              (std::vector<std::string>{"val = 25; valMax = 25; reward type = Parts",
                                        "val = 3; valMax = 3; reward type = Boosters",
                                        "val = 1001; valMax = 2; reward type = SpecificCard",
                                        "val = 1002; valMax = 1; reward type = SpecificCard"}));
    EXPECT_FALSE(f.Shown(f.noMissionReward));
    EXPECT_TRUE(f.Shown(f.next)) << "a campaign end offers continue at once";

    // A second Init starts from a clean list.
    reward.cash.reset();
    reward.cards = std::vector<int32_t>{1002};
    f.script.SetReward(reward);
    // The first Init filled four cells and this one needs one, so the other three must be hidden,
    // and the first must lose its 25 Parts.
    f.screen->Init(&f.script, true, false);
    EXPECT_EQ(f.Cells(f.screen->_rewardContainers),
              (std::vector<std::string>{"val = 1002; valMax = 1; reward type = SpecificCard"}));
}

TEST(EndGameScreenUI, TheEmptyRewardTextIsTheScreensOwnByLayout) {
    {
        VictoryWorld f;
        Reward reward;
        reward.armor = std::vector<int32_t>{1};  // armour alone lists no cell
        f.script.SetReward(reward);
        f.screen->Init(&f.script, true, false);
        EXPECT_TRUE(f.Shown(f.noMissionReward));
        EXPECT_EQ(f.noMissionReward->text(), "No reward");
        EXPECT_TRUE(f.Cells(f.screen->_rewardContainers).empty());
    }
    {
        VictoryWorld f;
        f.PvpResult(100, 0, 1, 1);
        f.screen->Init(&f.script, false, true);
        EXPECT_EQ(f.noPvpReward->text(), "No reward");
        EXPECT_TRUE(f.Shown(f.noPvpReward));
    }
    {
        // No reward is set on the script at all, and Init has to cope with that. On a mission end
        // the defeat screen takes its own text from defeat_subheader, whereas its PvP layout below
        // uses the shared no-reward text.
        DefeatWorld f;
        f.screen->Init(&f.script, true, false);
        EXPECT_EQ(f.noMissionReward->text(), "Defeated");
    }
    {
        DefeatWorld f;
        f.PvpResult(100, -5, 1, 1);
        f.screen->Init(&f.script, false, true);
        EXPECT_EQ(f.noPvpReward->text(), "No reward");
    }
}

// ---- the alternative rewards ----

struct AltRewardWorld : VictoryWorld {
    AltRewardChoosePanelUI* choice = nullptr;
    AltRewardWinPanelUI* congratulation = nullptr;
    engine::Text* congratsLabel = nullptr;
    engine::Button* getReward = nullptr;
    engine::GameObject* loading = nullptr;

    // Runs after the base constructor, so the screen is already active here. The panels are handed
    // to it before Init and Show, and start hidden so that the tests can see them being opened.
    AltRewardWorld() {
        engine::GameObject* root = screen->gameObject();
        choice = Child(root, "AltRewardChoose", false)->AddComponent<AltRewardChoosePanelUI>();
        engine::GameObject* win = Child(root, "AltRewardWin", false);
        congratsLabel = Label(win, "Label");
        getReward = Child(win, "GetReward")->AddComponent<engine::Button>();
        congratulation = win->AddComponent<AltRewardWinPanelUI>();
        congratulation->_congratsLabel = congratsLabel;
        congratulation->_getRewardButton = getReward;
        loading = Child(root, "Loading", false);
        screen->_altRewardPanel = choice;
        screen->_altRewardWinPanel = congratulation;
        screen->_loadingPanel = loading;
        Reward reward;
        // The same number as the challenge key in the tests' offers and the ending of the text key
        // alt_reward_win_12; these have to be changed together.
        reward.alternateRewards = std::vector<int32_t>{12};
        script.SetReward(reward);
        screen->Init(&script, true, false);
        screen->Show();
    }
    // Builds the server's answer from pairs of a challenge and its reward ids. The item row
    // depends on whether the id is even, so ids 4 and 5 get rows 7800 and 7801. A challenge with
    // an empty id list gets no entry, as entries are made in the inner loop.
    static std::shared_ptr<ops::GetAlterRewardsResponse> Offers(
        std::vector<std::pair<int32_t, std::vector<int32_t>>> lists) {
        auto reply = std::make_shared<ops::GetAlterRewardsResponse>();
        for (const auto& [challenge, ids] : lists)
            for (int32_t id : ids) {
                ops::GetAlterRewardsResponse::AlterRewardInfo info;
                info.id = id;
                info.rewardItemId = 7800 + id % 2;  // the sample's two alternative reward rows
                info.challengeId = challenge;
                reply->AltRewards[challenge].push_back(info);
            }
        return reply;
    }
};

TEST(EndGameScreenUI, VictoryContinueAsksForTheAlternativeRewardsAndOffersTheFirstListOfTwo) {
    AltRewardWorld f;
    f.screen->OnEndClick();
    EXPECT_EQ(f.signedIn.Sent(OperationCodes::GetAlterReward), 1u);
    // The answer is handed to the screen directly, since the session here serves to count
    // requests. Challenge 10 has one reward and so gives no choice; the list of challenge 12 is
    // the first with two.
    f.screen->OnAltRewardsReceived(AltRewardWorld::Offers({{10, {1}}, {12, {4, 5}}}));
    EXPECT_TRUE(f.Shown(f.choice));
    EXPECT_EQ(f.choice->LocalFirstRewardId(), 4);
    EXPECT_EQ(f.choice->LocalSecondRewardId(), 5);
    EXPECT_FALSE(f.Shown(f.congratulation));

    // One choice per Show: a second tap sends nothing.
    f.choice->ChooseReward(false);
    f.choice->ChooseReward(true);
    EXPECT_EQ(f.signedIn.Sent(OperationCodes::ChooseAlterReward), 1u);
    EXPECT_TRUE(f.choice->IsItemSelected());
    auto granted = std::make_shared<ops::ChooseAlterRewardResponse>();
    GameUtilsAccount::CashAndCardsReward credits;
    credits.cash = std::vector<int32_t>{40, 0, 0, 0, 0};
    granted->reward = credits;
    // Set just before the grant to have a known balance. The granted cash is added slot by slot to
    // what the account holds: 5 + 40 = 45.
    f.account.cash = {5, 0, 0, 0, 0};
    f.choice->OnRewardChoosen(granted);
    EXPECT_FALSE(f.Shown(f.choice));
    EXPECT_EQ(f.account.cash, (std::vector<int32_t>{45, 0, 0, 0, 0}));
}

TEST(EndGameScreenUI, SingleEntryListsAndAnEmptyAnswerOfferNothing) {
    // Three ways of having nothing to offer: lists with one entry each, an answer without lists,
    // and no answer at all. The last is a null pointer, which the screen must accept.
    for (auto reply : {AltRewardWorld::Offers({{10, {1}}, {12, {2}}}), AltRewardWorld::Offers({}),
                       std::shared_ptr<ops::GetAlterRewardsResponse>()}) {
        AltRewardWorld f;
        f.screen->OnAltRewardsReceived(reply);
        EXPECT_FALSE(f.Shown(f.choice));
        EXPECT_FALSE(f.Shown(f.congratulation));
        EXPECT_EQ(f.signedIn.Sent(OperationCodes::CheckAlterReward), 0u);
    }
}

TEST(EndGameScreenUI, AChoiceAnswerOfAnotherClassOrWithoutRewardClosesThePanelUngranted) {
    // The first answer is of a different response class, the second is of the right class but has
    // no reward set. Both are typed as the base class because a braced list in a range loop needs
    // one common type.
    for (std::shared_ptr<KorvaneServer::Operations::AbstractResponse> answer :
         {std::shared_ptr<KorvaneServer::Operations::AbstractResponse>(std::make_shared<ops::CheckAlterRewardResponse>()),
          std::shared_ptr<KorvaneServer::Operations::AbstractResponse>(std::make_shared<ops::ChooseAlterRewardResponse>())}) {
        AltRewardWorld f;
        f.account.cash = {5, 0, 0, 0, 0};
        bool calledBack = false;
        // The panel is opened directly rather than through the screen, so that its closing
        // callback can be observed. It must run even when nothing is granted, or the player would
        // be stuck at the end screen.
        f.choice->Show(7800, 7801, 1, 2, [&] { calledBack = true; });
        f.choice->ChooseReward(true);
        f.choice->OnRewardChoosen(answer);
        EXPECT_FALSE(f.Shown(f.choice));
        EXPECT_TRUE(calledBack) << "the screen goes on";
        EXPECT_EQ(f.account.cash[0], 5);
    }
}

TEST(EndGameScreenUI, ACompletedChallengeIsCongratulatedAndItsRewardChecked) {
    AltRewardWorld f;
    // Marks challenge 12 as completed. The same offer of 4 and 5 that opens the choice in the
    // earlier test must now lead to the congratulation instead.
    f.account.completedChallengesData.push_back({12, {}, 0});
    f.screen->OnAltRewardsReceived(AltRewardWorld::Offers({{12, {4, 5}}}));
    EXPECT_FALSE(f.Shown(f.choice));
    ASSERT_TRUE(f.Shown(f.congratulation));
    EXPECT_EQ(f.congratsLabel->text(), "Challenge 12 done");
    // A click closes the congratulation, shows the loading panel and sends one check request. The
    // loading panel stays up until the answer is passed in below.
    f.getReward->onClick.Invoke();
    EXPECT_FALSE(f.Shown(f.congratulation));
    EXPECT_TRUE(f.Shown(f.loading));
    EXPECT_EQ(f.signedIn.Sent(OperationCodes::CheckAlterReward), 1u);
    // This answer carries no content, yet it still has to take the loading panel away.
    f.screen->OnCompletedAltRewardChecked(std::make_shared<ops::CheckAlterRewardResponse>());
    EXPECT_FALSE(f.Shown(f.loading));
}

}  // namespace end_game_screen_test
