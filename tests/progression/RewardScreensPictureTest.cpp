// The sample lobby's rewards overlay and reward details as the player sees
// them: the claimed gift of the sample's reward group 501 (credits, parts, two
// cards, a supply crate with the button to the crates, iron runes), then the
// details of one card; the level-up panel; the small reward row of a group.

#include <gtest/gtest.h>

#include <string>

#include "account/AccountData.h"
#include "account/GameUtilsAccount.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/LevelUpUI.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardDetailsUI.h"
#include "progression/RewardPreviewPanels.h"
#include "progression/RewardsScreenUI.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::LevelUpUI;
using KorvaneCommon::UI::RewardContainerUI;
using KorvaneCommon::UI::RewardDetailsUI;
using KorvaneCommon::UI::RewardsScreenUI;
using KorvaneCommon::UI::SmallRewardsPanel;

engine::GameObject* CanvasChild(const std::string& name) {
    engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
    engine::Transform* child = canvas ? canvas->transform()->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

const std::string kPictures = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/progression/pictures";

// The sample lobby scene at 1280 x 720 with its controllers off, the sample
// tables and English texts, for an account of the test's own.
class RewardScreensPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // The armours' unit ids come from the sample's game parameters.
        KorvaneServer::GameData::AccountData::ResetForTests();
        RegisterClientTypes();
        ASSERT_NO_THROW(korv::test::LoadSampleLobbyForPictures(w.sceneManager()));
    }
    void TearDown() override {
        korv::Files::SetResourceFallbacks({});
        KorvaneServer::GameData::AccountData::ResetForTests();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) w.Step(1.0f / 60);
    }

    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    korv::testing::SampleTables tables{std::string(KORVANE_EXPORT_DIR) + "/"};
    KorvaneServer::GameData::AccountData account;
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scoped{provider};
};

TEST_F(RewardScreensPictures, TheClaimedGiftListsItsRewardsAndACardsDetailsShowTheCard) {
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
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "rewards_overlay_pending_gift", kPictures));

    // Card 1001, the third cell (after the credits and the parts).
    RewardContainerUI* card = overlay->ShownCells().at(3);
    ASSERT_NE(card->Button(), nullptr);
    card->Button()->onClick.Invoke();
    EXPECT_TRUE(details->IsShown());
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "reward_details_card_1001", kPictures));
    details->Hide();
    overlay->Close();
    RewardsScreenUI::SetInstance(nullptr);
    RewardDetailsUI::SetInstance(nullptr);
}

// The level-up panel made from its sample template over the lobby: the hero went from level 1
// to 3, so the panel shows 3, the health the two levels add and the gold of two levels.
TEST_F(RewardScreensPictures, TheLevelUpPanelShowsTheNewLevelItsHealthAndGold) {
    engine::GameObject* levelUpTemplate = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Rewards/LevelUp");
    ASSERT_NE(levelUpTemplate, nullptr);
    engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
    ASSERT_NE(canvas, nullptr);
    auto* panel = w.Instantiate(levelUpTemplate, canvas->transform())->GetComponent<LevelUpUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "waits hidden";
    account.armorLevels = std::vector<int32_t>(KorvaneServer::GameData::AccountData::ARMORS_COUNT, 3);
    // The sample grants no gold for a level; 25 a level here.
    const int32_t goldBefore = GameParameters::levelUpBoostersCount;
    GameParameters::levelUpBoostersCount = 25;
    int closes = 0;
    panel->Show(1, [&] { ++closes; });
    GameParameters::levelUpBoostersCount = goldBefore;
    EXPECT_EQ(panel->_levelLabel->text(), "3");
    EXPECT_EQ(panel->_goldLabel->text(), "+50");
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "level_up", kPictures));
    EXPECT_EQ(closes, 0) << "the panel waits its delay";
}

// The small reward row made from its sample template over the lobby, filled from the sample's
// reward group 501 as a quest not yet complete: 250 credits, 40 parts, three cards of common rarity.
TEST_F(RewardScreensPictures, TheSmallRewardRowShowsAGroupsCreditsPartsAndCards) {
    engine::GameObject* rowTemplate = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Rewards/SmallRewards");
    ASSERT_NE(rowTemplate, nullptr);
    engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
    ASSERT_NE(canvas, nullptr);
    auto* row = w.Instantiate(rowTemplate, canvas->transform())->GetComponent<SmallRewardsPanel>();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->_rewardsUI.size(), 3u);
    row->SetupRewards(501);
    EXPECT_EQ(row->_rewardsUI[0]->_valueLabel->text(), "250");
    EXPECT_EQ(row->_rewardsUI[1]->_valueLabel->text(), "40");
    Frames(2);
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "small_rewards_pending_gift", kPictures));
}

}  // namespace
