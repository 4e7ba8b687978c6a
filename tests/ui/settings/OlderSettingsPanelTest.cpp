// The older toolkit's settings panel with its button, quality and language
// lists and its message box, on small panels built in code.

#include <gtest/gtest.h>

#include "data/tables/LanguagesDB.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/platform/SystemInfo.h"
#include "legacy/LanguagesUI.h"
#include "legacy/QualityUI.h"
#include "legacy/widgets/ButtonReference.h"
#include "legacy/widgets/GameButtonUI.h"
#include "legacy/widgets/MessageBox.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionLogic.h"
#include "services/FacadeEvents.h"
#include "shell/ApplicationWrapper.h"
#include "shell/ClientTypes.h"
#include "shell/HardwareButtonController.h"
#include "shell/LobbyLogic.h"
#include "shell/Quality.h"
#include "support/TableFixtures.h"
#include "ui/SettingsUI.h"
#include "ui/settings/SettingsTestSupport.h"

namespace {

namespace engine = korv::engine;
using namespace settings_test;

// An older button: a caption label, a normal and a highlighted look, a disabled overlay.
::GameButtonUI* OldButton(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = ui_test::Child(world, parent, name);
    auto* button = object->AddComponent<::GameButtonUI>();
    // The caption has to be the first child made. OlderBox::Click hands child 0 of a button to the
    // message box, and a child added before this one would take its place.
    ui_test::Child(world, object, "Caption")->AddComponent<engine::UILabel>();
    button->image = ui_test::Child(world, object, "Image")->AddComponent<engine::UISprite>();
    button->normal = ui_test::Child(world, object, "Normal");
    button->highlight = ui_test::Child(world, object, "Highlight");
    button->disableOverlay = ui_test::Child(world, object, "Overlay");
    // The overlay starts hidden, so finding it active later shows that the button was disabled by
    // the code under test.
    button->disableOverlay->SetActive(false);
    return button;
}

// Common ground for the older widgets: the client types are registered, the language table holds
// two rows, and a session supplies the world and the preferences. German has a display name that
// differs from its table name, which lets a test see which of the two is used where.
struct OlderWidgets {
    OlderWidgets() {
        RegisterClientTypes();
        korv::testing::FillTable<KorvaneServer::GameData::LanguagesDB>(
            {ValuesMap{{"id", 1}, {"name", "English"}, {"localized_name", "English"}},
             ValuesMap{{"id", 2}, {"name", "German"}, {"localized_name", "Deutsch"}}});
    }
    // The table, the sign-in flag and the memory size are static and outlive the test. Without
    // this clearing, a signed-in player or a small memory size would reach the next test in the
    // same process.
    ~OlderWidgets() {
        KorvaneServer::GameData::LanguagesDB::Instance().Clear();
        KorvaneServer::ConnectionLogic::isUserAuthorized = false;
        engine::SystemInfo::settings().systemMemorySize.reset();
    }
    SettingsSession session;
    // Refers into the session, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    engine::World& world = session.shell.world;
};

// Assembles an older settings panel field by field on an inactive object and leaves it closed. A
// test first sets the preferences or flags it needs and then calls Open, which activates the panel
// and runs one step of the world. Anything the panel reads when it starts must therefore be in
// place before Open.
class OlderSettingsPanelTest : public ::testing::Test {
protected:
    OlderSettingsPanelTest() {
        root = w.world.CreateGameObject("OlderSettings");
        // Kept inactive until Open, so that the panel starts with all its fields assigned and with
        // the preferences of the test.
        root->SetActive(false);
        panel = root->AddComponent<::SettingsUI>();
        panel->soundButton = OldButton(w.world, root, "Sound");
        panel->musicButton = OldButton(w.world, root, "Music");
        panel->gridButton = OldButton(w.world, root, "Grid");
        panel->endTurnDialogButton = OldButton(w.world, root, "EndTurn");
        panel->languageButton = OldButton(w.world, root, "Language");
        panel->weaponsScreenButton = ui_test::Child(w.world, root, "Weapons");
        panel->nameLabel = ui_test::Child(w.world, root, "Name")->AddComponent<engine::UILabel>();
        panel->idLabel = ui_test::Child(w.world, root, "Id")->AddComponent<engine::UILabel>();
        panel->pvpRatingLabel = ui_test::Child(w.world, root, "PvP")->AddComponent<engine::UILabel>();
        panel->emblem = ui_test::Child(w.world, root, "Emblem")->AddComponent<engine::UISprite>();
        // The loop goes over the addresses of the three fields, so each gets a child of its own
        // even though the children share a name. They start hidden, and one that is active later
        // was shown by the panel.
        for (auto* link : {&panel->loginButton, &panel->logoutButton, &panel->achievementsButton}) {
            *link = ui_test::Child(w.world, root, "Account");
            (*link)->SetActive(false);
        }
        // The player's id is appended to this address, so it ends in a slash: id 1234 gives a link
        // that ends in "/rating/1234".
        panel->defaultRatingURL = "https://velmora.example.org/#/rating/";
        panel->facebookURL = "https://social.example.org/velmora";
        w.session.account().pvpRating = 1500;
    }
    void Open(bool inLobby = false) {
        // The lobby is registered before the panel is activated, because the panel looks at it
        // when it starts. Without a lobby the account buttons are left as they are.
        if (inLobby) {
            engine::GameObject* lobby = w.world.CreateGameObject("LobbyLogic");
            lobby->SetActive(false);
            LobbyLogic::SetInstance(lobby->AddComponent<LobbyLogic>());
        }
        root->SetActive(true);
        w.world.Step(0.1f);
    }
    bool WeaponsShown() const { return panel->weaponsScreenButton->activeSelf(); }

