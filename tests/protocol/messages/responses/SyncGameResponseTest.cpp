// The state-check answer and its unit records: built from a battle unit,
// compared, written as text, and carried through a protocol table.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Exceptions.h"
#include "data/serialization/Serializer.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "protocol/messages/responses/SyncGameResponse.h"
#include "rules/board/GameUtils.h"
#include "support/BoardFixtures.h"

using korv::testing::LevelBytes;
using korv::testing::LoadBoard;
using korv::testing::MakeUnitData;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::SyncGameResponse;
using KorvaneServer::Utils::Serializer;
using UnitInfo = SyncGameResponse::UnitInfo;

namespace {

// Each card is a one-handed equip card with room for 4 rounds. That 4 is what a filled slot later
// reports as its ammo.
CardData Card(int32_t id) {
    CardData card;
    card.id = id;
    card.type = CardData::Type::Equip;
    card.handType = CardData::HandType::OneHanded;
    card.ammoCapacity = 4;
    return card;
}

// Gives each test a fresh 3 by 3 board with one unit on team 1, id 7, and a card table holding
// cards 101 to 103. The table is static state, so it is filled before the unit is built and
// emptied in TearDown, or its cards would leak into tests that run later. The unit is built with a
// raw pointer to the board. The board is declared first, so the unit is destroyed before it.
class SyncGameResponseTest : public ::testing::Test {
protected:
    void SetUp() override {
        CardsDB::SetItems({Card(101), Card(102), Card(103)});
        board = LoadBoard(LevelBytes::OpenGrid(3, 3));
        board->isServerSide = true;
        GameUtils::Seed(7);
        unit = std::make_unique<ServerUnit>(0, 7, MakeUnitData(1, ServerUnit::UnitType::Unit), 1, board.get(), 1, 0);
    }
    void TearDown() override { CardsDB::SetItems({}); }

