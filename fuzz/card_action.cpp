// A card action received from the server and replayed on a board: the first
// byte picks the action class (its class id, 1 to 30), the rest is the received
// table. The action binds itself from its ints to a 4 x 4 board with two units
// and three known cards and is used; whatever the ints say, a use either works
// or fails with an exception, and the units stay on the board.

#include <exception>
#include <memory>

#include "data/serialization/Serializer.h"
#include "data/tables/CardsDB.h"
#include "data/tables/UnitsDB.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzValues.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Action.h"
#include "tests/support/LevelBytes.h"

using KorvaneServer::ServerUnit;
using KorvaneServer::Actions::Action;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::LevelData;
using KorvaneServer::GameData::UnitData;
using KorvaneServer::GameData::UnitsDB;
using KorvaneServer::Utils::Serializer;

namespace {

void KnowTables() {
    UnitData unit;
    unit.id = 1;
    unit.type = KorvaneServer::ServerUnitEnums::UnitType::Unit;
    unit.health = 10;
    unit.size = 1;
    unit.maxHealthCoeff2 = 1.0f;
    UnitsDB::SetItems({unit});
    std::vector<CardData> cards(3);
    for (int32_t n = 0; n < 3; ++n) cards[static_cast<size_t>(n)].id = n + 1;
    cards[0].actionType = CardData::ActionType::Damage;
    cards[1].actionType = CardData::ActionType::Heal;
    cards[2].type = CardData::Type::Move;
    CardsDB::SetItems(std::move(cards));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool known = (KnowTables(), true);
    (void)known;
    if (size == 0) return 0;
    korv::fuzz::QuietLog quiet;
    korv::fuzz::ValueInput input(data + 1, size - 1);
    korv::DataTable table = input.ReadTable();
    table.Set(Serializer::KEY_TYPE, korv::Value(static_cast<int32_t>(data[0] % 30 + 1)));
    std::unique_ptr<korv::Serializable> read;
    try {
        read = Serializer::DeserializeValue(Action::StaticClassInfo(), korv::Value(table));
    } catch (const std::exception&) {
        return 0;
    }
    auto* action = dynamic_cast<Action*>(read.get());
    if (!action) return 0;

    LevelData board(nullptr, nullptr, nullptr, -1);
    korv::MemoryStream level(korv::testing::LevelBytes::OpenGrid(4, 4).Build());
    board.Init(level, false);
    for (auto [i, j, team] : {std::tuple{1, 1, 0}, std::tuple{2, 2, 1}}) {
        ServerUnit* unit = board.CreateUnit(0, 1, team, 1);
        unit->SetCell(board.GetCell(i, j));
        board.UnitCreated(unit);
        const std::vector<int32_t> hand{1, 2, 3};
        unit->SetHand(&hand);
    }
    try {
        action->SetDataFromParameters(&board);
        action->Use(&board);
    } catch (const std::exception&) {
        return 0;
    }
    korv::fuzz::Expect(board.units.size() >= 2, "a replayed action took a unit off the board");
    return 0;
}