    OlderWidgets w;
    engine::GameObject* root = nullptr;
    ::SettingsUI* panel = nullptr;
};

// A run of alternating taps: fromMusic tells which button is tapped first, showsOn is the number
// of the tap that reveals the weapons button.
struct TapCase {
    bool fromMusic;
    int showsOn;
};

class OlderSettingsTapsTest : public OlderSettingsPanelTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(OlderSettingsTapsTest, TheWeaponsButtonShowsAfterTheAlternation) {
    Open();
    const TapCase c = GetParam();
    for (int tap = 1; tap <= c.showsOn; ++tap) {
        // Odd taps go to the starting button and even ones to the other. With fromMusic false, tap
        // 1 compares true with false and is a sound tap, and tap 2 compares false with false and
        // is a music tap.
        const bool music = (tap % 2 == 1) == c.fromMusic;
        root->SendMessage(music ? "OnMusicClick" : "OnSoundClick");
        // Checked after every tap, so a button that shows too early fails as well as one that
        // never shows.
        EXPECT_EQ(WeaponsShown(), tap == c.showsOn) << tap;
    }
}

// Both rows fit a count of eleven alternating taps. Starting with music, each tap counts and the
// eleventh reveals the button. Starting with sound, the first tap does not count, so it takes
// twelve.
INSTANTIATE_TEST_SUITE_P(FromEitherButton, OlderSettingsTapsTest,
                         ::testing::Values(TapCase{true, 11}, TapCase{false, 12}));

TEST_F(OlderSettingsPanelTest, MusicTwiceStartsTheCountAgainAndTheSoundStateIsShown) {
    Open();
    EXPECT_TRUE(panel->soundButton->IsHighlight()) << "sound on";
    // Six taps that end with sound. The next music tap still alternates and makes seven, and only
    // the one after it repeats the button and throws the count away.
    for (int tap = 1; tap <= 6; ++tap) tap % 2 == 1 ? panel->OnMusicClick() : panel->OnSoundClick();
    panel->OnMusicClick();
    panel->OnMusicClick();  // music twice: the count starts again
    // After the restart, ten alternating taps from sound are one too few. The sound tap that
    // follows is the eleventh.
    for (int tap = 1; tap <= 10; ++tap) tap % 2 == 1 ? panel->OnSoundClick() : panel->OnMusicClick();
    EXPECT_FALSE(WeaponsShown());
    panel->OnSoundClick();
    EXPECT_TRUE(WeaponsShown());
    // Sound was tapped three times in the first loop, five times in the second and once at the
    // end. Nine switches leave it muted.
    EXPECT_EQ(w.session.preferences.GetInt("mute_sound"), 1) << "an odd number of sound taps";
    EXPECT_FALSE(panel->soundButton->IsHighlight());
    EXPECT_TRUE(panel->soundButton->highlight->activeSelf() == false && panel->soundButton->normal->activeSelf());
}

TEST_F(OlderSettingsPanelTest, StartShowsTheProfileTheOptionsAndTheLanguage) {
    // Stored before Open, since the panel takes the looks of its option buttons from the
    // preferences when it starts: 1 lights the grid button, 0 leaves the end-turn button unlit.
    w.session.preferences.SetInt("visible_grid", 1);
    w.session.preferences.SetInt("end_turn_confirm", 0);
    Open();
    EXPECT_EQ(panel->nameLabel->text, "Player");
    EXPECT_EQ(panel->idLabel->text, "ID:1234");
    EXPECT_EQ(panel->pvpRatingLabel->text, "PvP:1500");
    // The fixture leaves the depth alone, so the -10 is the panel's own doing.
    EXPECT_EQ(panel->emblem->depth, -10);
    EXPECT_TRUE(panel->gridButton->IsHighlight());
    EXPECT_FALSE(panel->endTurnDialogButton->IsHighlight());
    // English has the same display name and table name. The language list test at the end tells
    // caption and picture apart with Deutsch and German.
    EXPECT_EQ(panel->languageButton->Text(), "English");
    EXPECT_EQ(panel->languageButton->image->spriteName, "English");
    EXPECT_FALSE(panel->loginButton->activeSelf()) << "outside the lobby the account buttons stay as they are";
}

// The logout field also stands for the achievements button, since the two are shown and hidden
// together.
struct SignInCase {
    bool authorised;
    bool login, logout;
};

class OlderSettingsSignInTest : public OlderSettingsPanelTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(OlderSettingsSignInTest, InTheLobbyTheSignInStateChoosesTheButtons) {
    // Has to be set before Open, as the choice of buttons is made while the panel starts. The
    // destructor of OlderWidgets sets it back to false.
    KorvaneServer::ConnectionLogic::isUserAuthorized = GetParam().authorised;
    Open(true);
    EXPECT_EQ(panel->loginButton->activeSelf(), GetParam().login);
    EXPECT_EQ(panel->logoutButton->activeSelf(), GetParam().logout);
    EXPECT_EQ(panel->achievementsButton->activeSelf(), GetParam().logout);
}

INSTANTIATE_TEST_SUITE_P(SignedInOrNot, OlderSettingsSignInTest,
                         ::testing::Values(SignInCase{true, false, true}, SignInCase{false, true, false}));

// The older message box, registered, with three buttons made by their references.
struct OlderBox {
    explicit OlderBox(engine::World& world) {
        engine::GameObject* object = world.CreateGameObject("OldMessageBox");
        // Hidden before the box component is added, so the box becomes visible only through a
        // message.
        object->SetActive(false);
        prefab = OldButton(world, object, "ButtonPrefab");
        // The prefab is only a pattern for the three buttons and must not appear as a fourth one.
        prefab->gameObject()->SetActive(false);
        box = object->AddComponent<::MessageBox>();
        box->textLabel = ui_test::Child(world, object, "Text")->AddComponent<engine::UILabel>();
        // The rows hold the addresses of the box's three fields, so the loop fills the fields
        // themselves. All three references share the one prefab, and each makes its own button
        // from it.
        for (auto [reference, name] : {std::pair{&box->leftButton, "Left"}, {&box->middleButton, "Middle"}, {&box->rightButton, "Right"}}) {
            *reference = ui_test::Child(world, object, name)->AddComponent<::ButtonReference>();
            (*reference)->buttonPrefab = prefab;
        }
        ::MessageBox::SetInstance(box);
    }
    // The registered box is static. The tests declare this struct after the world, so the box is
    // unregistered before the world that holds it goes away.
    ~OlderBox() { ::MessageBox::SetInstance(nullptr); }
    // Gives the button that the reference made. Captions and visibility have to be read there, as
    // the prefab is not what the box shows.
    static ::GameButtonUI* Button(const engine::Ref<::ButtonReference>& reference) { return reference->instance(); }
    void Click(const engine::Ref<::ButtonReference>& reference) {
        // Passes the button's first child, the caption, instead of the button itself, so the box
        // has to find the button that belongs to a clicked child.
        box->OnButtonClick(Button(reference)->gameObject()->transform()->GetChild(0)->gameObject());
    }
    ::GameButtonUI* prefab = nullptr;
    ::MessageBox* box = nullptr;
};

TEST_F(OlderSettingsPanelTest, TheLoginQuestionSignsInAgainOnOkOnly) {
    OlderBox box(w.world);
    Open();
    panel->OnLoginGPSClick();
    EXPECT_TRUE(::MessageBox::IsShowing());
    EXPECT_EQ(box.box->textLabel->text, "popup_login_gps");
    // A question with two answers uses the outer buttons and hides the middle one.
    EXPECT_FALSE(OlderBox::Button(box.box->middleButton)->gameObject()->activeSelf());
    EXPECT_EQ(OlderBox::Button(box.box->leftButton)->Text(), "OK");
    EXPECT_EQ(OlderBox::Button(box.box->rightButton)->Text(), "Cancel");
    box.Click(box.box->rightButton);
    EXPECT_FALSE(::MessageBox::IsShowing());
    // The -1 is the fallback given to the read, so getting it back means that nothing was stored
    // under the key.
    EXPECT_EQ(w.session.preferences.GetInt("should_login_to_gps", -1), -1) << "cancel does nothing";
    panel->OnLoginGPSClick();
    box.Click(box.box->leftButton);
    EXPECT_EQ(w.session.preferences.GetInt("should_login_to_gps", -1), 1);
    EXPECT_EQ(w.session.preferences.GetInt("login_to_gps_silent", -1), -1) << "untouched";
    // The scene change is not looked at before the world has made a step.
    w.world.Step(0.1f);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "ConnectionScene");
}

