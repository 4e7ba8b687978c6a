// The settings panel's deletion form against a loopback mail server: the code
// mailed through STARTTLS and typed back, the request with the address of the
// last letter, and the failures that keep what was stored.

#include <gtest/gtest.h>

#include "core/Log.h"

#include "data/tables/GameParameters.h"
#include "ui/settings/DeleteAccountPanel.h"
#include "ui/settings/SettingsTestSupport.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::DeleteAccountPanel;
using namespace settings_test;

// Builds the deletion form by hand from two input fields and two buttons, then drives it as a
// player would: the helpers set field text and invoke the buttons' click events. Results are read
// back from the session's account, preferences and message box, and from the letters that the
// loopback server received. Each test gets a fresh fixture, so no stored code or mailed address
// carries over from one session to the next.
class DeleteAccountPanelFixture : public ::testing::Test {
protected:
    // The fields and buttons are assigned before Init and the activation, so the panel has its
    // widgets from its first use on.
    DeleteAccountPanelFixture() {
        engine::World& world = session.shell.world;
        content = world.CreateGameObject("SettingsContent");
        engine::GameObject* root = world.CreateGameObject("DeleteAccountPanel");
        panel = root->AddComponent<DeleteAccountPanel>();
        panel->_emailInputField = MakeInputField(world, root, "Email");
        panel->_confirmationCodeInputField = MakeInputField(world, root, "Code");
        panel->_sendDeleteConfirmationCodeButton = MakeGameButton(world, root, "Send");
        panel->_confirmDeleteAccountButton = MakeGameButton(world, root, "Confirm");
        panel->Init(content);
        panel->ToggleActivation(true);
        // A confirmed deletion puts this number of days into the account's daysLeftForDelete,
        // which is where the 30 in the first test comes from.
        GameParameters::deletingAccountProcessDuration = 30;
    }
    void TypeEmail(const std::string& email) { panel->_emailInputField->SetText(email); }
    void TypeCode(const std::string& code) { panel->_confirmationCodeInputField->SetText(code); }
    void Send() { panel->_sendDeleteConfirmationCodeButton->Button()->onClick.Invoke(); }
    void Confirm() { panel->_confirmDeleteAccountButton->Button()->onClick.Invoke(); }
    std::string Message() const { return session.dialogs.box->_textLabel->text(); }

    SettingsSession session;
    LoopbackMail mail;
    engine::GameObject* content = nullptr;
    DeleteAccountPanel* panel = nullptr;
};

using SettingsMailPanelTest = DeleteAccountPanelFixture;

TEST_F(SettingsMailPanelTest, MailsOneCodeThroughStartTlsAndConfirmsIt) {
    // The queued 7 is mailed as "0007", padded to four digits. The second press mails the stored
    // code again, so one queued number is enough for two letters.
    session.random.Enqueue(7);
    TypeEmail("player@example.com");
    Send();
    Send();
    EXPECT_EQ(session.random.Draws(), 1u) << "the code is drawn once";
    EXPECT_EQ(mail.MailedCodes(), (std::vector<std::string>{"0007", "0007"}));
    const auto mails = mail.server.Mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_TRUE(mails[0].overTls);
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{"player@example.com"});
    EXPECT_EQ(mails[0].Header("Subject"), "Your deletion code");
    EXPECT_EQ(session.preferences.GetString(DeleteAccountPanel::EMAIL_PREF), "player@example.com");

    bool confirmed = false;
    panel->OnDeletingAccountConfirmed.Add([&] { confirmed = true; });
    // The typed text is compared as text and not as a number, so the missing zeros make it a wrong
    // code. The -1 means that no deletion is running.
    TypeCode("7");
    Confirm();
    EXPECT_EQ(session.account().daysLeftForDelete, -1) << "7 is not 0007";
    TypeCode("0007");
    EXPECT_TRUE(Clickable(panel->_confirmDeleteAccountButton.get()));
    Confirm();
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(session.account().daysLeftForDelete, 30);
    EXPECT_EQ(session.DeletionEmails(), std::vector<std::string>{"player@example.com"});
    // A confirmed code is used up: its key is removed and the confirm button goes off.
    EXPECT_FALSE(session.preferences.HasKey("delete_account_confirmation_code"));
    EXPECT_FALSE(Clickable(panel->_confirmDeleteAccountButton.get()));
    // Its OK closes the form and shows the settings again.
    session.dialogs.box->_middleButton->onClick.Invoke();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_TRUE(content->activeSelf());
}

