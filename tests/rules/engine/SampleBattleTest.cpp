// The sample game as it ships: its data folder, its account and the first
// mission's level and script, run by the engine. The account has completed
// challenges 101 and 301, so mission 1 is a replay whose quick victory
// (challenge 102) is still open. A battle from a fixed command list and seed
// ends in victory for team 0, and the replay pays the victory's second reward.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "core/UtilitesFiles.h"
#include "data/tables/DecksDB.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/RewardsDB.h"
#include "data/tables/UnitsDB.h"
#include "rules/mission/QuestEventManager.h"
#include "support/TempDir.h"

namespace korv::testing {
namespace {

using KorvaneServer::GameOperations::EndTurnRequest;
using KorvaneServer::QuestEvents::QuestEvent;

const std::string kScene = "SampleChapter1_Mission1";
// The seed and the commands a player gave with it, one a line: "<unit id> end",
// or "<unit id> move|use <card id> <card index> <i> <j>" (a card used on the
// unit itself names the unit's cell).
constexpr uint64_t kSeed = 17;
const std::string kCommands = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/battle/sample-mission1-victory.txt";

class SampleMission : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(std::string(KORVANE_BINARY_DIR) + "/Export/" + kScene + "_events"))
            << "build the sample content first";
        folders_ = std::make_unique<Files::ScopedFolders>(KORVANE_BINARY_DIR, persistent_.Path().string());
        previousPreferences_ = Preferences::SetCurrent(&preferences_);
        GameDataManager::Unload();
        GameDataManager::CheckDataIsLoaded();
        ASSERT_EQ(GameDataManager::LastLoadError(), "");
        const auto account = UtilitesFiles::LoadBinary("/Export/fake_account_data");
        ASSERT_NE(account, nullptr);
        KorvaneServer::BattleSession::SetAccount(std::make_unique<AccountData>(*account));
        KorvaneServer::BattleSession::SetPhotonListener(&team0);
        previousRandom_ = GameUtilsCore::SetRandomSource(&random_);
    }
    void TearDown() override {
        GameUtilsCore::SetRandomSource(previousRandom_);
        KorvaneServer::BattleSession::ResetForTests();
        GameDataManager::Unload();
        Preferences::SetCurrent(previousPreferences_);
    }

    // A new battle of the sample's mission 1 for the shipped account (team 0) against the level's enemies.
    void Start() {
        random_.Reseed(kSeed);
        team0 = RecordingListener();
        engine = std::make_unique<ServerGameLogic>(KorvaneServer::GameData::MissionsDB::Get(1),
                                                   KorvaneServer::GameType::PVE_CAMPAIGN, false, -1);
        engine->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
        engine->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), false);
        engine->EndRegistration();
        const auto level = UtilitesFiles::LoadBinary("/Export/" + kScene);
        const auto script = UtilitesFiles::GetMissionQuestData(kScene);
        ASSERT_NE(level, nullptr);
        ASSERT_NE(script, nullptr);
        engine->Init(*level, script.get());
        engine->Start();
    }

    // Runs one line of the command list through its protocol table, as a local battle does.
    void Play(const std::string& line) {
        std::istringstream in(line);
        int32_t unitId = 0;
        std::string verb;
        in >> unitId >> verb;
        ASSERT_FALSE(engine->IsGameEnded()) << line;
        ASSERT_EQ(Current()->id, unitId) << line;
        if (verb == "end") {
            Run(EndTurnRequest());
            return;
        }
        UseCardRequest command;
        command.unitId = unitId;
        command.action = static_cast<uint8_t>(verb == "move" ? KorvaneServer::Operations::UseCardActionCodes::ACTION_MOVE
                                                             : KorvaneServer::Operations::UseCardActionCodes::ACTION_USE);
        in >> command.cardId >> command.cardIndex >> command.targetCellI >> command.targetCellJ;
        ASSERT_TRUE(in) << line;
        Run(command);
    }
    template <class Command>
    void Run(const Command& sent) {
        Command received;
        Serializer::FromData(sent.ToClientRequest().parameters, received);
        received.Execute(*engine);
    }

    // Plays the whole command list; true when every command ran.
    bool PlayCommands() {
        std::ifstream in(kCommands);
        EXPECT_TRUE(in) << kCommands;
        std::string line;
        int count = 0;
        while (std::getline(in, line)) {
            if (line.empty()) continue;
            SCOPED_TRACE("command " + std::to_string(++count) + ": " + line);
            EXPECT_NO_THROW(Play(line));
            if (::testing::Test::HasFailure()) return false;
        }
        return count > 0;
    }

    ServerUnit* Current() const { return engine->GetCurrentUnit(); }
    const QuestEvent* EventOfChallenge(int32_t challengeId) const {
        for (const auto& event : engine->GetLevel()->GetQuestEventManager()->GetEvents())
            if (event->challengeId == challengeId) return event.get();
        return nullptr;
    }

    RecordingListener team0;
    std::unique_ptr<ServerGameLogic> engine;

