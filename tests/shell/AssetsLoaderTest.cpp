// The asset loader's start over two addresses, its address rule, the bundle
// data's lists, and scenes and objects out of bundles.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "shell/ApplicationWrapper.h"
#include "shell/AssetAsyncLoader.h"
#include "shell/BundleWorld.h"

namespace {

using AssetBundles::AssetBundleManager;
using shell_test::BundleWorld;
namespace engine = korv::engine;

// Starts the asset loader over two base addresses, then fetches assets, objects and scenes from
// the sample bundles and checks the lists that decide which bundles a scene needs. A start tries
// the addresses in order and shows a retry dialog only when both have failed. Work runs in
// coroutines, so a test starts one, steps frames until a callback or state reports the end, and
// then looks at the result. Addresses are set before the loader starts, because the start reads
// them.
class AssetsLoaderTest : public ::testing::Test {
protected:
    BundleWorld w;
};

TEST_F(AssetsLoaderTest, FirstAddressDownTriesTheSecondWithoutADialog) {
    AssetsLoader::SetAssetBundlesURLS({BundleWorld::DeadBase(), w.ServerBase()});
    ASSERT_TRUE(w.InitLoader());
    // The value is an index into the address list, so 1 is the second address.
    EXPECT_EQ(AssetsLoader::currentUrl(), 1);
    EXPECT_TRUE(engine::NativeDialogs::openDialogs().empty());
    EXPECT_TRUE(w.BundleErrors().empty());
    // The size table is filled during the start, so a known bundle already has a size here. An
    // unknown one gives -1.
    EXPECT_GT(AssetBundleManager::GetBundleFileSize("mandatory"), 0);
    EXPECT_EQ(AssetBundleManager::GetBundleFileSize("unknown"), -1);
    EXPECT_TRUE(w.log.Contains("AssetsLoader toggle to: " + w.ServerBase()));
}

TEST_F(AssetsLoaderTest, BothDownShowTheDialogAndTheRetryStartsOnTheFirst) {
    // Kept so that the server can be repaired later in the test.
    const korv::Bytes manifest = shell_test::ReadFileBytes(w.Folder() + "/StandaloneLinux64");
    w.Serve("StandaloneLinux64", {});  // the first address answers no bundle, the second none at all
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), BundleWorld::DeadBase()});
    // Started by hand, because this start cannot finish until the dialog is answered.
    AssetsLoader::Instance()->StartCoroutine(AssetsLoader::Instance()->Init());
    ASSERT_TRUE(w.StepUntil([] { return !engine::NativeDialogs::openDialogs().empty(); }));
    EXPECT_EQ(engine::NativeDialogs::openDialogs()[0].title, "label_error");
    EXPECT_EQ(engine::NativeDialogs::openDialogs()[0].message, "label_bundles_download_error");
    EXPECT_EQ(engine::NativeDialogs::openDialogs()[0].buttons, std::vector<std::string>{"button_retry"});
    EXPECT_EQ(w.BundleErrors(), std::vector<std::string>{"Initialization"});
    // After the second address fails the index wraps round to 0, so the retry begins with the
    // first address again.
    EXPECT_EQ(AssetsLoader::currentUrl(), 0);
    // One request only: the server is the first address, and the second try went to the dead one.
    EXPECT_EQ(w.Requests("StandaloneLinux64"), 1);
    w.Frames(5);
    EXPECT_FALSE(AssetsLoader::IsInited()) << "waits for the player";
    w.Serve("StandaloneLinux64", manifest);
    // Answers with button 0, the only one, which is the retry.
    engine::NativeDialogs::ScriptAnswer(0);
    ASSERT_TRUE(w.StepUntil([] { return AssetsLoader::IsInited(); }));
    EXPECT_EQ(AssetsLoader::currentUrl(), 0);
    // The retry asks the same server once more and now gets the real manifest.
    EXPECT_EQ(w.Requests("StandaloneLinux64"), 2);
}

TEST_F(AssetsLoaderTest, FromALocalFolder) {
    AssetsLoader::SetAssetBundlesURLS({w.FileBase(), w.FileBase()});
    ASSERT_TRUE(w.InitLoader());
    // Kept apart from the text pointer, so that a callback carrying an error also ends the wait.
    bool called = false;
    engine::TextAsset* text = nullptr;
    AssetsLoader::Instance()->StartCoroutine(AssetsLoader::Instance()->GetAssetAsync<engine::TextAsset>(
        "first_load", "Hints", [&](engine::TextAsset* asset, bool error) {
            called = true;
            text = error ? nullptr : asset;
        }));
    ASSERT_TRUE(w.StepUntil([&] { return called; }));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Cover halves the damage from the side it faces.\n");
}

TEST_F(AssetsLoaderTest, AnAssetTheBundleLacksEndsWithAnError) {
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    ASSERT_TRUE(w.InitLoader());
    bool called = false, failed = false;
    AssetsLoader::Instance()->StartCoroutine(AssetsLoader::Instance()->GetAssetAsync<engine::TextAsset>(
        "first_load", "Missing", [&](engine::TextAsset* asset, bool error) {
            called = true;
            // Both signs are required: the error flag is set and the asset is null.
            failed = error && !asset;
        }));
    ASSERT_TRUE(w.StepUntil([&] { return called; }));
    EXPECT_TRUE(failed);
    EXPECT_TRUE(w.log.Contains(LogLevel::Error, "Missing not found in bundle first_load"));
}