TEST_F(OlderSettingsPanelTest, TheLogoutSignsOutOfTheGamesService) {
    // The recorder is declared before the scope that installs it, so the scope ends first and the
    // installed service never refers to a destroyed recorder.
    KorvaneServer::RecordingGameServices games;
    KorvaneServer::ScopedGameServices scopedGames{games};
    OlderBox box(w.world);
    Open();
    panel->OnLogoutGPSClick();
    EXPECT_EQ(box.box->textLabel->text, "popup_logout_gps");
    box.Click(box.box->leftButton);
    EXPECT_EQ(games.signOuts, 1);
    // Here 0 is a stored value and not a missing key, which would give -1. The silent sign-in key
    // is missing and stays so, just as after the login.
    EXPECT_EQ(w.session.preferences.GetInt("should_login_to_gps", -1), 0);
    EXPECT_EQ(w.session.preferences.GetInt("login_to_gps_silent", -1), -1);
    // The achievements press reaches the games service even after the sign-out.
    panel->OnAchievementsListClick();
    EXPECT_EQ(games.achievementScreens, 1);
}

TEST_F(OlderSettingsPanelTest, LinksOpenTheirAddressesAndReportTheNetwork) {
    analytics_test::FacadeRecorder analytics;
    KorvaneServer::RecordingTextsAndUrls urls;
    KorvaneServer::ScopedUrlOpener scopedUrls{urls};
    ::SettingsUI::gameStorePageUrl = "https://store.example.org/velmora";
    Open();
    panel->OnRatingClick();
    panel->OnFacebookClick();
    panel->OnStoreClick();
    // Only the rating address is extended with the player's id. The other two are opened exactly
    // as they were set.
    EXPECT_EQ(urls.openedUrls, (std::vector<std::string>{"https://velmora.example.org/#/rating/1234",
                                                         "https://social.example.org/velmora",
                                                         "https://store.example.org/velmora"}));
    // The store press opened a page but reports nothing, so three presses leave two events. The
    // whole list is compared, and an extra event would fail the test.
    const std::vector<std::string> taps = {"TapSocial {NetworkName=RatingPage}", "TapSocial {NetworkName=Facebook}"};
    EXPECT_EQ(analytics_test::SentServerEvents(*w.session.peers.Current()), taps);
    // Set after the panel has started, which shows that the address is read at the press and not
    // earlier.
    panel->kvAppURL = "https://news.example.org/app";
    panel->OnKVAppLinkClick();
    EXPECT_EQ(urls.openedUrls.back(), "https://news.example.org/app");
    EXPECT_EQ(analytics_test::SentServerEvents(*w.session.peers.Current()).back(),
              "TapKVAppLink: " + korv::EnumToString(engine::ApplicationInfo::platform()));
    ::SettingsUI::gameStorePageUrl.clear();
}

