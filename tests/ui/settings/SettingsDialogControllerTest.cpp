// The settings dialog made from the sample template and configuration: its
// panels, quality buttons, toggles, sign-in, links, language list and the
// deletion flow, whose code letter goes through STARTTLS to a loopback server.

#include <gtest/gtest.h>

#include "core/Files.h"
#include "data/tables/GameParameters.h"
#include "data/tables/LanguagesDB.h"
#include "engine/Resources.h"
#include "engine/platform/SystemInfo.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionLogic.h"
#include "shell/ApplicationWrapper.h"
#include "shell/ClientTypes.h"
#include "shell/LobbyLogic.h"
#include "shell/Quality.h"
#include "shell/SettingsConfig.h"
#include "support/TableFixtures.h"
#include "ui/SettingsUI.h"
#include "ui/settings/LanguageGameButtonUI.h"
#include "ui/settings/SettingsDialogController.h"
#include "ui/settings/SettingsDialogView.h"
#include "ui/settings/SettingsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::SettingsButtonView;
using KorvaneCommon::UI::SettingsDialogController;
using KorvaneCommon::UI::SettingsDialogView;
using namespace settings_test;

class SettingsDialogTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the folders already point at the sample
    // resources when the configuration is loaded below.
    SettingsDialogTest() {
        RegisterClientTypes();
        // Row order matters: the tests expect English as language button 0 and German as button 1.
        korv::testing::FillTable<KorvaneServer::GameData::LanguagesDB>(
            {ValuesMap{{"id", 1}, {"name", "English"}, {"localized_name", "English"}},
             ValuesMap{{"id", 2}, {"name", "German"}, {"localized_name", "Deutsch"}}});
        korv::LocalizationStore::SetCurrent("English", Texts());
        config = engine::Resources::Load<SettingsConfig>("UI/SettingsConfig");
        // Enough memory for the third quality level to be clickable; the 512 row of the quality
        // test shows the opposite case.
        engine::SystemInfo::settings().systemMemorySize = 2048;
        // The deletion test reads this back: after a confirmed code the account has 30 days left
        // and the tab says "30 DAYS".
        GameParameters::deletingAccountProcessDuration = 30;
    }
    // The body runs before the members are destroyed, so the controller lets go of the view while
    // the session's world still holds it.
    ~SettingsDialogTest() override {
        controller.Dispose();
        // The instance pointer is static, but the component belongs to the session's world, which
        // goes away right after this body.
        LobbyLogic::SetInstance(nullptr);
        KorvaneServer::ConnectionLogic::isUserAuthorized = false;
        engine::SystemInfo::settings().systemMemorySize.reset();
        ::SettingsUI::gameStorePageUrl.clear();
        KorvaneServer::GameData::LanguagesDB::Instance().Clear();
    }
    // Adds the dialog's own texts to the shared English ones. {0} takes the number of days: with
    // 14 left the description reads "Deleted in 14 days", while the tab shows its text in
    // capitals, "14 DAYS".
    static korv::LocalizationStore::Texts Texts() {
        korv::LocalizationStore::Texts texts = EnglishTexts();
        for (const auto& [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"settings_tab_profile", "Profile"}, {"settings_days_left", "{0} days"},
                 {"settings_days_left_description", "Deleted in {0} days"}, {"settings_quality_low", "Low"}})
            texts.Set(key, text);
        return texts;
    }
    // The dialog from its template, set up (the lobby controller present when asked).
    SettingsDialogView* Open(bool withLobby = false) {
        if (withLobby) {
            // The lobby controller only present (its object stays inactive, so it never starts).
            engine::GameObject* lobby = session.shell.world.CreateGameObject("LobbyLogic");
            lobby->SetActive(false);
            LobbyLogic::SetInstance(lobby->AddComponent<LobbyLogic>());
        }
        const auto* dialogTemplate = engine::Resources::Load<engine::GameObject>("UI/SettingsDialog");
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
        // returns a pointer.
        EXPECT_NE(dialogTemplate, nullptr);
        view = engine::Instantiate(dialogTemplate)->GetComponent<SettingsDialogView>();
        // Hidden before Init, so that a test can see Show turn the dialog on. Panels and tabs can
        // still be checked without Show, since activeSelf reads an object's own flag and not its
        // parent's.
        view->gameObject()->SetActive(false);
        controller.Init(view, config);
        return view;
    }
    // Gives the first panel of that type, or null when the template has none; callers use the
    // result unchecked.
    engine::GameObject* Panel(SettingsPanelType type) {
        for (const auto& panel : view->SectionPanels)
            if (panel->PanelView == type) return panel->gameObject();
        return nullptr;
    }
    SettingsButtonView* Tab(SettingsPanelType type) {
        for (const auto& tab : view->SectionButtons)
            if (tab->SettingsPanelType == type) return tab.get();
        return nullptr;
    }
    // Raises the click event directly and so skips the clickable state. The mail tests rely on
    // this to reach a handler whose button is disabled.
    void Click(KorvaneCommon::UI::GameButtonUI* button) { button->Button()->onClick.Invoke(); }
    std::string Message() const { return session.dialogs.box->_textLabel->text(); }

    // Declaration order counts here: folders takes its path from dataDir, and the controller,
    // declared last, is destroyed first, before the session.
    SettingsSession session;
    korv::test::TempDir dataDir;
    korv::Files::ScopedFolders folders{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", dataDir.Path().string()};
    SettingsConfig* config = nullptr;
    SettingsDialogView* view = nullptr;
    SettingsDialogController controller;
};

