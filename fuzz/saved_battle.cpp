// A saved battle restored into a fresh engine on an 8 x 8 open level (a
// soldier, an enemy, a mine and two cards are known): what restores must save,
// and what it saves must restore again; the checks the client makes of a
// restored battle (what no battle goes on from, whether it stands at a save
// point) take any of them.
//
// With KORVANE_WRITE_SEED=<file> set, the target first writes a saved battle of
// its own world there (a seed for the corpus).

#include <cstdlib>
#include <exception>

#include "core/Stream.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/CardsDB.h"
#include "data/tables/UnitsDB.h"
#include "fuzz/FuzzSupport.h"
#include "rules/board/GameUtils.h"
#include "rules/board/LevelData.h"
#include "rules/cards/Status.h"
#include "rules/engine/AbstractUser.h"
#include "rules/engine/SavedBattleChecks.h"
#include "rules/engine/ServerGameLogic.h"

using KorvaneServer::ServerGameLogic;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::UnitData;

namespace {

constexpr int32_t SIDE = 8;

void KnowTables() {
    std::vector<UnitData> units;
    for (auto [id, type] : {std::pair{1, ServerUnit::UnitType::Unit}, std::pair{2, ServerUnit::UnitType::UnitWithAI},
                            std::pair{3, ServerUnit::UnitType::Mine}}) {
        UnitData unit;
        unit.id = id;
        unit.type = type;
        unit.health = 10;
        unit.size = 1;
        unit.movePoints = 3;
        unit.visibilityRange = 3;
        unit.maxHealthCoeff2 = 1.0f;
        units.push_back(unit);
    }
    KorvaneServer::GameData::UnitsDB::SetItems(std::move(units));
    std::vector<CardData> cards(2);
    cards[0].id = 1;
    cards[0].actionType = CardData::ActionType::Damage;
    cards[1].id = 2;
    cards[1].actionType = CardData::ActionType::Heal;
    KorvaneServer::GameData::CardsDB::SetItems(std::move(cards));
}

korv::Bytes Level() {
    korv::MemoryStream stream;
    korv::BinaryWriter w(stream);
    w.Write(uint8_t{10});
    for (int32_t v : {0, 0, SIDE, SIDE, SIDE * SIDE}) w.Write(v);
    for (int i = 0; i < SIDE; ++i)
        for (int j = 0; j < SIDE; ++j) {
            w.Write(static_cast<uint8_t>(i));
            w.Write(static_cast<uint8_t>(j));
            w.Write(false);
            w.Write(true);
            w.Write(true);
        }
    for (int32_t v : {0, 0, 0, 0}) w.Write(v);
    return stream.TakeBytes();
}

std::unique_ptr<ServerGameLogic> Engine() {
    auto engine = std::make_unique<ServerGameLogic>(nullptr, KorvaneServer::GameType::UNDEFINED, false, -1);
    engine->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
    engine->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), false);
    engine->EndRegistration();
    return engine;
}

// Null when the bytes do not restore.
std::unique_ptr<ServerGameLogic> Restore(const korv::Bytes& saved) {
    auto engine = Engine();
    korv::MemoryStream level(Level());
    korv::MemoryStream stream(saved);
    try {
        engine->Init(level, nullptr, &stream);
    } catch (const std::exception&) {
        return nullptr;
    }
    return engine;
}

// A soldier with a status and a buff, an enemy and the soldier's mine.
void WriteSeed(const char* path) {
    auto engine = Engine();
    korv::MemoryStream level(Level());
    engine->Init(level);
    auto* board = engine->GetLevel();
    ServerUnit* soldier = board->CreateUnit(0, 1, 0, 1);
    soldier->SetCell(board->GetCell(1, 1));
    board->UnitCreated(soldier);
    ServerUnit* enemy = board->CreateUnit(0, 2, 1, 1);
    enemy->SetCell(board->GetCell(5, 5));
    board->UnitCreated(enemy);
    board->SpawnUnit(soldier, 3, 0, board->GetCell(2, 2), KorvaneServer::UnitDirection::Up, 1);
    auto status = std::make_unique<KorvaneServer::Statuses::Status>();
    status->SetData(KorvaneServer::Statuses::Status::Type::UnitStartTurn, KorvaneServer::GameData::CardsDB::Get(2), 2,
                    3, false);
    soldier->AddStatus(std::move(status));
    auto buff = std::make_unique<KorvaneServer::Buffs::Buff>();
    buff->Setup(KorvaneServer::Buffs::Buff::ConditionType::None, KorvaneServer::Buffs::Buff::EventType::UnitTurn,
                KorvaneServer::Buffs::Buff::UseType::None, KorvaneServer::Buffs::Buff::SpecialType::Normal, nullptr, 2,
                5);
    soldier->AddBuff(std::move(buff));
    korv::WriteAllBytes(path, GameUtils::CreateSaveGame(*engine));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool known = (KnowTables(), true);
    (void)known;
    korv::fuzz::QuietLog quiet;
    static const bool seeded = [] {
        if (const char* path = std::getenv("KORVANE_WRITE_SEED")) WriteSeed(path);
        return true;
    }();
    (void)seeded;
    auto engine = Restore(korv::Bytes(data, data + size));
    if (!engine) return 0;
    KorvaneServer::RestoredBattleProblems(*engine, {});
    KorvaneServer::IsSavePoint(*engine);
    korv::Bytes saved;
    try {
        saved = GameUtils::CreateSaveGame(*engine);
    } catch (const std::exception& e) {
        korv::fuzz::Expect(false, std::string("a restored battle does not save: ") + e.what());
    }
    korv::fuzz::Expect(Restore(saved) != nullptr, "a saved battle does not restore");
    return 0;
}
