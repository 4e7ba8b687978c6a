// The settings panel of the canvas UI, the language and quality lists, the
// id labels and the credits roll, on small panels built in code.

#include <gtest/gtest.h>

#include "core/Log.h"
#include "data/tables/LanguagesDB.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/ClientTypes.h"
#include "shell/Quality.h"
#include "support/TableFixtures.h"
#include "ui/HighlightSwappers.h"
#include "ui/SettingsUI.h"
#include "ui/settings/AccountInfoUI.h"
#include "ui/settings/DeleteAccountPanel.h"
#include "ui/settings/LanguageGameButtonUI.h"
#include "ui/settings/LanguagesUI.h"
#include "ui/settings/SettingsDialogController.h"
#include "ui/settings/SettingsTestSupport.h"

namespace {

namespace engine = korv::engine;
using Panel = KorvaneCommon::UI::SettingsUI;
using KorvaneCommon::UI::ButtonWithExtraHighlight;
using namespace settings_test;

// Builds small panels in code, without the dialog template, and checks how they answer clicks,
// frames and stored options. The panel fixture assembles its root while inactive and then
// activates it, so the panel wakes with all its links set and five days left on a pending
// deletion. The list fixture supplies two languages and a session, and each of its tests builds
// the list, label or credits object it needs. Results are read from captions, highlights,
// preferences and the session's request counts.
ButtonWithExtraHighlight* OptionButton(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = ui_test::Child(world, parent, name);
    // The height of 40 is what the panel must lose when its grid button is hidden.
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 40});
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    return object->AddComponent<ButtonWithExtraHighlight>();
}

class SettingsPanelTest : public ::testing::Test {
protected:
    SettingsPanelTest() {
        engine::World& world = session.shell.world;
        root = world.CreateGameObject("SettingsPanel");
        // Inactive until every link below is assigned; waking earlier would run the panel with
        // null buttons.
        root->SetActive(false);
        auto* rect = root->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({400, 300});
        panel = root->AddComponent<Panel>();
        panel->_settingsPanelRect = rect;
        content = ui_test::Child(world, root, "Content");
        panel->_settingsContent = content;
        panel->_soundButton = OptionButton(world, content, "Sound");
        panel->_musicButton = OptionButton(world, content, "Music");
        panel->_gridButton = OptionButton(world, content, "Grid");
        panel->_hasteAIButton = OptionButton(world, content, "Haste");
        panel->_weaponsScreenButton = ui_test::Child(world, content, "Weapons");
        panel->_cancelAccountRemoveButton = MakeGameButton(world, content, "CancelRemoval");
        panel->_removeAccountButton = MakeGameButton(world, content, "Remove");
        engine::GameObject* deletion = ui_test::Child(world, root, "Deletion");
        auto* form = deletion->AddComponent<KorvaneCommon::UI::DeleteAccountPanel>();
        form->_emailInputField = MakeInputField(world, deletion, "Email");
        form->_confirmationCodeInputField = MakeInputField(world, deletion, "Code");
        form->_sendDeleteConfirmationCodeButton = MakeGameButton(world, deletion, "Send");
        form->_confirmDeleteAccountButton = MakeGameButton(world, deletion, "Confirm");
        panel->_deleteAccountPanel = form;
        // Set before the panel wakes, so that it comes up with the cancel button and its "5 days"
        // caption.
        session.account().daysLeftForDelete = 5;
        root->SetActive(true);
        session.shell.world.Step(0.1f);
    }
    // Raises the click event directly, with no pointer input or frame in between.
    void Tap(ButtonWithExtraHighlight* button) { button->Button()->onClick.Invoke(); }
    bool WeaponsShown() const { return panel->_weaponsScreenButton->activeSelf(); }

    SettingsSession session;
    engine::GameObject* root = nullptr;
    engine::GameObject* content = nullptr;
    Panel* panel = nullptr;
};

// Music falls on the odd taps and sound on the even ones, so the eleventh tap is music again. The
// check after each tap also proves that the button does not appear early.
TEST_F(SettingsPanelTest, TheWeaponsButtonShowsOnTheEleventhAlternatingTapFromMusic) {
    EXPECT_FALSE(WeaponsShown());
    for (int tap = 1; tap <= 11; ++tap) {
        Tap(tap % 2 == 1 ? panel->_musicButton.get() : panel->_soundButton.get());
        EXPECT_EQ(WeaponsShown(), tap == 11) << tap;
    }
}

