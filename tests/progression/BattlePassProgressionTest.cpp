// The battle-pass track: the level label, the items' cells (disabled, claimable,
// locked, claimed) and the slider for a point total on levels needing 100, 250,
// 450, 700 and 1000 points; premium bought; the pooled items of the larger
// map; the item the track scrolls to; a claim tap's immediate marks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/BattlePassAccountData.h"
#include "core/Clock.h"
#include "core/LocalizationStore.h"
#include "data/economy/BattlePassLevelsDB.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/BattlePassProgression.h"
#include "protocol/messages/responses/BattlePassData.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/TableFixtures.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::BattlePassAccountData;
using KorvaneCommon::BattlePassData;
using KorvaneCommon::UI::BattlePassProgressionItem;
using KorvaneCommon::UI::BattlePassProgressionView;
using KorvaneCommon::UI::BattlePassProgressReward;
using KorvaneServer::GameData::BattlePassLevelsData;
using KorvaneServer::GameData::BattlePassLevelsDB;

// A track built in code from a template item, a level table and three texts is fed an account and
// a season through SetData, and the tests then read the labels, cells and slider it has drawn.
// TrackWorld must set the server time, the table and the texts before SetData, since the drawn
// result depends on all three. Days are whole server days counted from the same origin as this
// constant, so premium and season ends are written relative to it. The scroll target is also
// checked on its own, through a static function that needs no world.
constexpr int64_t kToday = 740'000;

// Builds one reward cell with its three switchable parts as separate child objects, so that a test
// can read each state from the object's own switch. The button sits on a child because hiding it
// must not hide the whole cell.
BattlePassProgressReward* RewardCell(engine::World& w, engine::GameObject* item, const std::string& name) {
    engine::GameObject* object = ui_test::Child(w, item, name);
    auto* cell = object->AddComponent<BattlePassProgressReward>();
    cell->_claimButton = ui_test::Child(w, object, "Claim")->AddComponent<engine::Button>();
    cell->_claimedObject = ui_test::Child(w, object, "Claimed");
    cell->_lockedObject = ui_test::Child(w, object, "Locked");
    return cell;
}

struct TrackWorld {
    shell_test::ShellWorld shell;
    BattlePassProgressionView* view = nullptr;
    engine::Text* levelLabel = nullptr;
    engine::Text* seasonLabel = nullptr;
    engine::Text* sliderLabel = nullptr;
    engine::Slider* slider = nullptr;
    engine::ScrollRect* scroll = nullptr;

    TrackWorld() {
        RegisterClientTypes();
        // One second into day kToday, so dividing the time by the length of a day gives kToday
        // itself.
        korv::Clock::SetServerTimeMillis(kToday * 86'400'000 + 1000);
        std::vector<ValuesMap> levels;
        // Totals since the start of the season, not the cost of each level: level 5 takes 1000 -
        // 700 = 300 points beyond level 4.
        const int32_t points[] = {100, 250, 450, 700, 1000};
        for (int32_t i = 0; i < 5; ++i)
            levels.push_back(korv::testing::RowOf<BattlePassLevelsData>(
                {{"id", i + 1}, {"level", i + 1}, {"required_point", points[i]}}));
        korv::testing::FillTable<BattlePassLevelsDB>(levels);
        korv::LocalizationStore::SetCurrent("English", {{"battle_pass_level", "Level {0}"},
                                                        {"max_battle_pass_level", "Top level"},
                                                        {"battle_pass_season_label", "Season {0}"}});
        engine::World& w = shell.world;
        // The view makes its items from this template, so the label and both cells have to be
        // attached before the template is handed over as the prefab below.
        engine::GameObject* item = w.CreateTemplate("Item");
        item->AddComponent<engine::RectTransform>();
        auto* itemView = item->AddComponent<BattlePassProgressionItem>();
        itemView->_numberLabel = ui_test::Child(w, item, "Number")->AddComponent<engine::Text>();
        itemView->_commonReward = RewardCell(w, item, "Common");
        itemView->_premiumReward = RewardCell(w, item, "Premium");

        engine::GameObject* root = w.CreateGameObject("Track");
        root->AddComponent<engine::RectTransform>();
        view = root->AddComponent<BattlePassProgressionView>();
        view->_progressionItemPrefab = itemView;
        engine::GameObject* content = ui_test::Child(w, root, "Content");
        view->_itemsContainer = content->AddComponent<engine::RectTransform>();
        scroll = root->AddComponent<engine::ScrollRect>();
        // The scroll moves the same container that receives the items; with another one the scroll
        // position would say nothing about the track.
        scroll->content = view->_itemsContainer;
        view->_progressionScroll = scroll;
        levelLabel = ui_test::Child(w, root, "Level")->AddComponent<engine::Text>();
        seasonLabel = ui_test::Child(w, root, "Season")->AddComponent<engine::Text>();
        sliderLabel = ui_test::Child(w, root, "SliderText")->AddComponent<engine::Text>();
        slider = ui_test::Child(w, root, "Slider")->AddComponent<engine::Slider>();
        view->_currentLevelLabel = levelLabel;
        view->_seasonLabel = seasonLabel;
        view->_currentLevelProgressionLabel = sliderLabel;
        view->_currentLevelProgressionSlider = slider;
    }
};

