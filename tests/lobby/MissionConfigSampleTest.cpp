// The set-up screen of the sample lobby scene: the hero in the chosen armour,
// the armour buttons, the deck button and the two chosen mates, as the player
// sees it for mission 1.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "battle/scene/UnitBundleWorld.h"
#include "core/Clock.h"
#include "core/LocalizationStore.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Text.h"
#include "lobby/CharactersModelsManager.h"
#include "lobby/MissionConfigScreenUI.h"
#include "lobby/MissionsMapWithDescriptionScreenUI.h"
#include "shell/BundlesData.h"
#include "shell/ClientTypes.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"

namespace korvane_mission_config_sample_test {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::GameData::AccountData;
using Armor = AccountData::ArmorType;

// The account, tables, unit bundles and texts are put in place first, then the scene is loaded and
// its screen driven by hand through CheckPrepared, Setup, BeginActivation and Activate. The checks
// on fields come before the picture, so a wrong value is reported by name and not only as
// differing pixels.
TEST(MissionConfigScreenUI, TheSampleScreenShowsTheHeroItsDeckAndTwoMates) {
    // The server clock is shared by the whole process, so its value is kept here and put back by
    // the last line.
    const int64_t serverTimeBefore = korv::Clock::ServerTimeMillis();
    korv::Clock::SetServerTimeMillis(1'000'000);
    view_test::UnitBundleWorld units;
    engine::World& w = units.world;
    RegisterClientTypes();
    BundlesData data = shell_test::SampleBundlesData();
    // The assignment replaces the whole list: one bundle holds all six units, and it is installed
    // before LoadUnits is called.
    data.unitBundles = {BundleInfo(view_test::kSampleUnits,
                                   {"Warden_Unit", "Bulwark_Unit", "Pathfinder_Unit", "Skyborne_Unit", "CorporalVask_Unit",
                                    "MedicIren_Unit"})};
    BundlesData::Install(data);
    ASSERT_TRUE(units.LoadUnits());
    korv::testing::SampleTables tables(std::string(KORVANE_EXPORT_DIR) + "/");

    AccountData account;
    account.name = "Sample Commander";
    account.cash = {2500, 400, 20, 10, 50};
    // Mates are stored by index but identified by index + 1. The levels set below give id 1 level
    // 2 and id 2 level 3, hence the expected slots {2, 1}.
    account.matesData.assign(AccountData::MATES_COUNT, AccountData::MateConfig(1, 0));
    account.matesData[0].level = 2;
    account.matesData[1].level = 3;
    account.extraMates = {0, 1};
    for (int32_t armor = 0; armor < AccountData::ARMORS_COUNT; ++armor) {
        // Deck ids are the armour number plus one, so armours 0 to 3 own decks 1 to 4, and
        // currentDecks must name the same id. The reference is last used before the next
        // AddNewDeck.
        AccountData::AccountDeck& deck = account.AddNewDeck(static_cast<Armor>(armor), armor + 1, "Deck");
        deck.cards.push_back({1001, 24});
        account.currentDecks[static_cast<size_t>(armor)] = armor + 1;
        account.armorLevels[static_cast<size_t>(armor)] = 3;
    }
    account.AddNewDeck(Armor::Scout, 9, "Second");
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    korv::MemoryPreferences preferences;
    // Declared after the preferences it refers to, so it is destroyed before them.
    korv::ScopedPreferences scopedPreferences{preferences};
    // In spite of its name, the key holds an armour number and not a deck id.
    preferences.SetInt(MissionConfigScreenUI::LAST_DECK_KEY, static_cast<int32_t>(Armor::Scout));

    korv::test::UseSampleEnglishTexts();
    engine::Screen::SetResolution(1280, 720);
    ASSERT_NO_THROW(korv::test::LoadSampleLobbyScene(w.sceneManager()));

    engine::Transform* mapPlace = korv::test::SampleLobbyScreen("CampaignMapScreen");
    engine::Transform* place = korv::test::SampleLobbyScreen("MissionConfigScreen");
    ASSERT_NE(mapPlace, nullptr);
    ASSERT_NE(place, nullptr);
    auto* screen = place->gameObject()->GetComponent<MissionConfigScreenUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(mapPlace->gameObject()->GetComponent<MissionsMapWithDescriptionScreenUI>()->_missionConfigScreen.get(),
              place->gameObject())
        << "the campaign map opens this screen";
    ASSERT_EQ(screen->ArmorButtons().size(), 4u);
    ASSERT_NE(screen->_roster.get(), nullptr);

    korv::Clock::SetServerTimeMillis(1'000'000);  // the mates' rests are over
    // Recorded before CheckPrepared, so the screen already finds this challenge completed when it
    // prepares itself.
    account.completedChallengesData.push_back({GameParameters::contentAccessArmorChallengeId, {}, 0});
    screen->CheckPrepared();
    screen->Setup(1);
    // As the lobby shows it: the screen (its activation runs as it is enabled), then its frame.
    screen->BeginActivation();
    screen->Activate();
    EXPECT_EQ(screen->SelectedArmor(), Armor::Scout);
    EXPECT_TRUE(screen->ArmorButtons()[2]->IsHighlight());
    ASSERT_NE(screen->HeroModel(), nullptr) << "the hero in the Scout armour";
    EXPECT_TRUE(screen->HeroModel()->activeSelf());
    EXPECT_EQ(screen->_roster->Cells().size(), 14u);
    EXPECT_EQ(screen->_roster->SelectedMateIds(), (std::vector<int32_t>{2, 1})) << "the higher level first";
    EXPECT_EQ(screen->_playerName->text(), "Sample Commander");
    EXPECT_EQ(screen->_playerLevel->text(), "Level 3");
    // The bytes C2 AC are the UTF-8 form of the sign before the cost. The literal is split because
    // a hex escape takes every hex digit after it, so an unsplit "\xAC5" would swallow the 5.
    EXPECT_EQ(screen->_playLabel->text(), "Play \xC2\xAC" "5");
    EXPECT_GE(CharactersModelsManager::Instance()->CachedCount(), 3u) << "the hero and two mates";

    // The 90 steps of 1/60 s that follow give the panel and the other animations 1.5 seconds to
    // finish before the picture is taken.
    screen->ShowSelectDeckPanel();

    // The frame's and the locks' animations end; the deck panel has faded in.
    for (int i = 0; i < 90; ++i) w.Step(1.0f / 60);
    // The lobby has loaded: its loading cover is gone.
    engine::Transform* cover = korv::test::SampleLobbyScreen("LoadingScreen");
    ASSERT_NE(cover, nullptr);
    // The test hides the cover itself, since it would otherwise be part of the rendered frame.
    cover->gameObject()->SetActive(false);
    EXPECT_EQ(screen->_playLabel->text(), "Play \xC2\xAC" "5") << "after the frame came in";
    // The whole frame is compared, so a change to any visible sample value above, such as the name
    // or a level, also needs a new stored picture.
    EXPECT_TRUE(korv::engine::test::MatchesPicture(engine::RenderFrame(w), "mission_setup_scout",
                                                   std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/pictures"));
    screen->Deactivate();
    // Leaving the screen switches the hero model off but keeps it, so HeroModel() can still be
    // followed here.
    EXPECT_FALSE(screen->HeroModel()->activeSelf());
    korv::LocalizationStore::ResetForTests();
    korv::Clock::SetServerTimeMillis(serverTimeBefore);
}

}  // namespace korvane_mission_config_sample_test
