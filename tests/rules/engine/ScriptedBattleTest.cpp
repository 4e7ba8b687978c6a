// Two whole battles on the fixture level from the start to their results:
// everything team 0's scene listener receives and every answer matches a
// golden file; team 1 (the enemies) is not human and receives nothing.

#include <fstream>
#include <sstream>

#include "EngineFixture.h"

namespace korv::testing {
namespace {

std::string Golden(const std::string& name) {
    std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/battle/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// With KORVANE_WRITE_GOLDEN set the test writes what it got beside the golden file.
void ExpectGolden(const std::string& name, const std::string& got) {
    if (std::getenv("KORVANE_WRITE_GOLDEN")) {
        std::ofstream(std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/battle/" + name + ".new") << got;
    }
    EXPECT_EQ(got, Golden(name));
}

TEST_F(EngineTest, HeroDeathEndsTheBattleWithoutAWinner) {
    StartBattle();
    // Turn order at the start: hero, mate, then both enemies, all at effort 0.
    ASSERT_EQ(Current()->dataId, heroDefinition);
    const int32_t hero = Current()->id;
    Run(*Play(hero, 1, MOVE_CARD, 1, 0));
    KorvaneServer::GameOperations::EndTurnRequest end;
    Run(end);
    ASSERT_EQ(Current()->dataId, MATE_DEFINITION);
    KorvaneServer::GameOperations::EndTurnRequest mateEnd;
    Run(mateEnd);
    // An enemy hits the hero twice over two turns; the hero dies on the second.
    ServerUnit* enemy = Current();
    ASSERT_EQ(enemy->team, 1);
    Run(*Play(enemy->id, 2, HIT_CARD, 1, 0));
    Run(*Play(enemy->id, 2, HIT_CARD, 1, 0));
    EXPECT_TRUE(engine->IsGameEnded());
    EXPECT_EQ(engine->WinnerTeam(), -1);
    ExpectGolden("hero-death.txt", team0.text);
}

// Records the in-battle events the board hands its listeners.
class BoardEvents : public KorvaneServer::GameEvents::IGameEventsListener {
public:
    std::vector<KorvaneServer::GameEvents::GameEventType> ids;
    int32_t missionEndedWinner = -2;
    bool missionEndedHasReward = false;
    void OnGameEvent(KorvaneServer::GameEvents::GameEvent& e) override {
        ids.push_back(e.id);
        if (auto* ended = dynamic_cast<KorvaneServer::GameEvents::GameMissionEndedEvent*>(&e)) {
            missionEndedWinner = ended->winnerTeam;
            missionEndedHasReward = ended->reward.has_value();
        }
    }
};

TEST_F(EngineTest, AMissionWonForTeamZeroSendsTheRewardAndTellsTheBoard) {
    StartBattle();
    BoardEvents board;
    engine->GetLevel()->AddGameEventsListener(&board);
    const int32_t hero = Current()->id;
    Run(*Play(hero, 2, HIT_CARD, 3, 0));
    // The mission script reports the win between two commands.
    KorvaneServer::GameEvents::GameEventWithValue won(KorvaneServer::GameEvents::GameEventType::MissionWon, 0);
    engine->GetLevel()->SendGameEvent(won);
    EXPECT_TRUE(engine->IsGameEnded());
    EXPECT_EQ(board.missionEndedWinner, -2);
    KorvaneServer::GameOperations::EndTurnRequest end;
    Run(end);
    EXPECT_EQ(engine->WinnerTeam(), 0);
    EXPECT_EQ(board.missionEndedWinner, 0);
    EXPECT_TRUE(board.missionEndedHasReward);
    // The turn stays with the hero: an ended battle gives no more turns.
    EXPECT_EQ(Current()->id, hero);
    ExpectGolden("mission-won.txt", team0.text);
}

}  // namespace
}  // namespace korv::testing
