// The battle controller builds the HUD's initiative bar from the units that
// take turns, in effort order, only while its switch is on; a unit preparing
// its turn joins a built bar.

#include <gtest/gtest.h>

#include "data/tables/GameParameters.h"
#include "hud/UnitsInitiativeBarController.h"
#include "rules/ai/Brain.h"
#include "rules/board/LevelData.h"
#include "tests/battle/HudBattleWorld.h"

namespace game_logic_initiative_bar_test {

using hud_battle_test::HudBattleWorld;
using KorvaneServer::ServerUnit;

struct SwitchValue {
    explicit SwitchValue(int32_t value) : saved(GameParameters::initiativeBarIsActivated) {
        GameParameters::initiativeBarIsActivated = value;
    }
    ~SwitchValue() { GameParameters::initiativeBarIsActivated = saved; }
    int32_t saved;
};

TEST(GameLogicInitiativeBar, TheBarHoldsTheUnitsThatTakeTurnsInEffortOrderOnlyWhileSwitchedOn) {
    {
        SwitchValue off(0);
        HudBattleWorld w({{2, 1, 4, 4}});
        ASSERT_NE(w.hud, nullptr);
        w.c.logic->InitInitiativeBar(-1);
        EXPECT_EQ(w.c.logic->InitiativeBarService(), nullptr);
    }
    SwitchValue on(1);
    HudBattleWorld w({{2, 1, 4, 4}});
    ASSERT_NE(w.hud, nullptr);
    std::vector<ServerUnit*> units = w.c.logic->GetLevel()->units;
    ASSERT_EQ(units.size(), 2u);
    units[0]->AddEffort(3);
    // A standing enemy that was never aggroed takes no turns: this one is driven by its AI.
    units[1]->aiBehavior = KorvaneServer::AI::Brain::BehaviorType::Agressive;
    w.c.logic->InitInitiativeBar(-1);
    KorvaneClient::UnitsInitiativeBarController* bar = w.c.logic->InitiativeBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(w.c.logic->InitiativeBarService(), bar);
    ASSERT_TRUE(bar->UnitBarButtons().ContainsKey(units[0]));
    ASSERT_TRUE(bar->UnitBarButtons().ContainsKey(units[1]));
    // The one with less effort first.
    EXPECT_EQ(bar->UnitBarButtons().At(units[1])[0]->ButtonNumber(), 1);
    EXPECT_EQ(bar->UnitBarButtons().At(units[0])[0]->ButtonNumber(), 2);
    EXPECT_EQ(bar->PanelView()->transform()->parent(), w.hud->InitiativeBarAnchor());
}

}  // namespace game_logic_initiative_bar_test
