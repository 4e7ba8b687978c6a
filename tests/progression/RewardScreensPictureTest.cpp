// The sample lobby's rewards overlay and reward details as the player sees
// them: the claimed gift of the sample's reward group 501 (credits, parts, two
// cards, a supply crate with the button to the crates, iron runes), then the
// details of one card.

#include <gtest/gtest.h>

#include <string>

#include "account/AccountData.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Selectable.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardDetailsUI.h"
#include "progression/RewardsScreenUI.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::RewardContainerUI;
using KorvaneCommon::UI::RewardDetailsUI;
using KorvaneCommon::UI::RewardsScreenUI;

engine::GameObject* CanvasChild(const std::string& name) {
    engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
    engine::Transform* child = canvas ? canvas->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

TEST(RewardScreensPictures, TheClaimedGiftListsItsRewardsAndACardsDetailsShowTheCard) {
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    RegisterClientTypes();
    korv::testing::SampleTables tables(std::string(KORVANE_EXPORT_DIR) + "/");
    KorvaneServer::GameData::AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
    // Templates from the shipped resources, the drawn icons from the build.
    korv::Files::SetResourceFallbacks(
        {std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", std::string(KORVANE_BINARY_DIR)});
    korv::test::UseSampleEnglishTexts();
    engine::Screen::SetResolution(1280, 720);
    ASSERT_NO_THROW(korv::test::LoadSampleLobbyScene(w.sceneManager()));
    for (const char* controller : {"LobbyLogic", "LobbyUI"})
        if (engine::GameObject* o = engine::GameObject::Find(controller)) o->SetActive(false);
    engine::GameObject* overlayObject = CanvasChild("RewardsDialog");
    engine::GameObject* detailsObject = CanvasChild("RewardDetails");
    ASSERT_NE(overlayObject, nullptr);
    ASSERT_NE(detailsObject, nullptr);
    auto* overlay = overlayObject->GetComponent<RewardsScreenUI>();
    auto* details = detailsObject->GetComponent<RewardDetailsUI>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(details, nullptr);
    RewardsScreenUI::SetInstance(overlay);
    RewardDetailsUI::SetInstance(details);
    EXPECT_FALSE(overlay->IsShown()) << "waits hidden";
    EXPECT_FALSE(details->IsShown());

    overlay->Show(GameUtilsAccount::GetReward(501, account, false), "", true);
    ASSERT_EQ(overlay->ShownCells().size(), 6u);
    EXPECT_TRUE(overlay->_goToLootboxButton->gameObject()->activeSelf());
    w.Step(1.0f / 60);
    w.Step(1.0f / 60);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "rewards_overlay_pending_gift",
                                             std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/pictures"));

    // Card 1001, the third cell (after the credits and the parts).
    RewardContainerUI* card = overlay->ShownCells().at(3);
    ASSERT_NE(card->Button(), nullptr);
    card->Button()->onClick.Invoke();
    EXPECT_TRUE(details->IsShown());
    w.Step(1.0f / 60);
    w.Step(1.0f / 60);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "reward_details_card_1001",
                                             std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/pictures"));
    details->Hide();
    overlay->Close();
    RewardsScreenUI::SetInstance(nullptr);
    RewardDetailsUI::SetInstance(nullptr);
    korv::Files::SetResourceFallbacks({});
}

}  // namespace