// The chosen panel must outlast Close and Show. Profile is selected by Open alone, before the
// dialog is ever shown; after the click on Info, reopening must bring back Info, with both the
// panel and the tab highlight moved.
TEST_F(SettingsDialogTest, ReopensOnTheLastPanel) {
    Open();
    EXPECT_TRUE(Panel(SettingsPanelType::Profile)->activeSelf());
    controller.Show();
    EXPECT_TRUE(view->gameObject()->activeSelf());
    Click(Tab(SettingsPanelType::Info)->GameButton.get());
    controller.Close();
    EXPECT_FALSE(view->gameObject()->activeSelf());
    controller.Show();
    EXPECT_TRUE(Panel(SettingsPanelType::Info)->activeSelf());
    EXPECT_FALSE(Panel(SettingsPanelType::Profile)->activeSelf());
    EXPECT_TRUE(Tab(SettingsPanelType::Info)->GameButton->IsHighlight());
    EXPECT_FALSE(Tab(SettingsPanelType::Profile)->GameButton->IsHighlight());
}

// A null view leaves the controller uninitialised. Show, and later Dispose from the fixture's
// destructor, must then cope with having no view.
TEST_F(SettingsDialogTest, WithoutViewOrConfigurationItStaysShut) {
    controller.Init(nullptr, config);
    controller.Show();
    EXPECT_FALSE(controller.IsInited());
}

// One case: the button amount asked of the configuration, the device memory, the number of buttons
// expected, and whether the third button (index 2) can be clicked.
struct QualityRow {
    int amount;
    int memory;
    size_t buttons;
    bool highClickable;
};

class SettingsDialogQualityTest : public SettingsDialogTest, public ::testing::WithParamInterface<QualityRow> {};

TEST_P(SettingsDialogQualityTest, MakesAButtonPerLevelUpToFour) {
    const QualityRow& row = GetParam();
    // Amount, memory and the Quality component all have to be in place before Open, which makes
    // the buttons.
    config->SetQualityButtonsAmount(row.amount);
    engine::SystemInfo::settings().systemMemorySize = row.memory;
    session.shell.world.CreateGameObject("Quality")->AddComponent<Quality>();
    Open();
    // Fatal, because the lines below index up to button 2.
    ASSERT_EQ(controller.QualityButtons().size(), row.buttons);
    EXPECT_EQ(controller.QualityButtons()[0]->Text(), "LOW");
    EXPECT_EQ(Clickable(controller.QualityButtons()[2].get()), row.highClickable);
    EXPECT_TRUE(Clickable(controller.QualityButtons()[1].get()));
    controller.ChangeQuality(1);
    // The default of -1 tells a key that was not written from a stored level 0.
    EXPECT_EQ(session.preferences.GetInt(Quality::PREFERENCE_KEY, -1), 1);
    EXPECT_TRUE(controller.QualityButtons()[1]->IsHighlight());
    EXPECT_FALSE(controller.QualityButtons()[0]->IsHighlight());
}

// Asking for 6 gives 4 buttons, the upper limit, while 3 and 4 are taken as they are. With memory
// 512 the four buttons are still made, but the third one is not clickable.
INSTANTIATE_TEST_SUITE_P(Amounts, SettingsDialogQualityTest,
                         ::testing::Values(QualityRow{3, 2048, 3, true}, QualityRow{6, 2048, 4, true},
                                           QualityRow{4, 512, 4, false}));

