// The offline session: parked operations answered in-process, the local battle
// built from the loaded scene's files, its hooks, the saved battle's deletion
// and the battle wrappers.

#include <gtest/gtest.h>

#include <filesystem>

#include "account/AccountData.h"
#include "account/AnalyticsService.h"
#include "core/AdsService.h"
#include "core/Files.h"
#include "core/LoadedScene.h"
#include "core/Log.h"
#include "core/PlayerNotices.h"
#include "core/SceneLoading.h"
#include "core/Stream.h"
#include "core/UtilitesFiles.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "data/tables/MissionsDB.h"
#include "protocol/messages/AbstractResponse.h"
#include "protocol/messages/IPhotonListener.h"
#include "protocol/messages/operations/BattleSessionRequests.h"
#include "protocol/messages/operations/ClientIsAFKRequest.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/LocalBattleFiles.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "rules/engine/GameOperations.h"
#include "rules/engine/UseCardRequest.h"
#include "rules/engine/ServerGameLogic.h"
#include "rules/mission/QuestEventManager.h"
#include "support/TempDir.h"

using KorvaneServer::ServerRequest;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::OperationCodes;

namespace {

// The parts of a response that the tests compare, copied out so that a check made after the update
// does not depend on the response object.
struct Answer {
    OperationCodes code;
    int64_t requestUID;
    bool hasTriggeredEvents;
};

// Stands in for the scene: it records answers in the order they arrive and only counts events, so
// a test can check order and uids after LocalUpdate returns.
class AnswerListener : public KorvaneServer::IPhotonListener {
public:
    std::vector<Answer> answers;
    int events = 0;

    void OnServerEvent(std::shared_ptr<KorvaneServer::Events::AbstractEvent>) override { ++events; }
    void OnServerResponse(std::shared_ptr<AbstractResponse> r) override {
        // The events are reduced to whether the response holds a queue at all, so an answer
        // without a queue differs here from one whose queue is empty.
        answers.push_back({r->code(), r->requestUID, r->triggeredEvents.has_value()});
    }
    void OnPhotonStateChanged(KorvaneServer::PhotonClientState) override {}
};

// Gives each test a freshly reset session, a temporary directory for saved battles and a loaded
// scene whose name it may change. The session, logger, tables and files are static, so whatever a
// test sets up there has to be undone in TearDown.
class ServerRequestLocalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // What an earlier test left in the static session is cleared before this test's listener
        // is put in.
        ServerRequest::ResetForTests();
        KorvaneServer::Logger::ResetForTests();
        ServerRequest::SetPhotonListener(&listener);
        // Saved battles are written under this path, which is why the tests look for them through
        // state.File.
        korv::Files::SetPersistentDataPath(state.Path().string());
    }
    void TearDown() override {
        // TearDown runs while the fixture's members are still alive, so the session is reset
        // before the listener and the temporary directory go.
        ServerRequest::ResetForTests();
        KorvaneServer::Logger::ResetForTests();
        // The sample's tables and parameters go, so that later tests find the defaults.
        GameDataManager::Unload();
        GameParameters::ResetForTests();
        KorvaneServer::GameData::AccountData::ResetForTests();
        korv::Files::ResetForTests();
    }

    // The sample game's tables and files, as the build exports them.
    void UseSampleData() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the lines below
        // are skipped while the test itself runs on.
        ASSERT_TRUE(std::filesystem::exists(std::string(KORVANE_BINARY_DIR) + "/Export/SampleChapter1_Mission1"))
            << "build the sample content first";
        // The root is set before the tables are asked for, so that they are loaded from the
        // sample's build output.
        korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
        GameDataManager::CheckDataIsLoaded();
    }

    // Builds the battle but does not start it: IsStarted stays false until SendGameReady has been
    // called and a LocalUpdate has answered it.
    void StartSampleBattle() {
        UseSampleData();
        ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
        ASSERT_NE(ServerRequest::LocalGame(), nullptr);
    }

    // Hands a default-built operation to the session and returns it, so that a test can compare
    // its requestUID with the answer's. Offline this only parks the operation; the answer comes
    // from a later LocalUpdate.
    template <class Op>
    std::shared_ptr<Op> Send() {
        auto op = std::make_shared<Op>();
        ServerRequest::Execute(op);
        return op;
    }

    AnswerListener listener;
    korv::test::TempDir state;
    // Tests change scene.name to make the session see another scene. scopedScene is built from
    // this object, so it must be declared after it: members are built in order and destroyed in
    // reverse.
    FixedLoadedScene scene{"SampleChapter1_Mission1"};
    ScopedLoadedScene scopedScene{scene};
};