// A run has to begin with music. The leading sound tap does not count, so taps 2 to 12 are the
// eleven that do.
TEST_F(SettingsPanelTest, FromSoundItTakesTwelveAndTwoMusicTapsStartAgain) {
    for (int tap = 1; tap <= 12; ++tap) {
        Tap(tap % 2 == 1 ? panel->_soundButton.get() : panel->_musicButton.get());
        EXPECT_EQ(WeaponsShown(), tap == 12) << tap;
    }
    // Also takes the panel down by hand, first switched off and then destroyed, while the session
    // is still alive.
    root->SetActive(false);
    engine::DestroyImmediate(root);
}

TEST_F(SettingsPanelTest, MusicTwiceResetsTheCount) {
    // Six taps, music to sound, make a run of six that the next tap breaks.
    for (int tap = 1; tap <= 6; ++tap) Tap(tap % 2 == 1 ? panel->_musicButton.get() : panel->_soundButton.get());
    Tap(panel->_soundButton.get());  // sound twice: the count starts again
    // Ten alternating taps after the reset. Without the reset the count would have passed eleven
    // during this loop; with it, one more music tap is needed.
    for (int tap = 1; tap <= 10; ++tap) Tap(tap % 2 == 1 ? panel->_musicButton.get() : panel->_soundButton.get());
    EXPECT_FALSE(WeaponsShown());
    Tap(panel->_musicButton.get());
    EXPECT_TRUE(WeaponsShown());
}

// Sound is stored as a mute flag, so a highlighted sound button means nothing is muted and tapping
// it stores 1. The grid is stored directly: tapping stores 1 and lights the button.
TEST_F(SettingsPanelTest, OptionButtonsFlipAndShowTheStoredOptions) {
    EXPECT_TRUE(panel->_soundButton->IsHighlighted()) << "sound on";
    EXPECT_FALSE(panel->_gridButton->IsHighlighted());
    Tap(panel->_gridButton.get());
    EXPECT_EQ(session.preferences.GetInt("visible_grid"), 1);
    EXPECT_TRUE(panel->_gridButton->IsHighlighted());
    Tap(panel->_soundButton.get());
    EXPECT_EQ(session.preferences.GetInt("mute_sound"), 1);
    EXPECT_FALSE(panel->_soundButton->IsHighlighted());
    Tap(panel->_hasteAIButton.get());
    EXPECT_TRUE(Panel::IsHasteAI());
}

