// The status walk of a unit at the start of its turn: a status that adds
// another during the walk, ended statuses leaving with their event.

#include "EngineFixture.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/RemoveStatusEvent.h"
#include "rules/cards/Status.h"

namespace korv::testing {
namespace {

using KorvaneServer::Events::EventId;
using KorvaneServer::Statuses::Status;

// The ids under which the tests register their status cards. Registration through SetItems has to
// come before MakeStatus, which looks the card up by its id. START is the same status type that
// MakeStatus gives each status, so a walk started with it reaches them.
constexpr int32_t ADDING_STATUS = 510;
constexpr int32_t HEALING_STATUS = 511;
constexpr int32_t BURNING_STATUS = 513;
constexpr auto START = static_cast<uint8_t>(Status::Type::UnitStartTurn);

// Starts from the hit card, so any field not set here keeps that card's value. What the parameters
// mean depends on the action: {1, 0, 0} restores one health with Heal and takes one with Damage,
// while StatusUnitStartTurn reads the id of the card to add from the first.
CardData StatusCard(int32_t id, CardData::ActionType action, std::array<int32_t, 3> parameters) {
    CardData card = MakeHitCard();
    card.id = id;
    card.targetType = CardData::TargetType::Everyone;
    card.actionType = action;
    card.actionParameters = parameters;
    return card;
}

// The status takes its id from the holder's own counter, so build it for the unit it will be added
// to. The caller owns it until AddStatus takes it over.
std::unique_ptr<Status> MakeStatus(ServerUnit& holder, int32_t cardId, int32_t duration) {
    auto status = std::make_unique<Status>();
    status->SetData(Status::Type::UnitStartTurn, KorvaneServer::GameData::CardsDB::Get(cardId), 1, duration, false);
    status->id = holder.GetNextStatusId();
    return status;
}

// The adding status runs first and puts the healing one on the same hero while the walk is still
// going. Health going from 5 to 6, and not to 7, shows that the new status was applied in that
// same walk and just once.
TEST_F(EngineTest, AStatusAddedDuringTheWalkIsHiddenAppliedOnceAndEndsLast) {
    KorvaneServer::GameData::CardsDB::SetItems(
        {MakeMoveCard(), MakeHitCard(),
         StatusCard(ADDING_STATUS, CardData::ActionType::StatusUnitStartTurn, {HEALING_STATUS, 1, 2}),
         StatusCard(HEALING_STATUS, CardData::ActionType::Heal, {1, 0, 0})});
    StartBattle();
    ServerUnit* hero = Current();
    hero->SetStats(5, -1, -1, -1, -1, -1, -1, -1);
    hero->AddStatus(MakeStatus(*hero, ADDING_STATUS, 3));
    // Drops whatever the start of the battle and AddStatus queued, so that the count of two below
    // covers the walk's events alone.
    engine->ClearDelayedEvents(false);
    engine->CheckAndApplyStatuses(START, hero);
    ASSERT_EQ(hero->GetStatuses().size(), 2u);
    EXPECT_EQ(hero->GetStatuses()[0]->GetCard()->id, ADDING_STATUS);
    EXPECT_EQ(hero->GetStatuses()[1]->GetCard()->id, HEALING_STATUS);
    EXPECT_TRUE(hero->GetStatuses()[1]->IsHidden());
    EXPECT_EQ(hero->health, 6);
    const auto events = engine->ProcessDelayedEvents();
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), 2u);
    // The events keep the order of application: the card that adds comes before the card it added.
    EXPECT_EQ(static_cast<KorvaneServer::Events::CardUsedEvent&>(*(*events)[0]).cardId, ADDING_STATUS);
    EXPECT_EQ(static_cast<KorvaneServer::Events::CardUsedEvent&>(*(*events)[1]).cardId, HEALING_STATUS);
    try {
        // A missing unit is refused with an exception and not treated as a walk with nothing to
        // do.
        engine->CheckAndApplyStatuses(START, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const korv::ArgumentNullException&) {
    }
}

TEST_F(EngineTest, AnEndedStatusLeavesWithItsEvent) {
    KorvaneServer::GameData::CardsDB::SetItems(
        {MakeMoveCard(), MakeHitCard(), StatusCard(HEALING_STATUS, CardData::ActionType::Heal, {1, 0, 0})});
    StartBattle();
    ServerUnit* hero = Current();
    hero->AddStatus(MakeStatus(*hero, HEALING_STATUS, 1));
    // Read before the walk, because afterwards the list is empty and the event is the one place
    // left that names the status.
    const int32_t statusId = hero->GetStatuses()[0]->id;
    // A duration of 1 lowered once leaves 0, so the status has already ended when the walk meets
    // it.
    hero->GetStatuses()[0]->DecreaseDuration();
    engine->ClearDelayedEvents(false);
    engine->CheckAndApplyStatuses(START, hero);
    EXPECT_TRUE(hero->GetStatuses().empty());
    const auto events = engine->ProcessDelayedEvents();
    ASSERT_TRUE(events.has_value());
    // One event means the removal alone: an ended status is not applied a last time on its way
    // out, or a card event would stand here too.
    ASSERT_EQ(events->size(), 1u);
    const auto& removed = static_cast<KorvaneServer::Events::RemoveStatusEvent&>(*(*events)[0]);
    EXPECT_EQ(removed.statusId, statusId);
    EXPECT_EQ(removed.unitId, hero->id);
}

// A walk over no status queues nothing and leaves the list open: a status added after it goes
// straight into the list (not aside, as during a walk) and the next walk applies it.
TEST_F(EngineTest, AWalkOverNoStatusQueuesNothingAndLeavesTheListOpen) {
    KorvaneServer::GameData::CardsDB::SetItems(
        {MakeMoveCard(), MakeHitCard(), StatusCard(HEALING_STATUS, CardData::ActionType::Heal, {1, 0, 0})});
    // The first pass walks a list that held nothing in this test, the second one that an earlier
    // walk has just emptied. Both have to leave the unit in the same state.
    for (const bool hadOne : {false, true}) {
        SCOPED_TRACE(hadOne);
        StartBattle();
        ServerUnit* hero = Current();
        hero->SetStats(5, -1, -1, -1, -1, -1, -1, -1);
        if (hadOne) {  // one that has ended, so that the first walk removes it
            hero->AddStatus(MakeStatus(*hero, HEALING_STATUS, 1));
            hero->GetStatuses()[0]->DecreaseDuration();
            engine->CheckAndApplyStatuses(START, hero);
            ASSERT_TRUE(hero->GetStatuses().empty());
        }
        // In the second pass the first walk has queued the removal of the ended status. Without
        // this line that event would make the check for an empty queue fail.
        engine->ClearDelayedEvents(false);
        engine->CheckAndApplyStatuses(START, hero);
        EXPECT_FALSE(engine->ProcessDelayedEvents().has_value());
        EXPECT_EQ(hero->health, 5);
        hero->AddStatus(MakeStatus(*hero, HEALING_STATUS, 3));
        ASSERT_EQ(hero->GetStatuses().size(), 1u);
        engine->CheckAndApplyStatuses(START, hero);
        // The status added after the empty walk heals once, from 5 to 6.
        EXPECT_EQ(hero->health, 6);
        const auto events = engine->ProcessDelayedEvents();
        ASSERT_TRUE(events.has_value());
        ASSERT_EQ(events->size(), 1u);
        EXPECT_EQ(static_cast<KorvaneServer::Events::CardUsedEvent&>(*(*events)[0]).cardId, HEALING_STATUS);
    }
}

TEST_F(EngineTest, ABurningDeathCountsForTheTeamOfTheStatusesUser) {
    CardData burning = StatusCard(BURNING_STATUS, CardData::ActionType::Damage, {1, 0, 0});
    burning._customTags = static_cast<int32_t>(CardData::CustomTag::BurningStatus);
    KorvaneServer::GameData::CardsDB::SetItems({MakeMoveCard(), MakeHitCard(), burning});
    // A team-1 unit that dies with nobody credited would count for team 0; the
    // status's team takes the kill whichever it is.
    for (const int32_t statusTeam : {0, 1}) {
        SCOPED_TRACE(statusTeam);
        StartBattle();
        KorvaneServer::GameData::LevelData* board = engine->GetLevel();
        // A soldier of team 1 (the spawned AI soldiers' kills are not counted).
        ServerUnit* enemy = board->CreateUnit(0, 1, 1, 1);
        // The unit gets its cell before UnitCreated announces it to the board.
        enemy->SetCell(board->GetCell(5, 5));
        board->UnitCreated(enemy);
        // Copied now because the unit leaves the board when the events are processed; from then on
        // the test goes by the id and no longer touches the pointer.
        const int32_t enemyId = enemy->id;
        // One health against a burn of one damage: the first application kills.
        enemy->SetStats(1, -1, -1, -1, -1, -1, -1, -1);
        auto status = MakeStatus(*enemy, BURNING_STATUS, 2);
        // The user is the hero for team 0 and unit 1 for team 1. The team is handed over
        // separately, and it is the value that killedByTeam must match.
        status->SetUser(statusTeam == 0 ? Current()->id : 1, statusTeam);
        enemy->AddStatus(std::move(status));
        // The check compares differences, so kills counted earlier do not matter. With statusTeam
        // 0, counter 0 must rise by one and counter 1 must stay as it was.
        const int32_t killsBefore[2] = {board->GetEnemyKilledForTeam(0), board->GetEnemyKilledForTeam(1)};
        engine->CheckAndApplyStatuses(START, enemy);
        EXPECT_TRUE(enemy->IsDead());
        EXPECT_EQ(enemy->killedByTeam, statusTeam);
        engine->ProcessDelayedEvents();  // the dead unit leaves the board and its kill is counted
        EXPECT_EQ(engine->GetUnitById(enemyId), nullptr);
        EXPECT_EQ(board->GetEnemyKilledForTeam(statusTeam), killsBefore[statusTeam] + 1);
        EXPECT_EQ(board->GetEnemyKilledForTeam(1 - statusTeam), killsBefore[1 - statusTeam]);
    }
}

}  // namespace
}  // namespace korv::testing