TEST_F(ServerRequestLocalTest, ParkedOperationsAreAnsweredAfterTheirDelayInOrderEachCallingItsCallbackOnce) {
    std::vector<int64_t> callbacks;
    auto first = std::make_shared<KorvaneServer::Operations::ClientIsAFKRequest>();
    auto second = std::make_shared<KorvaneServer::Operations::ClientIsAFKRequest>();
    // Each callback runs before the scene listener hears of its answer.
    const auto callback = [&](std::shared_ptr<AbstractResponse> r) {
        // At the n-th callback both lists must hold n-1 entries: 0 and 0 for the first, 1 and 1
        // for the second. That fails if the listener is told before the callback, and also if both
        // callbacks run before the listener hears of the first answer.
        EXPECT_EQ(listener.answers.size(), callbacks.size());
        callbacks.push_back(r->requestUID);
    };
    ServerRequest::Execute(first, callback);
    ServerRequest::Execute(second, callback);
    // Two steps of 0.03 bracket the delay: one is too short, both together are enough. The other
    // tests get their answers from a single step of 0.05, so the delay lies between 0.03 and 0.05.
    ServerRequest::LocalUpdate(0.03f);
    EXPECT_TRUE(listener.answers.empty());
    EXPECT_TRUE(callbacks.empty());
    ServerRequest::LocalUpdate(0.03f);
    ASSERT_EQ(listener.answers.size(), 2u);
    EXPECT_EQ(listener.answers[0].requestUID, first->requestUID);
    EXPECT_EQ(listener.answers[1].requestUID, second->requestUID);
    EXPECT_EQ(listener.answers[0].code, OperationCodes::ClientIsAFK);
    EXPECT_EQ(callbacks, (std::vector<int64_t>{first->requestUID, second->requestUID}));
    // An answered operation must leave both the parked list and the count of pending requests, or
    // it could be answered or waited for again.
    EXPECT_TRUE(ServerRequest::DelayedRequests().empty());
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);
}

TEST_F(ServerRequestLocalTest, AnOperationParkedWhileTheWalkRunsWaitsForTheNextFrame) {
    // The scene listener answers the first answer by parking another operation.
    class Chaining : public AnswerListener {
    public:
        void OnServerResponse(std::shared_ptr<AbstractResponse> r) override {
            AnswerListener::OnServerResponse(r);
            // The size check parks one follow-up only; without it each answer would park another
            // operation and the second count below would depend on how often the session is
            // updated.
            if (answers.size() == 1) ServerRequest::Execute(std::make_shared<KorvaneServer::Operations::ClientIsAFKRequest>());
        }
    } chaining;
    ServerRequest::SetPhotonListener(&chaining);
    Send<KorvaneServer::Operations::ClientIsAFKRequest>();
    // This step alone is long enough to answer an operation, so a single answer shows that the one
    // parked during the walk was not taken up by the same walk.
    ServerRequest::LocalUpdate(0.05f);
    EXPECT_EQ(chaining.answers.size(), 1u);
    ServerRequest::LocalUpdate(0.05f);
    EXPECT_EQ(chaining.answers.size(), 2u);
}

TEST_F(ServerRequestLocalTest, OfflineABattleStartsWithoutAConnection) {
    korv::RecordingSceneLoader loader;
    korv::ScopedSceneLoader scopedLoader(&loader);
    ServerRequest::SetAccount(std::make_unique<KorvaneServer::GameData::AccountData>());
    ServerRequest::StartGame(7, {}, KorvaneServer::GameData::AccountDataEnums::ArmorType::PowerArmor, false, nullptr,
                             false, 0);
    // No LocalUpdate has run, so the start is still a parked operation and no level has been
    // loaded, while the mission's number is already on the account.
    EXPECT_TRUE(loader.loadedLevels.empty());
    EXPECT_EQ(ServerRequest::account()->savedMissionId, 7);
    EXPECT_EQ(ServerRequest::DelayedRequests().size(), 1u);
}

// No game-ready event comes offline: each start takes its mission's row, so a second
// start plays its own mission and not the first one's record.
TEST_F(ServerRequestLocalTest, OfflineEachStartTakesItsMissionsRow) {
    // The rows come from the mission table, so the sample's tables must be loaded before the first
    // start.
    UseSampleData();
    korv::RecordingSceneLoader loader;
    korv::ScopedSceneLoader scopedLoader(&loader);
    ServerRequest::SetAccount(std::make_unique<KorvaneServer::GameData::AccountData>());
    const auto armor = KorvaneServer::GameData::AccountDataEnums::ArmorType::PowerArmor;
    ServerRequest::StartGame(1, {}, armor, false, nullptr, false, 0);
    ASSERT_NE(ServerRequest::missionData, nullptr);
    EXPECT_EQ(ServerRequest::missionData->id, 1);
    EXPECT_TRUE(ServerRequest::missionData->IsCampaignMission());
    EXPECT_EQ(ServerRequest::missionData->sceneName, "SampleChapter1_Mission1");
    ServerRequest::StartGame(2, {}, armor, false, nullptr, false, 0);
    ASSERT_NE(ServerRequest::missionData, nullptr);
    EXPECT_EQ(ServerRequest::missionData->id, 2);
    // A mission the table lacks leaves no row behind (its local answer refuses it).
    ServerRequest::StartGame(999999, {}, armor, false, nullptr, false, 0);
    // Mission 2's row was held until this start, so null shows that a failed lookup clears the old
    // row and does not leave it in place.
    EXPECT_EQ(ServerRequest::missionData, nullptr);
}

