// The dialog queue, the progress dialogs and the small dialogs.

#include <gtest/gtest.h>

#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/LobbyUI.h"
#include "shell/ShellWorld.h"
#include "ui/BlockableContentButton.h"
#include "ui/DialogsManager.h"
#include "ui/DialogsTestSupport.h"
#include "ui/GameButtonUI.h"
#include "ui/ProgressDialogUI.h"
#include "ui/SmallDialogs.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::DialogsManager;
using KorvaneCommon::UI::IDialogWindow;
using KorvaneCommon::UI::ProgressDialogUI;

class TestDialog : public IDialogWindow {
public:
    korv::ListenerId AddOnDialogHide(HideHandler handler) override { return hide.Add(std::move(handler)); }
    void RemoveOnDialogHide(korv::ListenerId id) override { hide.Remove(id); }
    void Hide() { hide.Raise(this); }
    KorvaneCommon::UI::DialogHideEvent hide;
};

class DialogsManagerTest : public ::testing::Test {
protected:
    DialogsManagerTest() { manager = shell.world.CreateGameObject("Dialogs")->AddComponent<DialogsManager>(); }
    // Queues a dialog whose opening is written down.
    void Queue(TestDialog* dialog, const std::string& name) {
        // The name is captured by value because the opening may run frames later, when the
        // argument is gone.
        manager->TryShowDialog(dialog, [this, name] { opened.push_back(name); });
    }
    // Queued dialogs are opened while the world steps, so one call stands for one chance to open
    // the next.
    void EndOfFrame() { shell.world.Step(0.02f); }

    shell_test::ShellWorld shell;
    RecordingLobbyUI lobby;
    // Takes a reference to lobby, so it must be declared after it; destruction in reverse order
    // then ends the scope while lobby is still alive.
    ScopedLobbyUI scopedLobby{lobby};
    DialogsManager* manager = nullptr;
    std::vector<std::string> opened;
};

TEST_F(DialogsManagerTest, OnTheMainScreenWithNothingOpenADialogOpensWithinTheCall) {
    TestDialog news;
    Queue(&news, "news");
    // No frame has been stepped yet: with the main screen up and no current dialog, the opening
    // runs inside TryShowDialog.
    EXPECT_EQ(opened, std::vector<std::string>{"news"});
    EXPECT_EQ(manager->CurrentDialog(), &news);
    news.Hide();
    EXPECT_FALSE(manager->HasCurrentDialog());
    EXPECT_EQ(news.hide.Count(), 0u) << "the queue no longer listens";
}

