/*
 * Builds a small set of bundles and reads them back through the public loading calls, covering the
 * manifest, typed assets, variants, scenes, async requests and malformed archives. BuiltBundles
 * gives files by name, AssetBundle opens them, and assets come out as raw pointers whose life
 * depends on how the bundle is unloaded. The world is needed where loading goes through the
 * engine: scenes come from its scene manager, and async requests finish in its Step.
 */
#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/ZipArchive.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleFixture.h"

namespace korv::engine::test {
namespace {

// GoogleTest makes a new fixture for each test, so every test starts with its own build and an
// empty world.
class AssetBundleTest : public ::testing::Test {
protected:
    BuiltBundles built;
    World world;
};

TEST_F(AssetBundleTest, ManifestListsBundlesHashesDependenciesAndVariants) {
    // The manifest is itself an asset, kept in the bundle that is named after the platform.
    auto bundle = AssetBundle::LoadFromFile(built.File(kPlatform));
    auto* manifest = bundle->LoadAsset<AssetBundleManifest>(kManifestAssetName);
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"shared", "units.hd", "units.sd"}));
    EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"units.hd", "units.sd"}));
    // The hash covers the whole bundle file, so it can be recomputed here from the bytes on disk.
    for (const std::string& name : manifest->GetAllAssetBundles())
        EXPECT_EQ(manifest->GetAssetBundleHash(name), Hash128::OfContent(built.Read(name))) << name;
    // 128 bits written as hex digits of 4 bits each.
    EXPECT_EQ(manifest->GetAssetBundleHash("shared").ToString().size(), 32u);
    EXPECT_EQ(manifest->GetDirectDependencies("units.sd"), std::vector<std::string>{"shared"});
    EXPECT_EQ(manifest->GetAllDependencies("units.hd"), std::vector<std::string>{"shared"});
    EXPECT_TRUE(manifest->GetAllDependencies("shared").empty());
    // An unknown name gives an invalid hash and does not throw, so callers have to check isValid.
    EXPECT_FALSE(manifest->GetAssetBundleHash("absent").isValid());
}

TEST_F(AssetBundleTest, AssetsLoadByNameAndType) {
    auto bundle = AssetBundle::LoadFromFile(built.File("shared"));
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Door", "Greeting"}));
    auto* greeting = bundle->LoadAsset<TextAsset>("Greeting");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->text(), "Welcome back\n");
    // Compares pointers: a second load returns the same object, not an equal copy.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Greeting"), greeting) << "loaded once";
    EXPECT_EQ(bundle->LoadAsset<GameObject>("Greeting"), nullptr) << "another type";
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Absent"), nullptr);
    auto* door = bundle->LoadAsset<GameObject>("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->transform()->childCount(), 1);

    Ref<TextAsset> kept(greeting);
    Ref<GameObject> doorRef(door);
    // Unload(false) closes the archive but leaves loaded objects alive. The bundle then answers
    // null even for an asset it had already handed out, so callers must keep their own reference.
    bundle->Unload(false);
    EXPECT_TRUE(kept) << "objects taken out stay";
    EXPECT_EQ(kept->text(), "Welcome back\n");
    EXPECT_TRUE(doorRef);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Greeting"), nullptr) << "the archive is gone";

    // A fresh load of the same file, because the first bundle can no longer give out assets.
    auto again = AssetBundle::LoadFromFile(built.File("shared"));
    Ref<TextAsset> dropped(again->LoadAsset<TextAsset>("Greeting"));
    Ref<GameObject> droppedDoor(again->LoadAsset<GameObject>("Door"));
    // Unload(true) destroys the loaded objects too, and a Ref to one of them turns false instead
    // of dangling.
    again->Unload(true);
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(droppedDoor);
}