TEST_F(ServerRequestLocalTest, OnlineExecuteWithoutATransportIsRefused) {
    ServerRequest::isOfflinePlay = false;
    // A try block and not EXPECT_THROW, because the message matters too: the same exception type
    // is also thrown for a hero revival without a local battle. FAIL is reached only when nothing
    // was thrown.
    try {
        Send<KorvaneServer::Operations::ClientIsAFKRequest>();
        FAIL() << "sent without a connection";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("not connected"), std::string::npos) << e.what();
    }
}

TEST_F(ServerRequestLocalTest, AbortDropsTheOperationsParkedBeforeIt) {
    RecordingAnalyticsService analytics;
    ScopedAnalyticsService scopedAnalytics(analytics);
    int callbacks = 0;
    // This operation is parked first and must never be answered, so its callback counter has to
    // stay at zero after the update below.
    ServerRequest::Execute(std::make_shared<KorvaneServer::Operations::ClientIsAFKRequest>(),
                           [&](std::shared_ptr<AbstractResponse>) { ++callbacks; });
    ServerRequest::AbortGame();
    // The abort's own request does not show in this count either.
    EXPECT_EQ(ServerRequest::PendingRequestsCount(), 0u);  // its listener waits no more
    ServerRequest::LocalUpdate(0.05f);
    // Exactly one answer, the abort's, although the step is long enough for the earlier operation
    // as well.
    ASSERT_EQ(listener.answers.size(), 1u);
    EXPECT_EQ(listener.answers[0].code, OperationCodes::AbortGame);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(analytics.levelAborts, std::vector<bool>{true});
}

TEST_F(ServerRequestLocalTest, TheLocalBattleKeepsTheSessionsMissionAndAccountAndFillsWhatIsMissing) {
    UseSampleData();
    // A copy of the table's row with one value changed, so that the held mission is a different
    // object from the row and the table itself stays as loaded.
    auto held = std::make_shared<KorvaneServer::GameData::MissionData>(*KorvaneServer::GameData::MissionsDB::Get(1));
    held->minCreepsLevel = 7;
    ServerRequest::missionData = held;
    auto account = std::make_unique<KorvaneServer::GameData::AccountData>();
    account->name = "held";
    ServerRequest::SetAccount(std::move(account));
    ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
    // Compares the pointers and not the contents: the session must keep this very object, not
    // replace it with an equal one.
    EXPECT_EQ(ServerRequest::missionData, held);
    EXPECT_EQ(ServerRequest::account()->name, "held");
    ASSERT_NE(ServerRequest::LocalGame(), nullptr);
    // The battle works on the session's own mission object, so a change made through one is seen
    // by the other.
    EXPECT_EQ(ServerRequest::LocalGame()->GetMission(), held.get());
    EXPECT_EQ(ServerRequest::randomNumbers(), ServerRequest::LocalGame()->randomNumbers);
    // The local player is given team 0, which is marked human below, while team 1 is not.
    EXPECT_EQ(ServerRequest::recievedTeam, 0);
    EXPECT_EQ(ServerRequest::recievedTeamsHumanity, ServerRequest::LocalGame()->GetTeamsHumanity());
    EXPECT_TRUE(ServerRequest::recievedTeamsHumanity.At(0));
    EXPECT_FALSE(ServerRequest::recievedTeamsHumanity.At(1));
}

TEST_F(ServerRequestLocalTest, WithoutMissionAndAccountTheSceneParametersAndTheLocalAccountAreUsed) {
    UseSampleData();
    // These parameters count only because neither a mission nor an account is set; in the test
    // above the held ones win over the parameters.
    KorvaneServer::MissionParams params;
    params.sceneIdReadOnly = 42;
    params.minCreepsLevel = 2;
    params.maxCreepsLevel = 3;
    params.testHeroArmor = KorvaneServer::MissionParams::ArmorType::Scout;
    ServerRequest::CheckLocalGameCreated(params);
    ASSERT_TRUE(ServerRequest::missionData);
    // The scene name comes from the loaded scene, as the parameters set here name none; the id and
    // the creep levels do come from the parameters.
    EXPECT_EQ(ServerRequest::missionData->sceneName, "SampleChapter1_Mission1");
    EXPECT_EQ(ServerRequest::missionData->id, 42);
    EXPECT_EQ(ServerRequest::missionData->maxCreepsLevel, 3);
    EXPECT_TRUE(ServerRequest::missionData->isMainMission);
    ASSERT_NE(ServerRequest::account(), nullptr);
    EXPECT_EQ(ServerRequest::account()->selectedArmor, KorvaneServer::MissionParams::ArmorType::Scout);
}

