// The cross-promotion banner against a loopback server: the list, the banners'
// XML and atlases (and their cache), the impressions and clicks posted, the
// view's rotation and animation, the tap and its confirmation; the banner's
// XML reader and its texts by language.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/Files.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/net/UrlFileCache.h"
#include "engine/ui/Graphic.h"
#include "protocol/session/ClientServices.h"
#include "services/crosspromo/AnimationParams.h"
#include "services/crosspromo/LocalizeParams.h"
#include "services/crosspromo/Promobeam.h"
#include "services/crosspromo/PromobeamInstance.h"
#include "shell/HardwareButtonController.h"
#include "shell/ShellWorld.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "ui/DialogsTestSupport.h"

namespace korvane_promobeam_test {

namespace engine = korv::engine;
using Strings = std::vector<std::string>;

// Paths on the loopback server: banners are asked for at LIST, and impressions and clicks are
// posted to STATS. Tests use them to count requests and read bodies.
const char* STATS = "/external/api/crosspromo/stats";
const char* LIST = "/external/api/crosspromo/get";

// An atlas of columns x rows frames of 8 x 8 pixels.
korv::Bytes Atlas(int columns, int rows) {
    // Only the size matters to these tests, as frames are compared by their rects and sprite
    // pointers and never by their pixels.
    engine::Texture2D texture(8 * columns, 8 * rows);
    return texture.EncodeToPNG();
}

// Describes frames of 8 x 8 pixels, matching Atlas. Speed is frames per second, so the default of
// 10 shows each frame for 0.1 s; it is passed as text so that a test can try odd spellings.
std::string Xml(int columns, int rows, int loop, const char* speed = "10") {
    return "<animfile><width>8</width><height>8</height><framesX>" + std::to_string(columns) + "</framesX><framesY>" +
           std::to_string(rows) + "</framesY><speed>" + speed + "</speed><loop>" + std::to_string(loop) +
           "</loop></animfile>";
}

korv::Bytes Of(const std::string& text) { return korv::Bytes(text.begin(), text.end()); }

// Gives each test its own server, preferences, folder and world. The usual order is ServeList,
// Processed, MakeView, Enable, then a small step that brings up the first banner.
class PromobeamTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the server already has an address to hand
    // over. A test that wants no server overrides the setting before Init.
    PromobeamTest() {
        PromobeamInstance::ResetForTests();
        Promobeam::ResetForTests();
        HardwareButtonController::ResetForTests();
        PromobeamInstance::SetServer(server.Url(""));
    }
    // Runs before the members are destroyed, so the statics let go of the instance while its world
    // and server still exist.
    ~PromobeamTest() override {
        PromobeamInstance::ResetForTests();
        Promobeam::ResetForTests();
    }

