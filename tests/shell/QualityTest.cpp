// Graphics quality: the level rules, what each level switches, the dependent
// objects and the settings configuration's label keys.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "presentation/effects/QuickTimeEventScreenEffectsController.h"
#include "shell/ColorGradingEffects.h"
#include "shell/Quality.h"
#include "shell/QualityComponents.h"
#include "shell/QualityDependedObject.h"
#include "shell/QualityReflectionsMaterial.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "shell/SettingsConfig.h"

namespace {

namespace engine = korv::engine;
using Level = Quality::QualityLevel;

// Checks how a graphics level follows from memory size and the stored preference, and how it then
// reaches shader keywords, camera components, materials and scene objects. QualityScene pins
// memory and preferences, builds the camera before the Quality component and steps the world once;
// later changes go through the static Quality::SetQualityLevel. Memory size, preferences and
// keywords are process-wide, so the first two are held by scope guards and restored afterwards.
// The last two tests cover small components and the settings labels, which need no Quality object.
class MemorySize {
public:
    // The previous value is kept as an optional, so a size that was not set goes back to being
    // unset. Guards may nest, as long as the inner one ends first.
    explicit MemorySize(int megabytes) : before_(engine::SystemInfo::settings().systemMemorySize) {
        engine::SystemInfo::settings().systemMemorySize = megabytes;
    }
    ~MemorySize() { engine::SystemInfo::settings().systemMemorySize = before_; }

private:
    std::optional<int> before_;
};

// A scene with a main camera carrying the colour-grading effects and the rage
// look's controller, a weather object and the scene's quality, with the level
// stored beforehand.
struct QualityScene {
    // With nullopt the preference key stays unwritten and the level falls back to the default for
    // the memory size. A given level must be stored before Quality is added below, since that is
    // the level the scene comes up with.
    explicit QualityScene(std::optional<Level> stored, engine::ProjectSettings settings = {}) : world(settings) {
        if (stored) preferences.SetInt(Quality::PREFERENCE_KEY, static_cast<int>(*stored));
        camera = world.CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<ColorGradingEffect>();
        camera->AddComponent<ColorGradingVolume>();
        camera->AddComponent<ColorGradingTriggerProxy>();
        camera->AddComponent<engine::GrayscaleEffect>();
        camera->AddComponent<QuickTimeEventScreenEffectsController>();
        // Quality is added once the camera carries all its effects, so a level below High finds
        // them there to remove.
        quality = world.CreateGameObject("Quality")->AddComponent<Quality>();
        rain = world.CreateGameObject("Rain");
        rain->AddComponent<QualityDependedObject>()->type = QualityDependedObject::Type::Weather;
        // The first step lets the new components start; the tests look at the scene only after it.
        world.Step(0.02f);
    }
    // True as soon as one effect is left, so a false result proves that all five are gone, while a
    // true one does not prove that all were kept.
    bool HasEffects() const {
        return camera->GetComponent<ColorGradingBase>() != nullptr ||
               camera->GetComponent<ColorGradingVolumeBase>() != nullptr ||
               camera->GetComponent<ColorGradingTriggerProxy>() != nullptr ||
               camera->GetComponent<engine::GrayscaleEffect>() != nullptr ||
               camera->GetComponent<QuickTimeEventScreenEffectsController>() != nullptr;
    }