TEST_F(ServerRequestLocalTest, TheLocalBattleIsBuiltFromHandedFilesWhileTheyAreHeld) {
    UseSampleData();
    const std::string other = std::string(KORVANE_BINARY_DIR) + "/Export/SampleChapter1_Mission2";
    // A battle is built from two files, the scene's and the one of the same name with "_events"
    // added, so both are handed over together. The loaded scene is still Mission1.
    KorvaneServer::LocalBattleFiles::Hand(korv::ReadAllBytes(other), korv::ReadAllBytes(other + "_events"));
    ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
    ASSERT_NE(ServerRequest::LocalGame(), nullptr);
    // The grid size and the number of quest events serve as the battle's fingerprint. They are
    // copied out as numbers because the reset below drops the battle they are read from.
    const int32_t handedGrid = ServerRequest::LocalGame()->GetLevel()->map.cellNumI;
    const size_t handedEvents = ServerRequest::LocalGame()->GetLevel()->GetQuestEventManager()->GetEvents().size();
    // Looks up LocalGame anew at each call, so it reads whichever battle is current after a reset
    // and holds no pointer to a dropped one.
    auto gridAndEvents = [] {
        const auto* level = ServerRequest::LocalGame()->GetLevel();
        return std::make_pair(level->map.cellNumI, level->GetQuestEventManager()->GetEvents().size());
    };
    // The session's reset drops them: the next battle reads the scene's own files.
    ServerRequest::ResetForTests();
    ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
    ASSERT_NE(ServerRequest::LocalGame(), nullptr);
    // Pairs are unequal as soon as one half differs, so either the grid or the event count is
    // enough to tell the two scenes apart.
    EXPECT_NE(gridAndEvents(), std::make_pair(handedGrid, handedEvents));
    // The handed battle is the other scene's.
    ServerRequest::ResetForTests();
    // With the scene renamed and nothing handed over, Mission2 is read from its own files; an
    // equal fingerprint shows that the handed bytes gave that same battle.
    scene.name = "SampleChapter1_Mission2";
    ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
    ASSERT_NE(ServerRequest::LocalGame(), nullptr);
    EXPECT_EQ(gridAndEvents(), std::make_pair(handedGrid, handedEvents));
}

TEST_F(ServerRequestLocalTest, ASceneNameThatIsNoPlainFileNameIsRefused) {
    // The scene's name becomes part of file names such as the saved battle's, so path separators
    // of both kinds and a line break are refused, when a battle is built as well as when a save is
    // deleted. No sample data is loaded here: the refusal does not need it.
    for (const std::string& name : std::vector<std::string>{"../up", "a/b", "a\\b", "a\nb"}) {
        scene.name = name;
        EXPECT_THROW(ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{}), korv::ArgumentException)
            << name;
        EXPECT_THROW(ServerRequest::DeleteSavedGame(), korv::ArgumentException) << name;
    }
}

TEST_F(ServerRequestLocalTest, DeletingTheSavedBattleLogsWhetherThereWasOne) {
    CapturingLogSink log;
    // Deleting a save that does not exist logs an error but does not throw, so the call may be
    // made without checking first.
    ServerRequest::DeleteSavedGame();
    // Three arbitrary bytes will do, because deleting does not check that the file is a valid
    // battle.
    korv::WriteAllBytes(state.File("SampleChapter1_Mission1_saved_game"), korv::Bytes{1, 2, 3});
    ServerRequest::DeleteSavedGame();
    EXPECT_FALSE(std::filesystem::exists(state.File("SampleChapter1_Mission1_saved_game")));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              std::vector<std::string>{"No saved game for level: SampleChapter1_Mission1"});
    EXPECT_EQ(log.Messages(LogLevel::Info),
              std::vector<std::string>{"Saved game deleted: SampleChapter1_Mission1_saved_game"});
}