    // Banner I's entry ("id" 10 + I), with its XML and atlas served.
    std::string Banner(int i, const std::string& hash, const std::string& xml, int columns = 2, int rows = 1) {
        const std::string n = std::to_string(i);
        // Serving happens as a side effect of building the entry, so a test that wants a different
        // file at one of these paths must serve it after this call.
        server.Serve("/b" + n + ".xml", Of(xml));
        server.Serve("/b" + n + ".png", Atlas(columns, rows));
        // The id is written as a bare number, while the other values are quoted. Banner 0 gets id
        // 10, which is why its count is stored under impressions_10.
        return R"({"xml":")" + server.Url("/b" + n + ".xml") + R"(","atlas":")" + server.Url("/b" + n + ".png") +
               R"(","atlas_hash":")" + hash + R"(","target":"https://example.org/)" + n + R"(","id":)" +
               std::to_string(10 + i) + "}";
    }
    void ServeList(const Strings& banners) {
        std::string list = "[";
        // The list holds only the opening bracket before the first entry, so the comma starts with
        // the second; no banners at all give "[]".
        for (const std::string& b : banners) list += (list.size() > 1 ? "," : "") + b;
        server.Serve(LIST, Of(list + "]"));
    }

    // Steps the world a quarter second at a time until done() or a few seconds of real time.
    bool RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is checked before the first step, so one that already holds does not move
        // the world's time. The sleep leaves real time for the server's replies, which stepping
        // alone would not give.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            w.Step(0.25f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Init, then the whole list processed and every banner that loads cut into frames.
    PromobeamInstance* Processed(size_t bannersWithFrames) {
        Promobeam::Init(274, 629);
        PromobeamInstance* inst = PromobeamInstance::instance.get();
        // Waits for two things: the stored jsonFile, which shows that the list was processed, and
        // the exact number of banners with frames. A test with a broken banner must therefore pass
        // the smaller number. EXPECT is used because ASSERT cannot return from a function that
        // gives back a value.
        EXPECT_TRUE(RunUntil([&] {
            size_t cut = 0;
            for (int32_t k = 0; k < inst->BannerCount(); ++k) cut += inst->HasFrames(k);
            return !preferences.GetString("jsonFile").empty() && cut == bannersWithFrames;
        }));
        return inst;
    }
    // The view with its border and banner template, as the lobby scene has it.
    Promobeam* MakeView(bool confirm = false) {
        engine::GameObject* object = w.CreateGameObject("Promobeam");
        // Kept inactive while it is put together, so the view does not start before its border and
        // template are set.
        object->SetActive(false);
        engine::GameObject* bannerObject = w.CreateGameObject("BannerTemplate");
        bannerObject->transform()->SetParent(object->transform(), false);
        engine::GameObject* border = w.CreateGameObject("Border");
        border->transform()->SetParent(object->transform(), false);
        Promobeam* view = object->AddComponent<Promobeam>();
        view->Border = border;
        view->BannerTemplate = bannerObject->AddComponent<engine::Image>();
        view->ShowConfirmation = confirm;
        object->SetActive(true);
        return view;
    }
    // Hides the banner and lets the view show the next one.
    void NextShow() {
        // No call to Show is needed, as the view brings up the next banner by itself on the
        // following step. That step is a tenth of a frame at speed 10, so the new banner is still
        // on its first frame.
        Promobeam::Hide();
        w.Step(0.01f);
    }

    // The order matters: each scope and reference uses the member before it, and destruction runs
    // backwards, so the dialogs and the world go before the server, the preferences and the
    // folder.
    korv::test::TempDir folder;
    korv::Files::ScopedFolders scopedFolders{korv::Files::ResourcesRoot(), folder.Path().string()};
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    KorvaneServer::RecordingTextsAndUrls urls;
    KorvaneServer::ScopedUrlOpener scopedUrls{urls};
    korv::test::LoopbackServer server;
    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    ui_test::RegisteredDialogs dialogs{w};
};

TEST_F(PromobeamTest, StoredImpressionsArePostedWhenTheirBannerIsProcessedAndThenForgotten) {
    // Stands for three shows left over from an earlier run, as the count is kept in the
    // preferences under the banner's id.
    preferences.SetInt("impressions_10", 3);
    ServeList({Banner(0, "h0", Xml(2, 1, 1)), Banner(1, "h1", Xml(2, 1, 1))});
    PromobeamInstance* inst = Processed(2);
    EXPECT_EQ(server.LastTarget(LIST), std::string(LIST) + "?game_id=274&provider_id=629&device_id=" + inst->deviceID);
    // The default of -1 tells a count that was written back as 0 from a key that is not there.
    ASSERT_TRUE(RunUntil([&] { return preferences.GetInt("impressions_10", -1) == 0; }));
    EXPECT_EQ(server.Bodies(STATS), Strings{"banner_id=10&game_id=274&impressions=3&device_id=" + inst->deviceID});
    EXPECT_EQ(inst->impressions, (std::vector<int32_t>{0, 0})) << "banner 11 had none to report";
}