    std::unique_ptr<KorvaneServer::GameData::LevelData> board;
    std::unique_ptr<ServerUnit> unit;
};

// Sets the state through the unit's own calls, then takes the snapshot last. A change made after
// the UnitInfo is built is not what these checks are about. Health and effort are not set here:
// health comes with the unit, and effort is compared with the unit's getter instead of a fixed
// number.
TEST_F(SyncGameResponseTest, InitCopiesTheUnitsState) {
    // The ids are deliberately not in ascending order, so a copy that sorted the hand would fail
    // the comparison below.
    unit->AddCards({102, 101});
    // The card comes straight from the table and not from the hand, so the hand still holds both
    // of its cards afterwards.
    unit->Equip(CardsDB::Get(103), 0);
    unit->SetCell(board->GetCell(2, 1));
    unit->SetDirection(ServerUnit::Direction::Left);
    unit->SetTurnIndex(12);
    unit->IncreaseDefence(2, false);
    const UnitInfo info(*unit);
    EXPECT_EQ(info.id, 7);
    EXPECT_EQ(info.type, ServerUnit::UnitType::Unit);
    EXPECT_EQ(info.team, 1);
    EXPECT_EQ(info.health, 10);
    EXPECT_EQ(info.effort, unit->GetEffort());
    EXPECT_EQ(info.defence, 2);
    EXPECT_EQ(info.cellI, 2);
    EXPECT_EQ(info.cellJ, 1);
    EXPECT_EQ(info.direction, ServerUnit::Direction::Left);
    EXPECT_EQ(info.turnIndex, 12);
    ASSERT_TRUE(info.hand.has_value());
    EXPECT_EQ(std::vector<int32_t>(*info.hand), (std::vector<int32_t>{102, 101}));
    // One slot taken: the other gives zeros.
    EXPECT_EQ(info.slot1Card, 103);
    EXPECT_EQ(info.slot1Ammo, 4);
    EXPECT_EQ(info.slot2Card, 0);
    EXPECT_EQ(info.slot2Ammo, 0);
}

// The unit is never given a cell, and the snapshot shows that as -1 for both coordinates, because
// 0 is a real row or column. Its hand is present but empty, which differs from a hand that is
// missing.
TEST_F(SyncGameResponseTest, AUnitOffTheBoardHasNoCellAndEmptySlots) {
    const UnitInfo info(*unit);
    EXPECT_EQ(info.cellI, -1);
    EXPECT_EQ(info.cellJ, -1);
    EXPECT_EQ(info.slot1Card, 0);
    EXPECT_EQ(info.slot2Ammo, 0);
    EXPECT_TRUE(info.hand && info.hand->empty());
}

// Each case copies the base record, changes at most one field and compares both ways round, so a
// comparison that looks at one side alone is caught. A field added to Equals needs a row here.
TEST(UnitInfoTest, EqualsComparesEveryFieldButTheTeam) {
    UnitInfo base;
    base.id = 3;
    base.rage = 50.0f;
    base.hand = korv::List<int32_t>{1, 2};
    struct Case {
        const char* change;
        std::function<void(UnitInfo&)> apply;
        bool equal;
    };
    // Rage is compared with a tolerance. Near 50 neighbouring floats lie about 0.0000038 apart, so
    // 50.000004f is stored as the next float above 50 and still counts as equal, while 50.01f does
    // not.
    const std::vector<Case> cases = {
        {"nothing", [](UnitInfo&) {}, true},
        {"team", [](UnitInfo& u) { u.team = 5; }, true},
        {"rage by less than 0.00001", [](UnitInfo& u) { u.rage = 50.000004f; }, true},
        {"rage by 0.01", [](UnitInfo& u) { u.rage = 50.01f; }, false},
        {"hand order",
         [](UnitInfo& u) {
             u.hand = korv::List<int32_t>{2, 1};
         },
         false},
        {"hand length", [](UnitInfo& u) { u.hand = korv::List<int32_t>{1}; }, false},
        {"id", [](UnitInfo& u) { u.id = 4; }, false},
        {"type", [](UnitInfo& u) { u.type = ServerUnit::UnitType::Barrel; }, false},
        {"health", [](UnitInfo& u) { u.health = 1; }, false},
        {"effort", [](UnitInfo& u) { u.effort = 1; }, false},
        {"defence", [](UnitInfo& u) { u.defence = 1; }, false},
        {"cellI", [](UnitInfo& u) { u.cellI = 1; }, false},
        {"cellJ", [](UnitInfo& u) { u.cellJ = 1; }, false},
        {"direction", [](UnitInfo& u) { u.direction = ServerUnit::Direction::Down; }, false},
        {"slot1Card", [](UnitInfo& u) { u.slot1Card = 1; }, false},
        {"slot1Ammo", [](UnitInfo& u) { u.slot1Ammo = 1; }, false},
        {"slot2Card", [](UnitInfo& u) { u.slot2Card = 1; }, false},
        {"slot2Ammo", [](UnitInfo& u) { u.slot2Ammo = 1; }, false},
        {"turnIndex", [](UnitInfo& u) { u.turnIndex = 1; }, false},
    };
    for (const Case& c : cases) {
        UnitInfo other = base;
        // The change is applied to a copy, so the cases do not build on each other and their order
        // does not matter.
        c.apply(other);
        EXPECT_EQ(base.Equals(&other), c.equal) << c.change;
        EXPECT_EQ(other.Equals(&base), c.equal) << c.change;
    }
    EXPECT_FALSE(base.Equals(nullptr));
    // A null hand counts as an empty one.
    UnitInfo empty, nullHand;
    nullHand.hand.reset();
    EXPECT_TRUE(empty.Equals(&nullHand));
    EXPECT_TRUE(nullHand.Equals(&empty));
}

// The whole text is compared, spacing included: there is no space before "hand:". The two fields
// of slot 2 are left unset and must appear as 0, not be dropped.
TEST(UnitInfoTest, ToStringNamesEveryFieldWithAFullStopInTheRage) {
    UnitInfo info;
    info.id = 1;
    info.type = ServerUnit::UnitType::UnitWithAI;
    info.team = 2;
    info.health = 9;
    info.effort = 14;
    info.defence = 3;
    info.rage = 12.5f;
    info.cellI = 4;
    info.cellJ = 5;
    info.direction = ServerUnit::Direction::Right;
    info.hand = korv::List<int32_t>{101, 102};
    info.slot1Card = 103;
    info.slot1Ammo = 2;
    info.turnIndex = 8;
    EXPECT_EQ(info.ToString(),
              "UnitInfo{id:1; type:UnitWithAI; team:2; health:9; effort:14; defence:3; rage:12.5; cell(4,5); "
              "direction:Right; slot1Card:103; slot1Ammo:2; slot2Card:0; slot2Ammo:0;hand:(101, 102); turnIndex:8;}");
    // A missing hand is written as (null), so the text tells it apart from an empty one although
    // Equals does not.
    info.hand.reset();
    EXPECT_NE(info.ToString().find(";hand:(null); turnIndex:8;}"), std::string::npos);
}

// The clock is replaced before the response is built, because the timestamp is taken at
// construction. The response is const, so nothing could fill it in later.
TEST(SyncGameResponseWireTest, ANewAnswerHasNoUnitsAndAnEmptyError) {
    korv::ManualClock clock;
    clock.SetUtcMillis(63'000'000'000'000);
    korv::ScopedClock scoped(clock);
    const SyncGameResponse response;
    EXPECT_EQ(response.code(), OperationCodes::SyncGame);
    EXPECT_TRUE(response.units.empty());
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.serverTimestampUTC, 63'000'000'000'000);
}

