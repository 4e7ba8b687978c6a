// The card-picture and skill-icon caches and the web images, on the sample bundles.

#include <gtest/gtest.h>

#include "data/tables/GameParameters.h"
#include "shell/BundleWorld.h"
#include "shell/CardsTexturesManager.h"
#include "shell/WebImageLoader.h"

namespace {

using AssetBundles::AssetBundleManager;
using shell_test::BundleWorld;
namespace engine = korv::engine;

// Each test drives one BundleWorld by hand: it starts a coroutine on a manager, steps frames until
// the callback has fired, then inspects the cache, the request count or the log.
class TexturesCacheTest : public ::testing::Test {
protected:
    // The sample server's address is set before the manager is asked for, so requests made through
    // `cards` go to this test's BundleWorld.
    TexturesCacheTest() {
        AssetsLoader::SetAssetBundlesURLS({w.ServerBase(), w.ServerBase()});
        cards = CardsTexturesManager::Instance();
    }
    // The pool size is a static that the trimming test changes, so it is put back here; otherwise
    // its last value would carry over into later tests.
    ~TexturesCacheTest() override { GameParameters::ResetForTests(); }
    // Requests a card picture; the answer lands in `out` (set to a marker first).
    void Request(const std::string& name, engine::Texture2D** out, bool* done) {
        *done = false;
        // The lambda copies the two pointers, so the variables behind them must live until the
        // answer arrives. `*out` keeps its old value until then, which is why callers start it at
        // nullptr.
        cards->StartCoroutine(cards->GetCardTexture(name, [out, done](engine::Texture2D* t) {
            *out = t;
            *done = true;
        }));
    }
    int32_t AgeOf(const std::string& name) const { return cards->cache().items().At(name).age; }
    BundleWorld w;
    CardsTexturesManager* cards = nullptr;
};

TEST_F(TexturesCacheTest, TwoRequestsInOneFrameShareOneLoad) {
    engine::Texture2D *a = nullptr, *b = nullptr;
    bool doneA = false, doneB = false;
    Request("Hero Strike", &a, &doneA);
    Request("Hero Strike", &b, &doneB);
    // Both requests are made before any frame is stepped, so the second one arrives while the
    // first is still unanswered.
    ASSERT_TRUE(w.StepUntil([&] { return doneA && doneB; }));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->width(), 4);
    // Equal pointers could also come from two downloads of the same file, so the server's request
    // count is what proves that one load served both callers.
    EXPECT_EQ(w.Requests("cards/hero_strike"), 1);
    EXPECT_EQ(cards->cache().items().size(), 1u);
}

TEST_F(TexturesCacheTest, AFailedPictureClearsItsErrorAndLoadsAgain) {
    // The loader is brought up on the intact samples first, so the empty answer served afterwards
    // affects just this picture's bundle.
    ASSERT_TRUE(w.InitLoader());
    const korv::Bytes good = shell_test::ReadFileBytes(w.Folder() + "/cards/shield_wall");
    w.Serve("cards/shield_wall", {});
    engine::Texture2D* texture = nullptr;
    bool done = false;
    Request("Shield Wall", &texture, &done);
    ASSERT_TRUE(w.StepUntil([&] { return done; }));
    EXPECT_EQ(texture, nullptr);
    // A failed load still answers its caller, with null, and leaves an entry in the Error state
    // rather than removing it.
    EXPECT_EQ(cards->cache().items().At("Shield Wall").state, TexCounterItem::State::Error);
    w.Serve("cards/shield_wall", good);
    // Asking again with the good bytes back has to leave the Error state first; the log line shows
    // that step and the final state shows the load was really repeated.
    Request("Shield Wall", &texture, &done);
    ASSERT_TRUE(w.StepUntil([&] { return done; }));
    EXPECT_TRUE(w.log.Contains("Clear error state for cards/shield_wall"));
    EXPECT_NE(texture, nullptr);
    EXPECT_EQ(cards->cache().items().At("Shield Wall").state, TexCounterItem::State::Loaded);
}