TEST_F(PromobeamTest, TheFifthShowOfABannerPostsItsImpressionsAndEveryShowAfterUntilAPostEnds) {
    // With a single banner every turn comes back to it, so each NextShow adds one to the same
    // count.
    ServeList({Banner(0, "h0", Xml(2, 1, 1))});
    PromobeamInstance* inst = Processed(1);
    Promobeam* view = MakeView();
    Promobeam::Enable();
    server.FailPosts(STATS);
    w.Step(0.01f);
    ASSERT_TRUE(view->animation) << "the banner is made once frames are there";
    EXPECT_EQ(view->animation->gameObject()->name(), "Banner");
    EXPECT_TRUE(view->animation->gameObject()->activeSelf());
    EXPECT_EQ(inst->bannerNumCurrent, 0);
    // The first show came with the step above; these four bring the count to five, the number at
    // which it is posted.
    for (int show = 2; show <= 5; ++show) NextShow();
    // The failed post has to arrive before the next show, so that the two bodies come in a known
    // order with 5 and 6.
    ASSERT_TRUE(RunUntil([&] { return server.Bodies(STATS).size() == 1; }));
    NextShow();
    ASSERT_TRUE(RunUntil([&] { return server.Bodies(STATS).size() == 2; }));
    const std::string tail = "&device_id=" + inst->deviceID;
    EXPECT_EQ(server.Bodies(STATS), (Strings{"banner_id=10&game_id=274&impressions=5" + tail,
                                             "banner_id=10&game_id=274&impressions=6" + tail}));
    EXPECT_EQ(preferences.GetInt("impressions_10"), 6) << "a failed post keeps the count";
    server.FailPosts(STATS, false);
    // The seventh show posts all seven impressions at once, since neither failed post took any off
    // the count.
    NextShow();
    ASSERT_TRUE(RunUntil([&] { return preferences.GetInt("impressions_10", -1) == 0; }));
    EXPECT_EQ(server.Bodies(STATS).back(), "banner_id=10&game_id=274&impressions=7" + tail);
}

TEST_F(PromobeamTest, AClickPostsItWithTheImpressionsOpensTheTargetAndShowsTheNextBanner) {
    ServeList({Banner(0, "h0", Xml(2, 1, 1)), Banner(1, "h1", Xml(2, 1, 1))});
    PromobeamInstance* inst = Processed(2);
    // Without a confirmation the click takes effect within the call, so the link and the next
    // banner can be checked without a step.
    Promobeam* view = MakeView();
    Promobeam::Enable();
    w.Step(0.01f);
    ASSERT_EQ(inst->bannerNumCurrent, 0);
    view->OnBannerClick();
    EXPECT_EQ(urls.openedUrls, Strings{"https://example.org/0"});
    EXPECT_EQ(inst->bannerNumCurrent, 1) << "the next banner";
    ASSERT_TRUE(RunUntil([&] { return server.Bodies(STATS).size() == 1; }));
    // A click is posted at once and takes the impressions along, here a single one, far below the
    // five that a show alone needs. The show of banner 1 that follows posts nothing.
    EXPECT_EQ(server.Bodies(STATS)[0], "banner_id=10&game_id=274&clicks=1&impressions=1&device_id=" + inst->deviceID);
}

TEST_F(PromobeamTest, ATapIsConfirmedFirstIgnoredInATutorialAndOnlyOpensWebLinks) {
    std::string other = Banner(1, "h1", Xml(2, 1, 1));
    other.replace(other.find("https://example.org/1"), 21, "file:///etc/passwd");
    ServeList({Banner(0, "h0", Xml(2, 1, 1)), other});
    PromobeamInstance* inst = Processed(2);
    Promobeam* view = MakeView(true);
    Promobeam::Enable();
    w.Step(0.01f);
    HardwareButtonController::Instance()->SetIsTutorial(true);
    view->OnBannerClick();
    EXPECT_FALSE(Promobeam::confirmationActive) << "no tap during a tutorial";
    HardwareButtonController::Instance()->SetIsTutorial(false);
    view->OnBannerClick();
    EXPECT_TRUE(Promobeam::confirmationActive);
    EXPECT_TRUE(dialogs.box->IsFromPromobeam());
    EXPECT_TRUE(urls.openedUrls.empty()) << "nothing before the answer";
    // The answers are handed to the view directly, in place of a press on the box's buttons. "No"
    // only closes the question and leaves banner 0 on screen, so the "Yes" below still applies to
    // it.
    view->WindowFunc("No");
    EXPECT_FALSE(Promobeam::confirmationActive);
    EXPECT_TRUE(urls.openedUrls.empty());
    view->WindowFunc("Yes");
    EXPECT_EQ(urls.openedUrls, Strings{"https://example.org/0"});
    ASSERT_EQ(inst->bannerNumCurrent, 1);
    // Banner 1 has the file link. The click still counts and is posted, but the link is not
    // opened.
    view->WindowFunc("Yes");
    EXPECT_EQ(urls.openedUrls.size(), 1u) << "a file link is not opened";
    // No step follows, so the view has had no chance to bring up another banner before the last
    // "Yes".
    Promobeam::Hide();
    view->WindowFunc("Yes");  // no banner on screen
    EXPECT_TRUE(RunUntil([&] { return server.Bodies(STATS).size() == 2; })) << "the two clicks on shown banners";
}

