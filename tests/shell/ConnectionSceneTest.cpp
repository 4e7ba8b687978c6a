// The sample connection scene and the alternative first scene on the engine:
// the files build with the client's types, dialogs shown through the scene
// view with their buttons bound by name, the logo's clip event, the surviving
// controller replaced by a reloaded scene's, the session's engine side, and
// the agreement's objects following the box and the accept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DeviceInfo.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/PhotonClient.h"
#include "shell/ClientConnectionServices.h"
#include "shell/ConnectionSceneView.h"
#include "shell/LocalTranslations.h"
#include "shell/ConnectionSceneWorld.h"
#include "shell/EULAManagerBehaviour.h"
#include "shell/FullScreenVideoPlayer.h"
#include "support/FakePeer.h"
#include "ui/SettingsUI.h"
#include "ui/ShowGameLogoUI.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::ConnectionDialog;
using KorvaneServer::ConnectionLogic;
using KorvaneServer::EULAManager;
using KorvaneServer::ServerRequest;

// Looks through root and everything below it, inactive objects included, so buttons of closed
// dialogs are found too. The name must match exactly and the first match wins. A null root or no
// match gives null.
engine::Button* ButtonNamed(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true))
        if (button->name() == name) return button;
    return nullptr;
}

// The connection scene over a scripted connection: nothing leaves the machine.
class ConnectionSceneTest : public shell_test::ConnectionSceneWorld {
protected:
    // Both replacements are in place before a test loads the scene, since the load itself already
    // opens the login connection through the peer factory.
    ConnectionSceneTest() {
        ServerRequest::SetTransportPeerFactory(peers.Factory());
        previousTextsAndUrls_ = KorvaneServer::ClientServices::SetUrlOpener(&urls);
    }
    ~ConnectionSceneTest() override {
        // urls is a member of this fixture, so the opener registered in the constructor must be
        // taken out before it is destroyed.
        KorvaneServer::ClientServices::SetUrlOpener(previousTextsAndUrls_);
        SettingsUI::gameStorePageUrl.clear();
    }
    // Loads the connection scene and stops the network thread (the test plays it).
    ConnectionLogicBehaviour* StartConnectionScene() {
        Load("ConnectionScene");
        // Must follow the load, which is what starts the session. From here on only the test's own
        // frames and the fake peer move the connection.
        ServerRequest::StopNetworkThread();
        return Controller();
    }

    // Makes the fake peers. Count() grows by one with each new connection and Current() is the
    // latest, which is how the tests notice a reconnect.
    korv::test::FakePeerFactory peers;
    KorvaneServer::RecordingTextsAndUrls urls;

private:
    // The opener that was registered before this fixture, put back by the destructor.
    KorvaneServer::IUrlOpener* previousTextsAndUrls_ = nullptr;
};

TEST_F(ConnectionSceneTest, TheSceneFileGivesTheControllerEveryDesignerObject) {
    ConnectionLogicBehaviour* controller = StartConnectionScene();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->logic(), nullptr);
    EXPECT_EQ(ConnectionLogic::Instance(), controller->logic());
    // Runs over the numeric values from 0 up to and including disconnectedFromServerDialog, so a
    // dialog placed after that one in the enum would not be checked here.
    for (int i = 0; i <= static_cast<int>(ConnectionDialog::disconnectedFromServerDialog); ++i) {
        const auto dialog = static_cast<ConnectionDialog>(i);
        EXPECT_TRUE(controller->view().HasDialog(dialog)) << KorvaneServer::ConnectionDialogName(dialog);
    }
    EXPECT_TRUE(controller->_gameLogo && controller->_decorBgForLaunch && controller->_idLabel && controller->statusLabel);
    ASSERT_TRUE(controller->_player);
    EXPECT_NE(controller->_player->player(), nullptr) << "the intro camera carries the video player";
    EXPECT_EQ(controller->serverAdress, "127.0.0.1:5055");
    // The scene's address is copied from the controller to the static setting that the connection
    // uses.
    EXPECT_EQ(ConnectionLogic::serverConnectionAdress, "127.0.0.1:5055");
    EXPECT_NE(controller->statusLabel->text().find("\nServer address: 127.0.0.1:5055"), std::string::npos);
    // The start: the launch background and the logo, the status screen and dialog, the login connection.
    EXPECT_TRUE(controller->_decorBgForLaunch->activeSelf());
    EXPECT_TRUE(controller->_gameLogo->gameObject()->activeSelf());
    EXPECT_TRUE(controller->statusScreen->activeSelf());
    EXPECT_TRUE(controller->statusDialog->activeSelf());
    // Asserted first because the next line reads through the pointer; the load alone must have
    // made a connection.
    ASSERT_NE(peers.Current(), nullptr);
    EXPECT_EQ(peers.Current()->Connects().back().address, "127.0.0.1:5055");
    // The agreement of the scene is its EULAManager.
    auto* agreement = world.FindObjectOfType<EULAManagerBehaviour>();
    ASSERT_NE(agreement, nullptr);
    // The static instance and the scene object's manager must be the same object, or code going
    // through Instance() would talk to a different agreement than the one on screen.
    EXPECT_EQ(EULAManager::Instance(), agreement->manager());
    EXPECT_NE(world.FindObjectOfType<ServerRequestBehaviour>(), nullptr) << "the session's engine side exists";
}

