// The sample lobby's lootbox screen as the player sees it, on the sample tables
// and English texts: the row of category 1's two boxes (the supply crate at its
// credits price, the gear cache at its gold price), and the supply crate's info
// panel with its header, text and possible rewards; and the opening of a
// supply crate: its opening model's clip event ends the opening (again for
// the next box), and the rewards row shows what the box held (credits, a
// rifle card three times, a sprint).

#include <gtest/gtest.h>

#include <string>

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Text.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"
#include "shop/LootboxCellUI.h"
#include "shop/LootboxScreen.h"
#include "shop/LootboxScrollView.h"
#include "shop/OpenLootboxPanel.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTables.h"
#include "support/SampleTexts.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
using KorvaneServer::ServerRequest;

const std::string kLootboxPictures = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/shop/pictures";

class LootboxPictures : public ::testing::Test {
protected:
    void SetUp() override {
        KorvaneServer::GameData::AccountData::ResetForTests();
        RegisterClientTypes();
        ServerRequest::ResetForTests();
        ASSERT_NO_THROW(korv::test::LoadSampleLobbyForPictures(w.sceneManager()));
        engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
        ASSERT_NE(canvas, nullptr);
        engine::Transform* main = canvas->transform()->Find("Screens/_MainLobbyScreen");
        engine::Transform* place = canvas->transform()->Find("Screens/LootboxScreen");
        ASSERT_NE(main, nullptr);
        ASSERT_NE(place, nullptr);
        main->gameObject()->SetActive(false);
        screen = place->gameObject()->GetComponent<LootboxScreen>();
        ASSERT_NE(screen, nullptr);
        screen->SetCategory(1);
        place->gameObject()->SetActive(true);  // its activation loads the row
    }
    void TearDown() override {
        ServerRequest::ResetForTests();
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
    LootboxScreen* screen = nullptr;
};

TEST_F(LootboxPictures, TheRowOfTheFirstCategory) {
    Frames(10);
    const std::vector<LootboxCellUI*> cells = screen->ScrollView()->Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->Data->Id, 1);
    EXPECT_EQ(cells[1]->Data->Id, 2);
    EXPECT_FALSE(cells[0]->PriceText().empty());
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "lootbox_row", kLootboxPictures));
}

TEST_F(LootboxPictures, TheSupplyCratesInfoPanel) {
    Frames(10);
    const std::vector<LootboxCellUI*> cells = screen->ScrollView()->Cells();
    ASSERT_FALSE(cells.empty());
    screen->OnInfoClick(cells[0]);
    Frames(5);
    ASSERT_NE(screen->_infoPanel.get(), nullptr);
    EXPECT_TRUE(screen->_infoPanel->gameObject()->activeInHierarchy());
    EXPECT_EQ(screen->_infoPanel->_headerText->text(), "SUPPLY CRATE");
    EXPECT_EQ(screen->_infoPanel->_possibleLabel->text(), "One of these rewards");
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "lootbox_info", kLootboxPictures));
    screen->_infoPanel->Hide();
    EXPECT_FALSE(screen->_infoPanel->gameObject()->activeSelf());
}

TEST_F(LootboxPictures, TheOpeningModelsEventShowsTheRewardsRow) {
    Frames(2);
    OpenLootboxPanel* open = screen->_openLootboxPanel.get();
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->Init(1, false));
    GameUtilsAccount::CashAndCardsReward reward;
    reward.cash = std::vector<int32_t>{500, 0, 0, 0, 0};
    reward.cards = std::vector<int32_t>{1101, 1004, 1101, 1101};
    open->SetRewards(reward);
    ASSERT_NE(open->CurrentOpenEffect(), nullptr) << "the opening model of the models configuration";
    open->gameObject()->SetActive(true);
    Frames(30);
    ShowLootboxRewardsPanel* rewards = open->_rewardsPanel.get();
    ASSERT_NE(rewards, nullptr);
    EXPECT_FALSE(rewards->gameObject()->activeInHierarchy()) << "half a second in: still opening";
    Frames(60);  // past the opening clip's event at one second
    EXPECT_TRUE(rewards->gameObject()->activeInHierarchy());
    ASSERT_EQ(rewards->RewardsData().size(), 3u);
    EXPECT_EQ(rewards->CurrentRewardIndex(), 0) << "the first reward alone";
    ASSERT_NE(rewards->_skipButton.get(), nullptr);
    rewards->_skipButton->onClick.Invoke();
    ASSERT_NE(rewards->_rewardScroll.get(), nullptr);
    EXPECT_EQ(rewards->_rewardScroll->NumberOfPanels(), 3);
    Frames(60);  // the row's move to its centre
    EXPECT_TRUE(engine::test::MatchesPicture(engine::RenderFrame(w), "lootbox_rewards_row", kLootboxPictures));

    // The next box opens with the same model: its clip plays again from the start and ends
    // that opening too, the rewards shown one by one again.
    ASSERT_TRUE(rewards->_rewardScroll->gameObject()->activeSelf());
    open->RevealAfterShow();
    Frames(90);
    EXPECT_FALSE(rewards->_rewardScroll->gameObject()->activeSelf());
    EXPECT_EQ(rewards->CurrentRewardIndex(), 0);
}

}  // namespace