TEST_F(PromobeamTest, AnUnchangedListLoadsFromTheCacheAndAChangedOneReloadsOnlyNewAtlases) {
    ServeList({Banner(0, "h0", Xml(2, 1, 1)), Banner(1, "h1", Xml(2, 1, 1))});
    // The first run fills the cache. The folder and the preferences stay for the whole test, so
    // the later runs find what it stored.
    Processed(2);
    EXPECT_EQ(server.RequestCount("/b0.png"), 1);
    struct Case {
        const char* name;
        const char* hash1;
        int atlas0, atlas1;  // the atlas requests after the run
    };
    // Request counts add up over the test and the cases build on each other: the first run leaves
    // 1 and 1, the unchanged list adds nothing, and the new hash fetches only banner 1's atlas
    // again, giving 1 and 2.
    for (const Case& c : {Case{"unchanged", "h1", 1, 1}, Case{"banner 1's atlas changed", "h2", 1, 2}}) {
        SCOPED_TRACE(c.name);
        // Removing the instance stands for a restart of the game. The step lets the destruction
        // take effect, as Init makes no new instance while one exists.
        w.Destroy(PromobeamInstance::instance->gameObject());
        w.Step(0.01f);
        ServeList({Banner(0, "h0", Xml(2, 1, 1)), Banner(1, c.hash1, Xml(2, 1, 1))});
        Processed(2);
        EXPECT_EQ(server.RequestCount("/b0.png"), c.atlas0);
        EXPECT_EQ(server.RequestCount("/b1.png"), c.atlas1);
    }
}

TEST_F(PromobeamTest, ABannerWhoseXmlFailsKeepsItsSlotWithoutFramesAndTheOthersKeepTheirs) {
    ServeList({Banner(0, "h0", Xml(2, 1, 1)), Banner(1, "h1", Xml(2, 2, 1), 2, 2)});
    // Replaces the good XML that Banner served with one that lacks most of its fields, so reading
    // it fails.
    server.Serve("/b0.xml", Of("<animfile><width>8</width></animfile>"));
    PromobeamInstance* inst = Processed(1);
    EXPECT_EQ(inst->BannerCount(), 2);
    EXPECT_FALSE(inst->HasFrames(0));
    ASSERT_TRUE(inst->HasFrames(1)) << "banner 1's frames are its own";
    ASSERT_EQ(inst->bannersFrames[1].size(), 4u);
    // A 2 x 2 atlas of 8-pixel frames, row by row from the top; rects from the lower left.
    const std::vector<std::pair<float, float>> corners = {{0, 8}, {8, 8}, {0, 0}, {8, 0}};
    // The atlas is 16 pixels high, so a frame's y is 16 - 8 * (row + 1). Frame 2 is column 0 of
    // row 1: x = 0 and y = 16 - 16 = 0.
    for (size_t f = 0; f < 4; ++f) {
        EXPECT_EQ(inst->bannersFrames[1][f]->rect.x, corners[f].first) << f;
        EXPECT_EQ(inst->bannersFrames[1][f]->rect.y, corners[f].second) << f;
        EXPECT_EQ(inst->bannersFrames[1][f]->rect.width, 8);
    }
    Promobeam* view = MakeView();
    Promobeam::Enable();
    w.Step(0.01f);
    EXPECT_EQ(inst->bannerNumCurrent, 0) << "the slot without frames still takes its turn";
    NextShow();
    EXPECT_EQ(inst->bannerNumCurrent, 1);
    EXPECT_TRUE(view->animation->gameObject()->activeSelf());
}

