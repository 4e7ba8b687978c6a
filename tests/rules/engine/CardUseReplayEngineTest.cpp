// A card use calculated by the engine reaches a client copy of the board as
// its answer: the client rebuilds the start's spawns, applies the spawned
// units and status removals the answer carries, replays the record, and ends
// with the same units as the engine.

#include "EngineFixture.h"
#include "protocol/messages/events/RemoveStatusEvent.h"
#include "protocol/messages/events/SpawnEvent.h"
#include "protocol/messages/events/SpawnedUnitEvent.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/responses/SyncGameResponse.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "rules/board/CellData.h"
#include "rules/cards/Status.h"
#include "rules/engine/MessageCopy.h"

namespace korv::testing {
namespace {

using KorvaneServer::Events::AbstractGameEvent;
using KorvaneServer::Operations::SyncGameResponse;
using KorvaneServer::Operations::UseCardResponse;

// One test keeps two boards in step: the engine's, changed by running requests, and a client
// LevelData, fed from recorded events and answers. UnitsText turns either board into text, and the
// texts are compared before the first card and after each one, so a difference is tied to the step
// that caused it. Within an answer the order counts: the carried events are applied first, then
// the record is set up on the client's board and used.
constexpr int32_t SPAWN_CARD = 503;
constexpr int32_t CLEAR_CARD = 504;

std::string UnitsText(const KorvaneServer::GameData::LevelData& board) {
    std::vector<std::string> lines;
    for (const ServerUnit* unit : board.units) {
        SyncGameResponse::UnitInfo info;
        info.Init(*unit);
        info.effort = 0;  // the client spends its own card locally, outside this record
        // The turn index is left out of the comparison too.
        info.turnIndex = 0;
        // The number of statuses is what shows a removal that reached only one of the boards.
        lines.push_back(info.ToString() + " statuses " + std::to_string(unit->GetStatuses().size()));
    }
    // The engine moves the acting unit to the end of its list, so the order of units may differ
    // between boards that hold the same units.
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// Needs the hit card in CardsDB, so it is called after SetItems. The test calls it once for each
// copy of the hero, to keep the boards equal.
void AddNegativeStatus(ServerUnit& unit) {
    auto status = std::make_unique<KorvaneServer::Statuses::Status>();
    status->SetData(KorvaneServer::Statuses::Status::Type::UnitStartTurn,
                    KorvaneServer::GameData::CardsDB::Get(HIT_CARD), 2, 3, false);
    // A removal event names its status by id, so both copies of the hero must hand out the same
    // one here.
    status->id = unit.GetNextStatusId();
    unit.AddStatus(std::move(status));
}

TEST_F(EngineTest, TheClientCopyFollowsTheEngineThroughSpawnedUnitsAndStatusRemovals) {
    // Fields not set below keep the hit card's values.
    CardData spawn = MakeHitCard();
    spawn.id = SPAWN_CARD;
    spawn.actionType = CardData::ActionType::SpawnUnit;
    spawn.actionParameters = {1, 0, 0};
    spawn.selectionType = CardData::SelectionType::Cell;
    spawn.targetType = CardData::TargetType::EmptyCell;
    CardData clear = MakeHitCard();
    clear.id = CLEAR_CARD;
    clear.actionType = CardData::ActionType::ClearStatusByType;
    // Clears statuses of the kind the hit card makes.
    clear.actionParameters = {static_cast<int32_t>(KorvaneServer::Statuses::Status::GetStatusType(MakeHitCard())), 0, 0};
    clear.targetType = CardData::TargetType::Everyone;
    KorvaneServer::GameData::CardsDB::SetItems({MakeMoveCard(), MakeHitCard(), spawn, clear});
    StartBattle();

    // The client's board: the level, then the spawns the first unit-turn event carried.
    auto client = LoadBoard(BattleLevel(heroDefinition));
    // The client's board is built from the level alone, so it takes this from the engine.
    client->SetTeamsHumanity(engine->GetTeamsHumanity());
    ASSERT_GE(team0.events.size(), 2u);
    // The human side's second event is the first turn's, and its triggered events hold the spawns.
    const auto& turn = static_cast<const KorvaneServer::Events::UnitTurnEvent&>(*team0.events[1]);
    for (const auto& e : *turn.triggeredEvents)
        if (const auto* s = dynamic_cast<const KorvaneServer::Events::SpawnEvent*>(e.get()))
            client->OnSpawnUnit(s->unitId, s->spawnerId, s->cellIndex, s->unitIndex, s->deckId, s->unitLevel, nullptr,
                                AccountData::ArmorType::PowerArmor, {}, nullptr, s->turnIndex, 0, s->cellI,
                                s->cellJ);
    ServerUnit* hero = Current();
    // The lookup works because the spawns above passed on the engine's unit ids.
    ServerUnit* clientHero = client->GetUnitById(hero->id);
    ASSERT_NE(clientHero, nullptr);
    AddNegativeStatus(*hero);
    AddNegativeStatus(*clientHero);
    // Without equal boards here, a later difference could not be blamed on a card.
    ASSERT_EQ(UnitsText(*engine->GetLevel()), UnitsText(*client));

    // Applies what an answer carries, as the client does, then replays its record.
    auto apply = [&](const AbstractResponse& sent) {
        // The copy is bound to the client's board below, while the record in the engine's answer
        // stays as it was sent.
        const std::unique_ptr<UseCardResponse> answer = KorvaneServer::CopyMessage(static_cast<const UseCardResponse&>(sent));
        // The list is optional: it has no value when the command queued no events.
        if (answer->triggeredEvents)
            for (const auto& e : *answer->triggeredEvents) {
                if (const auto* s = dynamic_cast<const KorvaneServer::Events::SpawnedUnitEvent*>(e.get()))
                    client->OnSpawnUnit(client->GetUnitById(hero->id), s->unitId, s->unitDataId, s->cellI, s->cellJ,
                                        s->deckId, s->unitLevel, s->team,
                                        static_cast<KorvaneServer::UnitDirection>(s->direction), s->turnIndex, 0,
                                        nullptr);
                if (const auto* r = dynamic_cast<const KorvaneServer::Events::RemoveStatusEvent*>(e.get()))
                    client->GetUnitById(r->unitId)->RemoveStatus(r->statusId);
            }
        // A fatal assertion leaves only this lambda, which therefore has to return void.
        ASSERT_NE(answer->useCardProcessor, nullptr);
        answer->useCardProcessor->Setup(client.get());
        answer->useCardProcessor->Use();
    };

    auto spawned = Run(*Play(hero->id, 2, SPAWN_CARD, 1, 1));
    apply(*spawned);
    // Four units at the start and one spawned make 5. Equal texts alone would also pass if neither
    // board had gained a unit.
    ASSERT_EQ(engine->GetLevel()->units.size(), 5u);
    EXPECT_EQ(UnitsText(*engine->GetLevel()), UnitsText(*client));

    auto cleared = Run(*Play(hero->id, 2, CLEAR_CARD, 0, 0));
    // Only the engine has run the card at this point; the client's hero loses its status in apply.
    EXPECT_TRUE(hero->GetStatuses().empty());
    apply(*cleared);
    EXPECT_TRUE(clientHero->GetStatuses().empty());
    EXPECT_EQ(UnitsText(*engine->GetLevel()), UnitsText(*client));
}

}  // namespace
}  // namespace korv::testing
