// The content-bundle manager on the sample bundles: downloads, errors,
// dependencies, the cached check, the size table, variants and the state report.

#include <gtest/gtest.h>

#include "engine/bundle/BundleCache.h"
#include "shell/BundleWorld.h"

namespace {

using AssetBundles::AssetBundleManager;
using shell_test::BundleWorld;
namespace engine = korv::engine;

// Runs the bundle manager on sample bundles served over HTTP and checks what it loads, records and
// reports. The usual path is a source address, the manifest, a download stepped frame by frame,
// and then a read that is refused while an error is recorded for the bundle or one of its
// dependencies. The manager's state is static, so ResetForTests() stands for a restart, while the
// preferences and the cache folder keep what was downloaded. After such a reset the bundle data
// and the manifest are installed again before any load.
class AssetBundleManagerTest : public ::testing::Test {
protected:
    // Installs the manifest read over HTTP and the size table, as the loader does.
    void Initialize() {
        // The address comes first because the manifest itself is fetched from it.
        AssetBundleManager::SetSourceAssetBundleURL(w.ServedRelease(), false);
        auto manifest = AssetBundleManager::Initialize();
        ASSERT_TRUE(w.StepUntil([&] { return manifest->IsDone(); }));
        ASSERT_FALSE(manifest->Error());
        ASSERT_NE(AssetBundleManager::AssetBundleManifestObject(), nullptr);
    }
    // True means only that the download has ended, not that it succeeded: a bundle that fails its
    // hash check also returns true. Use Readable() to learn the outcome.
    bool Download(const std::string& bundle) {
        AssetBundleManager::LoadAssetBundle(bundle);
        return w.StepUntil([&] { return !AssetBundleManager::IsDownloading(bundle); });
    }
    // Tells whether the bundle can be used now, which is stricter than being loaded. The manager
    // writes its reason into the text, and that is copied out only if the caller wants it.
    bool Readable(const std::string& bundle, std::string* error = nullptr) {
        std::string text;
        bool readable = AssetBundleManager::GetLoadedAssetBundle(bundle, text) != nullptr;
        if (error) *error = text;
        return readable;
    }
    BundleWorld w;
};

TEST_F(AssetBundleManagerTest, TwoLoadsBeforeTheDownloadEndsStartOneDownload) {
    Initialize();
    AssetBundleManager::DownloadOperation first, second;
    AssetBundleManager::DownloadAssetBundle("mandatory", first);
    AssetBundleManager::DownloadAssetBundle("mandatory", second);
    ASSERT_NE(first, nullptr);
    // The second call joins the running download and gets no operation of its own, so a caller
    // must expect a null here.
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(w.log.Contains("===============LoadAssetBundleInternal LOADING IN PROGRESS=================="));
    ASSERT_TRUE(w.StepUntil([&] { return first->IsDone(); }));
    w.Frames(1);
    EXPECT_EQ(w.Requests("mandatory"), 1);
    EXPECT_TRUE(Readable("mandatory"));
    // The manifest's hash is stored under the bundle's name, and the cached check of a later run
    // compares against it.
    EXPECT_EQ(w.preferences.GetString("bundles/mandatory"),
              AssetBundleManager::AssetBundleManifestObject()->GetAssetBundleHash("mandatory").ToString());
}

TEST_F(AssetBundleManagerTest, AnErrorBlocksReadsAfterALaterSuccessUntilDropped) {
    Initialize();
    // Read before the served file is replaced, so that the good content can be put back later.
    const korv::Bytes good = shell_test::ReadFileBytes(w.Folder() + "/mandatory");
    w.Serve("mandatory", {});  // an empty answer: not the manifest's hash
    ASSERT_TRUE(Download("mandatory"));
    std::string error;
    EXPECT_FALSE(Readable("mandatory", &error));
    EXPECT_TRUE(error.starts_with("Failed downloading bundle mandatory from " + w.ServedRelease() + "/mandatory: "))
        << error;
    EXPECT_NE(error.find("hash"), std::string::npos) << error;
    // A failed download leaves no hash behind, so a later run cannot take the bundle for a cached
    // one.
    EXPECT_FALSE(w.preferences.HasKey("bundles/mandatory"));

    w.Serve("mandatory", good);
    // A recorded error does not stop a new download. The bundle gets loaded, but reads stay
    // refused until the error is dropped.
    ASSERT_TRUE(Download("mandatory"));
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleLoaded("mandatory"));
    EXPECT_FALSE(Readable("mandatory")) << "the recorded error still blocks";
    AssetBundleManager::DropBundleErrors("mandatory");
    EXPECT_TRUE(w.log.Contains("=============Drop errors of mandatory=================="));
    EXPECT_TRUE(Readable("mandatory"));
}

