// The sample scene files: each builds with the client's registered types and
// sets every reference of its own components, and the build carries the same
// copy; the first scene goes on through its own permissions manager; the logo
// scene plays both logos through its fade and opens the connection scene (or
// keeps the apology on a small device); the loading screens show one of the
// sample hints.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/GameDataManager.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/SceneData.h"
#include "engine/SceneManager.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "protocol/session/ServerRequest.h"
#include "services/FacadeEvents.h"
#include "shell/AndroidPermissionsManager.h"
#include "shell/ApplicationWrapper.h"
#include "shell/BundleWorld.h"
#include "shell/ClientTypes.h"
#include "shell/ShowLogoLogic.h"
#include "shell/UGUIAssetBundlesDownloader.h"
#include "shell/UGUISceneLoaderLogic.h"
#include "support/TempDir.h"

namespace {

namespace engine = korv::engine;
namespace fs = std::filesystem;

const fs::path kSourceScenes = fs::path(KORVANE_SOURCE_DIR) / "content/sample/scenes";
// The build folder: the resources root of a sample run (Export/, the copied resources and Scenes/).
const fs::path kBuildRoot = fs::path(KORVANE_EXPORT_DIR).parent_path();

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

nlohmann::json ReadScene(const std::string& relative) {
    return nlohmann::json::parse(ReadText(kSourceScenes / (relative + ".scene.json")));
}

// "Levels/0_01_tutorial_1" for every scene file, in a fixed order.
std::vector<std::string> SampleSceneFiles() {
    std::vector<std::string> out;
    const std::string suffix = ".scene.json";
    for (const auto& entry : fs::recursive_directory_iterator(kSourceScenes)) {
        const std::string relative = fs::relative(entry.path(), kSourceScenes).generic_string();
        if (entry.is_regular_file() && relative.ends_with(suffix)) out.push_back(relative.substr(0, relative.size() - suffix.size()));
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool IsEngineComponent(const engine::Component& component) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    const bool engineType = status == 0 && std::string(name).starts_with("korv::engine::");
    std::free(name);
    return engineType;
}

// "Canvas/Hint: UGUISceneLoaderLogic._hintLabel" for each reference field left empty
// by a component of the game's own (the engine's widgets have optional ones).
std::vector<std::string> EmptyReferences(const engine::GameObject& root) {
    std::vector<std::string> out;
    for (engine::Component* component : root.GetComponentsInChildren<engine::Component>(true)) {
        if (IsEngineComponent(*component)) continue;
        for (const engine::FieldInfo* field : component->Type().AllFields())
            if (field->dump(*component).is_null())
                out.push_back(component->gameObject()->Path() + ": " + component->Type().name + "." + field->name);
    }
    return out;
}

class SampleScenesTest : public ::testing::Test {
protected:
    SampleScenesTest() { RegisterClientTypes(); }
};

TEST_F(SampleScenesTest, EveryFileBuildsWithTheClientTypesSetsItsReferencesAndShowsItsOwnColour) {
    const std::vector<std::string> files = SampleSceneFiles();
    for (const char* mine : {"PrelaunchGameScene", "LaunchGameScene", "LoadingScreen", "PvpLoadingScreen",
                             "Levels/0_01_tutorial_ground", "Levels/0_01_tutorial_1", "Levels/0_01_tutorial_2"})
        EXPECT_NE(std::find(files.begin(), files.end(), mine), files.end()) << mine;
    std::set<std::string> backgrounds;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(ReadText(kBuildRoot / "Scenes" / (file + ".scene.json")) == ReadText(kSourceScenes / (file + ".scene.json")))
            << "the build's copy differs from the source";
        engine::World world;
        std::vector<engine::GameObject*> roots;
        ASSERT_NO_THROW(roots = engine::SceneBuilder::BuildScene(world, ReadScene(file), file + ".scene.json"));
        int cameras = 0;
        for (engine::GameObject* root : roots) {
            EXPECT_EQ(EmptyReferences(*root), std::vector<std::string>{});
            // Other cameras (the intro video's) draw only while they play.
            if (root->tag() != "MainCamera") continue;
            for (engine::Camera* camera : root->GetComponentsInChildren<engine::Camera>(true)) {
                ++cameras;
                EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
                const engine::Color c = camera->backgroundColor;
                EXPECT_TRUE(backgrounds.insert(nlohmann::json({c.r, c.g, c.b}).dump()).second)
                    << "a background colour of its own";
            }
        }
        EXPECT_EQ(cameras, 1);
        for (engine::GameObject* root : roots) world.DestroyImmediate(root);
    }
}

// The UI kit's templates (and the lobby's bundled scene, which places the box
// and the spinner): each builds with the client's types and sets every
// reference but the ones its widgets leave out on purpose.
TEST_F(SampleScenesTest, TheUITemplatesAndTheLobbySetTheirReferences) {
    const std::set<std::string> leftOut = {
        "EventMessageBox._textLabel",  "EventMessageBox._alertIcon",  // the news text has labels of its own
        "GameButtonUI._highlightedObject", "GameButtonUI._disabledObject", "GameButtonUI._canvasGroup",
        "GameButtonUI._subtext", "GameButtonUI._subicon",  // looks the play dialog's buttons do without
        "BuyButttonUI._disabledObject", "BuyButttonUI._canvasGroup", "BuyButttonUI._subtext",
        "BuyButttonUI._subicon",  // the battle-pass dialogs' buy buttons do without them too
        "PopupMessageItem._button",                         // not driven by code
        "BattlePassButton._seasonText",  // the sample button shows no season number: it changes every 28 days
        "LanguageGameButtonUI._disabledObject", "LanguageGameButtonUI._canvasGroup", "LanguageGameButtonUI._subtext",
        "LanguageGameButtonUI._subicon",          // the language buttons' looks do without them too
        "SettingsButtonView.AdditionalText",      // the second line only the pending-deletion tab has
        "SettingsDialogView.RateDialog", "SettingsDialogView.VideoPlayer",  // the sample rates on the store page, has no intro
        "KorvaneCommon.UI.SettingsUI._rateDialog", "KorvaneCommon.UI.SettingsUI._videoPlayer",  // the panel's too
        "KorvaneCommon.UI.SettingsUI._finalDialog", "KorvaneCommon.UI.SettingsUI._socialDialog",  // the sample has neither
        "KorvaneCommon.UI.SettingsUI._pvpRatingDialog",  // the rating page of the progression screens
        "RewardsScreenUI.scrollView",  // the sample's rewards overlay lays its cells out in a grid
        "RewardContainerUI._animator", "RewardContainerUI._lootboxImage",  // no scroll animation; the icon shows a crate
        "RewardContainerUI._image3D",  // units show their portraits (their models come with the store's model manager)
        "RewardContainerUI._cardPrefab",  // the promo-code window's cells show cards by their icon
        "RewardElement._valueLabel", "RewardElement._cardRarity", "RewardElement._cardRarityBack",
        "RewardElement._cardUIPrefab", "RewardElement._cardContainer",  // the rate dialog's elements are placeholders
    };
    const auto missing = [&](const engine::GameObject& root) {
        std::vector<std::string> out;
        for (const std::string& entry : EmptyReferences(root))
            // The battle-pass screen's main reward shows a card with the reward details' big card, which
            // leaves out the same looks; its frame holds only the back button, as the other screens'.
            if (!leftOut.contains(entry.substr(entry.find(": ") + 2)) &&
                !entry.starts_with("Lobby canvas/Screens/BattlePassScreen/MainReward/View/CardPanel/BigCard") &&
                !entry.starts_with("Lobby canvas/Screens/BattlePassScreen/Frame: "))
                out.push_back(entry);
        return out;
    };
    const fs::path templates = fs::path(KORVANE_SOURCE_DIR) / "content/sample/resources/UI";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(templates))
        if (entry.path().string().ends_with(".template.json")) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    EXPECT_GE(files.size(), 7u) << "message box, progress dialog, both event boxes, name and play dialogs, toast";
    engine::World world;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        engine::GameObject* root = nullptr;
        ASSERT_NO_THROW(root = engine::SceneBuilder::BuildTemplate(world, nlohmann::json::parse(ReadText(file)), file.string()));
        EXPECT_EQ(missing(*root), std::vector<std::string>{});
    }
    const fs::path lobby = fs::path(KORVANE_SOURCE_DIR) / "content/sample/bundles/lobby/lobby.scene.json";
    // The lobby's screens name templates of the shipped resources.
    korv::Files::ScopedFolders resources{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", ""};
    std::vector<engine::GameObject*> roots;
    ASSERT_NO_THROW(roots = engine::SceneBuilder::BuildScene(world, nlohmann::json::parse(ReadText(lobby)), lobby.string()));
    for (const char* path : {"Lobby canvas/MessageBox", "Lobby canvas/ProgressDialog", "Lobby canvas/Screens/_MainLobbyScreen",
                             "Lobby canvas/NewEventMessageBox", "Lobby canvas/BackgroundFade", "Lobby canvas/SignInDialog",
                             "Lobby canvas/Screens/BattlePassScreen", "Lobby canvas/BattlePassPoster",
                             "Lobby canvas/SubscriptionOffers"}) {
        const engine::Transform* placed = roots.at(1)->transform()->Find(std::string(path).substr(std::string("Lobby canvas/").size()));
        ASSERT_NE(placed, nullptr) << path;
        EXPECT_FALSE(placed->gameObject()->activeSelf()) << path << " waits hidden";
        // The main screen holds the settings dialog: the same looks are left out there as in its template.
        EXPECT_EQ(missing(*placed->gameObject()), std::vector<std::string>{});
    }
}