TEST_F(SettingsMailPanelTest, AFailedLetterKeepsTheCodeAndTheLastMailedAddress) {
    session.random.Enqueue(4321);
    TypeEmail("first@example.com");
    Send();
    // One text without an at sign, one with a blank before it and one that lists two addresses.
    // Each is refused before the server is reached, so the letter count below stays at 1.
    for (const char* bad : {"a", "a b@c", "a@b,c@d"}) {
        TypeEmail(bad);
        Send();
        EXPECT_EQ(Message(), "Wrong address") << bad;
    }
    EXPECT_EQ(mail.server.Mails().size(), 1u);
    EXPECT_EQ(session.preferences.GetString("delete_account_confirmation_code"), "4321");
    TypeCode("4321");
    // The field still holds "a@b,c@d" at this point, so the address in the request must come from
    // the stored value and not from the field.
    Confirm();
    EXPECT_EQ(session.DeletionEmails(), std::vector<std::string>{"first@example.com"})
        << "the request carries the address of the last letter sent";
}

TEST_F(SettingsMailPanelTest, TheButtonsFollowTheFieldsAndTheStoredCode) {
    TypeEmail("");
    EXPECT_FALSE(Clickable(panel->_sendDeleteConfirmationCodeButton.get()));
    // One character is enough to switch the button on. The address itself is checked on the press,
    // as the refused "a" in the test before shows.
    TypeEmail("x");
    EXPECT_TRUE(Clickable(panel->_sendDeleteConfirmationCodeButton.get()));
    TypeCode("0007");
    EXPECT_FALSE(Clickable(panel->_confirmDeleteAccountButton.get())) << "no code stored";
    // The helper invokes the click event directly and so gets past the greyed button. The handler
    // has to check for a stored code by itself.
    Confirm();
    EXPECT_EQ(Message(), "empty_delete_account_confirmation_code_message_text");
    EXPECT_TRUE(session.DeletionEmails().empty());
}

TEST_F(SettingsMailPanelTest, TheSendButtonIsBlockedForFiveSeconds) {
    session.random.Enqueue(1);
    TypeEmail("player@example.com");
    Send();
    EXPECT_FALSE(Clickable(panel->_sendDeleteConfirmationCodeButton.get()));
    // 45 steps of 0.1 make 4.5 seconds, still inside the block. The ten steps after them reach
    // 5.5. Staying half a second away from the limit on both sides keeps float rounding out of the
    // result.
    for (int i = 0; i < 45; ++i) session.shell.world.Step(0.1f);
    EXPECT_FALSE(Clickable(panel->_sendDeleteConfirmationCodeButton.get()));
    for (int i = 0; i < 10; ++i) session.shell.world.Step(0.1f);
    EXPECT_TRUE(Clickable(panel->_sendDeleteConfirmationCodeButton.get()));
}

TEST_F(SettingsMailPanelTest, AServerFaultShowsTheSendingError) {
    LoopbackMail refusing({.refuseRecipients = true});
    CapturingLogSink log;
    session.random.Enqueue(1);
    TypeEmail("player@example.com");
    Send();
    EXPECT_EQ(Message(), "The letter was not sent");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "code letter was not sent"));
    EXPECT_FALSE(log.Contains(kMailPassword));
    // A failed letter leaves no address behind, but its code stays stored, so the next press can
    // mail the same code.
    EXPECT_FALSE(session.preferences.HasKey(DeleteAccountPanel::EMAIL_PREF));
    EXPECT_EQ(session.preferences.GetString("delete_account_confirmation_code"), "0001");
}

TEST_F(SettingsMailPanelTest, CancellingSetsNoDeletionAndTellsTheServer) {
    // Any value other than -1 will do here, since the cancelling has to bring it back to -1.
    session.account().daysLeftForDelete = 12;
    panel->CancelAccountRemoval();
    EXPECT_EQ(session.account().daysLeftForDelete, -1);
    EXPECT_EQ(session.CancelCount(), 1u);
    EXPECT_EQ(Message(), "cancel_delete_account_message_text");
}

}  // namespace