TEST_F(ServerRequestLocalTest, ASavedBattleIsWrittenOnlyFromALocalBattleAndRestoredByTheNextOne) {
    CapturingLogSink log;
    const std::string saved = state.File("SampleChapter1_Mission1_saved_game");
    // Without a local battle nothing is written and the call only logs an error.
    ServerRequest::SaveGame();
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Not in local game!"});

    StartSampleBattle();
    // The battle must be started before it is saved here, as the unit whose turn it is gets
    // compared after the restore.
    ServerRequest::SendGameReady();
    ServerRequest::LocalUpdate(0.05f);
    // Kept as a number, not as a pointer to the unit, because the next CheckLocalGameCreated puts
    // another battle in this one's place.
    const int32_t current = ServerRequest::LocalGame()->GetCurrentUnit()->id;
    ServerRequest::SaveGame();
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(log.Messages(LogLevel::Info).back(), "Game saved: SampleChapter1_Mission1_saved_game");

    // The next local battle of the scene is the saved one: started, with its current unit.
    listener.events = 0;
    ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
    // Started without a SendGameReady or an update: this state comes from the saved file.
    EXPECT_TRUE(ServerRequest::LocalGame()->IsStarted());
    ASSERT_NE(ServerRequest::LocalGame()->GetCurrentUnit(), nullptr);
    EXPECT_EQ(ServerRequest::LocalGame()->GetCurrentUnit()->id, current);
    EXPECT_EQ(listener.events, 0) << "a restored battle sends no game-ready event";
}

TEST_F(ServerRequestLocalTest, TheBattleRequestsCallTheirHooksOnTheLocalBattle) {
    StartSampleBattle();
    // Records scene loads without performing them; the restart at the end of this test asks for
    // one.
    korv::RecordingSceneLoader loader;
    korv::ScopedSceneLoader scopedLoader(&loader);
    ServerRequest::SendGameReady();
    ServerRequest::LocalUpdate(0.05f);
    EXPECT_TRUE(ServerRequest::LocalGame()->IsStarted());
    EXPECT_GT(listener.events, 0);  // the first turn reached the scene listener

    const auto ready = Send<KorvaneServer::Operations::PlayerReadyForTurn>();
    const auto reconnect = Send<KorvaneServer::Operations::ReconnectGameRequest>();
    ServerRequest::LocalUpdate(0.05f);
    // Three answers and not two: the one at index 0 belongs to SendGameReady and came with the
    // first update.
    ASSERT_EQ(listener.answers.size(), 3u);
    EXPECT_EQ(listener.answers[0].code, OperationCodes::ClientReady);
    EXPECT_EQ(listener.answers[1].code, OperationCodes::PlayerReadyForTurn);
    EXPECT_EQ(listener.answers[1].requestUID, ready->requestUID);
    EXPECT_EQ(listener.answers[2].requestUID, reconnect->requestUID);

    // An abort drops the engine and answers without its queue; the battle is over: its save goes.
    const std::string saved = state.File("SampleChapter1_Mission1_saved_game");
    // A save must exist at this point, or its absence after the abort would prove nothing.
    ASSERT_TRUE(ServerRequest::SaveGame());
    Send<KorvaneServer::Operations::AbortGameRequest>();
    ServerRequest::LocalUpdate(0.05f);
    EXPECT_EQ(ServerRequest::LocalGame(), nullptr);
    EXPECT_EQ(listener.answers.back().code, OperationCodes::AbortGame);
    EXPECT_FALSE(listener.answers.back().hasTriggeredEvents);
    EXPECT_FALSE(std::filesystem::exists(saved));

    // A restart builds nothing itself: it loads the scene again, for a battle that starts afresh.
    StartSampleBattle();
    ServerRequest::SendGameReady();
    ServerRequest::LocalUpdate(0.05f);
    ASSERT_TRUE(ServerRequest::SaveGame());
    Send<KorvaneServer::Operations::RestartGameRequest>();
    ServerRequest::LocalUpdate(0.05f);
    EXPECT_EQ(ServerRequest::LocalGame(), nullptr);
    // A single entry for the whole test, so the abort before it loaded no scene; only the restart
    // did.
    EXPECT_EQ(loader.loadedScenes, std::vector<std::string>{"SampleChapter1_Mission1"});
    EXPECT_FALSE(std::filesystem::exists(saved));
}