TEST_F(AssetBundleManagerTest, ADependencyErrorBlocksItsDependantsWithItsText) {
    Initialize();
    // The scene bundle depends on this one, and three bytes cannot match its hash.
    w.Serve("mandatory", {1, 2, 3});
    ASSERT_TRUE(Download("scenes/lobby"));
    // Download() waits only for the bundle it was given. The dependencies it started run on their
    // own, so they are waited for here.
    ASSERT_TRUE(w.StepUntil([] {
        return !AssetBundleManager::IsDownloading("mandatory") && !AssetBundleManager::IsDownloading("lobby_backgrounds");
    }));
    std::string lobbyError, mandatoryError;
    EXPECT_FALSE(Readable("scenes/lobby", &lobbyError));
    EXPECT_FALSE(Readable("mandatory", &mandatoryError));
    // The scene bundle itself arrived intact; only the error of its dependency makes it
    // unreadable.
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleLoaded("scenes/lobby"));
    EXPECT_EQ(lobbyError, mandatoryError);
    EXPECT_TRUE(lobbyError.starts_with("Failed downloading bundle mandatory from ")) << lobbyError;
}

TEST_F(AssetBundleManagerTest, ACorruptCachedCopyIsFetchedAgain) {
    Initialize();
    ASSERT_TRUE(Download("first_load"));
    const auto hash = AssetBundleManager::AssetBundleManifestObject()->GetAssetBundleHash("first_load");
    const std::string cached = engine::Caching::Folder() + "/first_load/" + hash.ToString();
    ASSERT_TRUE(std::filesystem::exists(cached));
    // The file keeps its name, which is the expected hash, so only a look at the content can show
    // that it is spoiled.
    korv::test::WriteTextFile(cached, "not the bundle");
    // Without the reset the bundle would still be loaded in memory and the cached file would not
    // be read again.
    AssetBundleManager::ResetForTests();
    BundlesData::Install(shell_test::SampleBundlesData());
    Initialize();
    ASSERT_TRUE(Download("first_load"));
    EXPECT_TRUE(Readable("first_load"));
    // One request for the first download and one for the repair. Had the spoiled copy been
    // accepted, the count would have stayed at 1.
    EXPECT_EQ(w.Requests("first_load"), 2);
}

TEST_F(AssetBundleManagerTest, CachedCheckAcrossRunsAndManifestChanges) {
    EXPECT_FALSE(AssetBundleManager::CheckCachedBundles()) << "no manifest";
    EXPECT_TRUE(w.log.Contains("===ABM: Manifest is null!==="));
    EXPECT_TRUE(AssetBundleManager::CachedAssetBundles().empty());

    Initialize();
    ASSERT_TRUE(AssetBundleManager::CheckCachedBundles());
    EXPECT_TRUE(AssetBundleManager::CachedAssetBundles().empty()) << "first run";
    EXPECT_TRUE(w.log.Contains("===ABM: Cached count = 0==="));
    ASSERT_TRUE(Download("first_load"));
    // The bundle counts as downloaded at once, without another run of the cached check.
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("first_load"));

    AssetBundleManager::ResetForTests();  // a restart: the preferences stay
    BundlesData::Install(shell_test::SampleBundlesData());
    Initialize();
    ASSERT_TRUE(AssetBundleManager::CheckCachedBundles());
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("first_load"));
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("mandatory"));

    w.preferences.SetString("bundles/first_load", std::string(32, '0'));  // as after a new hash in the manifest
    AssetBundleManager::ResetForTests();
    BundlesData::Install(shell_test::SampleBundlesData());
    Initialize();
    // The stored hash no longer equals the manifest's, so the check leaves the bundle out and it
    // has to be downloaded again.
    AssetBundleManager::CheckCachedBundles();
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("first_load"));
}

