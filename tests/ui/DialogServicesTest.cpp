// The session's message box and progress dialog, and the lobby services'
// messages, shown by the scene's registered dialogs.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "shell/LobbyServices.h"
#include "shell/ShellWorld.h"
#include "ui/DialogServices.h"
#include "ui/DialogsTestSupport.h"

namespace {

using KorvaneCommon::UI::MessageBox;

// Exercises the dialog services against boxes built in code. The service objects hold no dialog of
// their own here: they act on whichever one is registered, so RegisteredDialogs must exist before
// a Show can be seen. Clicks are made by invoking a button's onClick, which closes the box and
// runs its action. The results are read both from the service and from the box's labels and active
// flags.
TEST(DialogServices, TheSessionsMessagesGoToTheRegisteredBoxAndWaitWithoutOne) {
    shell_test::ShellWorld shell;
    KorvaneCommon::UI::MessageBoxService service;
    // Clears the registration first, since it is shared by the class and not owned by this world.
    MessageBox::SetInstance(nullptr);
    EXPECT_FALSE(service.Exists()) << "the session holds its messages";
    ui_test::RegisteredDialogs dialogs(shell.world);
    EXPECT_TRUE(service.Exists());
    EXPECT_FALSE(service.IsShowing());
    service.Show("Maintenance in 10 minutes", "OK");
    EXPECT_TRUE(service.IsShowing());
    EXPECT_EQ(dialogs.box->_textLabel->text(), "Maintenance in 10 minutes") << "shown as it is";
    EXPECT_EQ(dialogs.box->_middleButtonText->text(), "OK");
    // One caption means one button: only the middle one is used.
    EXPECT_FALSE(dialogs.box->_callToActionButton->gameObject()->activeSelf());
    dialogs.box->_middleButton->onClick.Invoke();
    EXPECT_FALSE(service.IsShowing());

    KorvaneCommon::UI::ProgressDialogService progress;
    progress.Show("Connecting...");
    EXPECT_TRUE(dialogs.progress->gameObject()->activeSelf());
    EXPECT_EQ(dialogs.progress->textLabel->text(), "Connecting...");
    progress.Hide();
    EXPECT_FALSE(dialogs.progress->gameObject()->activeSelf());
}

TEST(DialogServices, TheLobbyServicesMessagesUseTheBoxWithTwoButtons) {
    shell_test::ShellWorld shell;
    ui_test::RegisteredDialogs dialogs(shell.world);
    int bought = 0;
    LobbyServices::Current().ShowMessage("Finish now?", "Buy", "Wait", [&] { ++bought; }, nullptr);
    EXPECT_TRUE(MessageBox::IsShowing());
    // Two captions use the outer buttons, so the middle one must be hidden.
    EXPECT_FALSE(dialogs.box->_middleButton->gameObject()->activeSelf());
    EXPECT_EQ(dialogs.box->_callToActionButtonText->text(), "Buy");
    EXPECT_EQ(dialogs.box->_canceButtonText->text(), "Wait");
    dialogs.box->_callToActionButton->onClick.Invoke();
    EXPECT_EQ(bought, 1);
    // Null actions are accepted; HideMessage then closes the box without a click.
    LobbyServices::Current().ShowMessage("Again?", "Buy", "Wait", nullptr, nullptr);
    LobbyServices::Current().HideMessage();
    EXPECT_FALSE(MessageBox::IsShowing());
}

}  // namespace