// A world on the build folder with the two start-up scenes from their files and an empty connection scene.
class StartupSceneFilesTest : public SampleScenesTest {
protected:
    StartupSceneFilesTest() {
        settings_ = engine::SystemInfo::settings();
        engine::SystemInfo::settings().deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
        auto source = std::make_unique<engine::MemorySceneSource>();
        for (const char* scene : {"PrelaunchGameScene", "LaunchGameScene"})
            source->Add(scene, ReadScene(scene), std::string(scene) + ".scene.json");
        source->Add("ConnectionScene", nlohmann::json{{"objects", nlohmann::json::array()}});
        world.sceneManager().AddSource(std::move(source));
    }
    ~StartupSceneFilesTest() override {
        engine::SystemInfo::settings() = settings_;
        AndroidPermissionsManager::ResetForTests();
        KorvaneServer::ServerRequest::ResetForTests();
        GameDataManager::Unload();
        korv::LocalizationStore::ResetForTests();
    }
    // An object under the scene's canvas ("Screen/Logo"), inactive ones included.
    engine::GameObject* Find(const std::string& path) {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        engine::Transform* found = canvas ? canvas->transform()->Find(path) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
    // Steps the scene until the connection scene opens or `frames` have passed;
    // the pictures that the fade screen showed, in order.
    std::vector<std::string> PlayLogos(int frames) {
        std::vector<std::string> shown;
        world.sceneManager().LoadSceneNow("LaunchGameScene", engine::LoadSceneMode::Single);
        for (int i = 0; i < frames && ApplicationWrapper::loadedLevelName() == "LaunchGameScene"; ++i) {
            world.Step(1.0f / 60);
            engine::GameObject* screen = Find("Screen");
            engine::GameObject* logo = Find("Screen/Logo");
            if (!screen || !logo || !screen->activeInHierarchy() || !logo->activeSelf()) continue;
            const std::string& texture = logo->GetComponent<engine::RawImage>()->texture;
            if (shown.empty() || shown.back() != texture) shown.push_back(texture);
        }
        return shown;
    }

    // Made first: the event log goes to the test's own persistent folder below.
    analytics_test::FacadeRecorder analytics;
    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders{kBuildRoot.string(), persistent.Path().string()};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    engine::World world;

private:
    engine::SystemInfoSettings settings_;
};

TEST_F(StartupSceneFilesTest, TheFirstSceneAsksItsPermissionsManagerAndGoesOnUnlessTheDeviceIdIsUnusable) {
    struct Case {
        const char* deviceId;
        const char* scene;
    };
    for (const Case& c : {Case{"0123456789abcdef0123456789abcdef", "ConnectionScene"},
                          Case{"cd9e459ea708a948d5c2f5a6ca8838cf", "PrelaunchGameScene"}}) {
        engine::SystemInfo::settings().deviceUniqueIdentifier = c.deviceId;
        world.sceneManager().LoadSceneNow("PrelaunchGameScene", engine::LoadSceneMode::Single);
        AndroidPermissionsManager* manager = world.FindObjectOfType<AndroidPermissionsManager>();
        ASSERT_NE(manager, nullptr) << "the scene's own";
        for (int i = 0; i < 30 && ApplicationWrapper::loadedLevelName() == "PrelaunchGameScene"; ++i) world.Step(1.0f / 60);
        EXPECT_EQ(ApplicationWrapper::loadedLevelName(), c.scene) << c.deviceId;
        if (std::string(c.scene) == "PrelaunchGameScene") {
            ASSERT_EQ(manager->nesessaryPermissions().size(), 1u) << "only the phone state, never granted off Android";
            EXPECT_EQ(manager->nesessaryPermissions()[0].id, AndroidPermissionsManager::AndroidPermission::READ_PHONE_STATE);
        }
    }
}

TEST_F(StartupSceneFilesTest, BothLogosPlayThroughTheFadeAndTheConnectionSceneFollows) {
    engine::SystemInfo::settings().systemMemorySize = 2048;
    const std::vector<std::string> shown = PlayLogos(600);
    EXPECT_EQ(shown, (std::vector<std::string>{"Logos/studio_logo", "Logos/korvane_logo"}));
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "ConnectionScene");
    for (const std::string& picture : shown) EXPECT_NE(engine::Resources::Load<engine::Texture2D>(picture), nullptr) << picture;
}

