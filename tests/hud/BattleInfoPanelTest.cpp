// The battle information panel over the sample configuration and templates:
// it stays hidden without a unit of ours, lists arena and campaign objectives,
// cuts objective texts at '&', sums every other team in the enemy column,
// gives both columns one height, and fades out and clears from its close button;
// and the killed-enemies counter.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/LocalizationUtils.h"
#include "core/Stream.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/BattleEnemiesCounter.h"
#include "hud/BattleInfoPanelController.h"
#include "hud/BattlePanelsFixture.h"
#include "rules/mission/QuestCondition.h"
#include "rules/mission/QuestEffect.h"
#include "rules/mission/QuestEvent.h"
#include "rules/mission/QuestEventManager.h"
#include "support/SampleTexts.h"
#include "ui/GameButtonUI.h"

namespace korvane_battle_info_panel_test {

namespace engine = korv::engine;
using battle_panels_test::BarBattle;
using KorvaneClient::BattleInfoObjectiveController;
using KorvaneClient::BattleInfoPanelController;
using KorvaneServer::ServerUnit;
using KorvaneServer::QuestEvents::QuestCondition;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

// Ours first, then AI soldiers of team 1.
struct InfoBattle : BarBattle {
    // BarBattle is constructed first, so the configuration and the anchor exist before the panel
    // is made from them. With the default of three units, units[0] is ours and units[1] and
    // units[2] are the enemies.
    explicit InfoBattle(int count = 3) : BarBattle(count) {
        panel = std::make_unique<BattleInfoPanelController>(configs->GetInitiativeBarInfoPanelConfig(),
                                                            configs->GetBattleInfoPanelConfig(), configs->GetUnitStatusInfoConfig());
        panel->Init(anchor->transform());
    }
    // An event whose first condition's text is the key; a challenge when the id is above 0.
    QuestEvent& Add(const std::string& name, const std::string& textKey, int32_t challengeId, bool victory = false) {
        // The id is the number of events the script already holds, so the first event gets 0 and
        // the next one 1. Ids stay distinct as long as events are only appended.
        auto event = std::make_unique<QuestEvent>(name, static_cast<int32_t>(script.GetEvents().size()), nullptr);
        event->challengeId = challengeId;
        event->isShowAsObjective = true;
        auto condition = std::make_unique<QuestCondition>();
        condition->SetTextId(textKey);
        event->AddCondition(std::move(condition));
        // The winning effect is what the main objective of the parameterised cases is built with,
        // together with a challenge id of 0.
        if (victory) {
            auto effect = std::make_unique<QuestEffect>();
            effect->SetType(QuestEffect::Type::WinMission);
            event->AddEffect(std::move(effect));
        }
        // The reference is taken before the move, since the local pointer is null afterwards. The
        // script then owns the event, and the reference is good for as long as the script keeps
        // it.
        QuestEvent& ref = *event;
        script.AddEvent(std::move(event));
        return ref;
    }
    // Every objective view carries both a main and an optional rect, and its controller picks one
    // of them as ObjectiveRect. Comparing the pointers therefore tells which kind of row was
    // filled, without looking at the script.
    size_t Rows(bool main) const {
        size_t n = 0;
        for (const auto& o : panel->Objectives())
            if (o->ObjectiveRect() == (main ? o->ObjectiveView()->MainObjectiveRect() : o->ObjectiveView()->OptionalObjectiveRect())) ++n;
        return n;
    }
    float Height(engine::RectTransform* rect) const { return rect->rect().height; }

