// Placing the squad on a player spawner: a selected mate the spawner does not
// list is left out with a warning and takes no cell; a forced mate it does not
// list stops the start.

#include "EngineFixture.h"

namespace korv::testing {
namespace {

using Units = AccountData::PlayerUnits;

struct SquadCase {
    const char* name;
    std::vector<Units> selected;
    // The squad spawner's units after the hero (the fixture lists MATE_DEFINITION).
    std::vector<int32_t> mateUnits;
    // The spawner's unit indexes on the squad's spawn cells 0, 1, 2 (the hero is 0).
    std::vector<int32_t> placed;
    // The warning's text, or "" for none.
    std::string warning;
};

class SquadPlacementTest : public EngineTest, public ::testing::WithParamInterface<SquadCase> {};

TEST_P(SquadPlacementTest, PlacesTheListedMatesOnTheNextCells) {
    const SquadCase& c = GetParam();
    ::GameParameters::mate3Prefab = 23;  // a unit no spawner of the fixture lists
    AccountData* account = KorvaneServer::BattleSession::account();
    account->selectedMates = c.selected;
    account->matesData.assign(AccountData::MATES_COUNT, AccountData::MateConfig(2, 0));

    LevelBytes level = BattleLevel(heroDefinition);
    level.spawners[0].cells = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    level.spawners[0].units = {heroDefinition};
    for (int32_t unit : c.mateUnits) level.spawners[0].units.push_back(unit);
    StartBattleOn(level);

    std::vector<int32_t> placed;
    for (uint8_t j = 0; j < 3; ++j)
        if (const ServerUnit* unit = engine->GetLevel()->FindUnit(engine->GetLevel()->GetCell(0, j)))
            placed.push_back(unit->spawnerUnitIndex);
    EXPECT_EQ(placed, c.placed);
    const std::vector<std::string> warnings = log.Messages(LogLevel::Warning);
    if (c.warning.empty()) {
        EXPECT_TRUE(warnings.empty()) << warnings.front();
    } else {
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], c.warning);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SquadPlacementTest,
    ::testing::Values(
        SquadCase{"listed", {Units::Mate1, Units::Mate2}, {MATE_DEFINITION, MATE2_DEFINITION},
                  {0, 1, 2}, ""},
        SquadCase{"unit_changed_in_the_level", {Units::Mate1}, {99}, {0},
                  "Selected mate Mate1 (UnitDataId=21) not found in spawner 0 (questObjectId=10), not spawned"},
        SquadCase{"unlisted_mate_takes_no_cell", {Units::Mate3, Units::Mate2}, {MATE_DEFINITION, MATE2_DEFINITION},
                  {0, 2},
                  "Selected mate Mate3 (UnitDataId=23) not found in spawner 0 (questObjectId=10), not spawned"},
        SquadCase{"not_a_mate", {static_cast<Units>(200), Units::Mate1}, {MATE_DEFINITION}, {0, 1},
                  "Selected mate 200 (UnitDataId=-1) not found in spawner 0 (questObjectId=10), not spawned"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, AForcedMateWithoutItsUnitOrCellInTheSpawnerStopsTheStart) {
    struct Case {
        int32_t forcedMate;
        size_t cells;
        const char* error;
    };
    for (const Case& c : {Case{99, 2, "Forced mate prefab not found in spawner! UnitDataId=99"},
                          Case{MATE2_DEFINITION, 1,
                               "Forced mate has no spawn cell in spawner 0 (questObjectId=10)! UnitDataId=22"}}) {
        SCOPED_TRACE(c.error);
        mission.forcedMateId = c.forcedMate;
        LevelBytes level = BattleLevel(heroDefinition);
        level.spawners[0].units.push_back(MATE2_DEFINITION);
        level.spawners[0].cells.resize(c.cells);
        try {
            StartBattleOn(level);
            ADD_FAILURE() << "the battle started";
        } catch (const korv::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

}  // namespace
}  // namespace korv::testing
