// The older forge of tests/fixtures/decks/older_craft.scene.json on the sample
// game's tables: a broken Epic card offered for saving, as the player sees it.
// No lobby screen opens the older forge; the fixture shows it alone.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/AccountData.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "decks/CraftScreen.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/GameButtonUI.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/CraftCardResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientTypes.h"
#include "shell/SignedInShellWorld.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"

namespace korvane_older_craft_fixture_test {

namespace engine = korv::engine;
using KorvaneCommon::UI::CraftScreen;
using KorvaneServer::Operations::CraftCardResponse;
using KorvaneServer::Operations::OperationCodes;

// Runs one craft on the older forge from button press to save offer and compares the final frame
// with a stored picture. The sample tables, texts, account and resolution are set first, then the
// scene is loaded from the fixture's JSON and its CraftScreen is driven by direct calls. No server
// answers: the test counts the request that was sent and hands the response over itself. The
// resource fallbacks, texts and parameters are shared by the process, so the end of the test
// resets them.
TEST(OlderCraftFixture, ABrokenEpicCardIsOfferedForSaving) {
    shell_test::SignedInShellWorld signedIn;
    engine::World& w = signedIn.w;
    RegisterClientTypes();
    korv::testing::SampleTables tables(std::string(KORVANE_EXPORT_DIR) + "/");
    korv::Files::SetResourceFallbacks({std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources"});
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    korv::test::UseSampleEnglishTexts();
    engine::Screen::SetResolution(1280, 720);
    signedIn.account.cash = {500, 200, 60, 2, 0};
    signedIn.account.canSaveCards = true;

    // The source carries the parsed scene under the name that LoadSceneNow asks for, so it must be
    // added to the scene manager before the load.
    const std::string file = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/decks/older_craft.scene.json";
    std::ifstream in(file);
    auto source = std::make_unique<engine::MemorySceneSource>();
    source->Add("OlderCraft", nlohmann::json::parse(in), file);
    w.sceneManager().AddSource(std::move(source));
    w.sceneManager().LoadSceneNow("OlderCraft", engine::LoadSceneMode::Single);
    engine::GameObject* object = engine::GameObject::Find("Canvas/OlderForge");
    ASSERT_NE(object, nullptr);
    auto* screen = object->GetComponent<CraftScreen>();
    ASSERT_NE(screen, nullptr);
    // Nothing opens this screen in the test, so preparing and activating it are done by hand, in
    // this order, before a button is pressed.
    screen->CheckPrepared();
    screen->OnActivated();

    // Level II by its button, crafted, broken and revealed.
    screen->_craftLevelButtons[1]->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    // Levels count from zero: button index 1 is level II, so CraftLevel gives 1.
    EXPECT_EQ(screen->CraftLevel(), 1);
    screen->OnCraftClick();
    EXPECT_EQ(signedIn.Sent(OperationCodes::CraftCards), 1u);
    // The false makes this a failed craft of card 1104. With canSaveCards set on the account, the
    // reveal is expected to end in SaveCard.
    screen->OnCraftResponse(std::make_shared<CraftCardResponse>(1104, false));
    screen->ShowCard();
    screen->ShowCraftResult();
    ASSERT_EQ(screen->State(), CraftScreen::CraftScreenState::SaveCard);
    EXPECT_FALSE(screen->_stateParentObject[0]->activeSelf());
    EXPECT_TRUE(screen->_stateParentObject[1]->activeSelf());
    // Sixty steps of 1/60 make one second of world time before the frame is drawn for the
    // comparison.
    for (int i = 0; i < 60; ++i) w.Step(1.0f / 60);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "older_craft_save_offer",
                                             std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/decks/pictures"));
    korv::Files::SetResourceFallbacks({});
    korv::LocalizationStore::ResetForTests();
    GameParameters::ResetForTests();
}

}  // namespace korvane_older_craft_fixture_test