// The height may change only when the visibility really changes. From 300, hiding twice gives 260
// and not 220, and showing twice gives 300 and not 340.
TEST_F(SettingsPanelTest, HidingTheGridButtonShrinksThePanelOnce) {
    const float height = panel->_settingsPanelRect->rect().height;
    panel->ToggleGridButtonVisibility(false);
    EXPECT_FLOAT_EQ(panel->_settingsPanelRect->rect().height, height - 40);
    panel->ToggleGridButtonVisibility(false);
    EXPECT_FLOAT_EQ(panel->_settingsPanelRect->rect().height, height - 40);
    EXPECT_FALSE(panel->_gridButton->gameObject()->activeSelf());
    panel->ToggleGridButtonVisibility(true);
    panel->ToggleGridButtonVisibility(true);
    EXPECT_FLOAT_EQ(panel->_settingsPanelRect->rect().height, height);
    EXPECT_TRUE(panel->_gridButton->gameObject()->activeSelf());
    // With the link gone the method must log the error instead of using the null rect.
    panel->_settingsPanelRect = nullptr;
    CapturingLogSink log;
    panel->ToggleGridButtonVisibility(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SettingsPanel: link to settings panel or grid button is null"));
}

// The close button works in two stages. While the deletion form is open it closes the form and
// brings the content back, with the panel still up; the next click closes the panel itself.
TEST_F(SettingsPanelTest, ClosingOverTheDeletionFormClosesOnlyTheForm) {
    panel->OnDeleteAccountClick();
    EXPECT_TRUE(panel->_deleteAccountPanel->IsActive());
    EXPECT_FALSE(content->activeSelf());
    panel->OnCloseSettingsClick();
    EXPECT_FALSE(panel->_deleteAccountPanel->IsActive());
    EXPECT_TRUE(content->activeSelf());
    EXPECT_TRUE(root->activeSelf());
    panel->OnCloseSettingsClick();
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(SettingsPanelTest, FiveDaysLeftOneCancelPerClick) {
    EXPECT_FALSE(panel->_removeAccountButton->gameObject()->activeSelf()) << "the deletion entry stays hidden";
    EXPECT_TRUE(panel->_cancelAccountRemoveButton->gameObject()->activeSelf());
    EXPECT_EQ(panel->_cancelAccountRemoveButton->Text(), "Cancel deletion (5 days)");
    // Refreshing repeatedly must not add another click handler each time, or the one click below
    // would send several cancel requests.
    panel->UpdateRemoveAccountButtons();
    panel->UpdateRemoveAccountButtons();
    panel->_cancelAccountRemoveButton->Button()->onClick.Invoke();
    EXPECT_EQ(session.CancelCount(), 1u);
    // After cancelling, -1 marks that nothing is pending, and the cancel button disappears with
    // it.
    EXPECT_EQ(session.account().daysLeftForDelete, -1);
    EXPECT_FALSE(panel->_cancelAccountRemoveButton->gameObject()->activeSelf());
}

// ---- language and quality lists ----

class SettingsListsTest : public ::testing::Test {
protected:
    SettingsListsTest() {
        korv::testing::FillTable<KorvaneServer::GameData::LanguagesDB>(
            {ValuesMap{{"id", 1}, {"name", "English"}, {"localized_name", "English"}},
             ValuesMap{{"id", 2}, {"name", "German"}, {"localized_name", "Deutsch"}}});
    }
    // The table is a shared instance, so its rows would stay for later tests if they were not
    // cleared here.
    ~SettingsListsTest() override { KorvaneServer::GameData::LanguagesDB::Instance().Clear(); }
    SettingsSession session;
};

TEST_F(SettingsListsTest, TheLanguageListHasOneButtonPerLanguageAfterTwoOpenings) {
    RegisterClientTypes();
    engine::World& world = session.shell.world;
    engine::GameObject* root = world.CreateGameObject("Languages");
    auto* list = root->AddComponent<KorvaneCommon::UI::LanguagesUI>();
    // The prefab sits beside the buttons' container and not in it, so the child count below covers
    // just the buttons made from it.
    engine::GameObject* prefab = ui_test::Child(world, root, "Prefab");
    auto* button = prefab->AddComponent<KorvaneCommon::UI::LanguageGameButtonUI>();
    button->_button = prefab->AddComponent<engine::Button>();
    button->_buttonText = ui_test::Child(world, prefab, "Caption")->AddComponent<engine::Text>();
    button->_flagImage = ui_test::Child(world, prefab, "Flag")->AddComponent<engine::Image>();
    list->_buttonPrefab = button;
    list->_buttonsContainer = ui_test::Child(world, root, "Buttons")->transform();
    // Only German gets a flag. English has no entry, and its flag image must be hidden rather than
    // left blank.
    list->_flagSprites = {{"German", "UI/Images/flag_de"}};
    int notices = 0;
    const auto id = KorvaneCommon::UI::SettingsDialogController::OnLanguageChanged().Add([&](const std::string&) { ++notices; });
    list->Init();
    // Opening a second time must not pile up buttons: two languages still give two, not four. The
    // container's children are counted without a frame in between, so leftovers of the first
    // opening would show.
    list->Init();
    ASSERT_EQ(list->Buttons().size(), 2u);
    EXPECT_EQ(list->_buttonsContainer->childCount(), 2);
    // The prefab itself is hidden, so that it does not appear as an extra button.
    EXPECT_FALSE(prefab->activeSelf());
    EXPECT_EQ(list->Buttons()[1]->Text(), "Deutsch");
    EXPECT_FALSE(list->Buttons()[0]->FlagImage()->gameObject()->activeSelf()) << "no flag for English";
    EXPECT_EQ(list->Buttons()[1]->FlagImage()->sprite, "UI/Images/flag_de");
    // The click is passed on by calling the handler with the button; the highlight must move from
    // English to German.
    list->OnLanguageClick(list->Buttons()[1].get());
    EXPECT_TRUE(list->Buttons()[1]->IsHighlight());
    EXPECT_FALSE(list->Buttons()[0]->IsHighlight());
    EXPECT_EQ(notices, 0) << "this list raises no language notice";
    // The handler captures the local counter by reference and the event is static, so it must not
    // stay registered.
    KorvaneCommon::UI::SettingsDialogController::OnLanguageChanged().Remove(id);
}

// Three buttons cover levels 0 to 2, but Max is level 3. The panel button must keep its caption
// for a level that has no button and no text key.
TEST_F(SettingsListsTest, ALevelWithoutAButtonKeepsTheQualityCaption) {
    engine::World& world = session.shell.world;
    session.shell.world.CreateGameObject("Quality")->AddComponent<Quality>();
    engine::GameObject* root = world.CreateGameObject("QualityList");
    auto* list = root->AddComponent<KorvaneCommon::UI::QualityUI>();
    for (int i = 0; i < 3; ++i) list->_buttons.push_back(MakeGameButton(world, root, "Level" + std::to_string(i)));
    list->_textKeys = {"low", "medium", "high"};
    list->_buttonQuality = MakeGameButton(world, root, "PanelButton");
    list->_buttonQuality->SetText("Panel caption", false);
    Quality::SetQualityLevel(Quality::QualityLevel::Max);
    list->Init();
    list->UpdateButtonQualityText();
    EXPECT_EQ(list->_buttonQuality->Text(), "Panel caption");
    list->ApplyChanges();  // level 3 has no button: nothing read past the list
    EXPECT_EQ(list->_buttonQuality->Text(), "Panel caption");
    // The handler gets the clicked object and has to find its place in the list: index 1, which
    // picks the key "medium" and stores level 1.
    list->OnQualityClick(list->_buttons[1]->gameObject());
    EXPECT_EQ(list->_buttonQuality->Text(), "medium");
    EXPECT_EQ(session.preferences.GetInt(Quality::PREFERENCE_KEY, -1), 1);
}

TEST_F(SettingsListsTest, TheIdLabelsShow1234InTheirTwoForms) {
    engine::World& world = session.shell.world;
    engine::GameObject* labelObject = world.CreateGameObject("IdLabel");
    // Switched off until the text component and the label are both present, so the label finds its
    // text when it wakes.
    labelObject->SetActive(false);
    auto* text = labelObject->AddComponent<engine::Text>();
    labelObject->AddComponent<KorvaneCommon::UI::AccountIdLabelUI>();
    labelObject->SetActive(true);
    EXPECT_EQ(text->text(), "ID: 1234");
    engine::GameObject* blockObject = world.CreateGameObject("Profile");
    // Added to an active object, with its text links assigned afterwards; the frame below is what
    // fills them in.
    auto* block = blockObject->AddComponent<KorvaneCommon::UI::AccountInfoUI>();
    block->userId = ui_test::Child(world, blockObject, "Id")->AddComponent<engine::Text>();
    session.account().pvpRating = 1500;
    block->pvpRating = ui_test::Child(world, blockObject, "PvP")->AddComponent<engine::Text>();
    world.Step(0.1f);
    // No space after the colon here, unlike the label above. The two forms are deliberately
    // checked as different texts.
    EXPECT_EQ(block->userId->text(), "ID:1234");
    EXPECT_EQ(block->pvpRating->text(), "PvP:1500");
    // The id is appended directly, so the base address has to bring its own closing slash.
    EXPECT_EQ(KorvaneCommon::UI::AccountInfoUI::RatingUrl("https://velmora.example.org/#/rating/", 1234),
              "https://velmora.example.org/#/rating/1234");
}

// Follows the roll through its states: moving, held by a drag, waiting after it, moving again, and
// closed at the bottom. A normalized position of 1 is the top and 0 the bottom, so a smaller value
// means the credits have moved on.
TEST_F(SettingsListsTest, TheCreditsPauseAfterADragAndCloseAtTheBottom) {
    engine::World& world = session.shell.world;
    engine::GameObject* settings = world.CreateGameObject("Settings");
    settings->SetActive(false);
    engine::GameObject* root = world.CreateGameObject("Credits");
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 200});
    auto* credits = root->AddComponent<KorvaneCommon::UI::CreditsUI>();
    auto* scroll = root->AddComponent<engine::ScrollRect>();
    engine::GameObject* contentObject = ui_test::Child(world, root, "Content");
    auto* contentRect = contentObject->AddComponent<engine::RectTransform>();
    // The content is taller than the 200 high viewport, which leaves something to scroll.
    contentRect->SetSizeDelta({400, 1000});
    scroll->content = contentRect;
    scroll->viewport = root->GetComponent<engine::RectTransform>();
    credits->_scrollRect = scroll;
    credits->_settings = settings;
    credits->_scrollSpeed = 100;  // a tenth of the content a frame
    credits->_waitAfterMoving = 1;
    root->SetActive(true);
    // Two frames, so that the roll has started and moved before its position is taken.
    world.Step(0.1f);
    world.Step(0.1f);
    const float moved = scroll->verticalNormalizedPosition();
    EXPECT_LT(moved, 1.0f);
    engine::PointerEventData drag;
    // From here until the drag ends the automatic roll must stand still, whatever time passes.
    credits->OnBeginDrag(drag);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), moved) << "the player scrolls";
    credits->OnEndDrag(drag);
    // Five frames are 0.5 seconds, short of the wait of 1.
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), moved) << "still for the wait";
    // Eight more make 1.3 seconds since the drag ended, so the wait is over and the roll has gone
    // on.
    for (int i = 0; i < 8; ++i) world.Step(0.1f);
    EXPECT_LT(scroll->verticalNormalizedPosition(), moved);
    // Four more seconds cover the rest of the way down and the wait at the bottom, after which the
    // credits close themselves and switch the settings object on.
    for (int i = 0; i < 40; ++i) world.Step(0.1f);
    EXPECT_FALSE(root->activeSelf()) << "closed at the bottom after the wait";
    EXPECT_TRUE(settings->activeSelf());
}

}  // namespace