    // Declaration order matters: preferences, their scope and the memory size are in place before
    // the world is built, and the world is destroyed before they are undone.
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scoped{preferences};
    // At 2048 MB High is both the default and available, so a scene can use any of the three
    // levels.
    MemorySize memory{2048};
    engine::World world;
    engine::GameObject* camera = nullptr;
    engine::GameObject* rain = nullptr;
    Quality* quality = nullptr;
};

TEST(QualityTest, DefaultAndAvailableLevelsByMemory) {
    const struct Row {
        int megabytes;
        Level byDefault;
        bool highAvailable;
    } rows[] = {{1023, Level::Medium, false}, {1024, Level::Medium, true}, {2048, Level::High, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.megabytes);
        MemorySize memory(row.megabytes);
        EXPECT_EQ(Quality::DefaultQualityLevel(), row.byDefault);
        EXPECT_EQ(Quality::IsQualityLevelAvailable(Level::High), row.highAvailable);
        EXPECT_TRUE(Quality::IsQualityLevelAvailable(Level::Medium));
        EXPECT_TRUE(Quality::IsQualityLevelAvailable(Level::Low));
    }
}

TEST(QualityTest, EachLevelSwitchesWeatherKeywordsAndCameraEffects) {
    const struct Row {
        Level level;
        bool weather, effectsKept;
    } rows[] = {{Level::Low, false, false}, {Level::Medium, true, false}, {Level::High, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(korv::EnumToString(row.level));
        QualityScene scene(row.level);
        EXPECT_EQ(Quality::qualityLevel(), row.level);
        // The engine's level index is the enum's number, so the order of the presets has to match
        // the order of the enum.
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(row.level));
        EXPECT_EQ(Quality::weather(), row.weather);
        EXPECT_EQ(scene.rain->activeSelf(), row.weather);
        // The two keywords are opposites and outlive a scene, so a level has to set one and clear
        // the other; a leftover from the previous row would fail here.
        EXPECT_EQ(engine::Shader::IsKeywordEnabled("RAIN_ON"), row.weather);
        EXPECT_EQ(engine::Shader::IsKeywordEnabled("RAIN_OFF"), !row.weather);
        EXPECT_EQ(scene.HasEffects(), row.effectsKept);
        EXPECT_NE(scene.camera->GetComponent<engine::Camera>(), nullptr) << "the camera itself stays";
    }
}

// Low removes the effect components instead of disabling them, so High has nothing to switch on
// again. The rain object was only deactivated and does come back.
TEST(QualityTest, RaisingTheLevelDoesNotBringTheEffectsBack) {
    QualityScene scene(Level::Low);
    Quality::SetQualityLevel(Level::High);
    scene.world.Step(0.02f);
    EXPECT_TRUE(Quality::weather());
    EXPECT_TRUE(scene.rain->activeSelf());
    EXPECT_FALSE(scene.HasEffects());
    // The feature query answers for the current level, not for what the camera still carries.
    EXPECT_TRUE(Quality::IsFeatureAvailable(Quality::Feature::AmplifyColor));
}

TEST(QualityTest, TheStoredLevelIsReadAgainWhenACameraRegisters) {
    QualityScene scene(std::nullopt);
    EXPECT_EQ(Quality::qualityLevel(), Level::High) << "nothing stored: 2048 MB defaults to High";
    // Writing to the store does not change the running level by itself; adding the dependent
    // camera below triggers the new read.
    scene.preferences.SetInt(Quality::PREFERENCE_KEY, static_cast<int>(Level::Low));
    engine::GameObject* other = scene.world.CreateGameObject("Other Camera");
    auto* camera = other->AddComponent<engine::Camera>();
    // The camera component is added first, because the registered entry refers to it. The main
    // camera has no such component, so the list holds one entry.
    other->AddComponent<QualityDependentCamera>();
    EXPECT_EQ(Quality::qualityLevel(), Level::Low);
    ASSERT_EQ(scene.quality->cameras.size(), 1u);
    EXPECT_EQ(scene.quality->cameras[0].get(), camera);
    Quality::SetQualityLevel(Level::Medium);
    Quality::SavePreferences();
    // The level is saved as its enum number, 1 for Medium.
    EXPECT_EQ(scene.preferences.GetInt(Quality::PREFERENCE_KEY), 1);
}

TEST(QualityTest, DefaultObjectsFollowTheirPresetFlags) {
    QualityScene scene(Level::Low);
    engine::GameObject* tree = scene.world.CreateGameObject("Tree");
    // Flags are indexed by level, Low first: this object is hidden on Low and shown on Medium and
    // High.
    tree->AddComponent<QualityDependedObject>()->availabilityFlags = {false, true, true};
    engine::GameObject* rock = scene.world.CreateGameObject("Rock");
    // A single flag covers Low only; Medium and High lie past the end of the list.
    rock->AddComponent<QualityDependedObject>()->availabilityFlags = {false};
    // Switching the object off and on before its first step must not let it escape the Low flag.
    rock->SetActive(false);
    rock->SetActive(true);
    scene.world.Step(0.02f);
    EXPECT_FALSE(tree->activeSelf());
    EXPECT_FALSE(rock->activeSelf());
    const struct Row {
        Level level;
        bool tree;
    } rows[] = {{Level::Medium, true}, {Level::High, true}, {Level::Low, false}, {Level::High, true}};
    for (const Row& row : rows) {
        Quality::SetQualityLevel(row.level);
        EXPECT_EQ(tree->activeSelf(), row.tree) << korv::EnumToString(row.level);
        EXPECT_FALSE(rock->activeSelf()) << "a preset outside the flags leaves it unchanged";
    }
}

// Resizing keeps the flags already there and fills the new places with true: one false becomes
// false, true, true. It is called explicitly here; the rock above, with its short list, stays
// hidden on Medium, where a filled-in flag would show it.
TEST(QualityTest, FlagsAreResizedToThePresets) {
    QualityScene scene(Level::High);
    auto* object = scene.world.CreateGameObject("Lamp")->AddComponent<QualityDependedObject>();
    object->availabilityFlags = {false};
    object->ResizeIfNeeded();
    EXPECT_EQ(object->availabilityFlags, (std::vector<bool>{false, true, true}));
}

TEST(QualityTest, APresetCountOtherThanThreeIsOnlyLogged) {
    // The sink has to exist before the scene, because the mismatch is logged while the scene comes
    // up.
    CapturingLogSink log;
    engine::ProjectSettings settings;
    // Two presets stand against three levels, yet the stored Medium is still taken as it is.
    settings.qualityPresets = {"Low", "High"};
    QualityScene scene(Level::Medium, settings);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "quality levels do not match Quality.QualityLevel"));
    EXPECT_EQ(Quality::qualityLevel(), Level::Medium);
}