private:
    korv::test::TempDir persistent_;
    std::unique_ptr<Files::ScopedFolders> folders_;
    MemoryPreferences preferences_;
    Preferences* previousPreferences_ = nullptr;
    SeededRandom random_{kSeed};
    IRandomSource* previousRandom_ = nullptr;
    CapturingLogSink log_;
};

TEST_F(SampleMission, TheShippedAccountReplaysMissionOneWithItsQuickVictoryOpen) {
    Start();
    const auto* script = engine->GetLevel()->GetQuestEventManager();
    EXPECT_TRUE(script->isVictoryChallengeCompletedOnInit);
    const QuestEvent* victory = EventOfChallenge(101);
    const QuestEvent* quick = EventOfChallenge(102);
    ASSERT_NE(victory, nullptr);
    ASSERT_NE(quick, nullptr);
    EXPECT_TRUE(victory->IsVictoryQuest());
    // The victory quest is in play from the start, and so is the challenge not yet completed.
    EXPECT_TRUE(victory->isActive());
    EXPECT_TRUE(quick->isActive());
    EXPECT_FALSE(engine->IsGameEnded());
    // Both challenges' rewards were drawn for the account all the same.
    const auto precalculated =
        engine->GetCalculatedRewards(KorvaneServer::QuestEvents::QuestEventManager::CalculatedRewardsType::Challenges);
    ASSERT_TRUE(precalculated.has_value());
    EXPECT_EQ(precalculated->Keys(), (std::vector<int32_t>{101, 102}));
}

TEST_F(SampleMission, AFixedCommandListAndSeedEndInVictory) {
    Start();
    ASSERT_TRUE(PlayCommands());
    EXPECT_TRUE(engine->IsGameEnded());
    EXPECT_EQ(engine->WinnerTeam(), 0);
    int32_t objectsLeft = 0;
    for (const ServerUnit* unit : engine->GetLevel()->units) {
        if (unit->team == 1) {
            EXPECT_TRUE(unit->IsDead()) << "unit " << unit->id;
        }
        if (unit->team == 2 && !unit->IsDead()) ++objectsLeft;
    }
    // The fuel barrel and the mine of team 2 stand to the end: the win counts team 1 only.
    EXPECT_EQ(objectsLeft, 2);
    EXPECT_TRUE(EventOfChallenge(101)->IsComplete());
    EXPECT_FALSE(EventOfChallenge(102)->IsComplete());
    // A replay: no challenge is completed again, and the victory pays the credits of its second reward's group.
    using KorvaneServer::GameData::RewardItemData;
    using KorvaneServer::GameData::RewardsDB;
    int32_t secondCredits = 0;
    for (const auto& effect : EventOfChallenge(101)->GetEffects())
        if (effect->IsReward())
            for (const RewardItemData* row : RewardsDB::GetRewards(effect->GetRewardId()))
                if (row->IsSecondReward())
                    for (const RewardItemData* second : RewardsDB::GetRewards(row->value))
                        if (second->type == KorvaneServer::GameData::RewardType::Credits) secondCredits += second->value;
    ASSERT_GT(secondCredits, 0);
    const auto reward = engine->GetReward(0);
    EXPECT_FALSE(reward.completedChallenges.has_value()) << reward.ToString();
    EXPECT_EQ(reward.GetCashArrayForLogging(), "cash(delta_cash0: " + std::to_string(secondCredits) +
                                                   "; delta_cash1: 0; delta_cash2: 0; delta_cash3: 0; delta_cash4: 0;)");
}