TEST_F(OlderSettingsPanelTest, CloseOnlyHidesThePanel) {
    Open();
    root->SendMessage("OnCloseSettingsClick");
    EXPECT_FALSE(root->activeSelf());
}

// ---- the older message box ----

TEST(OlderMessageBox, AHiddenMiddleButtonKeepsItsActionAndBackRunsNone) {
    OlderWidgets w;
    OlderBox box(w.world);
    // The middle action adds 1 and the left one adds 10, so the sum would tell which of them ran.
    int ran = 0;
    const auto middle = KorvaneCommon::UI::MakeAction([&] { ran += 1; });
    const auto left = KorvaneCommon::UI::MakeAction([&] { ran += 10; });
    ::MessageBox::ShowMessage(false, "first", "", middle, std::nullopt, nullptr, std::nullopt, nullptr);
    // An empty caption and an absent one differ: "" shows the button without text, std::nullopt
    // hides it.
    EXPECT_TRUE(OlderBox::Button(box.box->middleButton)->gameObject()->activeSelf()) << "an empty caption still shows the button";
    EXPECT_FALSE(OlderBox::Button(box.box->leftButton)->gameObject()->activeSelf());
    ::MessageBox::ShowMessage(false, "second", std::nullopt, nullptr, "button_ok", left, std::nullopt, nullptr);
    EXPECT_EQ(box.box->textLabel->text, "second");
    EXPECT_FALSE(OlderBox::Button(box.box->middleButton)->gameObject()->activeSelf());
    // The second showing has no middle caption and passes a null action, yet the earlier action
    // stays in place. IsShowingWithAction can therefore answer true for an action whose button is
    // hidden.
    EXPECT_TRUE(::MessageBox::IsShowingWithAction(middle)) << "the first showing's middle action is kept";
    ASSERT_NE(HardwareButtonController::Instance(), nullptr);
    // The hardware back key closes the box like a dismissal: the left button has an action, but
    // the sum stays 0.
    EXPECT_TRUE(HardwareButtonController::Instance()->HandleEscapeEvent());
    EXPECT_FALSE(::MessageBox::IsShowing());
    EXPECT_EQ(ran, 0);
    ::MessageBox::SetInstance(nullptr);
    ::MessageBox::ShowMessage(false, "none", "", middle, std::nullopt, nullptr, std::nullopt, nullptr);
    EXPECT_FALSE(box.box->gameObject()->activeSelf()) << "without a registered box nothing shows";
}