TEST_F(AssetsLoaderTest, AddressRule) {
    // HTTPS and local files pass, while plain HTTP passes only for the machine itself. The host is
    // compared as a whole, so "127.0.0.1.example.com" is refused although it begins like the local
    // address. A user name before the host is refused as well, and so is another scheme such as
    // ftp, even with a local host.
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://content.example.com/res", true}, {"file:///opt/bundles", true},
        {"http://127.0.0.1:8080/res", true},        {"http://localhost/res", true},
        {"http://example.com/res", false},          {"http://127.0.0.1.example.com/res", false},
        {"http://user@127.0.0.1/res", false},       {"ftp://127.0.0.1/res", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AssetsLoader::IsAllowedBaseAddress(c.url), c.allowed) << c.url;
    try {
        AssetsLoader::SetAssetBundlesURLS({"https://a.example", "http://b.example/res"});
        FAIL() << "a plain-HTTP address to another host is refused";
    } catch (const korv::ArgumentException& e) {
        // The message names the position of the bad entry, here the second, so a wrong setting can
        // be found in the list.
        EXPECT_NE(std::string(e.what()).find("assetBundlesURLS[1]"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(AssetsLoader::assetBundlesURLS()[0].starts_with("https://")) << "the defaults stay";
}

TEST_F(AssetsLoaderTest, OneChangedByteFailsTheDownload) {
    korv::Bytes bytes = shell_test::ReadFileBytes(w.Folder() + "/info");
    // Flipping a single bit keeps the length unchanged, so only a hash over the content can notice
    // it.
    bytes[bytes.size() / 2] ^= 0x01;
    w.Serve("info", bytes);
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    AssetsLoader::Instance()->StartCoroutine(AssetsLoader::Instance()->Init());
    // The start needs "info", so its failure at both addresses ends in the same dialog as a
    // missing manifest.
    ASSERT_TRUE(w.StepUntil([] { return !engine::NativeDialogs::openDialogs().empty(); }));
    EXPECT_TRUE(w.log.Contains("Failed downloading bundle info from " + w.ServedRelease() + "/info: content hash mismatch"));
    EXPECT_FALSE(w.preferences.HasKey("bundles/info"));
    EXPECT_FALSE(AssetsLoader::IsInited());
}

// The suffix is added only where it is missing. An empty name is not an error and gives the bare
// suffix.
TEST_F(AssetsLoaderTest, UnitNames) {
    EXPECT_EQ(AssetsLoader::GetUnitName("Scout_Unit"), "Scout_Unit");
    EXPECT_EQ(AssetsLoader::GetUnitName("Scout"), "Scout_Unit");
    EXPECT_EQ(AssetsLoader::GetUnitName(""), "_Unit");
}

TEST_F(AssetsLoaderTest, SceneBundleLists) {
    BundlesData data = shell_test::SampleBundlesData();
    data.unitBundles = {BundleInfo("units/a", {"A_Unit", "B_Unit"})};
    // "Nobody" belongs to no unit bundle and is passed over without an error.
    data.unitsInScenes = {BundleInfo("Lobby", {"A_Unit", "B_Unit", "Nobody"}), BundleInfo("Arena", {"B_Unit"})};
    data.secondChapterBundles = {"chapter2"};
    BundlesData& bundles = BundlesData::Install(data);
    using List = std::vector<std::string>;
    // Both units of the scene live in "units/a", which is listed once. The order is unit bundles,
    // first-load bundles, the scene's own bundle, then the mandatory ones.
    EXPECT_EQ(bundles.GetBundlesForScene("Lobby", true), (List{"units/a", "first_load", "scenes/lobby", "mandatory"}));
    // The flag controls only the first-load bundles; the others stay.
    EXPECT_EQ(bundles.GetBundlesForScene("Lobby", false), (List{"units/a", "scenes/lobby", "mandatory"}));
    // A scene without a bundle of its own does not get the mandatory bundles either.
    EXPECT_EQ(bundles.GetBundlesForScene("Arena", true), (List{"units/a", "first_load"})) << "no bundle of its own";
    // This name is no scene but a key that selects the mandatory list alone.
    EXPECT_EQ(bundles.GetBundlesForScene("mandatory_bundles", true), (List{"mandatory"}));
    EXPECT_EQ(bundles.GetUnitsInScene("lobby"), List{}) << "exact names";

    // No source address is set in this test and the bundle is not local, so there is nowhere to
    // fetch it from.
    EXPECT_EQ(AssetBundleManager::GetAssetBundleBaseDownloadingURL("mandatory"), "");
    EXPECT_TRUE(w.log.Contains("BUNDLES_DATA: url for bundle: mandatory = null"));
    // A local bundle is read from the streaming assets folder and counts as downloaded without any
    // download.
    data.localBundles = {"mandatory"};
    BundlesData::Install(data);
    EXPECT_EQ(AssetBundleManager::GetAssetBundleBaseDownloadingURL("mandatory"),
              AssetBundleManager::GetStreamingAssetsPath() + "/AssetBundles");
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("mandatory"));
}

TEST_F(AssetsLoaderTest, ANameListedTwiceFailsTheBundleData) {
    BundlesData data = shell_test::SampleBundlesData();
    // The sample data already puts "Lobby" in "scenes/lobby". With a second bundle claiming it,
    // the scene would no longer lead to one bundle, so the install throws.
    data.sceneBundles.push_back(BundleInfo("scenes/other", {"Lobby"}));
    EXPECT_THROW(BundlesData::Install(data), korv::InvalidDataException);
}

TEST_F(AssetsLoaderTest, ABundledSceneLoadsAFrameLaterAndNoneComesBack) {
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    ASSERT_TRUE(w.InitLoader());
    // A scene from a bundle returns no operation to wait on, so null is not a failure here. The
    // caller has to watch the loaded scene's name instead.
    EXPECT_EQ(ApplicationWrapper::LoadLevelAsync("Lobby"), nullptr);
    ASSERT_TRUE(w.StepUntil([] { return ApplicationWrapper::loadedLevelName() == "Lobby"; }));
    EXPECT_NE(w.shell.world.sceneManager().GetSceneByName("Lobby"), nullptr);
    EXPECT_EQ(ApplicationWrapper::LoadLevelAdditiveAsync("Lobby"), nullptr);
}

TEST_F(AssetsLoaderTest, InstantiatesABackgroundFromItsBundle) {
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    engine::GameObject* made = nullptr;
    bool called = false;
    // The loader was not started beforehand with InitLoader(), and the request still ends with an
    // object.
    AssetsLoader::Instance()->StartCoroutine(AssetsLoader::Instance()->InstantiateGameObjectAsync(
        "lobby_backgrounds", "LobbyBackground", [&](engine::GameObject* object) {
            called = true;
            made = object;
        }));
    ASSERT_TRUE(w.StepUntil([&] { return called; }));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "LobbyBackground(Clone)");
    // The synchronous call succeeds because the request above has already loaded the bundle.
    EXPECT_NE(AssetsLoader::Instance()->InstantiateGameObjectSync("lobby_backgrounds", "LobbyBackground"), nullptr);
    EXPECT_EQ(AssetsLoader::Instance()->InstantiateGameObjectSync("lobby_backgrounds", "Nothing"), nullptr);
    // This bundle was not loaded before, and the synchronous call returns null instead of waiting
    // for it.
    EXPECT_EQ(AssetsLoader::Instance()->InstantiateGameObjectSync("cards/hero_strike", "Hero Strike"), nullptr);
}

// Counts both notices, so a test can see a listener being told twice or not at all.
struct CountingListener : AssetAsyncLoader::IListener {
    void OnAssetLoad(engine::GameObject*) override { ++loads; }
    void OnAssetUnload(engine::GameObject*) override { ++unloads; }
    int loads = 0, unloads = 0;
};

TEST_F(AssetsLoaderTest, AsyncLoaderWaitsForItsObjectToBeEnabled) {
    AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
    engine::GameObject* holder = w.shell.world.CreateGameObject("Holder");
    holder->SetActive(false);
    auto* loader = holder->AddComponent<AssetAsyncLoader>();
    loader->assetBundle = "lobby_backgrounds";
    loader->assetName = "LobbyBackground";
    CountingListener listener;
    loader->AddListener(&listener);
    loader->AddListener(&listener);
    // The request is remembered while the object is inactive and starts once it is enabled,
    // without a second Load().
    loader->Load();
    w.Frames(20);
    EXPECT_EQ(loader->asset(), nullptr) << "inactive: nothing starts";
    holder->SetActive(true);
    ASSERT_TRUE(w.StepUntil([&] { return loader->asset() != nullptr; }));
    // The new object is placed under the loader's own object.
    EXPECT_EQ(loader->asset()->transform()->parent(), holder->transform());
    EXPECT_EQ(listener.loads, 1) << "a listener added twice is told once";
    engine::GameObject* first = loader->asset();
    loader->Load();
    w.Frames(20);
    // Loading again while an asset is present keeps the same object and does not create a second
    // one.
    EXPECT_EQ(loader->asset(), first);
    loader->Unload();
    EXPECT_EQ(loader->asset(), nullptr);
    EXPECT_EQ(listener.unloads, 1);
}

TEST(PreloadBundlesConfigTest, MatchesSceneNamesIgnoringCase) {
    PreloadBundlesConfig config;
    // Both entries match "lobby" when case is ignored. The first one wins and the lists are not
    // merged, so "c" does not appear.
    config.configs = {{"Lobby", {"a", "b"}}, {"lobby", {"c"}}};
    EXPECT_EQ(config.GetBundlesForScene("lobby"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(config.GetBundlesForScene("Arena").empty());
}

}  // namespace
