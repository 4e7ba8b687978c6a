// The animated show and hide, time labels, and the cooldown label.

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/ShellWorld.h"
#include "ui/CooldownUI.h"
#include "ui/ShowHideUI.h"
#include "ui/UIUtils.h"

namespace {

using KorvaneCommon::UI::CooldownUI;
using KorvaneCommon::UI::ShowHideUI;

class CountingShowHide : public ShowHideUI {
public:
    void Toggle(bool show) override {
        ++toggles;
        ShowHideUI::Toggle(show);
    }
    int toggles = 0;
};

TEST(UIUtilsSetActive, AShownShowHideObjectPlaysNothingUnlessForced) {
    shell_test::ShellWorld shell;
    auto* object = shell.world.CreateGameObject("Dialog");
    auto* showHide = object->AddComponent<CountingShowHide>();
    UIUtils::SetActive(object, true);
    EXPECT_EQ(showHide->toggles, 1);
    EXPECT_TRUE(showHide->IsActivated());
    UIUtils::SetActive(object, true);
    EXPECT_EQ(showHide->toggles, 1) << "already shown";
    UIUtils::SetActive(object, true, true);
    EXPECT_EQ(showHide->toggles, 2) << "forced replays the show";
    UIUtils::SetActive(object, false);
    EXPECT_EQ(showHide->toggles, 3);
    EXPECT_TRUE(object->activeSelf()) << "the hide animation deactivates it later";
    showHide->OnHideAnimationEnds();
    EXPECT_FALSE(object->activeSelf());
}

TEST(UIUtilsSetActive, PlainObjectsAndNull) {
    shell_test::ShellWorld shell;
    auto* object = shell.world.CreateGameObject("Plain");
    UIUtils::SetActive(object, false);
    EXPECT_FALSE(object->activeSelf());
    UIUtils::SetActive(object, false);
    EXPECT_FALSE(object->activeSelf());
    UIUtils::SetActive(object, true);
    EXPECT_TRUE(object->activeSelf());
    UIUtils::SetActive(nullptr, true);
}

TEST(UIUtilsCreateTimeLabel, Table) {
    struct Row {
        int64_t milliseconds;
        bool withHours;
        const char* text;
    };
    const Row rows[] = {
        {(59 * 60 + 59) * 1000, true, "59:59"},
        {3600 * 1000, true, "01:00:00"},
        {2 * 3600 * 1000, false, "120:00"},
        {90 * 1000 + 999, true, "01:30"},
        {0, true, "00:00"},
    };
    for (const Row& row : rows) EXPECT_EQ(UIUtils::CreateTimeLabel(row.milliseconds, row.withHours), row.text);
}

class CooldownUITest : public ::testing::Test {
protected:
    void SetUp() override {
        korv::Clock::SetServerTimeMillis(1'000'000'000);
        container = shell.world.CreateGameObject("Time");
        label = container->AddComponent<korv::engine::Text>();
        cooldown = shell.world.CreateGameObject("Cooldown")->AddComponent<CooldownUI>();
        cooldown->_timeContainer = container;
        cooldown->_timeLabel = label;
        container->SetActive(false);
    }
    shell_test::ShellWorld shell;
    korv::engine::GameObject* container = nullptr;
    korv::engine::Text* label = nullptr;
    CooldownUI* cooldown = nullptr;
};

TEST_F(CooldownUITest, ShowsTheRestAndStopsAfterTheEnd) {
    cooldown->SetTimeWhenIsOver(korv::Clock::ServerTimeMillis() + 90'000);
    cooldown->UpdateTime(true);
    EXPECT_TRUE(container->activeSelf());
    EXPECT_EQ(label->text(), "01:30");
    EXPECT_TRUE(cooldown->IsUpdating());

    korv::Clock::AdvanceServerTimeMillis(30'000);
    cooldown->UpdateTime(false);
    EXPECT_EQ(label->text(), "01:00");

    korv::Clock::AdvanceServerTimeMillis(60'000);
    cooldown->UpdateTime(false);
    EXPECT_FALSE(container->activeSelf());
    EXPECT_FALSE(cooldown->IsUpdating());
    container->SetActive(true);
    cooldown->UpdateTime(false);
    EXPECT_TRUE(container->activeSelf()) << "not counting any more: nothing happens";
}

TEST_F(CooldownUITest, ForcedWithEndZeroHidesTheContainer) {
    container->SetActive(true);
    cooldown->SetTimeWhenIsOver(0);
    cooldown->UpdateTime(true);
    EXPECT_FALSE(container->activeSelf());
}

TEST_F(CooldownUITest, NotWantedTimerStaysHidden) {
    cooldown->SetNeedShowRestTimer(false);
    cooldown->SetTimeWhenIsOver(korv::Clock::ServerTimeMillis() + 90'000);
    cooldown->UpdateTime(true);
    EXPECT_FALSE(container->activeSelf());
}

}  // namespace