TEST(SyncGameResponseWireTest, UnitsTravelWithTheirOptionalFields) {
    SyncGameResponse sent;
    UnitInfo unit;
    unit.id = 2;
    unit.rage = 33.25f;
    unit.hand = korv::List<int32_t>{5, 6};
    unit.slot2Ammo = 3;
    // 2 to the power of 40 does not fit in 32 bits, so a turn index narrowed on the way would come
    // back changed.
    unit.turnIndex = 1LL << 40;
    sent.units.push_back(unit);
    sent.error = "desync";
    sent.requestUID = 77;
    const std::optional<korv::DataTable> table = Serializer::ToData(sent);
    ASSERT_TRUE(table.has_value());
    SyncGameResponse received;
    Serializer::FromData(*table, received);
    ASSERT_EQ(received.units.size(), 1u);
    EXPECT_TRUE(received.units[0].Equals(&unit));
    // Equals ignores the team and tolerates small differences in rage, so the texts are compared
    // as well to cover the team.
    EXPECT_EQ(received.units[0].ToString(), unit.ToString());
    EXPECT_EQ(received.error, "desync");
    EXPECT_EQ(received.requestUID, 77);
}

TEST(SyncGameResponseWireTest, AReceivedAnswerWithoutTheErrorFails) {
    SyncGameResponse sent;
    std::optional<korv::DataTable> table = Serializer::ToData(sent);
    ASSERT_TRUE(table.has_value());
    // Key 1 is the error's entry. Without it the reader throws to the caller instead of returning
    // an answer with an empty error.
    table->Remove(1);
    SyncGameResponse received;
    EXPECT_THROW(Serializer::FromData(*table, received), korv::InvalidDataException);
}

TEST(SyncGameResponseWireTest, AReceivedUnitWithoutItsHandHasNone) {
    UnitInfo sent;
    sent.hand.reset();
    const korv::Value table = Serializer::SerializeValue(sent);
    UnitInfo received;
    // The target starts with a hand of its own, which proves that the reader clears the field when
    // the entry is absent and does not just leave it alone.
    received.hand = korv::List<int32_t>{1};
    Serializer::FromData(table.As<korv::DataTable>(), received);
    EXPECT_FALSE(received.hand.has_value());
}

}  // namespace