// Music and sound are stored as "mute" flags, so their toggles show the inverse: mute_music 1
// gives a music toggle that is off, and with nothing stored for sound its toggle is on. The grid
// flag is shown as it is.
TEST_F(SettingsDialogTest, TheTogglesShowAndStoreTheOptions) {
    session.preferences.SetInt("visible_grid", 1);
    session.preferences.SetInt("mute_music", 1);
    Open();
    EXPECT_TRUE(view->GridToggle->isOn());
    EXPECT_FALSE(view->MusicToggle->isOn());
    EXPECT_TRUE(view->SoundToggle->isOn());
    EXPECT_EQ(session.preferences.GetInt("visible_grid"), 1) << "the refresh stores what it shows";
    // Changing the toggle must run the dialog's handler and store the value at once; no frame is
    // stepped in between.
    view->GridToggle->SetIsOn(false);
    EXPECT_EQ(session.preferences.GetInt("visible_grid", -1), 0);
    view->GridToggle->SetIsOn(true);
    EXPECT_EQ(session.preferences.GetInt("visible_grid", -1), 1);
    // Flipped from whatever it shows, so the test does not depend on the option's default.
    view->HealthBarEffectsToggle->SetIsOn(!view->HealthBarEffectsToggle->isOn());
    const bool effects = view->HealthBarEffectsToggle->isOn();
    // The controller unhooks from the old view before that view is destroyed; the same controller
    // is then initialised again on a new one. What the second dialog shows must therefore come
    // from the stored options.
    controller.Dispose();
    engine::DestroyImmediate(view->gameObject());
    Open();
    EXPECT_TRUE(view->GridToggle->isOn());
    EXPECT_EQ(view->HealthBarEffectsToggle->isOn(), effects);
    EXPECT_EQ(KorvaneCommon::UI::SettingsUI::EffectsBarVisible(), effects);
}

TEST_F(SettingsDialogTest, ASignedInPlayerSignsOutThroughTheConnectionScene) {
    KorvaneServer::RecordingGameServices games;
    // Declared after the recorder it refers to, so it is taken down first.
    KorvaneServer::ScopedGameServices scopedGames{games};
    // Being authorised and having a lobby both come before Open, because the sign-in buttons are
    // checked as Open leaves them: logout shown, both logins hidden.
    KorvaneServer::ConnectionLogic::isUserAuthorized = true;
    Open(true);
    EXPECT_TRUE(view->AndroidLogoutButton->gameObject()->activeSelf());
    EXPECT_FALSE(view->AndroidLoginButton->gameObject()->activeSelf());
    EXPECT_FALSE(view->AppleIDLoginButton->gameObject()->activeSelf());
    Click(view->AndroidLogoutButton.get());
    EXPECT_EQ(Message(), "popup_logout_gps");
    // The logout button brings up a message box, and its call-to-action button completes the
    // sign-out. The two clicks together must give exactly one.
    session.dialogs.box->_callToActionButton->onClick.Invoke();
    EXPECT_EQ(games.signOuts, 1);
    EXPECT_EQ(session.preferences.GetInt("should_login_to_gps", -1), 0);
    EXPECT_EQ(session.preferences.GetInt("login_to_gps_silent", -1), 1);
    // The level name is read after one frame, which gives the scene change time to happen.
    session.shell.world.Step(0.1f);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "ConnectionScene");
}

// Without a lobby the dialog leaves the buttons alone. Login and logout are then active together,
// a mix the signed-in case rules out.
TEST_F(SettingsDialogTest, WithoutTheLobbyTheSignInButtonsKeepTheirState) {
    Open();
    EXPECT_TRUE(view->AndroidLoginButton->gameObject()->activeSelf());
    EXPECT_TRUE(view->AndroidLogoutButton->gameObject()->activeSelf());
}

TEST_F(SettingsDialogTest, ARatedPlayerIsSentToTheStorePage) {
    KorvaneServer::RecordingTextsAndUrls urls;
    KorvaneServer::ScopedUrlOpener scopedUrls{urls};
    ::SettingsUI::gameStorePageUrl = "https://store.example.org/velmora";
    // A rating is already on the account, so the rate button opens the store page directly.
    session.account().appRate = 3;
    Open();
    Click(view->RateButton.get());
    EXPECT_EQ(urls.openedUrls, std::vector<std::string>{"https://store.example.org/velmora"});
    // The recorder keeps the earlier address, so the support link is checked as the last entry.
    Click(view->SupportButton.get());
    EXPECT_EQ(urls.openedUrls.back(), config->SupportUrl());
}