    // Members are destroyed in reverse order: the panel goes before this script, and both go
    // before the world and configuration of the base. Keep the panel declared last.
    QuestEventManager script{nullptr, nullptr};
    std::unique_ptr<BattleInfoPanelController> panel;
};

TEST(BattleInfoPanelTest, WithoutAUnitOfOursThePanelStaysHiddenAndTheNextShowStartsAfresh) {
    InfoBattle b;
    // Only the two AI soldiers are passed, so no ally team can be found and the number stays at
    // -1.
    b.panel->Show(&b.script, {b.units[1], b.units[2]});
    EXPECT_FALSE(b.panel->View()->gameObject()->activeSelf());
    EXPECT_EQ(b.panel->AllyTeamNumber(), -1);
    b.panel->Show(&b.script, b.units);
    EXPECT_TRUE(b.panel->View()->gameObject()->activeSelf());
    EXPECT_EQ(b.panel->AllyTeamNumber(), b.units[0]->team);
    size_t panels = 0;
    // Panels are summed over all teams: one of ours and two enemies make 3. Panels left over from
    // the first show would raise the sum.
    for (const auto& [team, list] : b.panel->UnitPanels()) panels += list.size();
    EXPECT_EQ(panels, 3u) << "what the first show built was cleared";
    EXPECT_EQ(b.panel->View()->AllyTeamHeader()->text(),
              LocalizationUtils::LocalizeTextToUpper("ally_team_battle_info_panel_header"));
}

// The row counts are the expected results, but mainRows is also an input: the main event is added
// only when it is above 0.
struct ObjectivesCase {
    const char* name;
    bool arena;
    int challenges;
    size_t mainRows, optionalRows;
};

class BattleInfoObjectivesTest : public testing::TestWithParam<ObjectivesCase> {};

TEST_P(BattleInfoObjectivesTest, AnArenaListsOnlyItsMainObjectiveAndNoRowsHideTheSeparator) {
    const ObjectivesCase& c = GetParam();
    InfoBattle b;
    // This parameter is the only difference in setup between the arena and the campaign case. Both
    // add one main event and two challenges, yet the arena expects no optional rows and the
    // campaign expects 2.
    if (c.arena) b.script.AddGlobalParameter("ArenaWave", 1);
    if (c.mainRows > 0) b.Add("Main", "obj_survive", 0, true);
    // Ids start at 100 so that each event counts as a challenge; two challenges get 100 and 101.
    for (int i = 0; i < c.challenges; ++i) b.Add("Challenge" + std::to_string(i), "obj_challenge_" + std::to_string(i), 100 + i);
    b.panel->Show(&b.script, b.units);
    auto* view = b.panel->View();
    EXPECT_EQ(b.Rows(true), c.mainRows);
    EXPECT_EQ(b.Rows(false), c.optionalRows);
    EXPECT_EQ(view->PanelsSeparator()->activeSelf(), c.mainRows + c.optionalRows > 0);
    // The heights are summed per kind from the rows themselves, so the checks below hold for
    // whatever sizes the templates have.
    float main = 0, optional = 0;
    for (const auto& o : b.panel->Objectives())
        (o->ObjectiveRect() == o->ObjectiveView()->MainObjectiveRect() ? main : optional) += b.Height(o->ObjectiveRect());
    EXPECT_FLOAT_EQ(b.Height(view->ObjectivesPanelsRootRect()), main + optional);
    // A hidden separator must take no space in the content's height, so it counts as 0 when there
    // are no rows.
    const float separator = c.mainRows + c.optionalRows > 0 ? b.Height(view->SeparatorRect()) : 0;
    EXPECT_FLOAT_EQ(b.Height(view->RootContent()),
                    main + optional + separator + b.Height(view->TeamsPanelsRootRect()));
}

INSTANTIATE_TEST_SUITE_P(Missions, BattleInfoObjectivesTest,
                         testing::Values(ObjectivesCase{"arena", true, 2, 1, 0}, ObjectivesCase{"campaign", false, 2, 1, 2},
                                         ObjectivesCase{"none", false, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BattleInfoPanelTest, AnObjectiveIsCutAtAnAmpersandAfterItsFirstCharacter) {
    // Keys without a text stand for themselves.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"hold the gate & more", "HOLD THE GATE"}, {"&first", "&FIRST"}, {"two  &a&b", "TWO"}, {"plain", "PLAIN"}};
    // The cut also drops the spaces left before the ampersand, so "two  &a&b" ends at its first
    // ampersand and becomes "TWO". In "&first" the ampersand is at index 0, where nothing is cut.
    for (const auto& [key, shown] : cases) EXPECT_EQ(BattleInfoObjectiveController::ObjectiveTextOf(key), shown) << key;
}

// The shipped missions' scripts, as the battle loads them: every objective row
// has its text, and the survival arena shows its victory objective alone.
struct SampleObjectivesCase {
    // Used twice: as the stem of the script's file name, such as SampleSurvival_events, and as the
    // test's name suffix, which may hold only letters, digits and underscores.
    const char* scene;
    std::vector<std::string> rows;  // main first, then the optional ones
};

class SampleObjectivesTest : public testing::TestWithParam<SampleObjectivesCase> {};

TEST_P(SampleObjectivesTest, TheSampleMissionsFillTheirObjectiveRows) {
    const SampleObjectivesCase& c = GetParam();
    InfoBattle b;
    // The texts have to be in place before Show fills the rows, or the rows would hold other texts
    // than the English ones expected here.
    korv::test::UseSampleEnglishTexts();
    korv::FileInputStream file(std::string(KORVANE_EXPORT_DIR) + "/" + c.scene + "_events");
    // The loaded script is a separate object; the battle's own script stays empty and is not
    // shown.
    QuestEventManager script(nullptr, nullptr);
    script.Load(file);
    b.panel->Show(&script, b.units);
    std::vector<std::string> shown;
    for (const auto& o : b.panel->Objectives()) {
        // Each row's text is read from the label that belongs to the rect in use. The texts are
        // collected in the panel's order, so the comparison also checks that the main row comes
        // first.
        const bool main = o->ObjectiveRect() == o->ObjectiveView()->MainObjectiveRect();
        shown.push_back((main ? o->ObjectiveView()->MainObjectiveText() : o->ObjectiveView()->OptionalObjectiveText())->text());
    }
    EXPECT_EQ(shown, c.rows);
    EXPECT_EQ(b.Rows(true), 1u);
    EXPECT_GT(b.Height(b.panel->View()->ObjectivesPanelsRootRect()), 0);
}

// The first mission's victory is its main objective from the start, its quick
// victory the optional row.
INSTANTIATE_TEST_SUITE_P(Scripts, SampleObjectivesTest,
                         testing::Values(SampleObjectivesCase{"SampleSurvival", {"SURVIVE EVERY WAVE"}},
                                         SampleObjectivesCase{"SampleChapter1_Mission1",
                                                              {"DESTROY EVERY ENEMY", "WIN BEFORE TURN 6"}}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(BattleInfoPanelTest, TheEnemyColumnSumsEveryOtherTeamAndBothColumnsShareItsHeight) {
    InfoBattle b(5);
    // Of the five units one is ours and four are on team 1. Moving the last to team 7 before Show
    // gives three teams, with enemy panels split 3 and 1.
    b.units[4]->team = 7;
    b.panel->Show(&b.script, b.units);
    auto* view = b.panel->View();
    ASSERT_EQ(b.panel->UnitPanels().size(), 3u);
    float enemies = 0;
    size_t enemyPanels = 0;
    for (const auto& [team, list] : b.panel->UnitPanels()) {
        if (team == b.panel->AllyTeamNumber()) continue;
        for (const auto& p : list) enemies += p->PanelHeight();
        enemyPanels += list.size();
    }
    EXPECT_EQ(enemyPanels, 4u);
    const auto* group = view->EnemyTeamInfoContent()->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
    // Spacing lies only between panels, so four panels have three gaps; the top and bottom padding
    // is added once.
    const float need = enemies + group->spacing * static_cast<float>(enemyPanels - 1) +
                       static_cast<float>(group->padding.top + group->padding.bottom);
    // Our column holds a single panel against four, so its height can match only if the panel sets
    // it from the enemy column.
    auto* ally = view->AllyTeamInfoContent()->gameObject()->GetComponent<engine::RectTransform>();
    auto* enemy = view->EnemyTeamInfoContent()->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(b.Height(enemy), need);
    EXPECT_FLOAT_EQ(b.Height(ally), need) << "the taller column sets both";
    EXPECT_FLOAT_EQ(b.Height(view->TeamsUnitsInfoRect()), need);
    EXPECT_FLOAT_EQ(b.Height(view->TeamsPanelsRootRect()), need + b.Height(view->TeamsHeadersRect()));
}

TEST(BattleInfoPanelTest, ACloseButtonFadesThePanelOutAndClearsIt) {
    InfoBattle b;
    b.panel->Show(&b.script, b.units);
    // Thirty frames are half a second, enough for the fade-in to reach full alpha before the
    // button is pressed.
    b.Step(30);
    auto* view = b.panel->View();
    EXPECT_FLOAT_EQ(view->CanvasGroup()->alpha, 1);
    ASSERT_FALSE(view->CloseButtons().empty());
    view->CloseButtons()[0]->Button()->onClick.Invoke();
    // Seconds become frames at 60 per second, and the cast drops any fraction, so three frames are
    // added for the fade to finish. A duration of 0.5 would give 33 frames.
    b.Step(static_cast<int>(b.configs->GetInitiativeBarInfoPanelConfig()->ShowHideBattleInfoPanelDuration() * 60) + 3);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_TRUE(b.panel->IsCleared());
    EXPECT_TRUE(b.panel->UnitPanels().empty());
    EXPECT_EQ(view->AllyTeamInfoContent()->childCount(), 0) << "the unit panels' views are gone";
}

TEST(BattleInfoPanelTest, TheKilledEnemiesCounterIgnoresOtherTeamsAndLeavesItsSummary) {
    InfoBattle b;
    engine::GameObject* counter = b.world.CreateGameObject("Counter");
    counter->AddComponent<engine::RectTransform>();
    counter->transform()->SetParent(b.anchor->transform(), false);
    // The object starts inactive so that the later check proves the controller switches it on.
    counter->SetActive(false);
    auto* view = counter->AddComponent<KorvaneClient::BattleEnemiesCounterView>();
    // The loop runs over the addresses of the view's fields, so each new label is written straight
    // into the view.
    for (auto* text : {&view->_killedEnemiesAmount, &view->_summaryEnemiesAmount}) {
        engine::GameObject* label = b.world.CreateGameObject("Label");
        label->AddComponent<engine::RectTransform>();
        label->transform()->SetParent(counter->transform(), false);
        *text = label->AddComponent<engine::Text>();
    }
    // This text is set by the test alone; finding it unchanged at the end shows that the
    // controller never writes the summary.
    view->_summaryEnemiesAmount->SetText("of 12");
    KorvaneClient::BattleEnemiesCounterController controller(view, 1, 3);
    EXPECT_TRUE(counter->activeSelf());
    EXPECT_EQ(view->KilledEnemiesAmount()->text(), "3");
    // The controller was made for team 1 with 3 kills. Team 2's 5 is ignored and leaves "3", team
    // 1's 4 is shown, and team 0's 9 leaves "4". The order matters, as each expectation builds on
    // the one before.
    for (const auto& [team, killed, shown] : {std::tuple{2, 5, "3"}, std::tuple{1, 4, "4"}, std::tuple{0, 9, "4"}}) {
        controller.SetKilledEnemiesAmount(team, killed);
        EXPECT_EQ(view->KilledEnemiesAmount()->text(), shown) << "team " << team;
    }
    EXPECT_EQ(view->SummaryEnemiesAmount()->text(), "of 12");
}

}  // namespace korvane_battle_info_panel_test
