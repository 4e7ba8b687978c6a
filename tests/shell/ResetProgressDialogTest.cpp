// The reset-progress dialog on an authorised session over a scripted
// connection: the typed id as a safeguard, one request, the answer without a
// reset, and the reset itself (keys deleted, flag set, connection scene 2 s later).

#include <gtest/gtest.h>

#include "account/AccountData.h"
#include "core/Preferences.h"
#include "data/serialization/Serializer.h"
#include "data/tables/GameParameters.h"
#include "engine/ui/InputField.h"
#include "protocol/messages/OperationCodes.h"
#include "protocol/messages/responses/ResetAccountProgressResponse.h"
#include "protocol/session/ClientServices.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/PhotonClient.h"
#include "protocol/session/ServerRequest.h"
#include "services/FacadeEvents.h"
#include "shell/ApplicationWrapper.h"
#include "shell/ResetProgressDialog.h"
#include "shell/ShellWorld.h"
#include "support/FakePeer.h"
#include "support/OnlineSession.h"
#include "support/SessionHost.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::Operations::AbstractOperation;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::ResetAccountProgressResponse;

constexpr uint8_t kReset = static_cast<uint8_t>(OperationCodes::ResetAccountProgress);
// The id the tests type into the input, and the suffix of the per-account preference keys, as in
// "num_daily_4321".
constexpr int32_t kAccountId = 4321;

// Members are built before the constructor body runs, so the preferences, the recorders and the
// world are in place before the session connects and the dialog is created.
class ResetProgressDialogTest : public ::testing::Test {
protected:
    ResetProgressDialogTest() {
        // The session state is static, so it is reset on both sides of a test; otherwise an
        // account or request could carry over to the next one.
        ServerRequest::ResetForTests();
        korv::test::ConnectAuthorised(peers, host);
        auto account = std::make_unique<KorvaneServer::GameData::AccountData>();
        account->id = kAccountId;
        ServerRequest::SetAccount(std::move(account));

        engine::GameObject* object = shell.world.CreateGameObject("ResetDialog");
        // The object stays inactive until accountIdInput is set, so the dialog is first shown with
        // its input in place and can give it the focus.
        object->SetActive(false);
        dialog = object->AddComponent<ResetProgressDialog>();
        input = shell.world.CreateGameObject("Input")->AddComponent<engine::InputField>();
        dialog->accountIdInput = input;
        object->SetActive(true);
    }
    ~ResetProgressDialogTest() override {
        ServerRequest::ResetForTests();
        // The reset sets this static flag, and it would otherwise stay set for later tests.
        KorvaneServer::ConnectionLogic::shouldClearAccount = false;
    }
    // Reads the sends of the current connection in order: the size counts the reset requests, and
    // an element is the uid to pass to Answer.
    std::vector<int64_t> ResetUids() {
        std::vector<int64_t> uids;
        for (const auto& sent : peers.Current()->Sends())
            if (sent.code == kReset) uids.push_back(*sent.table.Find(AbstractOperation::KEY_REQUEST_UID)->As<int64_t>());
        return uids;
    }
    // Hands the response straight to ServerRequest instead of through the fake peer; uid must come
    // from a request already sent.
    void Answer(int64_t uid, bool isReset) {
        auto answer = std::make_shared<ResetAccountProgressResponse>(isReset);
        answer->requestUID = uid;
        ServerRequest::HandleServerResponse(answer);
    }
    void Seconds(float seconds) {
        // Small steps let timers run as they would over frames; Seconds(1.5f) makes about fifteen
        // of them.
        for (float t = 0; t < seconds; t += 0.1f) shell.world.Step(0.1f);
    }

    korv::MemoryPreferences preferences;
    // Declared after the object it refers to, so the scope ends before that object is destroyed.
    // The progress pair below keeps the same order.
    korv::ScopedPreferences scopedPreferences{preferences};
    korv::test::FakePeerFactory peers;
    korv::test::SessionHost host;
    KorvaneServer::RecordingProgressDialog progress;
    KorvaneServer::ScopedProgressDialog scopedProgress{progress};
    analytics_test::FacadeRecorder analytics;
    shell_test::ShellWorld shell{{"Lobby", "ConnectionScene"}};
    ResetProgressDialog* dialog = nullptr;
    engine::InputField* input = nullptr;
};

