// The scrolling reward list: its rewards drawn by copies of the reward cell,
// counted by its position controller, the cells moved with the controller's
// position and back to the first reward.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollPositionController.h"
#include "engine/ui/Text.h"
#include "progression/RewardScreenScroll.h"
#include "shell/ShellWorld.h"
#include "ui/DialogsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::RewardData;
using KorvaneCommon::UI::RewardContainerUI;
using KorvaneCommon::UI::RewardScreenScroll;
using KorvaneServer::GameData::RewardType;

// The list and its controller sit on the same object, and both pointers refer to components of the
// shell's world, so they are valid only as long as this struct.
struct ScrollWorld {
    shell_test::ShellWorld shell;
    RewardScreenScroll* list = nullptr;
    engine::ScrollPositionController* controller = nullptr;

    ScrollWorld() {
        // Cells are copies of the template: their type is registered.
        RewardContainerUI::RegisterType();
        engine::World& w = shell.world;
        // The hidden template, with its text child.
        engine::GameObject* cellTemplate = w.CreateGameObject("Cell");
        // Switched off so that the template is not drawn as a reward of its own.
        cellTemplate->SetActive(false);
        cellTemplate->AddComponent<engine::RectTransform>();
        RewardContainerUI* cell = cellTemplate->AddComponent<RewardContainerUI>();
        cell->_rewardText = ui_test::Child(w, cellTemplate, "Text")->AddComponent<engine::Text>();
        engine::GameObject* root = w.CreateGameObject("Rewards");
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
        controller = root->AddComponent<engine::ScrollPositionController>();
        list = root->AddComponent<RewardScreenScroll>();
        list->cellBase = cellTemplate;
        // The interval is a share of the view: a step of 0.25 with offset 0 puts cells at 0, 0.25,
        // 0.5, 0.75 and 1, which is why five rewards are visible at the start.
        list->cellInterval = 0.25f;
        list->cellOffset = 0;
        list->_scrollPositionController = controller;
        // Called by hand after the fields are set, so that this call finds the template and the
        // controller in place.
        list->Awake();
    }
    // The credits of the visible cells, by their place on the list.
    std::vector<std::string> Visible() const {
        // The order of cells() is not relied on. Each visible cell is paired with its negated y,
        // so sorting puts the topmost first.
        std::vector<std::pair<float, std::string>> shown;
        for (const auto& cell : list->cells())
            if (cell && cell->IsVisible())
                shown.emplace_back(-cell->transform()->localPosition().y,
                                   static_cast<RewardContainerUI*>(cell.get())->_rewardText->text());
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> texts;
        for (const auto& entry : shown) texts.push_back(entry.second);
        return texts;
    }
};

// The amount goes in as the maximum, the number the cell writes as its text.
std::vector<RewardData> Credits(std::vector<int32_t> amounts) {
    std::vector<RewardData> rewards;
    for (int32_t amount : amounts) rewards.push_back({2, amount, RewardType::Credits});
    return rewards;
}

TEST(RewardScreenScroll, TheControllerCountsTheRewardsMovesTheCellsAndGoesBackToTheFirst) {
    ScrollWorld w;
    w.list->UpdateData(Credits({10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(w.controller->dataCount(), 7);
    EXPECT_EQ(w.Visible(), (std::vector<std::string>{"10", "20", "30", "40", "50"}));

    // No frame is stepped before the checks, so the move must take effect at once. Position 3 is
    // the fourth reward, "40", and only four rewards are left from there.
    w.controller->ScrollTo(3, 0);
    EXPECT_FLOAT_EQ(w.list->currentPosition(), 3) << "the list follows the controller";
    EXPECT_EQ(w.Visible(), (std::vector<std::string>{"40", "50", "60", "70"}));

    // The position stays at 3, so of the four new rewards only the last, "8", is in view.
    w.list->UpdateData(Credits({5, 6, 7, 8}));
    EXPECT_EQ(w.controller->dataCount(), 4);
    EXPECT_EQ(w.Visible(), (std::vector<std::string>{"8"})) << "new rewards drawn from the same position";

    w.list->ResetPosition();
    EXPECT_FLOAT_EQ(w.list->currentPosition(), 0);
    EXPECT_EQ(w.Visible(), (std::vector<std::string>{"5", "6", "7", "8"}));
}

TEST(RewardScreenScroll, WithoutAControllerTheListStillDrawsAndResetDoesNothing) {
    ScrollWorld w;
    // Cleared only after Awake ran with the controller assigned. The controller still exists in
    // the world, so its count can be read below, and 0 shows that the list no longer reports to
    // it.
    w.list->_scrollPositionController = {};
    w.list->UpdateData(Credits({10, 20}));
    EXPECT_EQ(w.Visible(), (std::vector<std::string>{"10", "20"}));
    w.list->ResetPosition();
    EXPECT_EQ(w.controller->dataCount(), 0);
}

}  // namespace
