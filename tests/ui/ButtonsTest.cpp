// The buttons and click handlers: the general button's looks, long presses,
// gated buttons, the click scaler, the highlight swappers, the address
// buttons, the sound components and the click blocker.

#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "battle/input/InputManager.h"
#include "account/SessionAccount.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "data/tables/ChallengesDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ServerRequest.h"
#include "services/FacadeEvents.h"
#include "shell/ShellWorld.h"
#include "support/TableFixtures.h"
#include "support/TempDir.h"
#include "ui/BlockableContentButton.h"
#include "ui/ClickBlocker.h"
#include "ui/DialogsTestSupport.h"
#include "ui/GameButtonUI.h"
#include "ui/HighlightSwappers.h"
#include "ui/HoldButtonView.h"
#include "ui/PlayAudioOnEvent.h"
#include "ui/SettingsUI.h"
#include "ui/UIClickScaler.h"
#include "ui/URIButton.h"

namespace {

namespace engine = korv::engine;
using namespace KorvaneCommon::UI;
// The canvas button, not the older toolkit's twin.
using KorvaneCommon::UI::GameButtonUI;

// The pointers are borrowed from the world given to MakeButton, so a ButtonParts must not be used
// after that world is gone.
struct ButtonParts {
    GameButtonUI* button;
    engine::Image* image;
    engine::GameObject* highlighted;
    engine::GameObject* disabled;
};

// The object stays inactive while its components are added and its fields filled, and is activated
// last, so the button starts up with its sprites, overlays and both flags already in place.
// Setting highlightInScene after the activation would come too late for the starting look.
ButtonParts MakeButton(engine::World& world, bool highlightInScene = false, bool pressSwitch = false) {
    engine::GameObject* o = world.CreateGameObject("Button");
    o->SetActive(false);
    auto* image = o->AddComponent<engine::Image>();
    auto* engineButton = o->AddComponent<engine::Button>();
    auto* button = o->AddComponent<GameButtonUI>();
    button->_image = image;
    button->_button = engineButton;
    button->_buttonText = ui_test::Child(world, o, "Caption")->AddComponent<engine::Text>();
    button->_normalSprite = "normal";
    button->_highlightedSprite = "highlighted";
    button->_disabledSprite = "disabled";
    engine::GameObject* highlighted = ui_test::Child(world, o, "Glow");
    engine::GameObject* disabled = ui_test::Child(world, o, "Lock");
    // Both overlays start hidden, so a test that finds one active knows the button itself showed
    // it.
    highlighted->SetActive(false);
    disabled->SetActive(false);
    button->_highlightedObject = highlighted;
    button->_disabledObject = disabled;
    button->_marker = ui_test::Child(world, o, "Marker");
    button->_isHighlight = highlightInScene;
    button->_isPressSwitchButton = pressSwitch;
    o->SetActive(true);
    return {button, image, highlighted, disabled};
}

// Two press switches get the same events. The one that starts highlighted keeps its look, while
// the plain one follows the pointer: down shows the highlighted sprite and the glow, up takes both
// away.
TEST(GameButtonUI, StartsAsTheSceneSaysAndAPressSwitchShowsItsHighlightWhilePressed) {
    shell_test::ShellWorld shell;
    ButtonParts lit = MakeButton(shell.world, true, true);
    EXPECT_TRUE(lit.button->IsHighlight());
    EXPECT_EQ(lit.image->sprite, "highlighted");
    engine::PointerEventData press;
    // A release on a plain press switch sets the sprite back to normal, as the second half of the
    // test shows. The unchanged sprite here therefore proves that the highlighted button skipped
    // the event.
    lit.button->OnPointerUp(press);
    EXPECT_EQ(lit.image->sprite, "highlighted") << "a highlighted press switch ignores presses";
    EXPECT_TRUE(lit.highlighted->activeSelf());

    ButtonParts plain = MakeButton(shell.world, false, true);
    plain.button->OnPointerDown(press);
    EXPECT_EQ(plain.image->sprite, "highlighted");
    EXPECT_TRUE(plain.highlighted->activeSelf());
    plain.button->OnPointerUp(press);
    EXPECT_EQ(plain.image->sprite, "normal");
    EXPECT_FALSE(plain.highlighted->activeSelf());
    // With false as the second argument, Text() gives back the very string that was passed in.
    plain.button->SetText("menu_play", false);
    EXPECT_EQ(plain.button->Text(), "menu_play");
}

// SetEnabled takes the enabled state first. The second argument says whether the engine button's
// interactable flag follows it, or whether just the sprite and the overlay change.
TEST(GameButtonUI, DisabledLookWithoutTheEngineButtonAndDirectClicks) {
    shell_test::ShellWorld shell;
    ButtonParts b = MakeButton(shell.world);
    int clicks = 0;
    b.button->Button()->onClick.AddListener([&] { ++clicks; });
    b.button->SetEnabled(false, false);
    EXPECT_EQ(b.image->sprite, "disabled");
    EXPECT_TRUE(b.disabled->activeSelf());
    EXPECT_TRUE(b.button->Button()->interactable) << "the look only";
    b.button->SetEnabled(false, true);
    EXPECT_FALSE(b.button->Button()->interactable);
    // ClickButton raises onClick without asking whether the button is interactable. The locked
    // content button further down depends on this to explain itself when clicked.
    b.button->ClickButton();
    EXPECT_EQ(clicks, 1) << "raised even on a button that takes no clicks";
    // The highlight is set while the button is still disabled and has to survive until it is
    // enabled again: the sprite then goes to highlighted, not to normal. This path also ends with
    // the overlay gone, unlike a direct ApplyState(true, false) in the next test.
    b.button->SetHighlight(true);
    b.button->SetEnabled(true, true);
    EXPECT_EQ(b.image->sprite, "highlighted");
    EXPECT_FALSE(b.disabled->activeSelf());
}

// ApplyState takes the highlight first and the disabled state second. The order of the three calls
// matters: the overlay must be on before the highlighted state comes, or keeping it could not be
// seen, and then (false, false) is the call that clears it.
TEST(GameButtonUI, HighlightedAfterDisabledKeepsTheDisabledOverlay) {
    shell_test::ShellWorld shell;
    ButtonParts b = MakeButton(shell.world);
    b.button->ApplyState(false, true);
    EXPECT_TRUE(b.disabled->activeSelf());
    EXPECT_FALSE(b.button->IsEnabled());
    b.button->ApplyState(true, false);
    EXPECT_TRUE(b.disabled->activeSelf()) << "an enabled, highlighted state leaves the overlay as it was";
    EXPECT_TRUE(b.button->IsEnabled());
    EXPECT_EQ(b.image->sprite, "highlighted");
    b.button->ApplyState(false, false);
    EXPECT_FALSE(b.disabled->activeSelf());
    EXPECT_EQ(b.image->sprite, "normal");
}

// Markers are found by type in a list. Free is linked and gets toggled; None has no entry, so the
// call logs an error that begins with the game object's name and goes on without a marker.
TEST(GameExpandedButtonUI, MarkersByTypeAndAnErrorForAMissingOne) {
    shell_test::ShellWorld shell;
    CapturingLogSink log;
    engine::GameObject* o = shell.world.CreateGameObject("Offer");
    auto* button = o->AddComponent<GameExpandedButtonUI>();
    engine::GameObject* free = ui_test::Child(shell.world, o, "Free");
    free->SetActive(false);
    button->_additionalMarkers.Markers.push_back({GameExpandedButtonUI::MarkerType::Free, free});
    button->ToggleMarkerVisibility(GameExpandedButtonUI::MarkerType::Free, true);
    EXPECT_TRUE(free->activeSelf());
    button->ToggleMarkerVisibility(GameExpandedButtonUI::MarkerType::None, true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Offer: marker None link is empty"));
}

// Time moves in frames of 0.25 s. Both 0.25 and 0.5 are exact in binary, so two frames hit the
// duration of 0.5 exactly and the test really tells "longer than" from "at least".
TEST(HoldButtonView, AHoldMustLastLongerThanItsDuration) {
    shell_test::ShellWorld shell;
    auto* hold = shell.world.CreateGameObject("Hold")->AddComponent<HoldButtonView>();
    int held = 0, released = 0, clicked = 0;
    hold->OnButtonHolded.Add([&] { ++held; });
    hold->OnButtonUnholded.Add([&] { ++released; });
    hold->OnButtonClick.Add([&] { ++clicked; });
    hold->SetHoldDuration(0.5f);
    shell.world.Step(0.25f);
    engine::PointerEventData data;
    // The duration is in seconds and frames counts steps of 0.25 s between press and release. The
    // last three numbers are how often each event must be raised.
    struct Case {
        const char* what;
        float duration;
        int frames;
        bool dragging;
        int held, released, clicked;
    };
    // Two frames make 0.5 s, which is not longer than 0.5, so the release is a click; three make
    // 0.75 s and count as a hold. A duration of 0 turns holding off: eight frames are 2 s and
    // still a click. One frame is 0.25 s and would be a click as well, but the drag suppresses it.
    const Case cases[] = {
        {"exactly the duration is a click", 0.5f, 2, false, 0, 0, 1},
        {"longer is a hold", 0.5f, 3, false, 1, 1, 0},
        {"no duration: always a click", 0, 8, false, 0, 0, 1},
        {"released while dragging: neither", 0.5f, 1, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The listeners capture these counters by reference and all cases share one component, so
        // counts left from the case before would add up.
        held = released = clicked = 0;
        hold->SetHoldDuration(c.duration);
        hold->OnPointerDown(data);
        for (int i = 0; i < c.frames; ++i) shell.world.Step(0.25f);
        // The flag is raised just before the release, so the press and the waiting frames run as
        // usual and the release alone sees the drag. It is cleared afterwards because the next
        // case uses the same event data.
        data.dragging = c.dragging;
        hold->OnPointerUp(data);
        data.dragging = false;
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(released, c.released);
        EXPECT_EQ(clicked, c.clicked);
        // Checked in each case, the drag included: a press left standing would leak into the next
        // case.
        EXPECT_FALSE(hold->IsPressed());
    }
}

// A PvP button behind a gate, for a signed-in player who has completed nothing. The gate opens
// when the account lists challenge 77 as completed, and it acts on the state that UpdateAccess
// last worked out, so tests change the account first and then call UpdateAccess.
class BlockableContentButtonTest : public ::testing::Test {
protected:
    BlockableContentButtonTest() {
        // The parameter is static and shared by the whole test program, so the old value is kept
        // here and put back in the destructor.
        savedChallenge_ = GameParameters::contentAccessPvpChallengeId;
        GameParameters::contentAccessPvpChallengeId = 77;
        // The scene id leads to the name shown to the player: 1069 gives the key
        // mission_name_1069, whose text is "The Arena".
        korv::testing::FillTable<KorvaneServer::GameData::ChallengesDB>({ValuesMap{{"id", 77}, {"scene_id", 1069}, {"name", "arena"}}});
        korv::LocalizationStore::SetCurrent(
            "English", {{"content_is_blocked_by_challenge", "Locked until"}, {"mission_name_1069", "The Arena"}, {"button_ok", "OK"}});
        ButtonParts parts = MakeButton(shell.world);
        button = parts.button;
        gate = parts.button->gameObject()->AddComponent<BlockableContentButton>();
        gate->button = parts.button;
        gate->content = ContentBlocker::BlockableContent::PvP;
        // MakeButton has already activated the object, so no activation follows the two
        // assignments above. Awake is called by hand once they are in place.
        gate->Awake();
    }
    // The body runs before the members are destroyed, so the world still exists while the
    // parameter, the table and the texts go back. Left as they are, they would show up in later
    // tests.
    ~BlockableContentButtonTest() override {
        GameParameters::contentAccessPvpChallengeId = savedChallenge_;
        KorvaneServer::GameData::ChallengesDB::Instance().Clear();
        korv::LocalizationStore::ResetForTests();
    }
    // Members are built in this order and destroyed in reverse. Each scoped helper refers to the
    // object declared before it, and the dialogs need the shell's world, so reordering these lines
    // would leave references to things not yet built or already gone.
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences{preferences};
    KorvaneServer::GameData::AccountData account;
    // The provider holds a pointer to account, so a test can add completed challenges after
    // sign-in and the next UpdateAccess sees them.
    FixedSessionAccount provider{&account};
    ScopedSessionAccount signedIn{provider};
    shell_test::ShellWorld shell;
    ui_test::RegisteredDialogs dialogs{shell.world};
    GameButtonUI* button = nullptr;
    BlockableContentButton* gate = nullptr;

private:
    int32_t savedChallenge_ = 0;
};

TEST_F(BlockableContentButtonTest, ALockedButtonTakesNoClicksAndExplainsWhyWhenClickedDirectly) {
    // Locks the button: the account has no completed challenge, so access is refused and the
    // engine button stops being interactable.
    gate->UpdateAccess();
    EXPECT_FALSE(gate->IsAvailable());
    EXPECT_FALSE(button->Button()->interactable);
    // A direct click still raises onClick, and the gate answers it with the message box: the
    // locked text, an empty line, then the scene's name, with the middle button as the one way
    // out.
    button->ClickButton();
    EXPECT_TRUE(MessageBox::IsShowing());
    EXPECT_EQ(dialogs.box->_textLabel->text(), "Locked until\n\nThe Arena");
    EXPECT_TRUE(dialogs.box->_middleButton->gameObject()->activeSelf());
    EXPECT_EQ(dialogs.box->_middleButtonText->text(), "OK");
    EXPECT_FALSE(dialogs.box->_callToActionButton->gameObject()->activeSelf());
    EXPECT_FALSE(dialogs.box->_cancelButton->gameObject()->activeSelf());
    // A click on a locked button does not count as using the content, so the marker is still to
    // come once the button opens.
    EXPECT_EQ(preferences.GetInt("unlocked_pvp_marker", 0), 0);
}

// The player's tap reaches the gate's own click handler, which the locked
// button (not interactable) leaves to it; the button's click serves the rest.
TEST_F(BlockableContentButtonTest, APlayersTapOnTheLockedButtonExplainsWhyToo) {
    engine::PointerEventData tap;
    gate->OnPointerClick(tap);
    EXPECT_FALSE(MessageBox::IsShowing()) << "not yet locked: the button's own click shows the message";
    // The same tap shows the message only after this call, because the click handler goes by the
    // locked state found here.
    gate->UpdateAccess();
    gate->OnPointerClick(tap);
    EXPECT_TRUE(MessageBox::IsShowing());
    EXPECT_EQ(dialogs.box->_textLabel->text(), "Locked until\n\nThe Arena");
}

TEST_F(BlockableContentButtonTest, AnOpenButtonShowsItsMarkerUntilItIsUsed) {
    // The id matches contentAccessPvpChallengeId, which is what turns the locked button of the
    // other tests into an open one.
    KorvaneServer::GameData::AccountData::ChallengeAccountData done;
    done.challengeId = 77;
    account.completedChallengesData.push_back(done);
    gate->UpdateAccess();
    EXPECT_TRUE(button->Button()->interactable);
    EXPECT_TRUE(button->_marker->activeSelf());
    // The first use hides the marker and stores 1 under both preference keys, which is how the use
    // is remembered.
    button->ClickButton();
    EXPECT_FALSE(button->_marker->activeSelf());
    EXPECT_EQ(preferences.GetInt("unlocked_pvp_marker", 0), 1);
    EXPECT_EQ(preferences.GetInt("unlocked_pvp_message", 0), 1);
    EXPECT_FALSE(MessageBox::IsShowing());
    // The marker is switched on by hand so that UpdateAccess has something to hide; without this
    // line the check below would pass even if the stored preference were ignored.
    button->_marker->SetActive(true);
    gate->UpdateAccess();
    EXPECT_FALSE(button->_marker->activeSelf()) << "used once: no marker any more";
    engine::PointerEventData tap;
    // On again, this time to show that the gate's own handler leaves an open button alone. If it
    // acted too, a single tap would be handled twice.
    button->_marker->SetActive(true);
    gate->OnPointerClick(tap);
    EXPECT_TRUE(button->_marker->activeSelf()) << "an open button's tap is its button's click";
    EXPECT_FALSE(MessageBox::IsShowing());
}

// Both factors multiply the original scale of (2, 2, 2) per axis: hovering gives 2 * 1.5 = 3 and
// pressing gives 2 * 0.5 = 1, while z stays 2 because its factor is 1.
TEST(UIClickScaler, HoverPressAndBackToTheOriginalScale) {
    shell_test::ShellWorld shell;
    engine::GameObject* o = shell.world.CreateGameObject("Scaled");
    o->transform()->SetLocalScale({2, 2, 2});
    auto* scaler = o->AddComponent<UIClickScaler>();
    scaler->_hoverScale = {1.5f, 1.5f, 1};
    scaler->_pressedScale = {0.5f, 0.5f, 1};
    scaler->_duration = 0.1f;
    engine::PointerEventData data;
    scaler->OnPointerEnter(data);
    EXPECT_EQ(o->transform()->localScale(), engine::Vector3(3, 3, 2));
    // The pointer is still over the object, at scale 3. A result of 1 rather than 1.5 shows that
    // the press starts from the original scale and not from the hovered one.
    scaler->OnPointerClick(data);
    EXPECT_EQ(o->transform()->localScale(), engine::Vector3(1, 1, 2));
    scaler->OnPointerExit(data);
    // A second press during the first must not start over or shrink the object further, so the
    // scale stays at 1.
    scaler->OnPointerClick(data);
    EXPECT_EQ(o->transform()->localScale(), engine::Vector3(1, 1, 2)) << "ignored while pressed";
    // Six steps of 0.02 s make 0.12 s, just past the duration of 0.1 s. The pointer has left by
    // then, so the scale returns to the original and not to the hover size.
    for (int i = 0; i < 6; ++i) shell.world.Step(0.02f);
    EXPECT_EQ(o->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_FALSE(scaler->IsPressed());
    scaler->OnPointerClick(data);
    // No step runs after this press, so the scale must be put back by the deactivation itself.
    // Otherwise the object would come back shrunken.
    o->SetActive(false);
    EXPECT_EQ(o->transform()->localScale(), engine::Vector3(2, 2, 2)) << "a press cut short still ends at the original";
}

// One SetHighlight call has to reach three layers: the button's sprite, the caption's transparency
// and the toggle's own sprite.
TEST(HighlightSwappers, EachAddsToItsBase) {
    shell_test::ShellWorld shell;
    engine::GameObject* o = shell.world.CreateGameObject("Toggle");
    auto* image = o->AddComponent<engine::Image>();
    auto* caption = o->AddComponent<engine::Text>();
    auto* toggleImage = ui_test::Child(shell.world, o, "Check")->AddComponent<engine::Image>();
    auto* swapper = o->AddComponent<ToggleButtonWithExtraHighlight>();
    swapper->_normalSprite = "n";
    swapper->_highlightedSprite = "h";
    swapper->_buttonText = caption;
    swapper->_highlightedTextTransparency = engine::Color(1, 1, 1, 0.5f);
    swapper->_toggleImage = toggleImage;
    swapper->_normalToggleSprite = "tn";
    swapper->_highlightedToggleSprite = "th";
    // The test never assigns _image; the swapper found the Image on its own game object.
    EXPECT_EQ(swapper->_image, image) << "taken from its object";
    swapper->SetHighlight(true);
    EXPECT_EQ(image->sprite, "h");
    EXPECT_FLOAT_EQ(caption->color.a, 0.5f);
    EXPECT_EQ(toggleImage->sprite, "th");
    swapper->SetHighlight(false);
    EXPECT_EQ(image->sprite, "n");
    EXPECT_EQ(toggleImage->sprite, "tn");
}

// Four links are clicked in turn. Each opens its address, whatever it reports, so the list of
// opened addresses is longer than the list of reported taps.
TEST(URIButtons, OpenTheirAddressAndReportTheSocialPageOrTheMakersLink) {
    shell_test::ShellWorld shell;
    KorvaneServer::RecordingTextsAndUrls opener;
    KorvaneServer::ScopedUrlOpener scopedOpener(opener);
    analytics_test::FacadeRecorder analytics;
    // The expected events include the StartSession that comes with creating the facade's instance.
    // An instance left by an earlier test would make that event go missing, hence the reset before
    // and after.
    KorvaneServer::ServerRequest::ResetForTests();
    // The first parameter only carries a type: callers pass a null pointer that is never followed,
    // and the component type is taken from it. The address is set while the object is inactive,
    // and after activation _uriIOS holds it as well.
    const auto make = [&](auto* type, const std::string& url) {
        engine::GameObject* o = shell.world.CreateGameObject("Link");
        o->SetActive(false);
        auto* button = o->AddComponent<engine::Button>();
        auto* link = o->AddComponent<std::remove_pointer_t<decltype(type)>>();
        link->_uriAndroid = url;
        o->SetActive(true);
        return std::pair{button, link};
    };
    auto [plainButton, plain] = make(static_cast<URIButton*>(nullptr), "https://example.org/wiki");
    EXPECT_EQ(plain->_uriIOS, "https://example.org/wiki") << "the same address unless told otherwise";
    auto [socialButton, social] = make(static_cast<SocialURIButton*>(nullptr), "https://example.org/discord");
    social->_network = AnalyticsHelper::SocialNetworks::Discord;
    // No network is set on this one, so it keeps the default: its address opens, but no tap is
    // reported.
    auto [noneButton, none] = make(static_cast<SocialURIButton*>(nullptr), "https://example.org/none");
    auto [appButton, app] = make(static_cast<KVAppLinkButton*>(nullptr), "https://example.org/app");
    // The order of this list fixes the order of both expected lists below.
    for (engine::Button* b : {plainButton, socialButton, noneButton, appButton}) b->onClick.Invoke();
    EXPECT_EQ(opener.openedUrls, (std::vector<std::string>{"https://example.org/wiki", "https://example.org/discord",
                                                           "https://example.org/none", "https://example.org/app"}));
    EXPECT_EQ(analytics_test::ServerEvents(),
              (std::vector<std::string>{"TapSocial {NetworkName=Discord}", "StartSession", "TapKVAppLink: LinuxPlayer"}))
        << "None reports nothing; the link, the first report of the facade's instance, creates it";
    KorvaneServer::ServerRequest::ResetForTests();
}

TEST(PlayAudioOnEvent, PlaysThroughAListenerItAddsUnlessSoundIsMuted) {
    // Declared before the scoped folders so that the temporary directory still exists when they
    // are undone.
    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders(std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/ui", persistent.Path().string());
    shell_test::ShellWorld shell;
    korv::MemoryPreferences preferences;
    korv::ScopedPreferences scopedPreferences(preferences);
    // PlaySound is static, so the test resets its class at both ends, taking no state from an
    // earlier test and leaving none to a later one.
    PlayAudioOnEvent::ResetForTests();
    engine::GameObject* cameraObject = shell.world.CreateGameObject("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    auto clip = engine::AudioClip::Create("click", 0.2f);
    // The clip is valid, so the volume of 0.01 alone makes this return null; the same clip at 0.5
    // plays below.
    EXPECT_EQ(PlayAudioOnEvent::PlaySound(clip.get(), 0.01f, 1), nullptr) << "too quiet";
    EXPECT_EQ(PlayAudioOnEvent::PlaySound(nullptr, 1, 1), nullptr);
    engine::AudioSource* source = PlayAudioOnEvent::PlaySound(clip.get(), 0.5f, 1.2f);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->gameObject(), cameraObject) << "a listener was added to the main camera";
    EXPECT_FLOAT_EQ(source->pitch, 1.2f);
    EXPECT_TRUE(source->isPlaying());

    engine::GameObject* o = shell.world.CreateGameObject("Sound button");
    // Kept inactive until the clips, the button and the mute setting are in place, because
    // activating the object also sets off the child's activation sound.
    o->SetActive(false);
    auto* engineButton = o->AddComponent<engine::Button>();
    auto* sound = o->AddComponent<PlayAudioOnButtonClick>();
    sound->_audioClip = "Sounds/click";
    sound->_disabledAudioClip = "Sounds/denied";
    sound->_button = engineButton;
    auto* activated = ui_test::Child(shell.world, o, "Shown")->AddComponent<PlayAudioOnActivate>();
    activated->_audioClip = "Sounds/click";
    engine::AudioMixer& mixer = engine::AudioMixer::Of(shell.world);
    // Take returns what was played and empties the record, so the sound played directly above is
    // not counted below.
    mixer.Take();
    preferences.SetInt(KorvaneCommon::UI::SettingsUI::MUTE_SOUND, 1);
    o->SetActive(true);
    engine::PointerEventData data;
    sound->OnPointerClick(data);
    EXPECT_TRUE(mixer.Take().empty()) << "muted: neither the activation nor the click plays";
    preferences.SetInt(KorvaneCommon::UI::SettingsUI::MUTE_SOUND, 0);
    sound->OnPointerClick(data);
    // The next click finds the button not interactable and plays the disabled clip in place of the
    // normal one.
    engineButton->SetInteractable(false);
    sound->OnPointerClick(data);
    o->SetActive(false);
    o->SetActive(true);
    // In order: the click on the working button, the click on the disabled one, and the child's
    // sound when the object is switched on again.
    EXPECT_EQ(mixer.Take(), (std::vector<std::string>{"PlayOneShot:click", "PlayOneShot:denied", "PlayOneShot:click"}));
    PlayAudioOnEvent::ResetForTests();
}

// Hovering and dragging block independently, and the mouse is allowed again once neither holds.
TEST(ClickBlocker, BlocksWhileThePointerIsOverItOrDragsFromIt) {
    shell_test::ShellWorld shell;
    auto* blocker = shell.world.CreateGameObject("Panel")->AddComponent<ClickBlocker>();
    engine::PointerEventData data;
    EXPECT_TRUE(blocker->MouseAllowChecker());
    blocker->OnPointerEnter(data);
    EXPECT_FALSE(blocker->MouseAllowChecker());
    // The drag begins before the pointer leaves, so after the exit the drag alone keeps the mouse
    // blocked, until OnEndDrag.
    blocker->OnBeginDrag(data);
    blocker->OnPointerExit(data);
    EXPECT_FALSE(blocker->MouseAllowChecker()) << "still dragging";
    blocker->OnEndDrag(data);
    EXPECT_TRUE(blocker->MouseAllowChecker());
}

// The blocker waits for the scene's input manager, then is its checker while active.
TEST(ClickBlocker, InstallsItsCheckerOnceTheInputManagerExistsAndRemovesItWhenInactive) {
    shell_test::ShellWorld shell;
    engine::GameObject* panel = shell.world.CreateGameObject("Panel");
    auto* blocker = panel->AddComponent<ClickBlocker>();
    // Two frames pass without an input manager, which shows that the wait goes on over several
    // frames and does not give up after the first look.
    shell.world.Step(0.02f);
    shell.world.Step(0.02f);
    auto* input = shell.world.CreateGameObject("InputManager")->AddComponent<InputManager>();
    EXPECT_FALSE(input->MouseAllowedChecker) << "installed by the blocker's next wait";
    shell.world.Step(0.02f);
    // An assertion and not an expectation, because the lines below call the checker and need it to
    // be there.
    ASSERT_TRUE(input->MouseAllowedChecker);
    engine::PointerEventData data;
    blocker->OnPointerEnter(data);
    EXPECT_FALSE(input->MouseAllowedChecker());
    blocker->OnPointerExit(data);
    EXPECT_TRUE(input->MouseAllowedChecker());
    // The checker is gone at once, with no step in between, so an inactive panel cannot go on
    // blocking the mouse.
    panel->SetActive(false);
    EXPECT_FALSE(input->MouseAllowedChecker);
    panel->SetActive(true);
    // Activation starts the wait anew, and the checker is installed again in the course of this
    // step.
    shell.world.Step(0.02f);
    EXPECT_TRUE(input->MouseAllowedChecker) << "again once active";
}

}  // namespace