TEST_F(StartupSceneFilesTest, ASmallDeviceKeepsTheApologyInItsLanguage) {
    engine::SystemInfo::settings().systemMemorySize = 768;
    EXPECT_EQ(PlayLogos(600).size(), 2u);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "LaunchGameScene") << "nothing loads after the apology";
    engine::GameObject* apology = Find("Apology");
    ASSERT_NE(apology, nullptr);
    EXPECT_TRUE(apology->activeSelf());
    EXPECT_FALSE(Find("Screen/Logo")->activeSelf());
    const std::string text = engine::Localization::Get(ShowLogoLogic::APOLOGISE_KEY);
    EXPECT_NE(text, ShowLogoLogic::APOLOGISE_KEY) << "the sample texts have it";
    EXPECT_EQ(Find("Apology/Text")->GetComponent<engine::Text>()->text(), text);
}

// The loading screen from its file over the sample bundles, its target left empty (it stays up).
class SampleLoadingScreenTest : public SampleScenesTest {
protected:
    SampleLoadingScreenTest() {
        auto source = std::make_unique<engine::MemorySceneSource>();
        for (const char* scene : {UGUISceneLoaderLogic::SCENE_NAME, UGUISceneLoaderLogic::PVP_SCENE_NAME})
            source->Add(scene, ReadScene(scene), std::string(scene) + ".scene.json");
        w.shell.world.sceneManager().AddSource(std::move(source));
        AssetsLoader::SetAssetBundlesURLS({w.FileBase(), w.FileBase()});
    }
    ~SampleLoadingScreenTest() override {
        UGUISceneLoaderLogic::_sceneNameToLoad.clear();
        GameDataManager::Unload();
        korv::LocalizationStore::ResetForTests();
    }
    shell_test::BundleWorld w;
    korv::Files::ScopedFolders folders{kBuildRoot.string(), w.dir.File("data")};
};

