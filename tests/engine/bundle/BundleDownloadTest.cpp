/*
 * Downloads bundles over loopback HTTP and checks when the cache is used, filled, bypassed or
 * repaired. The fixture builds the bundles, serves them from a local server and sets up folders
 * inside a temporary directory. A download does nothing until Send, and then moves on through Poll
 * or through the steps of a world. The server's request counts, together with madeRequest, tell a
 * network fetch from a cache hit.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/HttpSettings.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/BundleDownload.h"
#include "engine/bundle/BundleFixture.h"
#include "support/LoopbackServer.h"

namespace korv::engine::test {
namespace {

using korv::test::LoopbackServer;

// Ends on success and on error alike, so callers look at error() afterwards. The ASSERT returns
// from this helper only, not from the test that called it.
void RunToEnd(BundleDownload& download) {
    download.Send();
    // The deadline keeps a stuck download from hanging the run, and the steady clock is not moved
    // by changes to the system time.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!download.isDone() && std::chrono::steady_clock::now() < until) {
        download.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(download.isDone());
}

class BundleDownloadTest : public ::testing::Test {
protected:
    BundleDownloadTest() : folders_(data.File("res"), data.File("data")) {
        for (const char* name : {"shared", "units.hd", "units.sd", kPlatform}) server.Serve(Path(name), built.Read(name));
    }
    static std::string Path(const std::string& name) { return "/bundles/" + name; }
    std::string Url(const std::string& name) const { return server.Url(Path(name)); }
    Hash128 HashOf(const std::string& name) const { return Hash128::OfContent(built.Read(name)); }

    // Members are built in this order: folders_ takes its paths from data, so data must stay above
    // it. The constructor's body runs once all four exist and can then serve the built files.
    BuiltBundles built;
    korv::test::TempDir data;
    Files::ScopedFolders folders_;
    LoopbackServer server;
};

TEST_F(BundleDownloadTest, CachedDownloadFetchesOnceThenServesTheCache) {
    Hash128 hash = HashOf("shared");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto download = BundleDownload::GetCached(Url("shared"), "shared", hash);
        RunToEnd(*download);
        EXPECT_EQ(download->error(), "");
        ASSERT_NE(download->assetBundle(), nullptr);
        EXPECT_EQ(download->assetBundle()->name(), "shared");
        // Round 0 has to go to the server. Round 1 finds the stored copy and sends nothing, which
        // is why the server's count below is still 1.
        EXPECT_EQ(download->madeRequest(), round == 0);
    }
    EXPECT_EQ(server.RequestCount(Path("shared")), 1);
    EXPECT_TRUE(Caching::IsVersionCached("shared", hash));
    // Cached files lie at folder/name/hash and hold the downloaded bytes unchanged.
    EXPECT_EQ(ReadBytes(Caching::Folder() + "/shared/" + hash.ToString()), built.Read("shared"));
    EXPECT_TRUE(Caching::ClearCachedVersion("shared", hash));
    EXPECT_FALSE(Caching::IsVersionCached("shared", hash));
}

TEST_F(BundleDownloadTest, PlainDownloadGoesPastTheCache) {
    for (int round = 0; round < 2; ++round) {
        // Get is given neither a name nor a hash, so there is nothing to look up or store under:
        // two rounds make two requests, and not even the cache folder appears.
        auto download = BundleDownload::Get(Url(kPlatform));
        RunToEnd(*download);
        EXPECT_EQ(download->error(), "");
        EXPECT_NE(download->assetBundle()->LoadAsset<AssetBundleManifest>(kManifestAssetName), nullptr);
    }
    EXPECT_EQ(server.RequestCount(Path(kPlatform)), 2);
    EXPECT_FALSE(std::filesystem::exists(Caching::Folder()));
}

TEST_F(BundleDownloadTest, HashMismatchStoresNothingThenTheRightFileIs) {
    Hash128 hash = HashOf("units.hd");
    Bytes changed = built.Read("units.hd");
    // Flips one bit and keeps the size, so a length check could not notice the change.
    changed[changed.size() / 2] ^= 0x01;
    server.Serve(Path("units.hd"), changed);
    auto bad = BundleDownload::GetCached(Url("units.hd"), "units.hd", hash);
    RunToEnd(*bad);
    // The message gives both hashes, which tells a stale expected hash from a damaged file.
    EXPECT_EQ(bad->error(), "content hash mismatch for units.hd: expected " + hash.ToString() + ", got " +
                                Hash128::OfContent(changed).ToString());
    EXPECT_EQ(bad->assetBundle(), nullptr);
    EXPECT_FALSE(Caching::IsVersionCached("units.hd", hash));

    // The same path now serves the right bytes, and the same hash is asked for again: the earlier
    // failure must not stick.
    server.Serve(Path("units.hd"), built.Read("units.hd"));
    auto good = BundleDownload::GetCached(Url("units.hd"), "units.hd", hash);
    RunToEnd(*good);
    EXPECT_EQ(good->error(), "");
    EXPECT_TRUE(Caching::IsVersionCached("units.hd", hash));
}

TEST_F(BundleDownloadTest, CorruptCachedFileIsFetchedAgain) {
    Hash128 hash = HashOf("shared");
    const std::string cached = Caching::Folder() + "/shared/" + hash.ToString();
    // A bit flipped, and a file larger than any download (sparse here), which is not read.
    Bytes flipped = built.Read("shared");
    flipped[flipped.size() / 2] ^= 0x10;
    for (int damage = 0; damage < 2; ++damage) {
        // Puts damaged bytes under the correct hash, so the lookup finds a file and must judge it
        // by its content. In the second round this replaces the good copy that the first round
        // fetched.
        Caching::Store("shared", hash, damage == 0 ? flipped : Bytes{'b', 'a', 'd'});
        // Grows the three-byte file to one byte over the body limit, without writing that much
        // data.
        if (damage == 1) std::filesystem::resize_file(cached, HttpSettings::MaxBodyBytes() + 1);
        auto download = BundleDownload::GetCached(Url("shared"), "shared", hash);
        RunToEnd(*download);
        EXPECT_EQ(download->error(), "") << damage;
        EXPECT_TRUE(download->madeRequest()) << damage;
        // The count runs on across rounds: 1 after the first, 2 after the second.
        EXPECT_EQ(server.RequestCount(Path("shared")), damage + 1);
        // The fetch also repaired the cache, so the damaged copy is gone.
        EXPECT_EQ(ReadBytes(cached), built.Read("shared")) << damage;
    }
}

TEST_F(BundleDownloadTest, NamesThatAreNotPlainSegmentsAreRefusedBeforeAnyFile) {
    // The names cover a step to the parent, empty segments in the middle, at the start and at the
    // end, a backslash, an empty name, a "." segment and a control character.
    for (const char* name : {"../x", "a//b", "a\\b", "", "/a", "a/", "a/./b", "a\x01"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Caching::IsPlainBundleName(name));
        // The URL and the hash are both good, so only the name can be the reason for the refusal.
        auto download = BundleDownload::GetCached(Url("shared"), name, HashOf("shared"));
        RunToEnd(*download);
        EXPECT_NE(download->error().find("not a plain bundle name"), std::string::npos);
        EXPECT_FALSE(download->madeRequest());
    }
    // A slash is allowed between plain segments, so bundle names may have folders.
    EXPECT_TRUE(Caching::IsPlainBundleName("chapter2/units.hd"));
    EXPECT_EQ(server.RequestCount(Path("shared")), 0);
    EXPECT_FALSE(std::filesystem::exists(data.File("x")));
}

// The manifest past the cache, then a bundle by its manifest hash into the
// cache over loopback HTTP, built by the tool, and a template out of it.
TEST_F(BundleDownloadTest, TemplateOutOfABundleFetchedIntoTheCache) {
    korv::test::TempDir out;
    // Runs the real command line tool on the fixture's plan, so its output and the engine's loader
    // are tested against each other.
    std::string command = std::string(KORVANE_BUNDLE_TOOL) + " build " + FixturePlan() + " " + out.File("b") +
                          " --platform " + kPlatform;
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_EQ(std::system((std::string(KORVANE_BUNDLE_TOOL) + " verify " + out.File("b") + " --platform " + kPlatform +
                           " > /dev/null").c_str()),
              0);
    // Served under /tool/, apart from the fixture's own bundles under /bundles/.
    for (const char* name : {"shared", kPlatform}) server.Serve("/tool/" + std::string(name), ReadBytes(out.File("b/") + name));

    World world;
    // The last part of this path is the platform's name written out, and it must equal kPlatform,
    // under which the file is served.
    auto manifestDownload = BundleDownload::Get(server.Url("/tool/StandaloneLinux64"));
    RunToEnd(*manifestDownload);
    ASSERT_EQ(manifestDownload->error(), "");
    auto* manifest = manifestDownload->assetBundle()->LoadAsset<AssetBundleManifest>(kManifestAssetName);
    ASSERT_NE(manifest, nullptr);

    // The expected hash comes from the manifest just downloaded, not from the local file, as it
    // would in a game.
    auto download = BundleDownload::GetCached(server.Url("/tool/shared"), "shared", manifest->GetAssetBundleHash("shared"));
    download->Send();
    // No Poll here: stepping the world is what drives the download, unlike in RunToEnd.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!download->isDone() && std::chrono::steady_clock::now() < until) world.Step(0.01f);
    ASSERT_EQ(download->error(), "");
    EXPECT_TRUE(Caching::IsVersionCached("shared", manifest->GetAssetBundleHash("shared")));
    auto* door = download->assetBundle()->LoadAsset<GameObject>("Door");
    ASSERT_NE(door, nullptr);
    // The loaded asset is a template. Instantiate places a copy with "(Clone)" added to its name,
    // and the child "Hinge" comes along under its own name.
    GameObject* placed = world.Instantiate(door);
    EXPECT_EQ(placed->name(), "Door(Clone)");
    EXPECT_EQ(placed->transform()->GetChild(0)->gameObject()->name(), "Hinge");
}

}  // namespace
}  // namespace korv::engine::test