// ---- the older quality and language lists ----

TEST(OlderQualityUI, WithoutHdLevelTwoIsGreyedAndALevelWithoutAButtonKeepsTheCaption) {
    OlderWidgets w;
    // Set before the Quality component is made, so that it starts with the small memory size under
    // which level 2 is not offered.
    engine::SystemInfo::settings().systemMemorySize = 512;
    w.world.CreateGameObject("Quality")->AddComponent<Quality>();
    engine::GameObject* root = w.world.CreateGameObject("OldQuality");
    auto* list = root->AddComponent<::QualityUI>();
    // Three buttons cover levels 0 to 2. The highest level is therefore one that the list has no
    // button for, and the caption given below must survive it.
    for (int i = 0; i < 3; ++i) list->buttons.push_back(OldButton(w.world, root, "Level" + std::to_string(i)));
    list->textKeys = {"button_ok", "button_cancel", "high"};
    list->buttonQuality = OldButton(w.world, root, "Summary");
    list->buttonQuality->SetText("Panel caption", false);
    Quality::SetQualityLevel(Quality::QualityLevel::Max);
    list->Init();
    EXPECT_EQ(list->buttons[0]->Text(), "OK") << "localised";
    // Only level 2 needs the larger memory, so the one below it stays usable.
    EXPECT_TRUE(list->buttons[1]->IsEnabled());
    EXPECT_FALSE(list->buttons[2]->IsEnabled());
    EXPECT_TRUE(list->buttons[2]->disableOverlay->activeSelf());
    list->UpdateButtonQualityText();
    list->ApplyChanges();  // level 3 has no button: nothing read past the list
    EXPECT_EQ(list->buttonQuality->Text(), "Panel caption");
    // The argument is the pressed button's object, and the list works out the level from it. The
    // second button is level 1, so 1 is stored and the summary shows the text of the key at index
    // 1, "Cancel".
    root->SendMessage("OnQualityClick", engine::Ref<engine::Object>(list->buttons[1]->gameObject()));
    EXPECT_EQ(list->buttonQuality->Text(), "Cancel");
    EXPECT_EQ(w.session.preferences.GetInt(Quality::PREFERENCE_KEY, -1), 1);
    // The highlight moves with the choice, leaving one lit button.
    EXPECT_TRUE(list->buttons[1]->IsHighlight());
    EXPECT_FALSE(list->buttons[0]->IsHighlight());
}