TEST_F(ConnectionSceneTest, ADialogShownThroughTheViewHasItsButtonsBoundByName) {
    SettingsUI::gameStorePageUrl = "https://store.example/korvane";
    // One row of the table: the dialog to open, the object name of its button and what a click on
    // it must lead to.
    struct Case {
        ConnectionDialog dialog;
        const char* button;
        bool connects;  // else the store page opens
    };
    // The button names are compared letter for letter with the objects in the scene file,
    // ReconectClicked included, so a rename has to be made in both places.
    const Case cases[] = {
        {ConnectionDialog::connectionFailedDialog, "OnReconnectClick", true},
        {ConnectionDialog::serversUnavailableDialog, "OnReconnectClick", true},
        {ConnectionDialog::disconnectedFromServerDialog, "ReconectClicked", true},
        {ConnectionDialog::deauthorizedDialog, "OnReloginClick", true},
        {ConnectionDialog::noSocialDataDialog, "OnReloginClick", true},
        {ConnectionDialog::wrongBuildDialog, "OnDownloadButtonClick", false},
    };
    ConnectionLogicBehaviour* controller = StartConnectionScene();
    ASSERT_NE(controller, nullptr);
    // All rows run on one controller, and each starts from what the row before left. A
    // reconnecting row ends with the status dialog open, so the next one also shows that opening a
    // dialog closes it. The store page row comes last because its click opens no connection.
    for (const Case& c : cases) {
        const std::string name = KorvaneServer::ConnectionDialogName(c.dialog);
        engine::GameObject* dialog = controller->view().Dialog(c.dialog);
        ASSERT_NE(dialog, nullptr) << name;
        controller->logic()->ActivateDialog(c.dialog);
        EXPECT_TRUE(dialog->activeSelf()) << name;
        EXPECT_FALSE(controller->statusDialog->activeSelf()) << name << ": one dialog at a time";
        engine::Button* button = ButtonNamed(dialog, c.button);
        ASSERT_NE(button, nullptr) << name << " has " << c.button;
        // The counts are taken just before the click, since connections and opened pages add up
        // over the rows.
        const size_t connectionsBefore = peers.Count();
        const size_t urlsBefore = urls.openedUrls.size();
        button->onClick.Invoke();
        if (c.connects) {
            EXPECT_EQ(peers.Count(), connectionsBefore + 1) << name << ": a new login connection";
            EXPECT_EQ(peers.Current()->Connects().back().address, "127.0.0.1:5055");
            EXPECT_TRUE(controller->statusDialog->activeSelf()) << name;
            EXPECT_FALSE(dialog->activeSelf()) << name;
        } else {
            // An assert, as back() on an empty list in the next line would be undefined.
            ASSERT_EQ(urls.openedUrls.size(), urlsBefore + 1) << name;
            EXPECT_EQ(urls.openedUrls.back(), "https://store.example/korvane");
        }
    }
}