// The same battle for an account that has completed no challenge: the win
// completes challenge 101; the quick victory was over before the battle was.
TEST_F(SampleMission, AFirstWinOfTheSampleCompletesItsVictoryChallenge) {
    KorvaneServer::BattleSession::account()->completedChallengesData.clear();
    Start();
    EXPECT_FALSE(engine->GetLevel()->GetQuestEventManager()->isVictoryChallengeCompletedOnInit);
    ASSERT_TRUE(PlayCommands());
    EXPECT_EQ(engine->WinnerTeam(), 0);
    EXPECT_FALSE(EventOfChallenge(102)->isActive());
    const auto reward = engine->GetReward(0);
    EXPECT_EQ(reward.completedChallenges, (std::optional<std::vector<int32_t>>{{101}})) << reward.ToString();
}

TEST_F(SampleMission, TheSameCommandsAndSeedGiveTheSameBattle) {
    Start();
    ASSERT_TRUE(PlayCommands());
    const std::string first = team0.text;
    Start();
    ASSERT_TRUE(PlayCommands());
    EXPECT_EQ(team0.text, first);
    EXPECT_NE(first.find("MissionCompletedEvent"), std::string::npos);
}

// What keeps the sample win ("team 1 has no living unit") reachable: the levels
// place their objects (barrels, mines) in team 2, and no card of a team-1 unit
// (placed or brought by a spawner), its death card neither, spawns a unit but by
// throwing a grenade.
TEST_F(SampleMission, TheSampleLevelsKeepTheirObjectsOutOfTeamOneAndTeamOneSpawnsNoUnit) {
    using KorvaneServer::GameData::LevelData;
    using KorvaneServer::GameData::UnitsDB;
    const auto spawnsAUnit = [](const CardData* card) {
        return card && (card->IsSpawnUnit() || card->additionalActionType == CardData::ActionType::SpawnUnit) &&
               !card->IsThrowGrenade();
    };
    for (const char* scene : {"SampleChapter1_Mission1", "SampleChapter1_Mission2", "SampleSurvival"}) {
        SCOPED_TRACE(scene);
        LevelData board(nullptr, nullptr, nullptr, -1);
        const auto level = UtilitesFiles::LoadBinary(std::string("/Export/") + scene);
        ASSERT_NE(level, nullptr);
        board.Init(*level, false);
        int32_t objects = 0;
        std::vector<int32_t> teamOne;
        for (const ServerUnit* placed : board.units) {
            if (placed->team == 1) teamOne.push_back(placed->dataId);
            if (placed->IsMovable()) continue;  // a fighter may be placed for either side
            ++objects;
            EXPECT_EQ(placed->team, 2) << "unit " << placed->dataId;
        }
        EXPECT_GT(objects, 0);
        for (const auto& spawner : board.spawners)
            if (spawner.team == 1) teamOne.insert(teamOne.end(), spawner.units.begin(), spawner.units.end());
        EXPECT_FALSE(teamOne.empty());
        for (int32_t unitId : teamOne) {
            const auto* unit = UnitsDB::Get(unitId);
            ASSERT_NE(unit, nullptr) << unitId;
            if (unit->deathCard) {
                EXPECT_FALSE(spawnsAUnit(KorvaneServer::GameData::CardsDB::Get(unit->deathCard))) << unitId;
            }
            for (int32_t deckId : unit->decks)
                for (const CardData* card : KorvaneServer::GameData::DecksDB::Get(deckId)->cards)
                    EXPECT_FALSE(spawnsAUnit(card)) << "unit " << unitId << " card " << card->id;
        }
    }
}

}  // namespace
}  // namespace korv::testing