TEST_F(ResetProgressDialogTest, AWrongIdIsIgnoredAndTwoPressesSendOneRequest) {
    EXPECT_TRUE(input->isFocused()) << "the focus goes to the input when shown";
    // Nothing, no number, one below the id, the id with a digit appended, and a number beyond the
    // int32_t range.
    for (const char* typed : {"", "abc", "4320", "43210", "99999999999"}) {
        input->SetText(typed);
        dialog->OnResetClick();
        EXPECT_FALSE(dialog->isAccountReseted()) << typed;
    }
    EXPECT_TRUE(ResetUids().empty());
    // Spaces around the right id are accepted.
    input->SetText(" 4321 ");
    dialog->OnResetClick();
    // The second press comes while the first request is still unanswered.
    dialog->OnResetClick();
    EXPECT_FALSE(input->isFocused());
    EXPECT_EQ(ResetUids().size(), 1u);
    EXPECT_EQ(analytics.EventTexts("progress"), std::vector<std::string>{"Reset_Progress {account_id=4321}"});
    EXPECT_EQ(progress.shown, std::vector<std::string>{"label_status_connecting"});
}

TEST_F(ResetProgressDialogTest, AnAnswerWithoutTheResetOnlyClosesTheProgress) {
    // A key the real reset deletes, so its survival shows that nothing was cleared.
    preferences.SetString("last_deck", "3");
    input->SetText("4321");
    dialog->OnResetClick();
    // Stops the test here if nothing was sent, since the next line indexes the first uid.
    ASSERT_EQ(ResetUids().size(), 1u);
    Answer(ResetUids()[0], false);
    EXPECT_EQ(progress.hidden, 1);
    // Longer than the 2 s delay, so a reset scheduled by mistake would show in the checks below.
    Seconds(3);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "Lobby");
    EXPECT_TRUE(preferences.HasKey("last_deck"));
    EXPECT_FALSE(preferences.HasKey(ResetProgressDialog::RESET_IN_PROGRESS_KEY));
    // The right id is still typed, so only the dialog's own state holds this press back.
    dialog->OnResetClick();
    EXPECT_EQ(ResetUids().size(), 1u) << "a further press does nothing";
}

TEST_F(ResetProgressDialogTest, TheResetClearsTheKeysAndRestartsTheConnectionScene) {
    // The first seven keys carry no account id; the others end in the id of the signed-in account.
    const std::vector<std::string> deleted = {
        "last_current_mission_id", "last_deck", "last_pvp_mate_1", "last_pvp_mate_2", "last_id_mate_1",
        "last_id_mate_2", "first_pvp_open", "flag_4_01_completed_4321", "num_daily_4321", "flag_daily_3_4321",
        "num_pvp_win_4321", "num_boosters_opened_4321", "flag_tutor_completed_4321", "flag_1_02_completed_4321",
        "flag_1_03_completed_4321", "num_forge_use_4321", "flag_vexites_shown_4321", "flag_mate_shown_4321",
        "flag_starter_pack_shown_4321", "flag_hawk_offer_shown_4321"};
    for (const auto& key : deleted) preferences.SetInt(key, 1);
    preferences.SetInt("num_daily", 5);            // another account's form stays
    preferences.SetInt("user_accepted_eula", 1);  // not a progress key
    input->SetText("4321");
    dialog->OnResetClick();
    Answer(ResetUids().at(0), true);
    // The two waits, 1.5 s and then 1 s, fall on either side of the 2 s delay.
    Seconds(1.5f);
    EXPECT_EQ(progress.hidden, 0);
    EXPECT_TRUE(preferences.HasKey("last_deck")) << "nothing before the 2 s";
    Seconds(1);
    EXPECT_EQ(progress.hidden, 1);
    for (const auto& key : deleted) EXPECT_FALSE(preferences.HasKey(key)) << key;
    EXPECT_TRUE(preferences.HasKey("num_daily"));
    EXPECT_TRUE(preferences.HasKey("user_accepted_eula"));
    EXPECT_EQ(preferences.GetInt(ResetProgressDialog::RESET_IN_PROGRESS_KEY), 1);
    EXPECT_TRUE(KorvaneServer::ConnectionLogic::shouldClearAccount);
    EXPECT_GE(peers.Current()->disconnects, 1);
    // One more step before the scene name is read leaves room for a load requested in the previous
    // step.
    shell.world.Step(0.1f);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "ConnectionScene");
}

// The fixture leaves the object active, so the cleared flag can only come from the cancel.
TEST_F(ResetProgressDialogTest, CancelHidesTheDialog) {
    dialog->OnCancelClick();
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

}  // namespace