// With no Quality object nothing applies a level, so the weather object stays active. The static
// IsExists must also report false after earlier tests have destroyed their scenes.
TEST(QualityTest, WithoutQualityObjectsKeepTheirAuthoredState) {
    engine::World world;
    engine::GameObject* rain = world.CreateGameObject("Rain");
    rain->AddComponent<QualityDependedObject>()->type = QualityDependedObject::Type::Weather;
    world.Step(0.02f);
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_FALSE(Quality::IsExists());
}

// The component sits on the parent and the renderer on its child, so the swap has to reach down
// the hierarchy. Only High allows the reflective material; Low and Medium use the plain copy.
TEST(QualityTest, ReflectiveMaterialsGiveWayToPlainCopies) {
    QualityScene scene(Level::Low);
    engine::Texture2D gloss(4, 4);
    engine::Material reflective;
    reflective.SetTexture("_MetallicGlossMap", &gloss);
    reflective.EnableKeyword("_METALLICGLOSSMAP");
    engine::GameObject* hero = scene.world.CreateGameObject("Hero");
    engine::GameObject* body = scene.world.CreateGameObject("Body");
    body->transform()->SetParent(hero->transform());
    auto* renderer = body->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetMaterial(&reflective);
    hero->AddComponent<QualityReflectionsMaterial>()->availabilityFlags = {false, false, true};
    scene.world.Step(0.02f);
    // The copy lacks both the map and the keyword. The original must not be edited, because it is
    // put back on High and may be shared by other renderers.
    engine::Material* plain = renderer->material();
    ASSERT_NE(plain, &reflective);
    EXPECT_EQ(plain->GetTexture("_MetallicGlossMap"), nullptr);
    EXPECT_FALSE(plain->IsKeywordEnabled("_METALLICGLOSSMAP"));
    Quality::SetQualityLevel(Level::High);
    EXPECT_EQ(renderer->material(), &reflective);
    EXPECT_EQ(reflective.GetTexture("_MetallicGlossMap"), &gloss) << "the reflective one is untouched";
    Quality::SetQualityLevel(Level::Medium);
    // The same copy is used again, not a new one for each change of level.
    EXPECT_EQ(renderer->material(), plain);
}

TEST(QualityComponentsTest, MipMapBiasRenderQueueAndEffectSwitch) {
    engine::World world;
    engine::Texture2D texture(4, 4);
    engine::Material material;
    material.SetMainTexture(&texture);
    engine::GameObject* unit = world.CreateGameObject("Unit");
    // The object stays inactive while it is assembled, so the renderer's material and the render
    // queue are set before the components act on activation. The camera below is built the same
    // way.
    unit->SetActive(false);
    unit->AddComponent<engine::SkinnedMeshRenderer>()->SetMaterial(&material);
    unit->AddComponent<MipMapBiasModifier>();
    unit->AddComponent<RenderQueueChanger>()->renderQueue = 3100;
    unit->SetActive(true);
    // No bias is set in this test, so -0.5 is the modifier's own default.
    EXPECT_FLOAT_EQ(texture.mipMapBias, -0.5f);
    EXPECT_EQ(material.renderQueue(), 3100);

    engine::GameObject* camera = world.CreateGameObject("Camera");
    camera->SetActive(false);
    auto* first = camera->AddComponent<engine::GrayscaleEffect>();
    auto* second = camera->AddComponent<ColorGradingEffect>();
    auto* switcher = camera->AddComponent<ImageEffectSwitcher>();
    switcher->firsteffect = first;
    switcher->secondEffect = second;
    camera->SetActive(true);
    EXPECT_TRUE(first->enabled());
    EXPECT_FALSE(second->enabled());
    world.Step(0.02f);
    // A click queued before a step swaps the two effects during that step.
    engine::Input::queue().Click({10, 10});
    world.Step(0.02f);
    EXPECT_FALSE(first->enabled());
    EXPECT_TRUE(second->enabled());
}

// The first matching entry wins, so the second Profile label is never reached. A missing entry and
// an entry with an empty key both give an empty string, and a caller cannot tell them apart.
TEST(SettingsConfigTest, LabelKeysOfPanelsAndQualityButtons) {
    SettingsConfig config;
    config.SettingsPanelConfigs() = {{SettingsPanelType::Profile, "tab_profile"},
                                     {SettingsPanelType::Info, ""},
                                     {SettingsPanelType::Profile, "tab_profile_second"}};
    config.QualityButtonTextKeys() = {{Level::Low, "quality_low"}, {Level::High, "quality_high"}};
    EXPECT_EQ(config.GetButtonTextKey(SettingsPanelType::Profile), "tab_profile") << "the first entry";
    EXPECT_EQ(config.GetButtonTextKey(SettingsPanelType::Info), "");
    EXPECT_EQ(config.GetButtonTextKey(SettingsPanelType::Language), "") << "no entry";
    EXPECT_EQ(config.GetQualityButtonTextKey(Level::High), "quality_high");
    EXPECT_EQ(config.GetQualityButtonTextKey(Level::Medium), "");
}

}  // namespace