TEST_F(SettingsDialogTest, TheDeletionTabsFollowThePendingDeletion) {
    // -1 stands for no pending deletion. Both deletion tabs are then hidden, including the one
    // that would start a deletion.
    session.account().daysLeftForDelete = -1;
    Open();
    EXPECT_FALSE(Tab(SettingsPanelType::DeleteAccount)->gameObject()->activeSelf());
    EXPECT_FALSE(Tab(SettingsPanelType::DeletedAccount)->gameObject()->activeSelf());
    controller.Dispose();
    engine::DestroyImmediate(view->gameObject());
    // Set between the two openings, so the new dialog starts with a deletion already pending: the
    // DeletedAccount tab appears and the DeleteAccount tab stays hidden.
    session.account().daysLeftForDelete = 14;
    Open();
    EXPECT_FALSE(Tab(SettingsPanelType::DeleteAccount)->gameObject()->activeSelf());
    EXPECT_TRUE(Tab(SettingsPanelType::DeletedAccount)->gameObject()->activeSelf());
    EXPECT_EQ(Tab(SettingsPanelType::DeletedAccount)->AdditionalText->text(), "14 DAYS");
    EXPECT_EQ(view->DaysLeftToRemoveAccountDescription->text(), "Deleted in 14 days");
}

TEST_F(SettingsDialogTest, PickingALanguageRaisesOneNoticeAndRelocalises) {
    Open();
    ASSERT_EQ(controller.LanguageButtons().size(), 2u);
    EXPECT_EQ(controller.LanguageButtons()[1]->Text(), "Deutsch");
    // The caption comes from the localised name, but the object, like the notice below, carries
    // the plain name from the table.
    EXPECT_EQ(controller.LanguageButtons()[1]->gameObject()->name(), "German");
    EXPECT_TRUE(controller.LanguageButtons()[0]->IsHighlight());
    std::vector<std::string> notices;
    // The event is static and the handler captures a local by reference, so it has to be removed
    // before the test ends.
    const auto id = SettingsDialogController::OnLanguageChanged().Add([&](const std::string& name) { notices.push_back(name); });
    // The texts change after the dialog was opened. The tab can show "KONTO" only if the click on
    // a language makes the dialog read its captions again.
    korv::LocalizationStore::Texts changed = Texts();
    changed.Set("settings_tab_profile", "Konto");
    korv::LocalizationStore::SetCurrent("English", changed);
    Click(controller.LanguageButtons()[1].get());
    SettingsDialogController::OnLanguageChanged().Remove(id);
    EXPECT_EQ(notices, std::vector<std::string>{"German"});
    EXPECT_TRUE(controller.LanguageButtons()[1]->IsHighlight());
    EXPECT_FALSE(controller.LanguageButtons()[0]->IsHighlight());
    EXPECT_EQ(Tab(SettingsPanelType::Profile)->LabelText->text(), "KONTO");
}

TEST_F(SettingsDialogTest, DisposingDestroysTheMadeButtonsAndUnhooksTheDialog) {
    Open();
    controller.Dispose();
    // One frame passes before the children are counted, so that destruction put off to the frame's
    // end is included.
    session.shell.world.Step(0.1f);
    EXPECT_EQ(view->QualityButtonsContent->childCount(), 0);
    EXPECT_EQ(view->LanguageButtonsContent->childCount(), 0);
    // The controller's own listener must be gone too. The event is shared, so a handler left
    // behind by another test in the same process would also be counted.
    EXPECT_EQ(SettingsDialogController::OnLanguageChanged().Count(), 0u);
    Click(Tab(SettingsPanelType::Info)->GameButton.get());
    EXPECT_TRUE(Panel(SettingsPanelType::Profile)->activeSelf()) << "the tab does nothing any more";
}

// ---- account deletion through the dialog ----

class SettingsMailDialogTest : public SettingsDialogTest {
protected:
    void TypeEmail(const std::string& email) { view->EmailInputField->SetText(email); }
    void TypeCode(const std::string& code) { view->ConfirmationCodeInputField->SetText(code); }
    void Send() { Click(view->SendDeleteConfirmationCodeButton.get()); }
    void Confirm() { Click(view->ConfirmDeleteAccountButton.get()); }
    // Built after the base fixture and destroyed before the base destructor disposes the
    // controller.
    LoopbackMail mail;
};