TEST_F(PromobeamTest, ASecondInitMakesNoSecondInstanceAndEnableWithoutInitShowsNothing) {
    ServeList({Banner(0, "h0", Xml(2, 1, 1))});
    Promobeam* view = MakeView();
    Promobeam::Enable();
    // Two seconds of world time, ample for a banner to appear if anything were going to show one.
    for (int i = 0; i < 8; ++i) w.Step(0.25f);
    EXPECT_FALSE(view->animation) << "a paying player's lobby: no instance, no banner";
    EXPECT_FALSE(view->Border->activeSelf());
    EXPECT_EQ(server.RequestCount(LIST), 0);
    Promobeam::Init(274, 629);
    PromobeamInstance* first = PromobeamInstance::instance.get();
    // The second call's ids are dropped along with it: the game id stays 274 and the list is asked
    // for only once.
    Promobeam::Init(300, 1);
    EXPECT_EQ(PromobeamInstance::instance.get(), first);
    EXPECT_EQ(first->gameID, "274");
    // The view was enabled before there was an instance; it picks up the banner later without a
    // second call to Enable.
    ASSERT_TRUE(RunUntil([&] { return view->animation && view->animation->gameObject()->activeSelf(); }));
    EXPECT_EQ(server.RequestCount(LIST), 1);
    EXPECT_EQ(w.FindObjectsOfType<PromobeamInstance>().size(), 1u);
}

TEST_F(PromobeamTest, LoopZeroStopsOnTheLastFrameAndLoopOneCyclesUntilHidden) {
    ServeList({Banner(0, "h0", Xml(3, 1, 0)), Banner(1, "h1", Xml(3, 1, 1), 3, 1)});
    // Banner served its default atlas of two columns, 16 pixels wide, but three frames need 24.
    // Without this wider one the frames would not fit and banner 0 would get none.
    server.Serve("/b0.png", Atlas(3, 1));
    PromobeamInstance* inst = Processed(2);
    Promobeam* view = MakeView();
    Promobeam::Enable();
    w.Step(0.01f);
    std::vector<const engine::Sprite*> shown;
    // Each step lasts exactly one frame at speed 10, so shown[i] is the sprite after i + 1 steps.
    // The sprites are kept as raw pointers only to compare them with the instance's frames.
    auto watch = [&](int steps) {
        shown.clear();
        for (int i = 0; i < steps; ++i) {
            w.Step(0.1f);
            shown.push_back(view->animation->overrideSprite.get());
        }
    };
    const auto& frames0 = inst->bannersFrames[0];
    watch(8);
    EXPECT_EQ(shown[0], frames0[0].get());
    EXPECT_EQ(shown[2], frames0[2].get());
    // Three frames are used up after three steps; the other five leave the sprite where it is.
    EXPECT_EQ(shown.back(), frames0[2].get()) << "loop 0 stays on the last frame";
    NextShow();
    const auto& frames1 = inst->bannersFrames[1];
    watch(8);
    EXPECT_EQ(shown[3], frames1[0].get()) << "loop 1 starts again";
    // With three frames the sprite at index i is frame i % 3, so index 3 is frame 0 again and
    // index 7 is frame 1.
    EXPECT_EQ(shown[7], frames1[1].get());
}

TEST_F(PromobeamTest, WithoutAServerNothingIsAsked) {
    // Undoes the fixture's setting. The list is still served, so a request made by mistake would
    // be counted.
    PromobeamInstance::SetServer(std::nullopt);
    ServeList({Banner(0, "h0", Xml(2, 1, 1))});
    Promobeam::Init(274, 629);
    for (int i = 0; i < 8; ++i) w.Step(0.25f);
    EXPECT_EQ(server.RequestCount(LIST), 0);
    // Init still makes the instance; it just holds no banners.
    EXPECT_EQ(PromobeamInstance::instance->BannerCount(), 0);
}