TEST_F(ConnectionSceneTest, TheLogoClipEventReachesTheControllerOnce) {
    ConnectionLogicBehaviour* controller = StartConnectionScene();
    ASSERT_NE(controller, nullptr);
    int shown = 0;
    // Counts instead of setting a flag, so that an event fired a second time would show.
    controller->_gameLogo->OnLogoShown.Add([&] { ++shown; });
    // At 60 frames a second this is 1 s, short of the clip's 1.5 s. The 240 frames below bring it
    // to 5 s, well past the end, with time left for a second event to turn up.
    Frames(60);
    EXPECT_FALSE(ConnectionLogic::IsLogoShown()) << "the clip lasts 1.5 s";
    EXPECT_TRUE(controller->_gameLogo->gameObject()->activeSelf());
    Frames(240);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ConnectionLogic::IsLogoShown());
    EXPECT_FALSE(controller->_gameLogo->gameObject()->activeSelf()) << "the controller hides the logo";
}

TEST_F(ConnectionSceneTest, AReloadedSceneReplacesTheSurvivingController) {
    ConnectionLogicBehaviour* first = StartConnectionScene();
    ASSERT_NE(first, nullptr);
    // The Ref turns false when its object is destroyed; the raw pointer would dangle and could not
    // be asked.
    const engine::Ref<ConnectionLogicBehaviour> old(first);
    world.sceneManager().LoadScene("Other");
    // A scene load takes effect while frames run, not inside the call.
    Frames(2);
    ASSERT_EQ(ApplicationWrapper::loadedLevelName(), "Other");
    ASSERT_TRUE(old) << "the controller survives scene loads";
    EXPECT_EQ(world.FindObjectsOfType<ConnectionLogicBehaviour>().size(), 1u);
    EXPECT_EQ(old->_gameLogo.get(), nullptr) << "its scene objects went with their scene";
    // The dialogs went with the scene, so the surviving logic must cope with views that have
    // nothing behind them.
    old->logic()->ActivateDialog(ConnectionDialog::connectionFailedDialog);  // nothing to show: no fault
    Frames(2);

    Load("ConnectionScene");
    // Gives the old controller's destruction a frame to finish before the Ref is tested.
    Frames(1);
    EXPECT_FALSE(old) << "the reloaded scene's controller destroyed the old one";
    const std::vector<ConnectionLogicBehaviour*> controllers = world.FindObjectsOfType<ConnectionLogicBehaviour>();
    ASSERT_EQ(controllers.size(), 1u);
    // The process-wide instance and the session's listener must both point to the new logic; one
    // left on the old controller's logic would refer to a destroyed object.
    EXPECT_EQ(ConnectionLogic::Instance(), controllers[0]->logic());
    EXPECT_EQ(ServerRequest::PhotonListener(), controllers[0]->logic());
    // The reload must not add a second engine side, which would pass pause and quit on twice.
    EXPECT_EQ(world.FindObjectsOfType<ServerRequestBehaviour>().size(), 1u);
    world.sceneManager().LoadScene("Other");
    Frames(2);
    EXPECT_EQ(Controller(), controllers[0]) << "the new controller survives in turn";
}

TEST_F(ConnectionSceneTest, TheSessionsEngineSideForwardsPauseAndQuitAndRunsItsRoutines) {
    ASSERT_NE(StartConnectionScene(), nullptr);
    korv::test::FakePeer* peer = peers.Current();
    ASSERT_NE(peer, nullptr);
    world.ApplicationPause(true);
    EXPECT_TRUE(ServerRequest::IsPaused());
    // The flag is already up during the pause, not only after the resume.
    EXPECT_TRUE(korv::DeviceInfo::deviceWakeupFromSleep);
    world.ApplicationPause(false);
    EXPECT_FALSE(ServerRequest::IsPaused());
    // 240 frames are 4 s, inside the 5 s for which the flag stays up. Another 120 make 6 s, past
    // its end.
    Frames(60 * 4);
    EXPECT_TRUE(korv::DeviceInfo::deviceWakeupFromSleep) << "up for 5 s of frames after the resume";
    Frames(60 * 2);
    EXPECT_FALSE(korv::DeviceInfo::deviceWakeupFromSleep);

    // The quit notice to this object alone: the world's would reach every process-wide manager.
    const int disconnects = peer->disconnects;
    ServerRequestBehaviour* engineSide = world.FindObjectOfType<ServerRequestBehaviour>();
    ASSERT_NE(engineSide, nullptr);
    engineSide->OnApplicationQuit();
    // Compared with the count taken just before, so that exactly one disconnect is put down to the
    // quit notice.
    EXPECT_EQ(peer->disconnects, disconnects + 1);
    EXPECT_EQ(ServerRequestBehaviour::Instance(), nullptr) << "nothing is made after the quit notice";
}