TEST_F(TexturesCacheTest, ReleasesTrimTheLeastRecentlyRequested) {
    // Two pictures are cached when the release comes. A pool size of 3 keeps both, while 2 already
    // trims down to one, so trimming starts when the count reaches the size. Sizes 1 and 0 still
    // leave the newest picture.
    struct Case {
        int poolSize;
        std::vector<std::string> left;
    } cases[] = {{2, {"Shield Wall"}}, {1, {"Shield Wall"}}, {0, {"Shield Wall"}}, {3, {"Hero Strike", "Shield Wall"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.poolSize);
        GameParameters::cardsTexturesPoolSize = c.poolSize;
        // Without this, pictures cached by the previous case would be counted again and their ages
        // would blur the order.
        cards->KillAll();
        for (const char* name : {"Hero Strike", "Shield Wall"}) {
            engine::Texture2D* t = nullptr;
            bool done = false;
            Request(name, &t, &done);
            ASSERT_TRUE(w.StepUntil([&] { return done; }));
        }
        // A higher age means a later request, so Hero Strike is the one to go first.
        EXPECT_GT(AgeOf("Shield Wall"), AgeOf("Hero Strike"));
        cards->KillCardTexture("Not cached");
        EXPECT_EQ(cards->cache().items().size(), 2u) << "a name not cached changes nothing";
        // The name released is not the one dropped: the release triggers a trim by age, so Shield
        // Wall stays and Hero Strike leaves.
        cards->KillCardTexture("Shield Wall");
        std::vector<std::string> left;
        for (const auto& [name, item] : cards->cache().items()) left.push_back(name);
        // The comparison depends on order; Hero Strike precedes Shield Wall both by request and by
        // name.
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(TexturesCacheTest, SkillIconsComeFromTheirOneBundle) {
    SkillIconsTexturesManager* icons = SkillIconsTexturesManager::Instance();
    engine::Texture2D* icon = nullptr;
    bool done = false;
    icons->StartCoroutine(icons->GetSkillTexture("Power Shot", [&](engine::Texture2D* t) {
        icon = t;
        done = true;
    }));
    ASSERT_TRUE(w.StepUntil([&] { return done; }));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width(), 2);
}

TEST_F(TexturesCacheTest, WebImageNamesAndAMissingBundle) {
    // The name is the last path segment without its final extension: just ".png" is cut, so the
    // inner dot of "Poster.Winter" survives. Text without slash or dot comes back unchanged.
    EXPECT_EQ(WebImageLoader::ObjectName("https://cdn.example/posters/Poster.Winter.png"), "Poster.Winter");
    EXPECT_EQ(WebImageLoader::ObjectName("Poster"), "Poster");
    auto* loader = w.shell.world.CreateGameObject("Web")->AddComponent<WebImageLoader>();
    bool done = false;
    // An address that is never read serves as a marker: finding null afterwards proves the
    // callback wrote it.
    engine::Texture2D* texture = reinterpret_cast<engine::Texture2D*>(1);
    loader->StartCoroutine(loader->GetTexture("https://cdn.example/x/Poster.Winter.png",
                                              [&](engine::Texture2D* t) {
                                                  texture = t;
                                                  done = true;
                                              },
                                              "battle_pass"));
    ASSERT_TRUE(w.StepUntil([&] { return done; }));
    EXPECT_EQ(texture, nullptr) << "the sample has no battle_pass/poster.winter";
    // The bundle address is the given folder plus the object name in lower case, while the object
    // name itself keeps its capitals.
    EXPECT_TRUE(w.log.Contains("Loading Poster.Winter from battle_pass/poster.winter bundle"));
    EXPECT_TRUE(w.log.Contains("=============Drop errors of battle_pass/poster.winter=================="));
}

}  // namespace