TEST(OlderLanguagesUI, TwoOpeningsLeaveOneButtonPerLanguageAndAPressNamesIt) {
    OlderWidgets w;
    engine::GameObject* root = w.world.CreateGameObject("OldLanguages");
    auto* list = root->AddComponent<::LanguagesUI>();
    list->buttonPrefab = OldButton(w.world, root, "Prefab");
    engine::GameObject* gridObject = ui_test::Child(w.world, root, "Grid");
    list->buttonsGrid = gridObject->AddComponent<engine::UIGrid>();
    list->buttonSetLanguage = OldButton(w.world, root, "Summary");
    list->Init();
    // The second call stands for opening the list again. It must replace the buttons of the first
    // call, otherwise each opening would add two more.
    list->Init();
    ASSERT_EQ(list->Buttons().size(), 2u);
    // The grid's children are counted as well as the list, since old buttons could leave the list
    // and still stand in the scene.
    EXPECT_EQ(gridObject->transform()->childCount(), 2);
    EXPECT_FALSE(list->buttonPrefab->gameObject()->activeSelf());
    EXPECT_TRUE(list->Buttons()[0]->IsHighlight()) << "the language in use";
    EXPECT_FALSE(list->Buttons()[1]->IsHighlight());
    // The caption is the language's display name, while the picture and the object carry its table
    // name.
    EXPECT_EQ(list->Buttons()[1]->Text(), "Deutsch");
    EXPECT_EQ(list->Buttons()[1]->image->spriteName, "German");
    EXPECT_EQ(list->Buttons()[1]->gameObject()->name(), "German");
    // Called directly with the object of the German button. The highlight and the summary button
    // have to follow at once, without another Init.
    list->OnLanguageClick(list->Buttons()[1]->gameObject());
    EXPECT_TRUE(list->Buttons()[1]->IsHighlight());
    EXPECT_FALSE(list->Buttons()[0]->IsHighlight());
    EXPECT_EQ(list->buttonSetLanguage->Text(), "Deutsch");
    EXPECT_EQ(list->buttonSetLanguage->image->spriteName, "German");
}

}  // namespace