TEST_F(ConnectionSceneTest, TheClientsServicesAnswerSignInNextFrameAndPlayTheScenesIntro) {
    ConnectionLogicBehaviour* controller = StartConnectionScene();
    ASSERT_NE(controller, nullptr);
    // A services object of the test's own, apart from the one the controller uses, so its updates
    // happen only when the test calls them.
    ClientConnectionServices services(controller->_player);
    std::vector<bool> answers;
    services.AuthenticateGameServices(true, [&](bool success) { answers.push_back(success); });
    EXPECT_TRUE(answers.empty()) << "the platform answers later";
    services.Update();
    // The second update is there to show that the answer is not given again.
    services.Update();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "once: not signed in";
    EXPECT_FALSE(services.IsGameServicesAuthenticated());

    int ended = 0;
    engine::GameObject* canvas = Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    services.PlayIntroVideo(false, [&] { ++ended; });
    EXPECT_TRUE(controller->_player->_camera->enabled());
    EXPECT_FALSE(canvas->activeSelf()) << "the scene is hidden while the intro plays";
    // 540 frames are 9 s, so the 10 s intro is still running; the next 120 bring it to 11 s.
    Frames(60 * 9);
    EXPECT_EQ(ended, 0) << "the sample intro lasts 10 s";
    Frames(60 * 2);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(canvas->activeSelf());

    const engine::Ref<FullScreenVideoPlayer> none;
    ClientConnectionServices withoutPlayer(none);
    withoutPlayer.PlayIntroVideo(false, [&] { ++ended; });
    // No frame is stepped after the call, so the end callback has to run inside PlayIntroVideo,
    // taking the count from 1 to 2.
    EXPECT_EQ(ended, 2) << "without a player the flow goes on at once";
}

TEST_F(ConnectionSceneTest, TheStartUpTextsComeFromTheBuiltInTranslations) {
    // The translations are static. They are reset before the checks so that texts loaded earlier
    // cannot answer, and again at the end for the tests that follow.
    LocalTranslations::ResetForTests();
    LocalTranslationsTexts texts;
    EXPECT_EQ(texts.GetString("perm_ok"), "OK");
    // An unknown key comes back as it is, so a missing text shows its key instead of a blank.
    EXPECT_EQ(texts.GetString("no such key"), "no such key");
    LocalTranslations::ResetForTests();
}

// The alternative first scene: the agreement's objects as the player uses them.
class BundlesLoaderSceneTest : public ConnectionSceneTest {
protected:
    BundlesLoaderSceneTest() {
        // Takes out any stored acceptance, without which the agreement opens by itself when the
        // scene loads.
        preferences.DeleteKey("user_accepted_eula");
        previousTexts_ = KorvaneServer::ClientServices::SetLocalTexts(&texts);
        // Only two of the agreement's texts get a translation, so the test can also see what
        // happens to the others.
        texts.texts = {{"User agreement", "Nutzungsvereinbarung"}, {"Accept", "Annehmen"}};
        EULAManager::webHost = "https://maker.example";
    }
    ~BundlesLoaderSceneTest() override {
        KorvaneServer::ClientServices::SetLocalTexts(previousTexts_);
        EULAManager::webHost.clear();
    }

    // A recorder of the same type as urls, but registered for the local texts; opened pages go on
    // being recorded in urls.
    KorvaneServer::RecordingTextsAndUrls texts;

private:
    KorvaneServer::ILocalTexts* previousTexts_ = nullptr;
};