// Reward ids carry their track and level, 101 to 105 for common and 201 to 205 for premium, so a
// cell filled from the wrong track or level shows up in the comparison.
BattlePassData FiveLevelSeason() {
    BattlePassData season;
    season.lastDay = kToday + 3;
    season.seasonNumber = 4;
    // Both maps are optional and have to be created before anything is added to them.
    season.commonRewardsByLevel.emplace();
    season.premiumRewardsByLevel.emplace();
    for (int32_t level = 1; level <= 5; ++level) {
        season.commonRewardsByLevel->Add(level, 100 + level);
        season.premiumRewardsByLevel->Add(level, 200 + level);
    }
    return season;
}

// A reference that is not set counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
// Dereferences the button without a check, so it suits just cells whose button is set, as
// RewardCell does.
bool ClaimShown(const BattlePassProgressReward& cell) { return cell._claimButton->gameObject()->activeSelf(); }

TEST(BattlePassProgressionTest, PointTotalsDrawTheLabelsCellsAndSlider) {
    // One row holds for all five levels at once, which is why the totals used are either 0 or
    // enough for every level. The slider values count points within the current level, not the
    // season's total.
    struct Case {
        const char* name;
        int32_t points;
        int64_t premiumLastDay;
        const char* level;
        bool claimable;
        bool locked;
        const char* sliderText;
        float sliderValue, sliderMax;
    };
    // At 1000 points the last level stays on the slider as full: 1000 - 700 gives 300 of 300. The
    // two premium dates next to today fix the boundary: a last day equal to kToday still unlocks
    // the track, and kToday - 1 locks it again.
    const Case cases[] = {
        {"no points", 0, 0, "Level 0", false, true, "0/100", 0, 100},
        {"every level", 1000, 0, "Top level", true, true, "300/300", 300, 300},
        {"premium until today", 0, kToday, "Level 0", false, false, "0/100", 0, 100},
        {"premium that ended yesterday", 1000, kToday - 1, "Top level", true, true, "300/300", 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, as items are kept between SetData calls and could carry over
        // a state from the case before.
        TrackWorld w;
        BattlePassAccountData account;
        account.currentBattlePassPoints = c.points;
        account.premiumBattlePassLastDay = c.premiumLastDay;
        w.view->SetData(account, FiveLevelSeason());
        EXPECT_EQ(w.levelLabel->text(), c.level);
        EXPECT_EQ(w.seasonLabel->text(), "Season 4");
        EXPECT_EQ(w.sliderLabel->text(), c.sliderText);
        EXPECT_EQ(w.slider->value(), c.sliderValue);
        EXPECT_EQ(w.slider->maxValue, c.sliderMax);
        ASSERT_EQ(w.view->Items().size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            const BattlePassProgressionItem& item = *w.view->Items()[i];
            EXPECT_EQ(item.Level(), static_cast<int32_t>(i) + 1);
            EXPECT_EQ(item._numberLabel->text(), std::to_string(i + 1));
            EXPECT_EQ(item._commonReward->RewardId(), 101 + static_cast<int32_t>(i));
            EXPECT_EQ(item._premiumReward->RewardId(), 201 + static_cast<int32_t>(i));
            EXPECT_EQ(ClaimShown(*item._commonReward), c.claimable) << "level " << i + 1;
            // A completed level is not enough on the premium track: while it is locked, its claim
            // button stays hidden.
            EXPECT_EQ(ClaimShown(*item._premiumReward), c.claimable && !c.locked) << "level " << i + 1;
            // The lock belongs to the premium track; common cells stay unlocked in every case.
            EXPECT_FALSE(Shown(item._commonReward->_lockedObject));
            EXPECT_EQ(Shown(item._premiumReward->_lockedObject), c.locked);
        }
    }
}

TEST(BattlePassProgressionTest, PremiumClaimableCellsOfCompletedLevelsAndClaimedMarks) {
    TrackWorld w;
    BattlePassAccountData account;
    account.currentBattlePassPoints = 450;  // levels 1 to 3 complete
    account.premiumBattlePassLastDay = kToday + 3;
    account.commonRewardClaimedLevels = {1, 2};
    account.premiumRewardClaimedLevels = {2};
    w.view->SetData(account, FiveLevelSeason());
    // 450 equals the requirement of level 3, and reaching it exactly completes the level. Of
    // levels 1 to 3, the common track has 3 left after claims of 1 and 2, and the premium track
    // has 1 and 3 left after a claim of 2. Levels 4 and 5 offer nothing yet, though with premium
    // bought they show no lock either.
    const bool commonClaim[] = {false, false, true, false, false};
    const bool premiumClaim[] = {true, false, true, false, false};
    for (size_t i = 0; i < 5; ++i) {
        const BattlePassProgressionItem& item = *w.view->Items()[i];
        EXPECT_EQ(ClaimShown(*item._commonReward), commonClaim[i]) << "level " << i + 1;
        EXPECT_EQ(ClaimShown(*item._premiumReward), premiumClaim[i]) << "level " << i + 1;
        EXPECT_EQ(Shown(item._commonReward->_claimedObject), i < 2);
        EXPECT_EQ(Shown(item._premiumReward->_claimedObject), i == 1);
        EXPECT_FALSE(Shown(item._premiumReward->_lockedObject));
    }
    // A tap marks the cell claimed at once; the answer records it on the account's record.
    BattlePassProgressReward& third = *w.view->Items()[2]->_commonReward;
    // The handler is called directly and no step or server answer follows, so the marks checked
    // next come from the tap alone.
    third.OnClaimClick();
    EXPECT_TRUE(Shown(third._claimedObject));
    EXPECT_FALSE(ClaimShown(third));
}

TEST(BattlePassProgressionTest, TheLargerMapGivesTheItemsAndTheirPoolStays) {
    TrackWorld w;
    BattlePassAccountData account;
    BattlePassData season;
    season.lastDay = kToday;
    season.commonRewardsByLevel.emplace();
    season.premiumRewardsByLevel.emplace();
    for (int32_t level = 1; level <= 31; ++level) {
        // The common map ends one level earlier, so the 31 items must come from the premium map.
        if (level <= 30) season.commonRewardsByLevel->Add(level, 1000 + level);
        season.premiumRewardsByLevel->Add(level, 2000 + level);
    }
    w.view->SetData(account, season);
    ASSERT_EQ(w.view->Items().size(), 31u);
    // A level missing from one map still gets its item, with -1 as the reward id on that track.
    EXPECT_EQ(w.view->Items()[30]->_commonReward->RewardId(), -1);
    EXPECT_EQ(w.view->Items()[30]->_premiumReward->RewardId(), 2031);

    w.view->SetData(account, FiveLevelSeason());
    ASSERT_EQ(w.view->Items().size(), 31u);
    // Going from 31 levels to 5 switches the surplus items off instead of removing them. Code that
    // walks Items() therefore has to look at activeSelf, as the size does not give the current
    // number of levels.
    for (size_t i = 0; i < 31; ++i) EXPECT_EQ(w.view->Items()[i]->gameObject()->activeSelf(), i < 5) << i;
}

// The result is a zero-based item index, or -1 when there is nothing to scroll to. A level counts
// as claimed here when both tracks have it.
TEST(BattlePassProgressionTest, TheTrackScrollsToTheFirstUnclaimedLevelAfterTheFirstClaimedRun) {
    struct Case {
        const char* name;
        std::vector<int32_t> common, premium;
        int32_t items;
        int32_t index;
    };
    // With common 1 to 3 and premium 1, level 2 is the first not claimed on both tracks, giving
    // index 1. With no premium claims that is already level 1, index 0. Claims of 2 and 3 skip the
    // unclaimed level 1 before them and lead to level 4, index 3; the order within a list does not
    // matter. With all five claimed the next index would be 5, which is held at the last item, 4.
    const Case cases[] = {
        {"no claims", {}, {}, 5, -1},
        {"common 1-3, premium 1", {1, 2, 3}, {1}, 5, 1},
        {"common 1-3 alone", {1, 2, 3}, {}, 5, 0},
        {"2 and 3 on both tracks", {2, 3}, {3, 2}, 5, 3},
        {"past the last item", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 5, 4},
        // Nothing to bring into view: the track stays at its start.
        {"a season without items", {1}, {1}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattlePassAccountData account;
        account.commonRewardClaimedLevels = c.common;
        account.premiumRewardClaimedLevels = c.premium;
        EXPECT_EQ(BattlePassProgressionView::FirstUnopenedIndex(account, c.items), c.index);
    }
    TrackWorld w;
    BattlePassAccountData account;
    account.commonRewardClaimedLevels = {1};
    account.premiumRewardClaimedLevels = {1};
    // Neither reward map exists in this season, while the account does have claims. SetData must
    // cope with the missing maps and leave the scroll at 0 rather than work out a position among
    // no items.
    w.view->SetData(account, BattlePassData{});
    EXPECT_TRUE(w.view->Items().empty());
    EXPECT_EQ(w.scroll->horizontalNormalizedPosition(), 0);
}

}  // namespace
