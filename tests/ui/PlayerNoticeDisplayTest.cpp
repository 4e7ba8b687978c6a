// The player's notices of their data folder as a scene shows them: toasts of an
// active toast view, else its message box one at a time; with neither they wait.

#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "core/PlayerNotices.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "protocol/session/ClientServices.h"
#include "shell/ShellWorld.h"
#include "support/TempDir.h"
#include "ui/PlayerNoticeDisplay.h"
#include "ui/PopupMessager.h"
#include "ui/UITypes.h"

namespace {

namespace engine = korv::engine;
using korv::PlayerNotice;
using korv::PlayerNotices;

// Posts the same two notices in both tests, a damaged file and a failed save, and checks which
// channel tells them. The fixture loads the label texts and swaps its recording box in as the
// message box service, then each test calls ShowPending by hand to move notices from the waiting
// list to the screen. The pending notices, the current language and the message box service are
// process-wide, so the destructor puts them back for the tests that follow.
class PlayerNoticeDisplayTest : public ::testing::Test {
protected:
    PlayerNoticeDisplayTest() {
        UITypes::Register();
        PlayerNotices::ResetForTests();
        // The {0} of a label takes the notice's second field: "{0} set aside" with "a <name>"
        // becomes "a <name> set aside".
        korv::LocalizationStore::SetCurrent("English", {{"label_data_file_damaged", "{0} set aside"},
                                                        {"label_data_save_failed", "{0} not saved"},
                                                        {"button_ok", "OK"}});
        // The call hands back the service it replaces; the pointer is kept because the fixture's
        // box dies with the fixture.
        previousBox_ = KorvaneServer::ClientServices::SetMessageBox(&box);
    }
    ~PlayerNoticeDisplayTest() override {
        KorvaneServer::ClientServices::SetMessageBox(previousBox_);
        korv::LocalizationStore::ResetForTests();
        PlayerNotices::ResetForTests();
    }
    // The order matters: the box test expects the damaged file first and the failed save second.
    // The angle brackets in the name check that it reaches the screen unchanged.
    static void PostBoth() {
        PlayerNotices::Post({PlayerNotice::Kind::DamagedFile, "a <name>", "a <name>: garbage"});
        PlayerNotices::Post({PlayerNotice::Kind::FailedSave, "account", "account: No space left on device"});
    }

    // Declared before folders, whose initializer reads its path, and so destroyed after it.
    korv::test::TempDir persistent;
    korv::Files::ScopedFolders folders{std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", persistent.Path().string()};
    shell_test::ShellWorld shell;
    KorvaneServer::RecordingMessageBox box;
    CapturingLogSink log;

private:
    KorvaneServer::IMessageBoxService* previousBox_ = nullptr;
};

TEST_F(PlayerNoticeDisplayTest, WithoutToastsTheMessageBoxTellsOneNoticeAtATime) {
    box.exists = false;
    PostBoth();
    // The detail text goes to the error log when the notice is posted, before anything is shown;
    // the box later gets the label text instead.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "account: No space left on device"));
    PlayerNoticeDisplay::ShowPending();
    EXPECT_TRUE(box.shown.empty()) << "no box: the notices wait";
    box.exists = true;
    PlayerNoticeDisplay::ShowPending();
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, "a <name> set aside");
    EXPECT_EQ(box.shown[0].middleButton, "OK");
    // Stands for a box the player has not closed yet: ShowPending must leave the second notice
    // waiting and not replace the first.
    box.showing = true;
    PlayerNoticeDisplay::ShowPending();
    EXPECT_EQ(box.shown.size(), 1u) << "one box at a time";
    box.showing = false;
    PlayerNoticeDisplay::ShowPending();
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[1].text, "account not saved");
    EXPECT_FALSE(PlayerNotices::HasPending());
    // The same problem again is not told twice.
    PostBoth();
    // Both notices have left the waiting list by now, yet the same posts add nothing, so a notice
    // is remembered after it was told.
    EXPECT_FALSE(PlayerNotices::HasPending());
}

TEST_F(PlayerNoticeDisplayTest, AnActiveToastViewShowsThemAllAsToasts) {
    KorvaneCommon::NewUI::PopupMessagerConfig config;
    config._popupMessagePrefab = "UI/ToastItem";
    engine::GameObject* content = shell.world.CreateGameObject("Toasts");
    content->AddComponent<engine::RectTransform>();
    auto* view = content->AddComponent<KorvaneCommon::NewUI::PopupMessagerView>();
    view->Init(&config);
    PostBoth();
    PlayerNoticeDisplay::ShowPending();
    // The box exists here too, so its empty list shows that the toast view takes precedence.
    EXPECT_TRUE(box.shown.empty());
    // Queued and shown toasts are added together so that the check does not depend on how many the
    // view puts on screen at once.
    EXPECT_EQ(view->QueuedCount() + view->CurrentOperations().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "toast: a <name> set aside"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "toast: account not saved"));
}

}  // namespace