// A saved battle is checked as `korvane-data check --kind saved` checks one and
// restored onto the scene's board too before the battle goes on from it: a damaged
// one is moved aside whole, the player told, and the mission starts afresh.
TEST_F(ServerRequestLocalTest, ADamagedSavedBattleIsSetAsideToldAndTheBattleStartsFresh) {
    const std::string saved = state.File("SampleChapter1_Mission1_saved_game");
    StartSampleBattle();
    ServerRequest::SendGameReady();
    ServerRequest::LocalUpdate(0.05f);
    ASSERT_TRUE(ServerRequest::SaveGame());
    // The intact bytes serve twice: for comparison with what the session hands on, and as the base
    // that the damaged variants are made from.
    const korv::Bytes good = korv::ReadAllBytes(saved);
    ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
    EXPECT_EQ(ServerRequest::TakeCheckedSavedGame(), good) << "a good file is handed to the scene as it is";
    // Taking empties the slot, so the checked bytes are handed out once; a second take gives an
    // empty result.
    EXPECT_TRUE(ServerRequest::TakeCheckedSavedGame().empty());

    // Returns a changed copy, so good stays intact for the cases that follow.
    auto withByte = [&](size_t at, uint8_t value) {
        korv::Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    korv::Bytes longer = good;
    longer.push_back(0);
    struct Case {
        const char* damage;
        korv::Bytes bytes;
        const char* problem;
    };
    // Each row pairs a damage with a piece of the message it must give. The flipped bit adds 128
    // to the first byte: the reported 136 is 8 + 128, so an intact file begins with 8. An empty
    // file fails as a truncated one does, by running out of bytes. The file with one byte more is
    // read to its end and refused for the byte left over.
    const Case cases[] = {
        {"truncated", korv::Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)),
         "EndOfStreamException"},
        {"garbage", korv::Bytes(300, 0x5A), "is not one this reader knows"},
        {"empty", {}, "EndOfStreamException"},
        {"bit flip in the version", withByte(0, static_cast<uint8_t>(good[0] ^ 0x80)), "version 136 is not one"},
        {"a byte more", longer, "1 bytes after the last record"},
    };
    for (const Case& c : cases) {
        // Notices pile up in static state, so they are cleared for each case; otherwise the count
        // of one below would include those of earlier cases.
        korv::PlayerNotices::ResetForTests();
        korv::WriteAllBytes(saved, c.bytes);
        CapturingLogSink log;
        ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
        ASSERT_NE(ServerRequest::LocalGame(), nullptr) << c.damage;
        // A damaged save does not stop the mission: a battle exists, but unlike a restored one it
        // is not yet started.
        EXPECT_FALSE(ServerRequest::LocalGame()->IsStarted()) << c.damage << ": a fresh battle";
        EXPECT_TRUE(ServerRequest::TakeCheckedSavedGame().empty()) << c.damage;
        EXPECT_FALSE(std::filesystem::exists(saved)) << c.damage;
        // The damaged bytes are kept unchanged under the new name. Each round finds its own bytes
        // there, so a later damaged file replaces the one set aside before it.
        EXPECT_EQ(korv::ReadAllBytes(saved + ".corrupt"), c.bytes) << c.damage;
        const std::vector<korv::PlayerNotice> notices = korv::PlayerNotices::Take();
        ASSERT_EQ(notices.size(), 1u) << c.damage;
        EXPECT_EQ(notices[0].kind, korv::PlayerNotice::Kind::DamagedFile);
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix: the file's name comes first, then the problem.
        EXPECT_EQ(notices[0].problem.rfind("SampleChapter1_Mission1_saved_game: ", 0), 0u) << notices[0].problem;
        EXPECT_NE(notices[0].problem.find(c.problem), std::string::npos) << c.damage << ": " << notices[0].problem;
        EXPECT_TRUE(notices[0].problem.ends_with("; moved aside to SampleChapter1_Mission1_saved_game.corrupt"))
            << notices[0].problem;
    }
    // Too large a file is refused unread (a sparse one here).
    korv::WriteAllBytes(saved, good);
    // One byte above the limit. The file still begins with a good save, so its opening bytes alone
    // would give no reason to refuse it.
    std::filesystem::resize_file(saved, UtilitesFiles::MAX_PERSISTENT_FILE_BYTES + 1);
    ServerRequest::CheckLocalGameCreated(KorvaneServer::MissionParams{});
    EXPECT_FALSE(ServerRequest::LocalGame()->IsStarted());
    // Only the size is compared, which spares the test reading the large file; it shows that the
    // file was moved whole and not cut to the limit.
    EXPECT_EQ(std::filesystem::file_size(saved + ".corrupt"), UtilitesFiles::MAX_PERSISTENT_FILE_BYTES + 1);
    korv::PlayerNotices::ResetForTests();
}