TEST(PromobeamList, ReadsTheTextFormsAndSkipsEntriesThatAreNoObjects) {
    const auto entries = PromobeamInstance::ReadList(R"([{"xml":"x","atlas":"a","atlas_hash":5,"target":"t","id":7}, 3, {}])");
    ASSERT_TRUE(entries);
    // Entries that cannot be used stay as empty places, so the others keep their position in the
    // list. The empty object counts as unusable too.
    ASSERT_EQ(entries->size(), 3u);
    ASSERT_TRUE((*entries)[0]);
    // Numbers are accepted for the hash and the id and are kept as text.
    EXPECT_EQ((*entries)[0]->hash, "5");
    EXPECT_EQ((*entries)[0]->id, "7");
    EXPECT_FALSE((*entries)[1]);
    EXPECT_FALSE((*entries)[2]);
    // A list that is not an array, or whose JSON is cut off, gives no result at all rather than an
    // empty list.
    EXPECT_FALSE(PromobeamInstance::ReadList(R"({"xml":"x"})"));
    EXPECT_FALSE(PromobeamInstance::ReadList("[1,"));
}

TEST(AnimationParams, ReadsTheXmlAndChecksTheFramesAgainstTheAtlas) {
    std::string error;
    // The spaces around the speed check that a padded number is still read.
    const auto params = AnimationParams::Read(Xml(2, 3, 0, " 12.5 "), &error);
    ASSERT_TRUE(params) << error;
    EXPECT_EQ(params->framesX, 2);
    EXPECT_EQ(params->framesY, 3);
    EXPECT_EQ(params->speed, 12.5f);
    // Two columns of 8 pixels need a width of 16 and three rows a height of 24, so this atlas fits
    // exactly and one pixel less does not.
    EXPECT_TRUE(params->Fits(16, 24));
    EXPECT_FALSE(params->Fits(15, 24)) << "outside the atlas";
    struct Case {
        const char* xml;
        const char* error;
    };
    // Reading stops at the first problem and names its path: the first case has a width, so height
    // is reported, and in the last the bad width comes before the missing height.
    for (const Case& c : {Case{"<animfile><width>8</width></animfile>", "animfile/height is missing"},
                          Case{"<anim/>", "no root element \"animfile\""},
                          Case{"<animfile><width>x</width></animfile>", "animfile/width: \"x\" is no number"}}) {
        EXPECT_FALSE(AnimationParams::Read(c.xml, &error)) << c.xml;
        EXPECT_EQ(error, c.error);
    }
    EXPECT_FALSE(AnimationParams::Read("<animfile>", &error));
    // Reading accepts these counts and Fits turns them down. 65 columns would take 520 pixels,
    // well within 4096, so it is the number of frames that is refused and not the size.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 1}, {65, 1}, {1, -2}}) {
        const auto odd = AnimationParams::Read(Xml(x, y, 0), &error);
        ASSERT_TRUE(odd);
        EXPECT_FALSE(odd->Fits(4096, 4096)) << x << "x" << y;
    }
}

TEST(LocalizeParams, GivesTheTextOfTheLanguageOrTheFirstAndOtherIdsAsTheyAre) {
    shell_test::ShellWorld shell;
    LocalizeParams& params = *shell.world.CreateGameObject("Texts")->AddComponent<LocalizeParams>();
    params.Languages = {"English", "German"};
    params.YesButton = {"Yes", "Ja"};
    params.NoButton = {"No", "Nein"};
    params.OpenPageText = {"Open the page?"};
    EXPECT_EQ(params.Localize("yes", "German"), "Ja");
    // French is not among the languages, so the first text is given.
    EXPECT_EQ(params.Localize("no", "French"), "No");
    // German is known, but its place in this list is missing; that gives an empty text and does
    // not fall back to English.
    EXPECT_EQ(params.Localize("open_page", "German"), "") << "no German entry";
    EXPECT_EQ(params.Localize("maybe", "German"), "maybe");
}

}  // namespace korvane_promobeam_test
