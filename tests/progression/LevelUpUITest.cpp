// The level-up panel: the level, health and gold labels, the close after the
// delay in real time, and one close (and one callback) per Show.

#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "data/tables/GameParameters.h"
#include "data/tables/UnitsDB.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "progression/LevelUpUI.h"
#include "shell/ShellWorld.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::LevelUpUI;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::UnitData;
using KorvaneServer::GameData::UnitsDB;

// Builds a hidden level-up panel with its three labels in a test world and drives it through Show
// and timed world steps. The new level reaches the panel through the account's armour levels,
// since Show passes on just the old level and a callback that counts closes. Seconds pass as world
// steps of 0.1, after which the tests read the labels, the active flag and the count. The unit
// table and game parameters are static, so the destructor clears them for the next test.
struct LevelUpWorld {
    shell_test::ShellWorld shell;
    AccountData account;
    // The provider is given the account's address and the scope takes the provider, so the three
    // are declared in this order and destroyed in reverse.
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    LevelUpUI* panel = nullptr;
    int closes = 0;

    LevelUpWorld() {
        // Base health 100, 10 more per level (below level 5).
        UnitData hero;
        hero.id = account.GetPlayerUnitDataId(AccountData::PlayerUnits::Hero);
        hero.health = 100;
        hero.maxHealthCoeff1 = 10;
        hero.maxHealthCoeff2 = 1;
        UnitsDB::SetItems({hero});
        GameParameters::levelUpBoostersCount = 50;
        engine::World& w = shell.world;
        engine::GameObject* root = w.CreateGameObject("LevelUp");
        root->SetActive(false);
        panel = root->AddComponent<LevelUpUI>();
        for (auto [name, label] : {std::pair{"Level", &panel->_levelLabel}, std::pair{"Health", &panel->_healthLabel},
                                   std::pair{"Gold", &panel->_goldLabel}}) {
            engine::GameObject* o = w.CreateGameObject(name);
            o->transform()->SetParent(root->transform());
            *label = o->AddComponent<engine::Text>();
        }
        panel->_waitDelay = 1.0f;
    }
    ~LevelUpWorld() {
        UnitsDB::SetItems({});
        GameParameters::ResetForTests();
    }
    void Show(int32_t oldLevel, int32_t newLevel) {
        // Each armour gets the new level, so the panel finds it whichever armour it reads.
        account.armorLevels = std::vector<int32_t>(AccountData::ARMORS_COUNT, newLevel);
        panel->Show(oldLevel, [this] { ++closes; });
    }
    void Seconds(float seconds) {
        // The small margin absorbs float rounding: 0.6 gives six steps, with no seventh when the
        // summed t lands just under 0.6.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) shell.world.Step(0.1f);
    }
    bool Shown() const { return panel->gameObject()->activeSelf(); }
};

TEST(LevelUpUI, TheLabelsShowTheNewLevelTheHealthGainedAndTheGoldForTheLevels) {
    struct Case {
        int32_t oldLevel, newLevel;
        const char *level, *health, *gold;
    };
    const Case cases[] = {
        {1, 3, "3", "+20", "+100"},  // 120 - 100 health, 2 levels x 50 gold
        {0, 1, "1", "+100", "+50"},  // a new level 1: the whole health of level 1
    };
    for (const Case& c : cases) {
        LevelUpWorld w;
        w.Show(c.oldLevel, c.newLevel);
        EXPECT_TRUE(w.Shown());
        EXPECT_EQ(w.panel->_levelLabel->text(), c.level);
        EXPECT_EQ(w.panel->_healthLabel->text(), c.health);
        EXPECT_EQ(w.panel->_goldLabel->text(), c.gold);
    }
}

TEST(LevelUpUI, ThePanelClosesOnceAfterItsDelayInRealTime) {
    LevelUpWorld w;
    w.shell.world.time().timeScale = 0;
    w.Show(1, 2);
    w.Seconds(0.6f);
    EXPECT_TRUE(w.Shown());
    EXPECT_EQ(w.closes, 0);
    w.Seconds(0.6f);
    EXPECT_FALSE(w.Shown()) << "the delay runs in real time, whatever the time scale";
    EXPECT_EQ(w.closes, 1);
    // A second close changes nothing.
    w.panel->gameObject()->SetActive(true);
    // Shown again by hand, the panel would be hidden by a close that still did its work, so
    // staying shown proves the second call did nothing.
    w.panel->Close();
    EXPECT_EQ(w.closes, 1);
    EXPECT_TRUE(w.Shown());
}

TEST(LevelUpUI, AnAnimatedPanelWaitsForItsAnimationsEnd) {
    LevelUpWorld w;
    w.panel->_isAnimated = true;
    w.Show(1, 2);
    // Three times the delay passes without a close, because the countdown starts only at OnEnd.
    w.Seconds(3);
    EXPECT_TRUE(w.Shown());
    w.panel->OnEnd();
    w.Seconds(1.2f);
    EXPECT_FALSE(w.Shown());
    EXPECT_EQ(w.closes, 1);
}

}  // namespace