TEST_F(BundlesLoaderSceneTest, TheAgreementFollowsTheBoxAndTheAcceptOpensTheLogoScene) {
    Load("BundlesLoaderScene");
    Frames(3);
    auto* agreement = world.FindObjectOfType<EULAManagerBehaviour>();
    ASSERT_NE(agreement, nullptr);
    ASSERT_EQ(EULAManager::Instance(), agreement->manager());
    ASSERT_TRUE(agreement->eulaDialog);
    ASSERT_TRUE(agreement->eulaDialog->activeSelf()) << "not accepted yet: the agreement opens";
    // Every text of the agreement is translated; one the translations lack keeps its authored form.
    ASSERT_EQ(agreement->_textsToLocalize.size(), 8u);
    // Entries 0 and 5 are the two with a translation; entry 1 has none and must keep the text
    // written in the scene.
    EXPECT_EQ(agreement->_textsToLocalize[0]->text(), "Nutzungsvereinbarung");
    EXPECT_EQ(agreement->_textsToLocalize[1]->text(), "To play you accept our terms of use and privacy policy.");
    EXPECT_EQ(agreement->_textsToLocalize[5]->text(), "Annehmen");
    EXPECT_TRUE(agreement->agreeCheckBox->isOn());
    EXPECT_EQ(agreement->userDeviceId->text(), "Show my id");
    EXPECT_TRUE(agreement->_authForAndriodButtons->activeSelf());
    EXPECT_FALSE(agreement->_authForIosButtons->activeSelf());

    // The player unticks the box: the buttons that follow it are off, accept changes nothing.
    agreement->agreeCheckBox->SetIsOn(false);
    for (const auto& button : agreement->_buttonsToDisable) EXPECT_FALSE(button->interactable) << button->name();
    // The click still reaches the agreement although the box is off: the action list at the end
    // holds ClickButtonNotAccepted for it.
    agreement->_acceptButton->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(agreement->eulaDialog->activeSelf());
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "BundlesLoaderScene");

    // The named buttons: the device id and the maker's pages.
    ButtonNamed(agreement->eulaDialog.get(), "ShowDeviceId")->onClick.Invoke();
    // The device id takes the place of the label's "Show my id".
    EXPECT_EQ(agreement->userDeviceId->text(), std::string("id:") + shell_test::kDeviceId);
    ButtonNamed(agreement->eulaDialog.get(), "ShowPrivacy")->onClick.Invoke();
    ButtonNamed(agreement->eulaDialog.get(), "ShowTerms")->onClick.Invoke();
    // Each address is webHost followed by the page's path, and the order is that of the two
    // clicks.
    EXPECT_EQ(urls.openedUrls, (std::vector<std::string>{"https://maker.example/privacy/", "https://maker.example/terms/"}));

    // Ticked again and accepted: stored, closed, on to the logo scene.
    agreement->agreeCheckBox->SetIsOn(true);
    for (const auto& button : agreement->_buttonsToDisable) EXPECT_TRUE(button->interactable) << button->name();
    agreement->_acceptButton->onClick.Invoke();
    // Stored within the click, before any frame has run.
    EXPECT_EQ(preferences.GetInt("user_accepted_eula"), 1);
    EXPECT_FALSE(agreement->eulaDialog->activeSelf());
    // The change of scene destroys the agreement, so its fields are read before these frames and
    // not after.
    Frames(2);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "LaunchGameScene");
    // The full list in the player's order. Opening the privacy and terms pages adds no entry, and
    // the first refused accept is logged differently from the second, successful one.
    EXPECT_EQ(analytics.eulaActions, (std::vector<EULAAction>{EULAAction::ShowScreen, EULAAction::Uncheck,
                                                              EULAAction::ClickButtonNotAccepted, EULAAction::ShowMyId,
                                                              EULAAction::Check, EULAAction::ClickButtonAccepted}));
    EXPECT_FALSE(EULAManager::IsExists()) << "the scene's agreement is gone with it";
}

TEST_F(BundlesLoaderSceneTest, TheSignInButtonAcceptsAndAsksForSignIn) {
    Load("BundlesLoaderScene");
    Frames(3);
    auto* agreement = world.FindObjectOfType<EULAManagerBehaviour>();
    ASSERT_NE(agreement, nullptr);
    engine::Button* signIn = ButtonNamed(agreement->eulaDialog.get(), "OnAuthButtonPressed");
    ASSERT_NE(signIn, nullptr);
    // The box starts ticked, so this one click both accepts the agreement and asks for sign-in;
    // the accept button is not needed.
    signIn->onClick.Invoke();
    EXPECT_TRUE(agreement->manager()->NeedToReauth());
    EXPECT_EQ(preferences.GetInt("should_login_to_gps"), 1);
    // Stored as not silent, since the player asked for this sign-in.
    EXPECT_EQ(preferences.GetInt("login_to_gps_silent"), 0);
    EXPECT_EQ(preferences.GetInt("user_accepted_eula"), 1);
    // Checked without stepping a frame: the dialog closes inside the click.
    EXPECT_FALSE(agreement->eulaDialog->activeSelf());
}

}  // namespace