TEST_F(AssetBundleTest, VariantsHoldTheirOwnAssetsAndScenesLoadByName) {
    // Both variants are open at once and both hold a "Portrait", so each lookup must stay within
    // its own bundle.
    auto hd = AssetBundle::LoadFromFile(built.File("units.hd"));
    auto sd = AssetBundle::LoadFromFile(built.File("units.sd"));
    EXPECT_EQ(hd->variant(), "hd");
    EXPECT_EQ(hd->LoadAsset<TextAsset>("Portrait")->text(), "portrait in high detail\n");
    EXPECT_EQ(sd->LoadAsset<TextAsset>("Portrait")->text(), "portrait in standard detail\n");
    EXPECT_EQ(hd->GetAllScenePaths(), std::vector<std::string>{"Arena"});

    world.sceneManager().AddSource(std::make_unique<AssetBundleSceneSource>(*hd));
    Scene* arena = world.sceneManager().LoadSceneNow("Arena", LoadSceneMode::Single);
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->rootCount(), 2);
    EXPECT_EQ(arena->GetRootGameObjects()[0]->name(), "Arena floor");
}

TEST_F(AssetBundleTest, AsyncLoadsEndOnTheNextFrameByPriority) {
    auto bundle = AssetBundle::LoadFromFile(built.File("shared"));
    std::vector<std::string> order;
    AssetBundleRequest* low = bundle->LoadAssetAsync<TextAsset>("Greeting", 1);
    AssetBundleRequest* high = bundle->LoadAssetAsync<GameObject>("Door", 5);
    // "Door" exists but is a GameObject. The request still completes, with a null asset, so isDone
    // alone does not mean success.
    AssetBundleRequest* missing = bundle->LoadAssetAsync<TextAsset>("Door");
    // The callbacks are attached before the step in which the requests finish. "high" was asked
    // for second but has priority 5 against 1, so it is expected first.
    low->completed.Add([&](AssetBundleRequest&) { order.push_back("low"); });
    high->completed.Add([&](AssetBundleRequest&) { order.push_back("high"); });
    EXPECT_FALSE(low->isDone());
    world.Step(0.1f);
    // Must hold before the assets are read below, hence ASSERT.
    ASSERT_TRUE(low->isDone() && high->isDone() && missing->isDone());
    EXPECT_EQ(order, (std::vector<std::string>{"high", "low"}));
    EXPECT_EQ(static_cast<TextAsset*>(low->asset())->text(), "Welcome back\n");
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_EQ(low->progress(), 1.0f);
}

TEST_F(AssetBundleTest, BadBundlesAreNamedErrors) {
    // Returns an empty string when the bytes are accepted. No expected text is found in that, so a
    // bundle that loads by mistake fails its check as well.
    auto errorOf = [](Bytes bytes) -> std::string {
        try {
            AssetBundle::LoadFromMemory(std::move(bytes));
        } catch (const InvalidDataException& e) {
            return e.what();
        }
        return "";
    };
    auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    // Each input gets further than the one before: no zip, a zip without an index, an index that
    // does not parse, then an index naming a file the archive lacks.
    EXPECT_NE(errorOf(text("not a zip")).find("Not a zip archive"), std::string::npos);
    EXPECT_NE(errorOf(WriteZipArchive({{"x", text("1")}})).find("no index"), std::string::npos);
    EXPECT_NE(errorOf(WriteZipArchive({{kBundleIndexEntry, text("[")}})).find("not valid JSON"), std::string::npos);
    std::string index = R"({"name": "b", "assets": [{"name": "A", "type": "TextAsset", "file": "a.txt"}]})";
    EXPECT_NE(errorOf(WriteZipArchive({{kBundleIndexEntry, text(index)}})).find("lacks the file a.txt"),
              std::string::npos);
    // The file a.txt is absent here too, yet the type error is the one expected, so the type has
    // to be checked before the file.
    std::string badType = R"({"name": "b", "assets": [{"name": "A", "type": "Shader", "file": "a.txt"}]})";
    EXPECT_NE(errorOf(WriteZipArchive({{kBundleIndexEntry, text(badType)}})).find("unknown asset type"),
              std::string::npos);
}

TEST_F(AssetBundleTest, TwoBuildsOfOnePlanAreIdentical) {
    BuiltBundles second;
    // Content hashes identify bundles, so a build that varied in even one byte would change a
    // bundle's hash with no change in its assets.
    for (const char* name : {"shared", "units.hd", "units.sd", kPlatform})
        EXPECT_EQ(built.Read(name), second.Read(name)) << name;
}

}  // namespace
}  // namespace korv::engine::test