// Saved only as a unit's turn begins, before its first command, and, when a team
// is named, only for a unit of that team.
TEST_F(ServerRequestLocalTest, ABattleIsSavedAtTheStartOfATurnOnly) {
    const std::string saved = state.File("SampleChapter1_Mission1_saved_game");
    StartSampleBattle();
    EXPECT_FALSE(ServerRequest::SaveGameAtTurnStart()) << "not started yet";
    ServerRequest::SendGameReady();
    ServerRequest::LocalUpdate(0.05f);
    const KorvaneServer::ServerUnit* current = ServerRequest::LocalGame()->GetCurrentUnit();
    ASSERT_NE(current, nullptr);
    // Teams are numbered 0 and 1, so 1 - team names the other side: team 0 gives 1, and team 1
    // gives 0. The refusal must also leave no file behind.
    EXPECT_FALSE(ServerRequest::SaveGameAtTurnStart(1 - current->team));
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_TRUE(ServerRequest::SaveGameAtTurnStart(current->team));
    EXPECT_TRUE(std::filesystem::exists(saved));
    // Removed so that a file found after the next call could only have been written by that call.
    std::filesystem::remove(saved);
    // The save at turn start goes by this flag. The unit is handed out as const, so the test casts
    // that away to set the flag without running a real command.
    const_cast<KorvaneServer::ServerUnit*>(current)->IsFirstTurnAction = false;  // as after its first command
    // With no team named the team can't be the cause, so the refusal comes from the flag alone.
    EXPECT_FALSE(ServerRequest::SaveGameAtTurnStart());
    EXPECT_FALSE(std::filesystem::exists(saved));
    // An ended battle's save goes; with none, nothing is said.
    ASSERT_TRUE(ServerRequest::SaveGame());
    CapturingLogSink log;
    // The first call removes the file and the second finds none. Neither may log an error, unlike
    // DeleteSavedGame, which logs one when there is no save.
    ServerRequest::ForgetSavedGame();
    ServerRequest::ForgetSavedGame();
    EXPECT_FALSE(std::filesystem::exists(saved));
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST_F(ServerRequestLocalTest, ABattleCommandRunsAgainstTheLocalBattleWhicheverWayItWasParked) {
    StartSampleBattle();
    ServerRequest::SendGameReady();
    ServerRequest::LocalUpdate(0.05f);
    ASSERT_TRUE(ServerRequest::LocalGame()->IsStarted());
    // Drops the answer to SendGameReady, so that the answers' indexes match those of the cases
    // below.
    listener.answers.clear();
    // Only a command parked by ExecuteGameOperation is marked as one; one handed to Execute
    // is told by its class when it runs, and any other operation runs on its own.
    struct Case {
        std::shared_ptr<KorvaneServer::Operations::AbstractOperation> operation;
        bool asGameOperation;
        OperationCodes answer;
    };
    // The same class appears both marked and unmarked, so the two ways of parking can be compared.
    // Every row owns a separate operation, and the answers are matched to the rows by requestUID.
    const std::vector<Case> cases = {
        {std::make_shared<KorvaneServer::Operations::PlayerReadyForTurn>(), true, OperationCodes::PlayerReadyForTurn},
        {std::make_shared<KorvaneServer::Operations::PlayerReadyForTurn>(), false, OperationCodes::PlayerReadyForTurn},
        {std::make_shared<KorvaneServer::Operations::ReconnectGameRequest>(), true, OperationCodes::ReconnectGame},
        {std::make_shared<KorvaneServer::Operations::ClientIsAFKRequest>(), false, OperationCodes::ClientIsAFK},
    };
    for (const Case& c : cases) {
        // The static cast is not checked at run time, so only rows whose class derives from
        // AbstractGameOperation may set asGameOperation.
        if (c.asGameOperation)
            ServerRequest::ExecuteGameOperation(
                std::static_pointer_cast<KorvaneServer::GameOperations::AbstractGameOperation>(c.operation));
        else
            ServerRequest::Execute(c.operation);
    }
    // A reference to the session's live list, not a copy, so it is read before LocalUpdate takes
    // the operations off.
    const auto& parked = ServerRequest::DelayedRequests();
    ASSERT_EQ(parked.size(), cases.size());
    for (size_t n = 0; n < cases.size(); ++n) EXPECT_EQ(parked[n].isGameOperation, cases[n].asGameOperation) << n;
    ServerRequest::LocalUpdate(0.05f);
    ASSERT_EQ(listener.answers.size(), cases.size());
    for (size_t n = 0; n < cases.size(); ++n) {
        EXPECT_EQ(listener.answers[n].code, cases[n].answer) << n;
        EXPECT_EQ(listener.answers[n].requestUID, cases[n].operation->requestUID) << n;
    }
}

TEST_F(ServerRequestLocalTest, HeroRevivalNeedsALocalBattle) {
    Send<KorvaneServer::Operations::ReviveMainHeroRequest>();
    // Parking the request succeeds; the missing battle shows only when the operation runs, so the
    // exception comes out of LocalUpdate and not out of Execute.
    EXPECT_THROW(ServerRequest::LocalUpdate(0.05f), korv::InvalidOperationException);
    EXPECT_TRUE(ServerRequest::DelayedRequests().empty());  // off the list, unanswered
    EXPECT_TRUE(listener.answers.empty());
}

TEST_F(ServerRequestLocalTest, BattleWrappersStampTheTurnIndexAndTheUseCardWrapperTracesItsLine) {
    // The wrappers take no turn index as an argument; they copy the session's current one into the
    // request, which is checked below as 17.
    ServerRequest::unitTurnIndex = 17;
    ServerRequest::UseCard(2, 5030, 3, 4, true, -1, 9, {11, 12});
    ServerRequest::UseCard(0, 7, 1, 1, false, 50, 9, {});
    // Every card of the hand is followed by a bar, so {11, 12} gives hand(2)=11|12| and an empty
    // hand gives hand(0)= with nothing after it. A slash ends each line. The sixth argument, -1
    // and then 50, is not traced and is checked on the request as qtePercent.
    EXPECT_EQ(KorvaneServer::Logger::Get(),
              "[ServerRequest.UseCard],cardIdx=2,cardId=5030,trgIJ=3,4,actMove=1,uId=9,hand(2)=11|12|/"
              "[ServerRequest.UseCard],cardIdx=0,cardId=7,trgIJ=1,1,actMove=0,uId=9,hand(0)=/");
    ASSERT_EQ(ServerRequest::DelayedRequests().size(), 2u);
    // Index 1 is the second call, the one that passed 50. The list holds base pointers, so the
    // cast also checks which class the wrapper made.
    const auto* use = dynamic_cast<const KorvaneServer::GameOperations::UseCardRequest*>(
        ServerRequest::DelayedRequests()[1].request.get());
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->unitTurnIndex, 17);
    EXPECT_EQ(use->qtePercent, 50);
    EXPECT_EQ(use->action, 2);

    // Both wrappers build the same request class as UseCard and differ in the action number: 2 for
    // a plain use, 1 for a use as a move, 4 for equipping. Fields without a matching argument keep
    // a neutral value, such as -1 for qtePercent in the move and 0 for the target cell when
    // equipping.
    ServerRequest::UseCardAsMove(1, 8, 2, 2, KorvaneServer::UnitDirection::Left, 9, {});
    ServerRequest::EquipCard(3, 9, 1, true, 9, {});
    const auto& parked = ServerRequest::DelayedRequests();
    // Indexes 2 and 3 follow the two UseCard calls that are still parked, since no LocalUpdate has
    // run in this test.
    const auto* move = dynamic_cast<const KorvaneServer::GameOperations::UseCardRequest*>(parked[2].request.get());
    const auto* reload = dynamic_cast<const KorvaneServer::GameOperations::UseCardRequest*>(parked[3].request.get());
    EXPECT_EQ(move->action, 1);
    EXPECT_EQ(move->moveDirection, 3);
    EXPECT_EQ(move->qtePercent, -1);
    EXPECT_EQ(reload->action, 4);
    EXPECT_EQ(reload->equipSlot, 1);
    EXPECT_EQ(reload->targetCellI, 0);
}