TEST_F(AssetBundleManagerTest, SizeTableLines) {
    // A size of -1 means no entry. Spaces around names and values are cut off, and lines without a
    // name or a value are skipped without failing. A second '=' or a value that is not a number
    // fails the parse and stops it: in the fifth row a stays, but c is not read. For a repeated
    // name the last line wins, and 9000000000 shows that sizes do not fit in 32 bits.
    struct Case {
        const char* text;
        std::vector<std::pair<const char*, int64_t>> sizes;
        bool ok;
    } cases[] = {
        {"a=1\nb=2\n", {{"a", 1}, {"b", 2}, {"c", -1}}, true},
        {"// comment=5\n\n\r\n  a = 10 \r\n=3\nb=\n", {{"a", 10}, {"// comment", -1}, {"", -1}, {"b", -1}}, true},
        {"a=1=2\n", {{"a", -1}}, false},
        {"a=1\na=7\n", {{"a", 7}}, true},
        {"a=1\nb=x\nc=3\n", {{"a", 1}, {"b", -1}, {"c", -1}}, false},
        {"big=9000000000\n", {{"big", 9000000000}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every parse starts from an empty table: a is 10 after the second row and -1 after the
        // third.
        EXPECT_EQ(AssetBundleManager::ParseBundlesInfo(c.text), c.ok);
        for (const auto& [name, size] : c.sizes) EXPECT_EQ(AssetBundleManager::GetBundleFileSize(name), size) << name;
    }
}

TEST_F(AssetBundleManagerTest, VariantWithoutActiveVariantsIsTheFirstInManifestOrder) {
    engine::ManifestData data;
    // "sd" goes in first on purpose, since the order in the manifest decides when no variant is
    // active.
    for (const char* variant : {"sd", "hd"}) {
        engine::ManifestEntry entry;
        entry.name = std::string("units.") + variant;
        entry.variant = variant;
        data.bundles.push_back(entry);
    }
    engine::AssetBundleManifest manifest(data);
    AssetBundleManager::SetAssetBundleManifestObject(&manifest);
    EXPECT_EQ(AssetBundleManager::RemapVariantName("units"), "units.sd");
    EXPECT_TRUE(w.log.Contains(LogLevel::Warning,
                               "Ambigious asset bundle variant chosen because there was no matching active variant: units.sd"));
    // An active variant also replaces one already in the name: "units.sd" is matched by its base
    // "units" and becomes "units.hd". A name without variants stays as it is.
    AssetBundleManager::SetActiveVariants({"hd"});
    EXPECT_EQ(AssetBundleManager::RemapVariantName("units.sd"), "units.hd");
    EXPECT_EQ(AssetBundleManager::RemapVariantName("other"), "other");
    // The manager holds a pointer to the local manifest, so it is taken out before that goes out
    // of scope.
    AssetBundleManager::SetAssetBundleManifestObject(nullptr);
}

TEST_F(AssetBundleManagerTest, SceneListKeepsDuplicatesAndNeverRepeatsADependency) {
    BundlesData data = shell_test::SampleBundlesData();
    data.firstLoadBundles = {"first_load", "mandatory"};
    BundlesData::Install(data);
    Initialize();
    // "mandatory" appears twice because the first-load list and the mandatory list both name it,
    // and both entries stay. It is also a dependency of the scene bundle, yet that adds no third
    // entry. The two dependencies not named so far follow at the end.
    const std::vector<std::string> expected = {"first_load", "mandatory", "scenes/lobby", "mandatory",
                                               "lobby_backgrounds", "units/sample"};
    EXPECT_EQ(AssetBundleManager::GetBundlesForSceneToLoad("Lobby", true, true), expected);
    ASSERT_TRUE(Download("mandatory"));
    // With the first flag false, loaded bundles are left out, so both entries of "mandatory"
    // disappear.
    const std::vector<std::string> notLoaded = {"first_load", "scenes/lobby", "lobby_backgrounds", "units/sample"};
    EXPECT_EQ(AssetBundleManager::GetBundlesForSceneToLoad("Lobby", false, true), notLoaded);
}

TEST_F(AssetBundleManagerTest, SizesOfMissingNamesCountMinusOne) {
    AssetBundleManager::ParseBundlesInfo("mandatory=100\n");
    int64_t sum = 0;
    for (const char* name : {"mandatory", "gone", "also_gone"}) sum += AssetBundleManager::GetBundleFileSize(name);
    // 100 - 1 - 1 = 98: a total taken over unknown names comes out too small, so callers that add
    // up sizes must watch for -1.
    EXPECT_EQ(sum, 98);
}

TEST_F(AssetBundleManagerTest, LogStateOfASmallState) {
    AssetBundleManager::ParseBundlesInfo("a=1\nb=2\n");
    AssetBundleManager::LogState();
    // The report is a single message with line breaks inside. Only the size table has been filled,
    // so every other count is 0.
    EXPECT_TRUE(w.log.Contains(LogLevel::Info,
                               "[AssetBundleManager] ==== Manager State ====\nLoadedAssetBundles: 0\nDownloadingErrors: 0"
                               "\nDownloadingBundles: 0\nInProgressOps: 0\nDependencies: 0\nCachedAssetBundles: 0"
                               "\nBundlesInfo: 2\n======="));
}

TEST_F(AssetBundleManagerTest, ALoadBeforeTheManifestStartsNothing) {
    AssetBundleManager::LoadAssetBundle("mandatory");
    EXPECT_TRUE(w.log.Contains(LogLevel::Error, "[AssetBundleManager] Please initialize AssetBundleManifest"));
    // Nothing was started, so code that waits for IsDownloading() to turn false finishes at once,
    // without a bundle.
    EXPECT_FALSE(AssetBundleManager::IsDownloading("mandatory"));
}

}  // namespace
