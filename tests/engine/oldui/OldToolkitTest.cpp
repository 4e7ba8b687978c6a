/*
 * Checks the text lookup by key, the components that show such a text, and the toolkit's root,
 * slider and scroll view. The fixture puts a small English store in place before each test, and
 * both the lookup and the localise components read from that shared store. Making another store
 * current reaches the enabled components at once, without a world step. The root's place and its
 * resize notice are instead read after a step that follows the change of screen size.
 */
#include <gtest/gtest.h>

#include "core/LocalizationStore.h"
#include "engine/input/Screen.h"
#include "engine/oldui/OldToolkit.h"

namespace korv::engine {
namespace {

class OldToolkit : public ::testing::Test {
protected:
    void SetUp() override {
        korv::LocalizationStore::Texts texts;
        texts.Set("play", "Play");
        texts.Set("tap", "Click");
        // The phone variant of a key is the key with " Mobile" after it. "tap" has one and "play"
        // has not, so both the variant and the fall back to the plain key are covered.
        texts.Set("tap Mobile", "Tap");
        korv::LocalizationStore::SetCurrent("English", std::move(texts));
    }
    // The store is static and outlives the test's World, so it is reset here, which also runs
    // after a failed check.
    void TearDown() override {
        korv::LocalizationStore::ResetForTests();
        Localization::ResetForTests();
    }
};

TEST_F(OldToolkit, StoreLooksUpKeysWithThePhoneVariantFirst) {
    struct Case {
        bool phone;
        const char* key;
        const char* text;
        bool exists;
    };
    // A missing key gives the key itself as the text, so only Exists tells it apart from a real
    // entry.
    const Case cases[] = {{false, "play", "Play", true},  {false, "tap", "Click", true}, {true, "tap", "Tap", true},
                          {true, "play", "Play", true},   {false, "missing", "missing", false}, {true, "missing", "missing", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Localization::isMobilePlatform = c.phone;
        EXPECT_EQ(Localization::Get(c.key), c.text);
        EXPECT_EQ(Localization::Exists(c.key), c.exists);
    }
}

TEST_F(OldToolkit, ANewLanguageRefreshesEveryLocaliseComponent) {
    World world;
    auto make = [&](const std::string& key) {
        GameObject* o = world.CreateGameObject(key);
        auto* label = o->AddComponent<UILabel>();
        o->AddComponent<UILocalize>()->key = key;
        // No step runs in this test, so the first text is filled in by hand, after the key has
        // been set.
        o->GetComponent<UILocalize>()->Localize();
        return label;
    };
    UILabel* play = make("play");
    UILabel* tap = make("tap");
    EXPECT_EQ(play->text, "Play");
    korv::LocalizationStore::Texts french;
    french.Set("play", "Jouer");
    french.Set("tap", "Cliquer");
    korv::LocalizationStore::SetCurrent("French", std::move(french));
    EXPECT_EQ(play->text, "Jouer");
    EXPECT_EQ(tap->text, "Cliquer");
    // A disabled one no longer listens.
    tap->gameObject()->SetActive(false);
    // The new store holds no texts, so the listening label falls back to its key "play", while the
    // switched-off one keeps its last text.
    korv::LocalizationStore::SetCurrent("English", {});
    EXPECT_EQ(play->text, "play");
    EXPECT_EQ(tap->text, "Cliquer");
}

TEST_F(OldToolkit, RootSliderScrollViewAndResizeNotice) {
    World world;
    auto* root = world.CreateGameObject("UI Root")->AddComponent<UIRoot>();
    int resizes = 0;
    UIRoot::onScreenResize().Add([&] { ++resizes; });
    world.Step(0.02f);
    // The root stands at the middle of the screen: half of 1280 x 720.
    EXPECT_EQ(root->transform()->position(), (Vector3{640, 360, 0}));
    Screen::SetResolution(1024, 768);
    world.Step(0.02f);
    // The count is 1 after two steps, so the first step, with no change of size, gave no notice.
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(root->activeHeight(), 768);
    EXPECT_EQ(root->transform()->position(), (Vector3{512, 384, 0}));
    auto* slider = world.CreateGameObject("Slider")->AddComponent<UISlider>();
    int changes = 0;
    slider->onChange.Add([&](float) { ++changes; });
    // 3 is clamped to 1, which the slider already has, so no change is told. Listeners hear only
    // of a value that differs after clamping.
    slider->SetValue(3);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_EQ(changes, 0);
    slider->SetValue(0.25f);
    EXPECT_EQ(changes, 1);
    auto* view = world.CreateGameObject("View")->AddComponent<UIScrollView>();
    view->movement = UIScrollView::Movement::Vertical;
    EXPECT_FALSE(view->canMoveHorizontally());
    EXPECT_TRUE(view->canMoveVertically());
    // The x of 5 is dropped because the view moves vertically only; the y of 7 goes through.
    view->MoveRelative({5, 7, 0});
    EXPECT_EQ(view->transform()->localPosition(), (Vector3{0, 7, 0}));
}

}  // namespace
}  // namespace korv::engine
