// The file cache on a loopback server: what each option takes from the
// network or the stored copy, what it stores, the parameters echoed, and a
// download that is no picture.

#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "core/Files.h"
#include "engine/World.h"
#include "engine/net/UrlFileCache.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

namespace korv::engine::test {
namespace {

using korv::test::LoopbackServer;

// Each test has its own folder, server and World, so stored files and request counts start afresh.
class UrlFileCacheTest : public ::testing::Test {
protected:
    // The body of the destructor runs before the members are destroyed, so the cache is reset
    // while the folder, the server and the World still exist.
    ~UrlFileCacheTest() override { UrlFileCache::ResetForTests(); }

    // The text the load gives, stepping the world until it answers.
    std::optional<UrlFileCache::TextResult> Text(const std::string& path, UrlFileCache::Options options) {
        std::optional<UrlFileCache::TextResult> got;
        UrlFileCache::LoadText(server.Url(path), options, {{"item", "3"}}, [&](UrlFileCache::TextResult r) { got = r; });
        // Without an answer in five seconds the result stays empty, so callers check it before
        // they read it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!got && std::chrono::steady_clock::now() < until) {
            world.Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return got;
    }

    korv::test::TempDir folder;
    // Must come after folder, whose path it uses; being destroyed first, it also puts the folders
    // back before the directory goes.
    Files::ScopedFolders scopedFolders{Files::ResourcesRoot(), folder.Path().string()};
    LoopbackServer server;
    World world;
};

TEST_F(UrlFileCacheTest, EachOptionTakesTheNetworkOrTheStoredCopyAndStoresOnlyWhenAsked) {
    UrlFileCache::Options plain;
    auto got = Text("/hello", plain);
    ASSERT_TRUE(got && got->text);
    EXPECT_EQ(*got->text, "hello world");
    EXPECT_EQ(got->parameters.at("item"), "3") << "the parameters come back";
    EXPECT_FALSE(std::filesystem::exists(UrlFileCache::FileFor(server.Url("/hello")))) << "nothing kept";

    // These options store the download but never read the stored copy back.
    UrlFileCache::Options kept;
    kept.keepOnDisk = true;
    kept.unlimitedLife = true;
    server.Serve("/a", Bytes{'o', 'n', 'e'});
    got = Text("/a", kept);
    ASSERT_TRUE(got && got->text);
    EXPECT_TRUE(std::filesystem::exists(UrlFileCache::FileFor(server.Url("/a"))));

    // From here the network and the disk differ, so the text alone tells which one answered.
    server.Serve("/a", Bytes{'t', 'w', 'o'});
    UrlFileCache::Options useCache = kept;
    useCache.useCache = true;
    got = Text("/a", useCache);
    ASSERT_TRUE(got && got->text);
    EXPECT_EQ(*got->text, "one") << "the stored copy, without a download";
    EXPECT_TRUE(got->fromCache);
    // Still the one request of the first load.
    EXPECT_EQ(server.RequestCount("/a"), 1);

    UrlFileCache::Options backup = kept;
    backup.cacheAsBackup = true;
    got = Text("/a", backup);
    ASSERT_TRUE(got && got->text);
    EXPECT_EQ(*got->text, "two") << "the network first, stored again";
    server.Serve("/a", {});
    // The address now ends in a 404, while the stored copy still holds "two" from the load before.
    server.RedirectTo("/a", "/missing");
    got = Text("/a", backup);
    ASSERT_TRUE(got && got->text);
    EXPECT_EQ(*got->text, "two") << "the stored copy when the download fails";
    // The stored copy is still there but must not be used, since neither useCache nor
    // cacheAsBackup is set.
    got = Text("/a", kept);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->text) << "no backup asked";
    EXPECT_NE(got->error.find("404"), std::string::npos) << got->error;
}

// The address serves plain text, so the download itself succeeds and the error has to come from
// reading it as a picture. The parameters come back on failure too.
TEST_F(UrlFileCacheTest, ADownloadThatIsNoPictureGivesNoImageAndSaysWhy) {
    std::optional<UrlFileCache::ImageResult> got;
    UrlFileCache::LoadImage(server.Url("/hello"), {}, {{"item", "1"}}, [&](UrlFileCache::ImageResult r) { got = r; });
    // At most 500 steps with a pause of a millisecond each, so a callback that never comes fails
    // the test instead of hanging it.
    for (int i = 0; i < 500 && !got; ++i) {
        world.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->image);
    EXPECT_NE(got->error.find("no picture"), std::string::npos) << got->error;
    EXPECT_EQ(got->parameters.at("item"), "1");
}

}  // namespace
}  // namespace korv::engine::test
