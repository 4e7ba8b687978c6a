// The start-up logo on the logo animator: the trigger plays it and the clip's
// end event raises OnLogoShown once; 768 MB or less shows the apology instead;
// destroying the logo drops its subscribers.

#include <gtest/gtest.h>

#include "core/Files.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/platform/SystemInfo.h"
#include "shell/DeviceInfo.h"
#include "shell/Notifications.h"
#include "shell/ShellTypes.h"
#include "ui/ShowGameLogoUI.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::ShowGameLogoUI;

// Plays the start-up logo in a bare world that moves only when a test steps it. ShowLogo looks at
// the memory size and either starts the logo animation or shows the apology, and the fixture
// counts how often OnLogoShown is raised. The memory size, the device info and the resources root
// are process-wide, so the destructor resets them.
class ShowGameLogoUITest : public ::testing::Test {
protected:
    ShowGameLogoUITest() {
        ShellTypes::Register();
        korv::Files::SetResourcesRoot(std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/engine");
        apology = world.CreateGameObject("Apology");
        apology->SetActive(false);
        engine::GameObject* object = world.CreateGameObject("GameLogo");
        // Kept inactive until the controller path and the logo's fields are set, so that both
        // components wake up fully wired.
        object->SetActive(false);
        animator = object->AddComponent<engine::Animator>();
        animator->controllerPath = "Animators/Logo";
        logo = object->AddComponent<ShowGameLogoUI>();
        logo->_logoAnimator = animator;
        logo->_apologizeDialog = apology;
        object->SetActive(true);
        logo->OnLogoShown.Add([this] { ++shown; });
    }
    ~ShowGameLogoUITest() override {
        engine::SystemInfo::settings().systemMemorySize.reset();
        DeviceInfo::ResetForTests();
        korv::Files::ResetForTests();
    }
    // The argument counts tenths of a second: Seconds(20) runs two seconds in twenty frames.
    void Seconds(int tenths) {
        for (int i = 0; i < tenths; ++i) world.Step(0.1f);
    }

    engine::World world;
    engine::GameObject* apology = nullptr;
    engine::Animator* animator = nullptr;
    ShowGameLogoUI* logo = nullptr;
    int shown = 0;
};

TEST_F(ShowGameLogoUITest, TheLogoAnimatesAndItsEndEventRaisesOnLogoShownOnce) {
    // One megabyte above the limit, the smallest size that still gets the logo.
    engine::SystemInfo::settings().systemMemorySize = 769;
    Seconds(10);
    EXPECT_EQ(shown, 0) << "nothing before ShowLogo";
    logo->ShowLogo();
    EXPECT_NE(world.FindObjectOfType<Notifications>(), nullptr) << "the notifications manager exists";
    EXPECT_NE(DeviceInfo::GetCurrentInternetStatus(), DeviceInfo::InternetStatus::NotChecked);
    Seconds(20);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    EXPECT_EQ(shown, 1);
    // Three more seconds with the animator already in Shown: staying there must not raise the
    // event again.
    Seconds(30);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(apology->activeSelf());
}

TEST_F(ShowGameLogoUITest, SevenHundredSixtyEightMegabytesShowTheApologyAndNoEvent) {
    // The limit itself counts as too little memory.
    engine::SystemInfo::settings().systemMemorySize = 768;
    logo->ShowLogo();
    Seconds(40);
    EXPECT_TRUE(apology->activeSelf());
    // The animator is still in Hidden after four seconds, so the trigger was not set and no end
    // event can come.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    EXPECT_EQ(shown, 0);
}

TEST_F(ShowGameLogoUITest, DestroyDropsTheSubscribers) {
    EXPECT_EQ(logo->OnLogoShown.Count(), 1u);
    // Called by hand while the object still exists, so that the subscriber count can be read
    // afterwards.
    logo->OnDestroy();  // the engine's destroy hook
    EXPECT_EQ(logo->OnLogoShown.Count(), 0u);
    // An animation end that arrives after the hook must find nobody to tell, so the counter stays
    // at zero.
    logo->OnLogoAnimationEnds();
    EXPECT_EQ(shown, 0);
    // The real destruction comes after the hook was already called by hand and must still remove
    // the logo from the world.
    world.DestroyImmediate(logo->gameObject());
    EXPECT_EQ(world.FindObjectOfType<ShowGameLogoUI>(), nullptr);
}

}  // namespace