TEST_F(SettingsMailDialogTest, MailsOneCodeThroughStartTlsConfirmsItAndCancels) {
    Open();
    // A single number is queued for two sends. The second send must mail the stored code again
    // instead of drawing another, and 7 is padded to four digits, "0007".
    session.random.Enqueue(7);
    TypeEmail("player@example.com");
    Send();
    Send();
    EXPECT_EQ(mail.MailedCodes(), (std::vector<std::string>{"0007", "0007"}));
    EXPECT_TRUE(mail.server.Mails().at(0).overTls);
    EXPECT_EQ(session.preferences.GetString(SettingsDialogController::EMAIL_PREF), "player@example.com");
    // The typed code is compared as exact text: neither a missing padding zero nor a space before
    // or after it is forgiven.
    for (const char* wrong : {"7", " 0007", "0007 "}) {
        TypeCode(wrong);
        Confirm();
        EXPECT_EQ(Message(), "wrong_delete_account_confirmation_code_message_text") << wrong;
    }
    TypeCode("0007");
    Confirm();
    // The 30 comes from the duration set in the fixture. Confirming also sends one deletion
    // request, switches to the DeletedAccount panel and drops the stored code.
    EXPECT_EQ(session.account().daysLeftForDelete, 30);
    EXPECT_EQ(session.DeletionEmails(), std::vector<std::string>{"player@example.com"});
    EXPECT_TRUE(Tab(SettingsPanelType::DeletedAccount)->gameObject()->activeSelf());
    EXPECT_EQ(Tab(SettingsPanelType::DeletedAccount)->AdditionalText->text(), "30 DAYS");
    EXPECT_TRUE(Panel(SettingsPanelType::DeletedAccount)->activeSelf());
    EXPECT_EQ(view->DaysLeftToRemoveAccountDescription->text(), "Deleted in 30 days");
    EXPECT_FALSE(session.preferences.HasKey("delete_account_confirmation_code"));

    // Cancelling reverses all of it: back to -1, one cancel request, the tab hidden and the
    // DeleteAccount panel shown again.
    Click(view->CancelAccountRemovalButton.get());
    EXPECT_EQ(session.account().daysLeftForDelete, -1);
    EXPECT_EQ(session.CancelCount(), 1u);
    EXPECT_FALSE(Tab(SettingsPanelType::DeletedAccount)->gameObject()->activeSelf());
    EXPECT_TRUE(Panel(SettingsPanelType::DeleteAccount)->activeSelf());
    // A new send after the confirmation draws and mails a new code.
    session.random.Enqueue(1234);
    // Sixty frames of 0.1 let six seconds of world time pass before the next send.
    for (int i = 0; i < 60; ++i) session.shell.world.Step(0.1f);
    Send();
    EXPECT_EQ(mail.MailedCodes().back(), "1234");
}

// Two rules are checked: without a stored code nothing can be confirmed, and a letter that fails
// leaves the earlier code and address untouched.
TEST_F(SettingsMailDialogTest, NoStoredCodeNoConfirmAndAFailedLetterKeepsWhatWasStored) {
    Open();
    TypeCode("0007");
    EXPECT_FALSE(Clickable(view->ConfirmDeleteAccountButton.get()));
    // The button is disabled, yet the click event is raised anyway, so the handler must check for
    // a stored code itself and answer with the "empty" message.
    Confirm();
    EXPECT_EQ(Message(), "empty_delete_account_confirmation_code_message_text");
    EXPECT_FALSE(Clickable(view->SendDeleteConfirmationCodeButton.get())) << "an empty address";
    session.random.Enqueue(42);
    TypeEmail("first@example.com");
    Send();
    // CR LF ends a header line in a mail, so the rest of this text would become a header of its
    // own. The address must be refused before anything is mailed.
    TypeEmail("a@b\r\nBcc: c@d");
    for (int i = 0; i < 60; ++i) session.shell.world.Step(0.1f);
    Send();
    EXPECT_EQ(Message(), "Wrong address");
    EXPECT_EQ(mail.server.Mails().size(), 1u);
    // Code and address stay a pair: 0042 went to the first address, and both are kept.
    EXPECT_EQ(session.preferences.GetString("delete_account_confirmation_code"), "0042");
    EXPECT_EQ(session.preferences.GetString(SettingsDialogController::EMAIL_PREF), "first@example.com");
    TypeCode("0042");
    Confirm();
    // The field still holds the refused text at this point, so the address must come from the
    // preferences and not from the field.
    EXPECT_EQ(session.DeletionEmails(), std::vector<std::string>{"first@example.com"});
}

}  // namespace