TEST_F(DialogsManagerTest, QueuedOffTheMainScreenTheyOpenOneByOneInOrderOnceItIsBack) {
    // Off the main screen both entries stay queued, even though no dialog is open.
    lobby.defaultScreen = false;
    TestDialog first, second;
    Queue(&first, "first");
    Queue(&second, "second");
    EndOfFrame();
    EXPECT_TRUE(opened.empty());
    lobby.defaultScreen = true;
    EndOfFrame();
    EXPECT_EQ(opened, std::vector<std::string>{"first"});
    lobby.defaultScreen = false;  // a switch away leaves the open dialog
    EndOfFrame();
    EXPECT_EQ(manager->CurrentDialog(), &first);
    // Hiding the first dialog frees the queue, but the second still needs the main screen: only
    // the frame after the flag returns opens it.
    first.Hide();
    EndOfFrame();
    EXPECT_EQ(opened, std::vector<std::string>{"first"}) << "waits for the main screen";
    lobby.defaultScreen = true;
    EndOfFrame();
    EXPECT_EQ(opened, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(manager->PendingCount(), 0u);
}

TEST_F(DialogsManagerTest, AnEntryWithoutADialogIsUsedUpWithoutItsOpening) {
    TestDialog later;
    lobby.defaultScreen = false;
    // Queued ahead of the real dialog, so an entry that was not used up would block "later" for
    // good.
    manager->TryShowDialog(nullptr, [this] { opened.push_back("none"); });
    Queue(&later, "later");
    lobby.defaultScreen = true;
    EndOfFrame();
    EndOfFrame();
    EXPECT_EQ(opened, std::vector<std::string>{"later"});
}

TEST(ProgressDialogUI, TwoShowsOneHideAndNothingWithoutARegisteredDialog) {
    shell_test::ShellWorld shell;
    korv::LocalizationStore::SetCurrent("English", {{"label_status_connecting", "Connecting..."}});
    // With no dialog registered the call must simply return; the text is not kept for the dialog
    // registered next.
    ProgressDialogUI::ShowProgress("label_status_connecting", true);  // none registered
    ui_test::RegisteredDialogs dialogs(shell.world);
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
    EXPECT_TRUE(dialogs.progress->gameObject()->activeSelf());
    EXPECT_EQ(dialogs.progress->textLabel->text(), "Connecting...");
    // The second argument chooses the lookup: true turns the key into its translation, false shows
    // the text as given.
    ProgressDialogUI::ShowProgress("Almost there", false);
    EXPECT_EQ(dialogs.progress->textLabel->text(), "Almost there");
    ProgressDialogUI::Hide();
    // Two shows came before this one hide, so a counter would have left the dialog visible.
    EXPECT_FALSE(dialogs.progress->gameObject()->activeSelf()) << "no counting";
    dialogs.progress->Show(true, "");
    EXPECT_EQ(dialogs.progress->textLabel->text(), "") << "an empty text is not looked up";
    // Destroys the object without unregistering it by hand, so the static calls below must notice
    // that it is gone.
    shell.world.DestroyImmediate(dialogs.progress->gameObject());
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
    ProgressDialogUI::Hide();
    EXPECT_EQ(ProgressDialogUI::Instance(), nullptr) << "a destroyed dialog counts as absent";
    // The older twin has no registration in any current scene.
    ::ProgressDialogUI::ShowProgress("label_status_connecting", true);
    ::ProgressDialogUI::Hide();
    // The string table is shared by the whole process, so it is reset to keep these entries out of
    // later tests.
    korv::LocalizationStore::ResetForTests();
}

TEST(SmallDialogs, NameConfirmsTheTextPlayRefreshesItsGatesPopupHidesAtOnceWithAutohide) {
    shell_test::ShellWorld shell;
    engine::GameObject* nameObject = shell.world.CreateGameObject("Name");
    // Inactive until the input field and the button are set, so activation finds a complete
    // dialog.
    nameObject->SetActive(false);
    auto* name = nameObject->AddComponent<KorvaneCommon::UI::NameDialogUI>();
    name->_nameInputField = nameObject->AddComponent<engine::InputField>();
    name->_confirmButton = ui_test::Child(shell.world, nameObject, "Confirm")->AddComponent<engine::Button>();
    nameObject->SetActive(true);
    name->_confirmButton->onClick.Invoke();  // no callback: nothing
    std::vector<std::string> names;
    name->SetCallback([&](const std::string& entered) { names.push_back(entered); });
    name->_confirmButton->onClick.Invoke();
    name->_nameInputField->SetText("Vex");
    name->_confirmButton->onClick.Invoke();
    // The first confirm passes on the untouched field's empty text, the second "Vex": empty input
    // is not filtered, and the callback stays set after a call. The click made before SetCallback
    // left nothing to deliver later.
    EXPECT_EQ(names, (std::vector<std::string>{"", "Vex"}));

    korv::MemoryPreferences preferences;
    // Swaps in empty in-memory preferences, so the gate's result does not depend on what is stored
    // on the machine.
    korv::ScopedPreferences scoped(preferences);
    auto* play = shell.world.CreateGameObject("Play")->AddComponent<KorvaneCommon::UI::PlayDialog>();
    engine::GameObject* pvp = ui_test::Child(shell.world, play->gameObject(), "PvP");
    auto* game = pvp->AddComponent<KorvaneCommon::UI::GameButtonUI>();
    game->_button = pvp->AddComponent<engine::Button>();
    auto* gate = pvp->AddComponent<KorvaneCommon::UI::BlockableContentButton>();
    gate->button = game;
    gate->content = ContentBlocker::BlockableContent::PvP;
    // The null entry checks that refreshing the gates skips empty slots in the list.
    play->blockableButtons = {gate, nullptr};
    play->OnActivate();
    EXPECT_FALSE(game->_button->interactable) << "no account: locked";

    engine::GameObject* popupObject = shell.world.CreateGameObject("Popup");
    auto* popup = popupObject->AddComponent<PopupMessageUI>();
    popup->textLabel = popupObject->AddComponent<engine::UILabel>();
    popup->ShowDialog(false, "Saved", false);
    EXPECT_TRUE(popupObject->activeSelf());
    EXPECT_EQ(popup->textLabel->text, "Saved");
    // Autohide leaves the popup inactive by the time the call returns, with no frame stepped; the
    // same call with false left it open.
    popup->ShowDialog(false, "Gone", true);
    EXPECT_FALSE(popupObject->activeSelf());
}

}  // namespace