TEST_F(SampleLoadingScreenTest, BothLoadingScreensShowOneOfTheFirstFourHintsOfEachLanguage) {
    ASSERT_TRUE(w.InitLoader());
    GameDataManager::CheckDataIsLoaded();
    ASSERT_TRUE(GameDataManager::LastLoadError().empty()) << GameDataManager::LastLoadError();
    for (const char* language : {"English", "German"}) {
        ASSERT_TRUE(GameDataManager::SetCurrentLanguage(language)) << language;
        const auto& texts = korv::LocalizationStore::CurrentTexts();
        EXPECT_TRUE(texts.ContainsKey("loading_hint_4")) << language;
        EXPECT_FALSE(texts.ContainsKey("loading_hint_5")) << language;
        std::set<std::string> allowed;
        for (int i = 0; i < 4; ++i) allowed.insert(texts.At("loading_hint_" + std::to_string(i)));
        for (const char* scene : {UGUISceneLoaderLogic::SCENE_NAME, UGUISceneLoaderLogic::PVP_SCENE_NAME}) {
            std::set<std::string> seen;
            for (int round = 0; round < 8; ++round) {
                w.shell.world.sceneManager().LoadSceneNow(scene, engine::LoadSceneMode::Single);
                w.Frames(2);
                auto* loader = w.shell.world.FindObjectOfType<UGUISceneLoaderLogic>();
                ASSERT_NE(loader, nullptr) << scene;
                EXPECT_EQ(loader->maxHintId(), 4);
                const std::string hint = loader->_hintLabel->text();
                EXPECT_TRUE(allowed.contains(hint)) << language << " " << scene << ": " << hint;
                seen.insert(hint);
                EXPECT_FALSE(loader->enabled()) << "no target: the screen stays";
                auto* downloader = w.shell.world.FindObjectOfType<UGUIAssetBundlesDownloader>();
                ASSERT_NE(downloader, nullptr);
                EXPECT_FALSE(downloader->_progressParent->activeSelf()) << "the download panel waits for a download";
            }
            EXPECT_FALSE(seen.empty());
        }
    }
}

}  // namespace

