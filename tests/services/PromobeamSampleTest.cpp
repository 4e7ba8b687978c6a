// The sample lobby's cross-promotion banner: the shipped main screen's view
// with the sample banners (content/sample/crosspromo and the atlases drawn at
// build time) served by a loopback server, as the player sees it and with its
// confirmation open.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/Files.h"
#include "core/Preferences.h"
#include "core/Stream.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "protocol/session/ClientServices.h"
#include "services/crosspromo/Promobeam.h"
#include "services/crosspromo/PromobeamInstance.h"
#include "shell/ClientTypes.h"
#include "shell/HardwareButtonController.h"
#include "shell/ShellWorld.h"
#include "support/LoopbackServer.h"
#include "support/SampleLobbyScene.h"
#include "support/SampleTexts.h"
#include "support/TempDir.h"
#include "ui/MessageBox.h"

namespace korvane_promobeam_sample_test {

namespace engine = korv::engine;

// Reads a whole sample file as bytes, which is the form LoopbackServer::Serve is given below.
korv::Bytes FileBytes(const std::string& path) { return korv::ReadAllBytes(path); }

TEST(PromobeamSample, TheMainScreensBannerAnimatesInItsBorderAndATapAsksFirst) {
    // These three classes keep static state that outlives a test, so whatever an earlier test in
    // the same process left is cleared before anything is set up.
    PromobeamInstance::ResetForTests();
    Promobeam::ResetForTests();
    HardwareButtonController::ResetForTests();
    korv::test::TempDir folder;
    // The resources root is passed on unchanged; only the second folder moves to the temporary
    // directory. The folder is declared first, so it is still there when the scope ends.
    korv::Files::ScopedFolders scopedFolders{korv::Files::ResourcesRoot(), folder.Path().string()};
    korv::Files::SetResourceFallbacks({std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources"});
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    KorvaneServer::RecordingTextsAndUrls urls;
    KorvaneServer::ScopedUrlOpener scopedUrls{urls};
    korv::test::LoopbackServer server;
    const std::string sample = std::string(KORVANE_SOURCE_DIR) + "/content/sample/crosspromo/";
    const std::string atlases = std::string(KORVANE_SAMPLE_BUNDLES_ROOT) + "/crosspromo/";
    std::string list = korv::test::ReadTextFile(sample + "list.json");
    // The paths served here have to agree with the links in the list once its placeholders are
    // filled in, as in /crosspromo/BannerA.xml and /bundles/crosspromo/BannerA.png.
    for (const char* name : {"BannerA", "BannerB"}) {
        server.Serve(std::string("/crosspromo/") + name + ".xml", FileBytes(sample + name + ".xml"));
        server.Serve(std::string("/bundles/crosspromo/") + name + ".png", FileBytes(atlases + name + ".png"));
    }
    // The loopback server's address is known only at run time, so it is written into the list
    // here. With {bundles}, a link such as {bundles}/crosspromo/BannerA.png would end in
    // /bundles/crosspromo/BannerA.png on this server. The search starts again from the front after
    // each replacement, so a replacement must not contain its own placeholder.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"{server}", server.Url("")},
                                   {"{bundles}", server.Url("/bundles")}})
        for (size_t at = list.find(from); at != std::string::npos; at = list.find(from)) list.replace(at, from.size(), to);
    server.Serve("/external/api/crosspromo/get", korv::Bytes(list.begin(), list.end()));
    // The server has to be set before Init, which starts the requests.
    PromobeamInstance::SetServer(server.Url(""));

    shell_test::ShellWorld shell;
    engine::World& w = shell.world;
    RegisterClientTypes();
    korv::test::UseSampleEnglishTexts();
    engine::Screen::SetResolution(1280, 720);
    ASSERT_NO_THROW(korv::test::LoadSampleLobbyScene(w.sceneManager()));
    engine::Transform* main = korv::test::SampleLobbyScreen("_MainLobbyScreen");
    ASSERT_NE(main, nullptr);
    engine::Transform* placed = main->Find("Promobeam");
    ASSERT_NE(placed, nullptr);
    // The main screen alone with its banner (its other parts and the loading screen hidden).
    for (int i = 0; i < main->childCount(); ++i)
        if (main->GetChild(i) != placed) main->GetChild(i)->gameObject()->SetActive(false);
    // Activated only after the other children are turned off, so they do not come up together with
    // the screen.
    main->gameObject()->SetActive(true);
    if (engine::Transform* loading = korv::test::SampleLobbyScreen("LoadingScreen")) loading->gameObject()->SetActive(false);
    Promobeam* view = placed->gameObject()->GetComponent<Promobeam>();
    ASSERT_NE(view, nullptr);
    engine::Transform* boxPlace = engine::GameObject::Find("Lobby canvas")->transform()->Find("MessageBox");
    ASSERT_NE(boxPlace, nullptr);
    auto* box = boxPlace->gameObject()->GetComponent<KorvaneCommon::UI::MessageBox>();
    ASSERT_NE(box, nullptr);
    // A tap opens its confirmation in the current MessageBox instance, so the box from the loaded
    // scene is made that instance.
    KorvaneCommon::UI::MessageBox::SetInstance(box);

    Promobeam::Init(274, 629);
    Promobeam::Enable();
    // The limit is in real time because the replies come over a socket, while the world's clock
    // runs ahead by a quarter second in each pass. The short sleep gives the server time to
    // answer. After ten seconds the loop ends and the assertion below reports the missing banner.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(view->animation && PromobeamInstance::instance->HasFrames(0) && PromobeamInstance::instance->HasFrames(1)) &&
           std::chrono::steady_clock::now() < until) {
        w.Step(0.25f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(view->animation);
    EXPECT_EQ(PromobeamInstance::instance->bannerNumCurrent, 0);
    // Banner A's third frame: two steps of a quarter second.
    Promobeam::Hide();
    // Showing a banner again would move on to the next one; setting the number while the banner is
    // hidden makes the next show start from banner A.
    PromobeamInstance::instance->bannerNum = 0;
    Promobeam::Show();
    // The three steps show frames 0, 1 and 2. Each is 0.26 rather than 0.25 so that rounding
    // cannot leave the animation just short of a frame change.
    for (int i = 0; i < 3; ++i) w.Step(0.26f);
    const std::string pictures = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/lobby/pictures";
    EXPECT_TRUE(korv::engine::test::MatchesPicture(engine::RenderFrame(w), "main_banner", pictures));

    // The tap goes to the view directly, without a simulated touch; the scene's view asks before
    // it opens the link.
    view->OnBannerClick();
    EXPECT_TRUE(Promobeam::confirmationActive);
    // One short step lets the box appear. A sixtieth of a second is far below the quarter second a
    // banner frame lasts.
    w.Step(1.0f / 60);
    EXPECT_TRUE(korv::engine::test::MatchesPicture(engine::RenderFrame(w), "main_banner_confirmation", pictures));
    // The statics are cleared while the shell's world still exists, so none of them is left
    // pointing at an object of the scene.
    KorvaneCommon::UI::MessageBox::SetInstance(nullptr);
    PromobeamInstance::ResetForTests();
    Promobeam::ResetForTests();
    korv::Files::SetResourceFallbacks({});
}

}  // namespace korvane_promobeam_sample_test