TEST_F(ServerRequestLocalTest, RestartShowsAnInterstitialOrCountsOneForAPlayerWhoNeverPaid) {
    RecordingAnalyticsService analytics;
    ScopedAnalyticsService scopedAnalytics(analytics);
    korv::RecordingAdsService ads;
    korv::ScopedAdsService scopedAds(ads);
    // A fresh account has no purchase on it, which is the case in which a restart deals with
    // interstitials.
    ServerRequest::SetAccount(std::make_unique<KorvaneServer::GameData::AccountData>());
    korv::AdsService::_winsAfterInterstitial = 0;
    KorvaneServer::ConnectionLogic::IsLoadedGame = true;
    // Parked only so that the restart has an earlier request to drop.
    Send<KorvaneServer::Operations::ClientIsAFKRequest>();

    ServerRequest::RestartGame();
    // No ad can be shown yet, so the restart raises the counter from 0 to 1 instead.
    EXPECT_EQ(korv::AdsService::_winsAfterInterstitial, 1);
    EXPECT_FALSE(KorvaneServer::ConnectionLogic::IsLoadedGame);
    ASSERT_EQ(ServerRequest::DelayedRequests().size(), 1u);  // the earlier request is gone
    EXPECT_EQ(ServerRequest::DelayedRequests()[0].request->operationCode(), OperationCodes::RestartGame);

    ads.canShow = true;
    // Now an ad can be shown: it is shown once, and the counter stays at 1, neither raised again
    // nor set back.
    ServerRequest::RestartGame();
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(korv::AdsService::_winsAfterInterstitial, 1);
    EXPECT_EQ(analytics.levelRestarts, (std::vector<bool>{true, true}));
    // The counter is static and outlives this test, so it is put back to zero for later ones.
    korv::AdsService::_winsAfterInterstitial = 0;
}

// Runs without the fixture, so it resets the static logger itself at both ends. Switching off
// stops Add and CR from writing but keeps the text gathered so far, which Clear can still remove.
TEST(LoggerTest, SwitchedOffItKeepsNothingButStillClears) {
    using KorvaneServer::Logger;
    Logger::ResetForTests();
    Logger::Add("[Start]");
    Logger::CR();
    EXPECT_EQ(Logger::Get(), "[Start]/");
    Logger::Off();
    Logger::Add("more");
    Logger::CR();
    EXPECT_EQ(Logger::Get(), "[Start]/");
    Logger::Clear();
    EXPECT_EQ(Logger::Get(), "");
    // Switches the logger on again as well as emptying it, or later tests that read its text would
    // find nothing.
    Logger::ResetForTests();
}

}  // namespace