namespace {

// "key = text" lines of a sample translation source, by key.
std::set<std::string> TranslationKeys(const std::string& language) {
    std::set<std::string> keys;
    std::istringstream lines(ReadText(fs::path(KORVANE_SOURCE_DIR) / "content/sample/data" / (language + ".txt")));
    for (std::string line; std::getline(lines, line);) {
        const size_t equals = line.find(" = ");
        if (!line.starts_with("//") && equals != std::string::npos) keys.insert(line.substr(0, equals));
    }
    return keys;
}

// Every "_key" of a localise component and every text an agreement translates, in any sample scene or bundle.
void CollectTexts(const nlohmann::json& node, std::set<std::string>& keys, std::set<std::string>& agreementPaths) {
    if (node.is_object()) {
        // A component names its type; other objects may hold a field "type" of any kind.
        const auto type = node.find("type");
        const std::string component = type != node.end() && type->is_string() ? type->get<std::string>() : "";
        if (component == "KorvaneCommon.UI.UILocalize") keys.insert(node.at("fields").at("_key").get<std::string>());
        if (component == "EULAManagerBehaviour")
            for (const auto& path : node.at("fields").at("_textsToLocalize")) agreementPaths.insert(path.get<std::string>());
        for (const auto& [key, value] : node.items()) CollectTexts(value, keys, agreementPaths);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectTexts(value, keys, agreementPaths);
    }
}

// The text of the object at the path ("Canvas/AgreementPanel/...") of a scene file.
std::string TextAt(const nlohmann::json& scene, const std::string& path) {
    static const nlohmann::json none = nlohmann::json::array();
    const nlohmann::json* objects = &scene.at("objects");
    const nlohmann::json* found = nullptr;
    std::istringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        found = nullptr;
        for (const auto& object : *objects)
            if (object.value("name", "") == name) found = &object;
        if (!found) return "";
        objects = found->contains("children") ? &found->at("children") : &none;
    }
    if (!found || !found->contains("components")) return "";
    for (const auto& component : found->at("components"))
        if (component.value("type", "") == "Text") return component.at("fields").value("text", "");
    return "";
}

// What a sample scene shows comes in both languages: the translation sources
// have the same keys, every localised label's key is among them, and every
// text the agreement translates is in both sets of the built-in translations.
TEST(SampleTexts, EveryTextAScreenShowsExistsInBothLanguages) {
    const std::set<std::string> english = TranslationKeys("English"), german = TranslationKeys("German");
    EXPECT_EQ(english, german);
    std::set<std::string> keys, agreementTexts;
    const fs::path content = fs::path(KORVANE_SOURCE_DIR) / "content/sample";
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || !entry.path().string().ends_with(".scene.json")) continue;
        const nlohmann::json scene = nlohmann::json::parse(ReadText(entry.path()));
        std::set<std::string> paths;
        CollectTexts(scene, keys, paths);
        for (const std::string& path : paths) {
            const std::string text = TextAt(scene, path);
            EXPECT_FALSE(text.empty()) << entry.path() << ": " << path;
            agreementTexts.insert(text);
        }
    }
    for (const char* partKey : {"label_status_connecting", "label_error", "label_bundles_download_error", "button_retry",
                                "button_ok", "label_files_damaged"})
        keys.insert(partKey);
    for (const std::string& key : keys) EXPECT_TRUE(english.contains(key) && german.contains(key)) << key;
    const nlohmann::json local = nlohmann::json::parse(ReadText(content / "resources/LocalTranslations.asset.json"));
    for (const auto& language : local.at("fields").at("localizations")) {
        std::set<std::string> present;
        for (const auto& entry : language.at("strings")) present.insert(entry.at("key").get<std::string>());
        for (const std::string& text : agreementTexts) EXPECT_TRUE(present.contains(text)) << language["langName"] << ": " << text;
        // And the texts of the alert that can come before the tables are loaded.
        for (const char* key : {"Show my id", "label_error", "label_files_damaged", "button_ok"})
            EXPECT_TRUE(present.contains(key)) << language["langName"] << ": " << key;
    }
    EXPECT_GE(agreementTexts.size(), 8u);
}

}  // namespace
