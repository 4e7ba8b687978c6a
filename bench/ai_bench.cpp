// The AI's cost per decision: one Think on the first sample mission, one for a
// unit facing 10 enemies on a 128 x 128 board, and the search for firing spots
// with a walk group and a jump group.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "account/AccountData.h"
#include "core/GameUtilsCore.h"
#include "core/Log.h"
#include "core/RandomSource.h"
#include "core/Stream.h"
#include "data/tables/CardsDB.h"
#include "data/tables/MissionsDB.h"
#include "data/tables/UnitsDB.h"
#include "protocol/messages/BattleSession.h"
#include "rules/ai/AbstractBehavior.h"
#include "rules/ai/Brain.h"
#include "rules/board/LevelData.h"
#include "tests/support/LevelBytes.h"
#include "tests/support/SampleBattle.h"
#include "tests/support/SampleTables.h"

using KorvaneServer::ServerUnit;
using KorvaneServer::AI::Brain;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::GameData::UnitData;
using KorvaneServer::GameData::UnitsDB;

namespace {

// Card ids shared by the rows of the card table and the hands dealt below; a hand may name one id
// twice.
constexpr int32_t WALK = 1, JUMP = 2, GUN = 3;

// A soldier definition and a walk, a jump and a gun, for the open boards.
struct OpenBoardTables {
    // Fills the process-wide unit and card tables. Creating a unit on an open board names soldier
    // row 1, so an object of this type has to exist before the first unit is placed. The
    // benchmarks declare it ahead of the board, which makes the board go first and the tables be
    // emptied after it.
    OpenBoardTables() {
        UnitData soldier;
        soldier.id = 1;
        soldier.type = ServerUnit::UnitType::UnitWithAI;
        soldier.health = 10;
        soldier.size = 1;
        soldier.movePoints = 4;
        soldier.visibilityRange = 3;
        soldier.maxHealthCoeff2 = 1.0f;
        UnitsDB::SetItems({soldier});
        CardData walk;
        walk.id = WALK;
        walk.type = CardData::Type::Move;
        walk.effort = 2;
        CardData jump;
        jump.id = JUMP;
        jump.type = CardData::Type::Move;
        // The walk keeps the default action type while the jump sets its own. The firing-spot
        // benchmark relies on the two being sorted into separate groups and checks this before it
        // times anything.
        jump.actionType = CardData::ActionType::Jump;
        jump.areaType = CardData::AreaType::Round;
        jump.range = 5;
        CardData gun;
        gun.id = GUN;
        gun.type = CardData::Type::Use;
        gun.selectionType = CardData::SelectionType::Unit;
        gun.targetType = CardData::TargetType::Enemy;
        gun.areaType = CardData::AreaType::Line;
        gun.actionType = CardData::ActionType::Damage;
        gun.actionParameters = {4, 0, 0};
        gun.accuracy = 80;
        gun.range = 6;
        CardsDB::SetItems({walk, jump, gun});
    }
    ~OpenBoardTables() {
        CardsDB::SetItems({});
        UnitsDB::SetItems({});
    }
};

// The caller owns the board. The stream of level bytes lives only until this function returns, so
// it serves the loading alone.
std::unique_ptr<LevelData> OpenBoard(int32_t side) {
    auto board = std::make_unique<LevelData>(nullptr, nullptr, nullptr, -1);
    korv::MemoryStream stream(korv::testing::LevelBytes::OpenGrid(side, side).Build());
    board->Init(stream, false);
    return board;
}

// Puts a soldier of row 1 on the cell and readies it for a decision: action points, a hand and a
// behavior. The cell is set before the board is told of the unit, so the unit already has its
// place at that call.
ServerUnit* Place(LevelData& board, int32_t i, int32_t j, int32_t team, const std::vector<int32_t>& hand) {
    ServerUnit* unit = board.CreateUnit(0, 1, team, 1);
    unit->SetCell(board.GetCell(i, j));
    board.UnitCreated(unit);
    unit->AddActionPoints(2);
    unit->SetHand(&hand);
    unit->aiBehavior = Brain::BehaviorType::Agressive;
    return unit;
}

#ifdef KORVANE_SAMPLE_EXPORT
void BM_ThinkOnTheSampleMission(benchmark::State& state) {
    const std::string folder = std::string(KORVANE_SAMPLE_EXPORT) + "/";
    CapturingLogSink log;
    korv::testing::SampleTables tables(folder);
    korv::MemoryStream accountFile(korv::ReadAllBytes(folder + "fake_account_data"));
    // The battle session is process-wide state. The account goes in before the battle starts, and
    // the reset after the loop clears it for whatever runs next in the process.
    KorvaneServer::BattleSession::SetAccount(std::make_unique<KorvaneServer::GameData::AccountData>(accountFile));
    const auto engine = korv::testing::StartSampleBattle(folder, *KorvaneServer::GameData::MissionsDB::Get(1));
    // The unit measured is whichever one has the turn when the battle starts; its behavior is then
    // overwritten, so the mission's own setting for it doesn't decide what is timed.
    ServerUnit* unit = engine->GetCurrentUnit();
    unit->aiBehavior = Brain::BehaviorType::Agressive;
    Brain brain(engine->GetLevel());
    // The fixed seed gives every run the same sequence of random numbers. It is set once, so later
    // passes draw on from where the earlier ones stopped instead of repeating the same draws.
    korv::SeededRandom random(3);
    ScopedRandomSource scoped(random);
    for (auto _ : state) {
        // Setting the unit is inside the timed loop, so its cost counts as part of the decision.
        // The loop itself carries no decision out.
        brain.SetUnit(unit);
        benchmark::DoNotOptimize(brain.Think(false));
    }
    KorvaneServer::BattleSession::ResetForTests();
}
BENCHMARK(BM_ThinkOnTheSampleMission)->Unit(benchmark::kMicrosecond);
#endif

void BM_ThinkTenEnemiesOn128(benchmark::State& state) {
    OpenBoardTables tables;
    auto board = OpenBoard(128);
    ServerUnit* unit = Place(*board, 64, 64, 1, {WALK, GUN, JUMP, GUN});
    // The enemies stand in a staggered band: n = 0 gives cell (50, 75), n = 1 (53, 77), n = 2 (56,
    // 79), n = 3 (59, 75), up to (77, 75) for n = 9. They are 11 to 15 cells from the unit along
    // j, beyond the gun's range value of 6.
    for (int32_t n = 0; n < 10; ++n) Place(*board, 50 + 3 * n, 75 + (n % 3) * 2, 0, {GUN, WALK});
    Brain brain(board.get());
    korv::SeededRandom random(3);
    ScopedRandomSource scoped(random);
    for (auto _ : state) {
        brain.SetUnit(unit);
        benchmark::DoNotOptimize(brain.Think(false));
    }
}
BENCHMARK(BM_ThinkTenEnemiesOn128)->Unit(benchmark::kMicrosecond);

// The builders of the base for the benchmark to call.
class Builders : public KorvaneServer::AI::New::AbstractBehavior {
public:
    // Overridden so the class can be instantiated; the benchmark calls the inherited builders
    // directly and needs no decisions from here.
    Decisions CalculateDecisions() override { return {}; }
};

void BM_RunSomewhereToAttackTwoGroups(benchmark::State& state) {
    OpenBoardTables tables;
    auto board = OpenBoard(32);
    ServerUnit* unit = Place(*board, 16, 16, 1, {WALK, JUMP, GUN});
    // Enemies at i = 10, 14, 18 and 22, all at j = 24: eight cells from the unit along j against a
    // gun range of 6, so a firing spot has to be found by moving.
    for (int32_t n = 0; n < 4; ++n) Place(*board, 10 + 4 * n, 24, 0, {GUN});
    Builders builders;
    builders.SetUnit(unit);
    // Needs the unit set just before. The areas are built once, outside the loop, so the time
    // covers the search alone.
    builders.BuildDangerousAreas();
    // With any other number of groups the time would measure a different search. After the skip
    // the loop below ends without running its body, so no early return is needed.
    if (builders.SplitMoveCardsByCat(builders.GetCardsForMoveDictionary()).size() != 2)
        state.SkipWithError("expected two move-card groups");
    for (auto _ : state) benchmark::DoNotOptimize(builders.RunSomewhereToAttack(1.0f, 1.0f, 0.1f, 1.0f));
}
BENCHMARK(BM_RunSomewhereToAttackTwoGroups)->Unit(benchmark::kMicrosecond);

}  // namespace
