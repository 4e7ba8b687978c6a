// The start-up logo as a scene: its animator waits for the trigger
// "AnimateLogo", then plays the logo once; the clip's end event reaches the
// handler the object registered.

#include <gtest/gtest.h>

#include <fstream>

#include "core/Files.h"
#include "engine/animation/Animator.h"

namespace korv::engine::test {
namespace {

// Counts the end events. The counter is static because the scene loader creates the component, and
// the test can then read it without looking for the instance.
class LogoHandler : public Behaviour {
public:
    static int calls;
    void OnLogoAnimationEnds() { ++calls; }
};
int LogoHandler::calls = 0;

TEST(LogoScene, TheTriggerAnimatesTheLogoAndItsEndEventCallsTheHandlerOnce) {
    // Registered before the scene is loaded, so that the type and its message are known by name
    // when the data and the clip's event refer to them.
    ComponentTypes::Register<LogoHandler>("LogoHandler").Message("OnLogoAnimationEnds", &LogoHandler::OnLogoAnimationEnds);
    LogoHandler::calls = 0;
    const std::string fixtures = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/engine";
    Files::SetResourcesRoot(fixtures);
    std::ifstream file(fixtures + "/logo.scene.json");
    World world;
    auto source = std::make_unique<MemorySceneSource>();
    source->Add("Logo", nlohmann::json::parse(file));
    world.sceneManager().AddSource(std::move(source));
    ASSERT_NE(world.sceneManager().LoadSceneNow("Logo", LoadSceneMode::Single), nullptr);
    Animator* animator = GameObject::Find("GameLogo")->GetComponent<Animator>();
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);

    // Five seconds without the trigger must change nothing.
    for (int i = 0; i < 50; ++i) world.Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    EXPECT_EQ(LogoHandler::calls, 0);

    animator->SetTrigger("AnimateLogo");
    world.Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Logo"));
    // Fourteen more steps, 1.4 s after Logo was entered, are still too early; the two that follow
    // must bring the one call.
    for (int i = 0; i < 14; ++i) world.Step(0.1f);
    EXPECT_EQ(LogoHandler::calls, 0);
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(LogoHandler::calls, 1);
    // Another 5 s in Shown would reveal a repeated call.
    for (int i = 0; i < 50; ++i) world.Step(0.1f);
    EXPECT_EQ(LogoHandler::calls, 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    Files::ResetForTests();
}

}  // namespace
}  // namespace korv::engine::test
