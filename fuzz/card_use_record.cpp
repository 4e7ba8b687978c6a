// A card-use record received from the server, bound to a small board and
// replayed there: the input is the record's protocol table. A replay draws no
// random number (the generator refuses every draw), and a record that cannot be
// replayed is refused with an error, never a crash.

#include <exception>
#include <memory>
#include <vector>

#include "core/GameUtilsCore.h"
#include "core/RandomSource.h"
#include "core/Stream.h"
#include "data/serialization/Serializer.h"
#include "data/tables/CardsDB.h"
#include "data/tables/UnitsDB.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzValues.h"
#include "rules/board/LevelData.h"
#include "rules/cards/UseCardProcessor.h"
#include "tests/support/LevelBytes.h"

using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::GameData::UnitData;
using KorvaneServer::GameData::UnitsDB;
using KorvaneServer::Utils::Serializer;
using KorvaneServer::Utils::UseCardProcessor;

namespace {

CardData Card(int32_t id, CardData::ActionType action, std::array<int32_t, 3> parameters) {
    CardData card;
    card.id = id;
    card.type = CardData::Type::Use;
    card.selectionType = CardData::SelectionType::Unit;
    card.targetType = CardData::TargetType::Enemy;
    card.actionType = action;
    card.actionParameters = parameters;
    card.accuracy = 100;
    card.range = 6;
    card.amountRestriction = 1;
    card.armorCompatibility = {true};
    return card;
}

// A soldier (unit 1) and cards 1 to 4: a damage card that also draws for its user, a heal
// card, a trigger card that puts status card 1 on its targets, and a draw card.
void KnowTables() {
    UnitData soldier;
    soldier.id = 1;
    soldier.health = 10;
    soldier.size = 1;
    soldier.movePoints = 3;
    soldier.visibilityRange = 3;
    soldier.maxHealthCoeff2 = 1.0f;
    UnitsDB::SetItems({soldier});
    using A = CardData::ActionType;
    CardData damage = Card(1, A::Damage, {4, 0, 0});
    damage.additionalActionType = A::DrawCards;
    damage.additionalActionParameters = {2, 0, 0};
    damage.additionalActionTargetType = CardData::AdditionActionTargetType::Self;
    CardData trigger = Card(3, A::StatusUnitStartTurn, {1, 2, 2});
    trigger.isTrigger = true;
    trigger.firstTriggerCondition = CardData::TriggerConditionType::AlwaysTrue;
    trigger.triggerParameters = std::array<int32_t, 4>{};
    trigger.triggerAction = A::StatusUnitStartTurn;
    trigger.triggerActionParameters = std::array<int32_t, 3>{1, 2, 2};
    trigger.triggerActionTargetType = CardData::AdditionActionTargetType::Targets;
    CardsDB::SetItems({damage, Card(2, A::Heal, {3, 0, 0}), trigger, Card(4, A::DrawCards, {2, 0, 0})});
}

// Units 1 (at 3,0), 2 (an enemy at 3,3) and 3 (an ally at 2,0), each holding cards 1 to 4.
std::unique_ptr<LevelData> Board() {
    static const korv::Bytes level = korv::testing::LevelBytes::OpenGrid(8, 8).Build();
    auto board = std::make_unique<LevelData>(nullptr, nullptr, nullptr, -1);
    korv::MemoryStream stream(level);
    board->Init(stream, false);
    const int32_t places[3][3] = {{0, 3, 0}, {1, 3, 3}, {0, 2, 0}};
    for (const auto& place : places) {
        ServerUnit* unit = board->CreateUnit(0, 1, place[0], 1);
        unit->SetCell(board->GetCell(place[1], place[2]));
        board->UnitCreated(unit);
        unit->SetCustomDeck({CardsDB::Get(1), CardsDB::Get(2)});
        unit->AddCards({1, 2, 3, 4});
    }
    return board;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool known = (KnowTables(), true);
    (void)known;
    korv::fuzz::QuietLog quiet;
    const korv::DataTable table = korv::fuzz::ValueInput(data, size).ReadTable();
    auto board = Board();
    korv::ScriptedRandom noDraws;
    korv::IRandomSource* previous = GameUtilsCore::SetRandomSource(&noDraws);
    try {
        UseCardProcessor received;
        Serializer::FromData(table, received);
        (void)received.TargetWillDie();
        received.Setup(board.get());
        received.Use();
        (void)received.ToString();
    } catch (const std::exception&) {
        // refused
    }
    GameUtilsCore::SetRandomSource(previous);
    return 0;
}
