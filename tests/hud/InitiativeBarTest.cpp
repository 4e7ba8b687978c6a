// The initiative bar over a 6 x 6 local battle with the sample configuration
// and templates: numbering, ordering, effort changes (one unit's and
// everyone's), a death, an addition, the arrows, portraits, presses and the
// end of a button; and the battle panels' configuration assets.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/ControllerWorld.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "data/tables/CharactersDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/StatusesDB.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/BattleUiConfigs.h"
#include "hud/BattlePanelsFixture.h"
#include "hud/HudTypes.h"
#include "hud/UnitInitiativeBarButtonController.h"
#include "hud/UnitInitiativeBarButtonView.h"
#include "hud/UnitInitiativeBarPanelView.h"
#include "hud/UnitsInitiativeBarController.h"
#include "rules/units/UnitEventsListener.h"
#include "support/TableFiles.h"
#include "support/TempDir.h"
#include "ui/GameButtonUI.h"
#include "ui/UITypes.h"

namespace initiative_bar_test {

namespace engine = korv::engine;
using controller_test::ControllerWorld;
using KorvaneClient::BattleUiConfigs;
using KorvaneClient::InitiativeBarAnimationType;
using KorvaneClient::UnitInitiativeBarButtonController;
using KorvaneClient::UnitInitiativeBarButtonView;
using KorvaneClient::UnitsInitiativeBarController;
using KorvaneServer::ServerUnit;
using korv::testing::Row;
using korv::engine::GameObject;
using KorvaneServer::GameData::CharactersDB;

using battle_panels_test::BarBattle;
using battle_panels_test::Names;
using battle_panels_test::Soldiers;
using battle_panels_test::WithSampleResources;

// ---- the configuration ----

TEST(BattleUiConfigsTest, TheSampleConfigurationHoldsItsSixAssetsInOrder) {
    // The fixture supplies the loaded configs and the bar, so neither Init nor a frame step is
    // needed here to read them.
    BarBattle b;
    const BattleUiConfigs& c = *b.configs;
    ASSERT_NE(c.GetInitiativeBarConfig(), nullptr);
    ASSERT_NE(c.GetInitiativeBarAnimationConfig(), nullptr);
    ASSERT_NE(c.GetInitiativeBarInfoPanelConfig(), nullptr);
    ASSERT_NE(c.GetTeamUnitBattlePanelsConfig(), nullptr);
    ASSERT_NE(c.GetBattleInfoPanelConfig(), nullptr);
    ASSERT_NE(c.GetUnitStatusInfoConfig(), nullptr);
    // Two rounds is why the tests below find two buttons for each unit in the bar, the first for
    // round 1 and the second for round 2.
    EXPECT_EQ(c.GetInitiativeBarConfig()->RoundsAmount(), 2);
    EXPECT_NE(c.GetInitiativeBarConfig()->UnitInitiativeBarButtonPref(), nullptr);
    EXPECT_EQ(c.GetInitiativeBarConfig()->name(), "InitiativeBarConfig");
    // The slot is the button template's width; an arrow step is three of them.
    EXPECT_FLOAT_EQ(b.bar->UnitBarButtonWidth(), 64);
    EXPECT_FLOAT_EQ(b.bar->ArrowsScrollDistance(), 192);
}

TEST(BattleUiConfigsTest, TheFirstStatusEntryOfAKindIsTheOneSeenAndTheBorderFollowsTheSign) {
    BarBattle b;
    using KorvaneServer::Statuses::StatusType;
    auto& statuses = KorvaneServer::GameData::StatusesDB::Instance();
    // The statuses table is one shared instance, so it is emptied before the three rows go in. Any
    // row left from earlier could otherwise decide a border colour.
    statuses.Clear();
    // The sign in the row picks the border: 1 gives the positive colour, 2 the negative one and 3
    // none. Heal, Burning and Stun cover one sign each.
    statuses.AddItem(Row({{"id", 1}, {"status_type", static_cast<int32_t>(StatusType::Heal)}, {"status_sign", 1}}));
    statuses.AddItem(Row({{"id", 2}, {"status_type", static_cast<int32_t>(StatusType::Burning)}, {"status_sign", 2}}));
    statuses.AddItem(Row({{"id", 3}, {"status_type", static_cast<int32_t>(StatusType::Stun)}, {"status_sign", 3}}));
    KorvaneClient::UnitStatusInfoConfig config;
    config._positiveStatusBorderColor = engine::Color(0, 1, 0, 1);
    config._negativeStatusBorderColor = engine::Color(1, 0, 0, 1);
    // Heal is listed twice to show that the search stops at its first entry. Poison is left out
    // here and in the table, so it covers both the missing entry and the missing sign.
    config._statusDatas = {{StatusType::Heal, "a", "", "first"}, {StatusType::Heal, "b", "", "second"},
                           {StatusType::Burning, "", "", "burn"}, {StatusType::Stun, "", "", "stun"}};
    ASSERT_NE(config.FindStatusData(StatusType::Heal), nullptr);
    EXPECT_EQ(config.FindStatusData(StatusType::Heal)->StatusDescriptionKey(), "first");
    EXPECT_EQ(config.FindStatusData(StatusType::Poison), nullptr);
    struct Case {
        StatusType type;
        // An empty optional means no border at all, which differs from a border in some default
        // colour. It is expected for sign 3 and for a status without a row.
        std::optional<engine::Color> border;
    };
    for (const Case& c : {Case{StatusType::Heal, engine::Color(0, 1, 0, 1)}, Case{StatusType::Burning, engine::Color(1, 0, 0, 1)},
                          Case{StatusType::Stun, std::nullopt}, Case{StatusType::Poison, std::nullopt}})
        EXPECT_EQ(config.StatusBorderColor(c.type), c.border) << static_cast<int>(c.type);
}

TEST(BattleUiConfigsTest, ABadAssetIsRefusedNamingItsFileAndField) {
    korv::test::TempDir dir;
    // The text "two" stands where a number belongs. The file name carries the .asset.json ending,
    // while the load below asks for the path without it, relative to the res folder.
    korv::test::WriteTextFile(dir.File("res/Configs/Bad.asset.json"),
                              R"({"type": "InitiativeBarConfig", "fields": {"_roundsAmount": "two"}})");
    korv::Files::ScopedFolders folders(dir.File("res"), dir.File("data"));
    engine::World world;
    KorvaneClient::RegisterBattleUiConfigTypes();
    // The sink has to exist before the load, since the error is logged during it.
    CapturingLogSink log;
    EXPECT_EQ(engine::Resources::Load<KorvaneClient::InitiativeBarConfig>("Configs/Bad"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Configs/Bad.asset.json: fields._roundsAmount"));
}

// ---- numbering and order ----

TEST(InitiativeBarTest, ThreeUnitsInTwoRoundsAreNumberedOneToSixInListOrder) {
    BarBattle b;
    b.bar->Init(b.units);
    // Numbers run on across the rounds: with three units, place p of round r gets (r - 1) * 3 + p,
    // so the second unit has 2 and then 5.
    b.Step(2);
    EXPECT_EQ(b.Numbers(b.units[0]), (std::vector<int>{1, 4}));
    EXPECT_EQ(b.Numbers(b.units[1]), (std::vector<int>{2, 5}));
    EXPECT_EQ(b.Numbers(b.units[2]), (std::vector<int>{3, 6}));
    b.ExpectAtSlots();
    // The round-1 button of each unit is opaque and shows its effort. The round-2 button is half
    // transparent and hides the label.
    for (ServerUnit* unit : b.units) {
        auto buttons = b.Buttons(unit);
        EXPECT_FLOAT_EQ(buttons[0]->BarButtonView()->CanvasGroup()->alpha, 1);
        EXPECT_FLOAT_EQ(buttons[1]->BarButtonView()->CanvasGroup()->alpha, 0.5f);
        EXPECT_TRUE(buttons[0]->BarButtonView()->EffortLabel()->gameObject()->activeSelf());
        EXPECT_FALSE(buttons[1]->BarButtonView()->EffortLabel()->gameObject()->activeSelf());
    }
}

TEST(InitiativeBarTest, ButtonsCompareByDeathRoundEffortAndTurnIndex) {
    BarBattle b;
    b.bar->Init(b.units);
    // CompareTo follows the usual sign convention: below 0 puts the left button earlier in the
    // bar. These pointers are used again after frames have run, so the buttons have to outlive the
    // reordering.
    auto* a1 = b.Buttons(b.units[0])[0];
    auto* a2 = b.Buttons(b.units[0])[1];
    auto* c1 = b.Buttons(b.units[2])[0];
    EXPECT_LT(a1->CompareTo(*c1), 0);  // equal effort: the lower turn index first
    EXPECT_GT(c1->CompareTo(*a1), 0);
    EXPECT_LT(c1->CompareTo(*a2), 0);  // every round-1 button before every round-2 button
    EXPECT_EQ(a1->CompareTo(*a1), 0);
    // With effort 5 against 0 the third unit's button belongs after the second's. The 200 frames
    // let the change reach the button, because CompareTo is asked about the buttons after their
    // animation.
    b.units[2]->AddEffort(5);
    b.Step(200);
    EXPECT_GT(b.Buttons(b.units[2])[0]->CompareTo(*b.Buttons(b.units[1])[0]), 0);  // more effort later
    b.units[1]->Kill(nullptr);
    b.Step(3);
    // The wait ends when the front button turns into a dead panel or the unit's buttons are gone.
    // The emptiness test has to come before the [0], which would otherwise read past the end of an
    // empty list.
    for (int i = 0; i < 200 && !b.Buttons(b.units[1]).empty() && !b.Buttons(b.units[1])[0]->IsDeadPanel(); ++i) b.Step(1);
    if (!b.Buttons(b.units[1]).empty()) {
        EXPECT_LT(b.Buttons(b.units[1])[0]->CompareTo(*a1), 0);  // dead panels first
    }
}

// ---- effort changes ----

TEST(InitiativeBarTest, AChangeOfTheCurrentUnitDropsItsButtonsFirstAndSlidesTheRestAfter) {
    BarBattle b;
    b.bar->Init(b.units);
    b.Step(2);
    // The same button object is checked again after the move, so a change of effort must reuse the
    // button and not make a new one.
    auto* mine = b.Buttons(b.units[0])[0];
    auto* other = b.Buttons(b.units[1])[0];
    // The neighbour's place is taken before the change, as a slide can only be told from a
    // difference to it.
    const float otherStart = b.Position(other).x;
    b.units[0]->AddEffort(3);
    // Its round-1 button took the request from the queue at once.
    EXPECT_TRUE(b.bar->AnimationsQueue().empty());
    EXPECT_TRUE(b.bar->CurrentAnimationStatus().IsRunning());
    EXPECT_EQ(b.bar->CurrentAnimationStatus().ServerUnit(), b.units[0]);
    EXPECT_EQ(b.bar->CurrentAnimationStatus().AnimationType(), InitiativeBarAnimationType::EffortChange);
    // The label shows and hides (0.2 + 0.6 + 0.2 s), then the unit's buttons drop.
    bool dropped = false, otherMovedBeforeDrop = false;
    // Frames are stepped one at a time to catch the order of the two movements. The drop is looked
    // at first, so a neighbour that starts to slide in the very frame of the drop does not count
    // as too early.
    for (int i = 0; i < 120; ++i) {
        b.Step(1);
        if (b.Position(mine).y < 0) dropped = true;
        if (!dropped && b.Position(other).x != otherStart) otherMovedBeforeDrop = true;
    }
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(otherMovedBeforeDrop);
    b.Step(120);
    // Effort 3 against 0 and 0 sends the first unit to the end of each round: the order 1, 2, 0
    // gives it the numbers 3 and 6.
    EXPECT_EQ(b.Numbers(b.units[0]), (std::vector<int>{3, 6}));
    EXPECT_EQ(b.Numbers(b.units[1]), (std::vector<int>{1, 4}));
    EXPECT_EQ(b.Numbers(b.units[2]), (std::vector<int>{2, 5}));
    EXPECT_EQ(mine->ButtonEffort(), 3);
    EXPECT_EQ(b.Buttons(b.units[0])[1]->ButtonEffort(), 3);  // the follower took it too
    b.ExpectAtSlots();
    EXPECT_FLOAT_EQ(mine->BarButtonView()->CanvasGroup()->alpha, 1);
    EXPECT_FLOAT_EQ(b.Buttons(b.units[0])[1]->BarButtonView()->CanvasGroup()->alpha, 0.5f);
    EXPECT_FALSE(b.bar->CurrentAnimationStatus().IsRunning());
    EXPECT_TRUE(b.bar->AnimationsQueue().empty());
    // The flag is shared by the bar's buttons, so it has to be down again once the last of them
    // has reappeared.
    EXPECT_FALSE(b.bar->ButtonsState()._buttonIsReplacing);
}

// The unit starts from effort 1 in each case, and effortAfter is the value on its button once the
// animation is over.
struct LabelCase {
    int32_t change;
    const char* label;
    int effortAfter;
};

class EffortLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(EffortLabelTest, TheChangeIsShownSignedAndTheEffortNeverFallsBelowZero) {
    BarBattle b;
    // The effort is given before Init, so the bar starts with it and has no change to animate. It
    // also leaves room for the floor: 1 - 2 would be -1, and the button must show 0.
    b.units[1]->AddEffort(1);
    b.bar->Init(b.units);
    b.Step(2);
    // The change is signed but DecreaseEffort takes the amount to lose, hence the minus: -2
    // becomes a loss of 2. Zero goes through AddEffort.
    if (GetParam().change < 0)
        b.units[1]->DecreaseEffort(-GetParam().change, false);
    else
        b.units[1]->AddEffort(GetParam().change);
    // The label is read after a few frames, while it still shows. The button's effort is read much
    // later, when the animation has ended.
    b.Step(10);
    EXPECT_EQ(b.ChangeLabel(b.units[1]), GetParam().label);
    b.Step(200);
    EXPECT_EQ(b.Buttons(b.units[1])[0]->ButtonEffort(), GetParam().effortAfter);
}

// The label gives the change asked for, not the one that took effect: losing 2 from effort 1 shows
// "-2" although only 1 is lost. A zero change has no sign and leaves the effort at 1.
INSTANTIATE_TEST_SUITE_P(Changes, EffortLabelTest,
                         testing::Values(LabelCase{3, "+3", 4}, LabelCase{-2, "-2", 0}, LabelCase{0, "0", 1}));

TEST(InitiativeBarTest, AfterEveryonesChangeOnlyButtonsBehindTheirUnitsEffortTakeItAndMove) {
    BarBattle b;
    b.units[0]->AddEffort(4);
    b.units[1]->AddEffort(2);
    // As the battle controller hands them: by effort, third (0), second (2), first (4).
    b.bar->Init({b.units[2], b.units[1], b.units[0]});
    b.Step(2);
    auto* first = b.Buttons(b.units[0])[0];
    // The position is copied by value, so it still holds the old place when the button is compared
    // with it at the end.
    const engine::Vector2 firstAt = b.Position(first);
    // Everyone loses 2: the second falls to 0 and (lower turn index) goes before the third; the first keeps its place.
    for (ServerUnit* unit : b.units) unit->DecreaseEffort(2, true);
    b.Step(240);
    // The efforts go from 4, 2, 0 to 2, 0, 0 for units 0, 1 and 2. Units 1 and 2 now tie at 0 and
    // the turn index puts unit 1 first, while unit 0 stays third with 3 and 6.
    EXPECT_EQ(b.Numbers(b.units[1]), (std::vector<int>{1, 4}));
    EXPECT_EQ(b.Numbers(b.units[2]), (std::vector<int>{2, 5}));
    EXPECT_EQ(b.Numbers(b.units[0]), (std::vector<int>{3, 6}));
    EXPECT_EQ(b.Position(first).x, firstAt.x);
    EXPECT_EQ(first->ButtonEffort(), 2);
    EXPECT_EQ(b.Buttons(b.units[2])[0]->ButtonEffort(), 0);
    b.ExpectAtSlots();
    EXPECT_FALSE(b.bar->CurrentAnimationStatus().IsRunning());
    EXPECT_TRUE(b.bar->AnimationsQueue().empty());
}

// ---- death and addition ----

TEST(InitiativeBarTest, ADeadUnitsButtonsFadeAwayAndTheRestSlideLeft) {
    BarBattle b;
    b.bar->Init(b.units);
    b.Step(2);
    b.units[1]->Kill(nullptr);
    b.Step(300);
    EXPECT_FALSE(b.bar->UnitBarButtons().ContainsKey(b.units[1]));
    // Two units are left, so a round is two places long and the numbers close up: 1 and 3, then 2
    // and 4.
    EXPECT_EQ(b.Numbers(b.units[0]), (std::vector<int>{1, 3}));
    EXPECT_EQ(b.Numbers(b.units[2]), (std::vector<int>{2, 4}));
    b.ExpectAtSlots();
    EXPECT_TRUE(b.bar->AnimationsQueue().empty());
    EXPECT_FALSE(b.bar->CurrentAnimationStatus().IsRunning());
    // The content's children follow the bar's order after its start mark.
    engine::Transform* content = b.bar->PanelView()->Scroll()->content.get();
    // Five children are the start mark and two buttons for each of the two living units. A dead
    // button left in the content would make the count larger, so this also checks that its object
    // is gone.
    ASSERT_EQ(content->childCount(), 5);
    EXPECT_EQ(content->GetChild(1), b.Buttons(b.units[0])[0]->BarButtonView()->transform());
    EXPECT_EQ(content->GetChild(4), b.Buttons(b.units[2])[1]->BarButtonView()->transform());
}

// A death while another unit's buttons drop (the blow that ends a battle comes
// with its user's effort change) waits for the drop and its slides, then plays
// out in full: nothing is left half-way and the dead unit's buttons are gone.
TEST(InitiativeBarTest, ADeathDuringAnotherUnitsDropWaitsItsTurnAndThenClearsTheDeadButtons) {
    BarBattle b;
    b.bar->Init(b.units);
    b.Step(2);
    auto* mover = b.Buttons(b.units[0])[0];
    b.units[0]->AddEffort(3);
    // The drop shows as a y below 0. The loop stops at its first frame, so that the death below
    // falls in the middle of the movement; the limit keeps a bar that does not move from hanging
    // the test.
    for (int i = 0; i < 200 && b.Position(mover).y == 0; ++i) b.Step(1);
    ASSERT_LT(b.Position(mover).y, 0) << "the drop has begun";
    b.units[2]->Kill(nullptr);
    b.Step(2);
    EXPECT_FALSE(b.Buttons(b.units[2])[0]->IsDeadPanel()) << "the death waits for the running movement";
    b.Step(400);
    EXPECT_FALSE(b.bar->UnitBarButtons().ContainsKey(b.units[2]));
    // Both events have to count in the final order. Effort 3 puts unit 0 behind unit 1, and
    // without unit 2 the rounds are two places long, which gives 1 and 3, then 2 and 4.
    EXPECT_EQ(b.Numbers(b.units[1]), (std::vector<int>{1, 3}));
    EXPECT_EQ(b.Numbers(b.units[0]), (std::vector<int>{2, 4}));
    b.ExpectAtSlots();
    // The interrupted unit must be fully visible again, since its button fades and reappears
    // during the move and the death could have cut that short.
    EXPECT_FLOAT_EQ(mover->BarButtonView()->CanvasGroup()->alpha, 1);
    EXPECT_TRUE(b.bar->AnimationsQueue().empty());
    EXPECT_FALSE(b.bar->CurrentAnimationStatus().IsRunning());
    EXPECT_FALSE(b.bar->ButtonsState()._buttonIsReplacing);
    EXPECT_FALSE(b.bar->ButtonsState()._eventIsWaitingInvoke);
}

// An overkill leaves the unit's health below 0; its buttons count down to 0
// and stop there, as the unit's own bar does, whether the bar starts before
// the blow or after it.
struct OverkillCase {
    const char* name;
    // True means that the blow reaches buttons which already follow the unit; false means that the
    // buttons are made when the health is already negative.
    bool barStartsFirst;
};

class OverkillHealthTest : public ::testing::TestWithParam<OverkillCase> {};

TEST_P(OverkillHealthTest, TheButtonsHealthStopsAtZero) {
    BarBattle b;
    ServerUnit* victim = b.units[1];
    if (GetParam().barStartsFirst) {
        b.bar->Init(b.units);
        b.Step(2);
    }
    // Damage of health + 2 leaves exactly -2 whatever health the fixture gives the unit. The
    // assertion after it makes sure that the value below 0, on which the test rests, is really
    // there.
    victim->Damage(victim->health + 2, nullptr, nullptr, -1);
    ASSERT_EQ(victim->health, -2);
    if (!GetParam().barStartsFirst) b.bar->Init(b.units);
    auto buttons = b.Buttons(victim);
    ASSERT_FALSE(buttons.empty());
    // The dead unit's buttons can be destroyed while the frames run. A Ref turns false when its
    // object is gone, so the loop can skip it where a plain pointer would dangle.
    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<engine::Ref<engine::Slider>> bars;
    for (auto* button : buttons) {
        texts.emplace_back(button->BarButtonView()->HealthBar()->HealthValueText());
        bars.emplace_back(button->BarButtonView()->HealthBar()->Bar());
    }
    // The checks against 0 would also pass if the count stopped early or the texts vanished at
    // once, so the test asks that "0" is really seen.
    bool sawZero = false;
    for (int frame = 0; frame < 60; ++frame) {
        b.Step(1);
        for (const auto& text : texts) {
            if (!text) continue;
            // The text and the slider are checked apart, as one could stop at zero while the other
            // runs on. Both are looked at in every frame, because a short dip would be gone by the
            // end.
            EXPECT_GE(std::stoi(text->text()), 0) << "frame " << frame;
            sawZero = sawZero || text->text() == "0";
        }
        for (const auto& bar : bars) {
            if (bar) {
                EXPECT_GE(bar->value(), 0) << "frame " << frame;
            }
        }
    }
    EXPECT_TRUE(sawZero);
}

// The name goes into the test's own name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Overkill, OverkillHealthTest,
                         ::testing::Values(OverkillCase{"DuringTheBar", true}, OverkillCase{"BeforeTheBar", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InitiativeBarTest, AnAddedUnitFadesInAtItsSlotsAndASecondRequestWhileWaitingIsIgnored) {
    // Four units exist in the battle but the bar starts with three, so the last one can join
    // later.
    BarBattle b(4);
    ServerUnit* late = b.units[3];
    late->AddEffort(1);
    b.bar->Init({b.units[0], b.units[1], b.units[2]});
    b.Step(2);
    b.bar->AddUnitToBar(late);
    EXPECT_EQ(b.bar->CurrentAnimationStatus().AnimationType(), InitiativeBarAnimationType::UnitAddition);
    // The first request runs; a second one would wait in the queue.
    b.bar->AddUnitToBar(late);
    EXPECT_TRUE(b.bar->AnimationsQueue().empty());
    b.Step(240);
    // Effort 1 puts it after the three others in each round.
    EXPECT_EQ(b.Numbers(late), (std::vector<int>{4, 8}));
    EXPECT_EQ(b.Numbers(b.units[0]), (std::vector<int>{1, 5}));
    EXPECT_FLOAT_EQ(b.Buttons(late)[0]->BarButtonView()->CanvasGroup()->alpha, 1);
    EXPECT_FLOAT_EQ(b.Buttons(late)[1]->BarButtonView()->CanvasGroup()->alpha, 0.5f);
    b.ExpectAtSlots();
    EXPECT_FALSE(b.bar->CurrentAnimationStatus().IsRunning());
    // This time the unit is already in the bar and nothing runs, so the request must be dropped
    // for that reason and not because an addition is under way.
    b.bar->AddUnitToBar(late);
    EXPECT_TRUE(b.bar->AnimationsQueue().empty());
}

// ---- arrows ----

TEST(InitiativeBarTest, ArrowsAppearOnlyForAWideBarAndScrollWithinItsEnds) {
    {
        // The block ends the narrow battle before the wide one is built, so that two battles do
        // not live side by side.
        BarBattle narrow(3);
        narrow.bar->Init(narrow.units);
        narrow.Step(3);
        EXPECT_FALSE(narrow.bar->PanelView()->ScrollNextButton()->gameObject()->activeSelf());
    }
    BarBattle b(5);
    b.bar->Init(b.units);
    b.Step(3);
    auto* panel = b.bar->PanelView();
    ASSERT_TRUE(panel->ScrollNextButton()->gameObject()->activeSelf());
    // At the start of the bar the back arrow is disabled and the forward one enabled, as there is
    // nothing to the left yet.
    EXPECT_FALSE(panel->ScrollPrevButton()->IsEnabled());
    EXPECT_TRUE(panel->ScrollNextButton()->IsEnabled());
    engine::RectTransform* content = panel->Scroll()->content.get();
    // The overflow is the part of the content that does not fit the view, and so the farthest it
    // may scroll. The assertion keeps the end checks from passing on a bar with nothing to scroll.
    const float overflow = content->rect().width - panel->Scroll()->viewRect()->rect().width;
    ASSERT_GT(overflow, 0);
    // Three steps of 192 ask for 576 in total, and the content has to stop at the overflow. It
    // moves left, so the end is a negative x. The frames between the presses let each scroll run.
    for (int i = 0; i < 3; ++i) {
        b.bar->ScrollForward();
        b.Step(30);
    }
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -overflow);
    for (int i = 0; i < 3; ++i) {
        b.bar->ScrollBack();
        b.Step(30);
    }
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

// ---- portraits ----

TEST(InitiativeBarTest, HeroesShowCharacterOneAndAnUnknownModelTheBlankPortrait) {
    BarBattle b;
    auto character = [](int32_t id, const char* portrait, int32_t prefab) {
        CharactersDB::Instance().AddItem(Row({{"id", id}, {"name", "c"}, {"description", ""}, {"portrait", portrait},
                                              {"default_unit_prefab_id", prefab}}));
    };
    // The characters table is shared too, so it is cleared to leave just the rows written here.
    CharactersDB::Instance().Clear();
    character(1, "portrait_warden", 1);
    character(11, "portrait_vask", 11);
    character(12, "no_such_picture", 12);
    // Character 32 is the fallback. Its prefab id of -1 matches none of the units below, so it can
    // be reached only as the blank portrait.
    character(32, "portrait_blank", -1);
    struct Case {
        bool heroUnit;
        int32_t team, prefab;
        const char* texture;
    };
    // Heroes get character 1 on either team, although no row has prefab 5. Prefab 99 has no row,
    // and prefab 12 has a row whose picture does not exist; both end at the blank portrait.
    for (const Case& c : {Case{true, 0, 5, "portrait_warden"}, Case{true, 1, 5, "portrait_warden"},
                          Case{false, 0, 11, "portrait_vask"}, Case{false, 1, 99, "portrait_blank"},
                          Case{false, 1, 12, "portrait_blank"}}) {
        // One unit is rewritten for each case. The portrait function is static and reads the
        // unit's fields on the call, so the bar need not be started.
        ServerUnit* unit = b.units[1];
        unit->playerUnitType = c.heroUnit ? KorvaneServer::GameData::AccountData::PlayerUnits::Hero
                                          : KorvaneServer::GameData::AccountData::PlayerUnits::None;
        unit->team = c.team;
        unit->UnitPrefabId = c.prefab;
        auto sprite = UnitsInitiativeBarController::GetServerUnitPortrait(unit);
        ASSERT_NE(sprite, nullptr) << c.texture;
        EXPECT_EQ(sprite->texture->name, c.texture);
        EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    }
    // Now the fallback row is missing as well. The unit still has prefab 12 from the last case,
    // which finds no row, and the lookup of 32 then fails: the result is null and the warning
    // names 32.
    CharactersDB::Instance().Clear();
    character(1, "portrait_warden", 1);
    CapturingLogSink log;
    b.units[1]->playerUnitType = KorvaneServer::GameData::AccountData::PlayerUnits::None;
    EXPECT_EQ(UnitsInitiativeBarController::GetServerUnitPortrait(b.units[1]), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UnitsInitiativeBarController: no characterData for prefabId 32"));
}

// ---- presses ----

struct PressCase {
    float hold, click;
    int frames;  // of 0.1 s each, between down and up
    bool drag;
    // A count of holds above 1 is a lower bound, since a held button reports again in each frame;
    // clicks and unholds are exact.
    int clicks, holds, unholds;
};

class ButtonPressTest : public testing::TestWithParam<PressCase> {};

TEST_P(ButtonPressTest, APressIsAClickAHoldOrNeither) {
    BarBattle b;
    b.bar->Init(b.units);
    b.Step(1);
    UnitInitiativeBarButtonView* view = b.Buttons(b.units[0])[0]->BarButtonView();
    view->SetDurationForHoldingAndClickActions(GetParam().hold, GetParam().click);
    // The click limit is capped at the hold time: 0.35 and 2.0 give 0.35. Without the cap a long
    // press could count as a click and a hold together.
    EXPECT_FLOAT_EQ(view->MaxDurationForClickAction(), std::min(GetParam().hold, GetParam().click));
    int clicks = 0, holds = 0, unholds = 0;
    view->OnButtonClick.Add([&] { ++clicks; });
    view->OnButtonHolded.Add([&] { ++holds; });
    view->OnButtonUnholded.Add([&] { ++unholds; });
    engine::PointerEventData data;
    view->OnPointerDown(data);
    for (int i = 0; i < GetParam().frames; ++i) b.world.Step(0.1f);
    // The drag flag is set just before the release, so it is the state at pointer up that denies
    // the click.
    data.dragging = GetParam().drag;
    view->OnPointerUp(data);
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_EQ(holds > 0, GetParam().holds > 0);
    if (GetParam().holds > 1) {
        EXPECT_GE(holds, GetParam().holds);
    }
    EXPECT_EQ(unholds, GetParam().unholds);
    // A timer of -1 means that no press is running. It has to return there after any outcome, or
    // later frames would go on counting.
    EXPECT_FLOAT_EQ(view->HoldingTimer(), -1);
}

// The third case lasts 0.4 s, too long for a click of 0.25 s and too short for a hold of 0.5 s,
// yet the unhold still comes. In the last, 0.5 s passes the hold at 0.35 s, and the cap keeps the
// 2.0 s limit from adding a click.
INSTANTIATE_TEST_SUITE_P(Presses, ButtonPressTest,
                         testing::Values(PressCase{0.5f, 0.25f, 1, false, 1, 0, 0},    // click
                                         PressCase{0.5f, 0.25f, 12, false, 0, 2, 1},   // held, asked every frame
                                         PressCase{0.5f, 0.25f, 4, false, 0, 0, 1},    // between
                                         PressCase{0.5f, 0.25f, 1, true, 0, 0, 1},     // a drag
                                         PressCase{0.35f, 2.0f, 5, false, 0, 1, 1}));  // the click capped at the hold

TEST(InitiativeBarTest, AClickOnADeadUnitsButtonLeavesItsHighlightAlone) {
    BarBattle b;
    b.bar->Init(b.units);
    b.Step(1);
    b.views[2]->SetHighlightVisible(false);
    // The health is set directly and not through Kill, so the death is not played and the button
    // is still there to be clicked.
    b.units[2]->health = 0;
    b.Buttons(b.units[2])[0]->BarButtonView()->OnButtonClick.Invoke();
    b.Step(1);
    EXPECT_FALSE(b.views[2]->IsHighlightVisible());
}

// ---- the end ----

TEST(InitiativeBarTest, AfterDisposeTheUnitsEventsLeaveTheGoneViewAlone) {
    BarBattle b;
    b.bar->Init(b.units);
    b.Step(2);
    auto* button = b.Buttons(b.units[0])[0];
    // The Ref follows the view's life, while the plain pointer to the button stays usable after
    // Dispose, which ends the view but not the controller.
    engine::Ref<UnitInitiativeBarButtonView> view(button->BarButtonView());
    button->Dispose();
    // The view is checked after a frame, which gives its destruction time to take effect.
    b.Step(1);
    EXPECT_FALSE(view);
    EXPECT_EQ(button->BarButtonView(), nullptr);
    // Damage, effort and death each raise events of the unit. A disposed button that still
    // listened would reach for a view that is gone.
    b.units[0]->Damage(1, nullptr, nullptr, -1);
    b.units[0]->AddEffort(2);
    b.units[0]->Kill(nullptr);
    b.Step(60);
    EXPECT_EQ(button->BarButtonView(), nullptr);
}

TEST(InitiativeBarTest, ABarStartsWithFreshSharedStateAndLetsGoOfItsUnits) {
    {
        BarBattle b;
        b.bar->Init(b.units);
        b.Step(2);
        b.units[0]->AddEffort(3);
        // Ends while its buttons drop and reappear.
        for (int i = 0; i < 120 && !b.bar->ButtonsState()._buttonIsReplacing; ++i) b.Step(1);
        ASSERT_TRUE(b.bar->ButtonsState()._buttonIsReplacing);
        const size_t listeners = b.units[0]->UnitEventListeners()->Count();
        // Only the bar is destroyed; the battle and its units live on, so the listener count can
        // still be read. It must fall by the two listeners that the bar held on this unit.
        b.bar.reset();
        EXPECT_EQ(b.units[0]->UnitEventListeners()->Count(), listeners - 2);
    }
    BarBattle next;
    next.bar->Init(next.units);
    // Both flags have to be down in a new bar even though the last one ended with a replacement
    // running. A flag carried over could hold back the effort change below, which therefore plays
    // to its end.
    EXPECT_FALSE(next.bar->ButtonsState()._buttonIsReplacing);
    EXPECT_FALSE(next.bar->ButtonsState()._eventIsWaitingInvoke);
    next.Step(2);
    next.units[0]->AddEffort(3);
    next.Step(240);
    EXPECT_EQ(next.Numbers(next.units[0]), (std::vector<int>{3, 6}));
    next.ExpectAtSlots();
}

}  // namespace initiative_bar_test
