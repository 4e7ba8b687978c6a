// Moves and equipment played through the use-card command: a move stopped by a
// melee overwatch, jumps and teleports, a walk halted by a cell visit, and a
// pair-handed card.

#include "EngineFixture.h"
#include "core/TextFormat.h"
#include "protocol/messages/events/CardUsedEvent.h"
#include "protocol/messages/events/OverwatchUsedEvent.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "rules/board/CellData.h"

namespace korv::testing {
namespace {

using KorvaneServer::UnitDirection;
using KorvaneServer::Events::EventId;
using KorvaneServer::GameData::WeaponData;
using KorvaneServer::Operations::UseCardActionCodes;
using KorvaneServer::Operations::UseCardResponse;

constexpr int32_t CLAWS_CARD = 503;
constexpr int32_t JUMP_CARD = 504;
constexpr int32_t TELEPORT_CARD = 505;
constexpr int32_t LEFT_BLADE_CARD = 506;
constexpr int32_t RIGHT_BLADE_CARD = 507;
constexpr int32_t PAIRED_BLADES_CARD = 508;

// Takes any list type that can be tested for presence and dereferenced. A missing list counts as
// one without the event, so callers need no check of their own.
template <class Events>
bool HasEvent(const Events& events, EventId id) {
    if (!events) return false;
    for (const auto& e : *events)
        if (e->id == id) return true;
    return false;
}

// The hero at (0, 0) asks to walk to (2, 0) and is hit before leaving its cell. The command then
// succeeds with a response that contains the request itself; the second half of the test sends
// that same object again and the walk goes through.
TEST_F(EngineTest, AMeleeOverwatchStopsTheMoveAndHandsTheRequestBackForAnAutoRepeat) {
    // The card keeps a plain pointer to this weapon, and the card table holds the card beyond this
    // scope. Static storage keeps the pointer valid.
    static WeaponData claws;
    claws.attackRange = WeaponData::AttackRange::Melee;
    claws.attacks = 1;
    CardData weapon = MakeHitCard();
    weapon.id = CLAWS_CARD;
    weapon.type = CardData::Type::Equip;
    weapon.handType = CardData::HandType::OneHanded;
    weapon.actionParameters = {1, 200, 0};  // two melee shots between its owner's turns
    weapon.ammoCapacity = 5;
    weapon.weapon = &claws;
    // No rage from the hit: an enraged hero would move to the front of the units
    // and be walked past the same enemy again.
    weapon._customTags = static_cast<int32_t>(CardData::CustomTag::SuppressionCard);
    KorvaneServer::GameData::CardsDB::SetItems({MakeMoveCard(), MakeHitCard(), weapon});
    // Set before the battle starts, so that team 1 has a listener whose events can be examined; by
    // default that side receives nothing.
    team1 = std::make_shared<RecordingUser>();
    StartBattle();
    ServerUnit* enemy = engine->GetUnitById(1);
    enemy->Equip(KorvaneServer::GameData::CardsDB::Get(CLAWS_CARD), 0);
    ServerUnit* hero = Current();
    ScriptedRandom draws;
    // Every draw returns zero, so the outcome of the shot does not vary between runs. The queue is
    // filled before the source is put in place.
    for (int n = 0; n < 100; ++n) draws.Enqueue(0);
    ScopedRandomSource scripted(draws);

    auto answer = Run(*Play(hero->id, UseCardActionCodes::ACTION_MOVE, MOVE_CARD, 2, 0));
    auto& stopped = dynamic_cast<UseCardResponse&>(*answer);
    ASSERT_NE(stopped.delayedRequest, nullptr);
    EXPECT_EQ(stopped.delayedRequest->unitId, hero->id);
    EXPECT_EQ(stopped.delayedRequest->action, UseCardActionCodes::ACTION_MOVE);
    EXPECT_EQ(stopped.delayedRequest->cardId, MOVE_CARD);
    EXPECT_EQ(stopped.delayedRequest->targetCellI, 2);
    EXPECT_FALSE(stopped.delayedRequest->isAutoRepeat);
    EXPECT_EQ(stopped.useCardProcessor, nullptr);
    EXPECT_TRUE(HasEvent(answer->triggeredEvents, EventId::MeleeOverwatchUsed));
    // The card is not spent, the unit stays and faces from the target to its cell.
    EXPECT_EQ(hero->GetActionsCount(), 2);
    EXPECT_EQ(hero->GetCardsIdsFromHand(), std::vector<int32_t>{MOVE_CARD});
    EXPECT_EQ(hero->GetCell(), engine->GetLevel()->GetCell(0, 0));
    // The target lies to the right of the hero, so facing from the target back to its own cell
    // gives Left.
    EXPECT_EQ(hero->direction, UnitDirection::Left);
    EXPECT_FALSE(engine->canUnitTurn);
    EXPECT_EQ(hero->health, 9);
    // One shot was fired: 5 - 1 = 4.
    EXPECT_EQ(enemy->GetEquipment()[0].ammoCapacity, 4);
    // The other player learns of the use with the empty action.
    const KorvaneServer::Events::CardUsedEvent* seen = nullptr;
    // Keeps the last matching event, which belongs to this command even if earlier ones were
    // recorded.
    for (const auto& e : team1->events)
        if (auto* used = dynamic_cast<const KorvaneServer::Events::CardUsedEvent*>(e.get())) seen = used;
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->action, UseCardActionCodes::EMPTY_ACTION);
    EXPECT_EQ(seen->cardId, MOVE_CARD);
    EXPECT_EQ(std::make_pair(seen->targetI, seen->targetJ), std::make_pair(2, 0));

    // Sent again as an auto-repeat, the move goes without a second melee check.
    UseCardRequest& again = *stopped.delayedRequest;
    again.isAutoRepeat = true;
    // The repeat goes out under a new UID, as a command of its own and not as the one already
    // answered.
    again.ReGenerateUID();
    auto moved = Run(again);
    EXPECT_EQ(dynamic_cast<UseCardResponse&>(*moved).delayedRequest, nullptr);
    EXPECT_EQ(hero->GetCell(), engine->GetLevel()->GetCell(2, 0));
    // The action is spent now, from 2 to 1. Ammo of 4 and health of 9 below are unchanged since
    // the stop, so no second shot was fired.
    EXPECT_EQ(hero->GetActionsCount(), 1);
    EXPECT_EQ(enemy->GetEquipment()[0].ammoCapacity, 4);
    EXPECT_EQ(hero->health, 9);
}

TEST_F(EngineTest, AJumpNeedsCellsItCanJumpOverWhereATeleportNeedsOnlyCells) {
    CardData jump = MakeMoveCard();
    jump.id = JUMP_CARD;
    jump.name = "Leap";
    jump.actionType = CardData::ActionType::Jump;
    jump.range = 3;
    CardData teleport = jump;
    teleport.id = TELEPORT_CARD;
    teleport.name = "Blink";
    // Apart from id and name, this is the only difference from the jump card, and it is what makes
    // IsTeleport true. The two assertions below guard that, since the rest of the test would
    // otherwise compare two jumps.
    teleport.armorCompatibility = {true, true};
    KorvaneServer::GameData::CardsDB::SetItems({MakeMoveCard(), MakeHitCard(), jump, teleport});
    ASSERT_FALSE(KorvaneServer::GameData::CardsDB::Get(JUMP_CARD)->IsTeleport());
    ASSERT_TRUE(KorvaneServer::GameData::CardsDB::Get(TELEPORT_CARD)->IsTeleport());
    LevelBytes level = BattleLevel(heroDefinition);
    for (auto& c : level.cells)
        if (c.i == 1 && c.j == 0) c.canJumpOver = false;

    StartBattleOn(level);
    ServerUnit* hero = Current();
    try {
        Run(*Play(hero->id, UseCardActionCodes::ACTION_MOVE, JUMP_CARD, 2, 0));
        ADD_FAILURE() << "jumped over a cell that cannot be jumped over";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Target cell is unreachable for jump! (2 , 0)");
    }
    EXPECT_EQ(hero->GetCell(), engine->GetLevel()->GetCell(0, 0));
    EXPECT_EQ(hero->GetActionsCount(), 1);  // spent before the line was checked

    // A fresh battle, because the refused jump has already cost an action. The old hero pointer
    // belongs to the previous battle and must be read again.
    StartBattleOn(level);
    hero = Current();
    Run(*Play(hero->id, UseCardActionCodes::ACTION_MOVE, TELEPORT_CARD, 2, 0));
    EXPECT_EQ(hero->GetCell(), engine->GetLevel()->GetCell(2, 0));
    EXPECT_TRUE(engine->canUnitTurn);
}

// Shows both ways a cell can be taken, a busy flag with nobody on it and another unit, and that a
// large unit is tested on its whole area and not just on its target cell.
TEST(MoveCheckTest, AMoveEndsOnlyWhereEveryCellTheUnitWouldStandOnIsFree) {
    BoardUnits units;  // definition 6 is a unit of 2 x 2
    LevelBytes level = LevelBytes::OpenGrid(6, 6);
    for (auto& c : level.cells)
        if (c.i == 2 && c.j == 0) c.isBusy = true;  // a wall: busy, nobody on it
    auto board = LoadBoard(level);
    KorvaneServer::GameData::CardsDB::SetItems({MakeMoveCard()});
    // Points into the card table, so the table may be emptied only after the last use at the end
    // of the test.
    const CardData* step = KorvaneServer::GameData::CardsDB::Get(MOVE_CARD);
    auto place = [&](int32_t definition, int32_t i, int32_t j) {
        ServerUnit* unit = board->CreateUnit(0, definition, 0, 1);
        unit->SetCell(board->GetCell(i, j));
        board->UnitCreated(unit);
        return unit;
    };
    ServerUnit* soldier = place(1, 0, 0);
    ServerUnit* large = place(6, 0, 3);
    // Must stay the third unit created: the refusal expected below names it by id 3.
    ServerUnit* other = place(1, 3, 4);
    struct Case {
        ServerUnit* unit;
        int32_t i, j;
        std::optional<std::string> refusal;
    };
    for (const Case& c : std::vector<Case>{
             {soldier, 2, 0, "Target cell (2 : 0) is busy! Occupant = null, Card = Step"},
             {soldier, 1, 0, std::nullopt},
             {large, 2, 3, "Target cell (3 : 4) is busy! Occupant = ServerUnit(id=3, dataId=1), Card = Step"},
             {large, 1, 3, std::nullopt},
         }) {
        EXPECT_EQ(UseCardRequest::CheckMove(c.unit, step, board->GetCell(c.i, c.j), *board, false), c.refusal)
            << c.unit->id << " to " << c.i << ", " << c.j;
        // CanMove must agree with CheckMove: true exactly when there is no refusal text.
        EXPECT_EQ(UseCardRequest::CanMove(c.unit, step, board->GetCell(c.i, c.j), *board), !c.refusal);
    }
    // A way the caller knows spares the search, never the other tests.
    EXPECT_TRUE(UseCardRequest::CanMove(soldier, step, board->GetCell(0, 2), *board, 2));
    EXPECT_FALSE(UseCardRequest::CanMove(soldier, step, board->GetCell(0, 5), *board, 5));  // beyond its reach of 3
    EXPECT_FALSE(UseCardRequest::CanMove(soldier, step, board->GetCell(2, 0), *board, 2));  // the wall
    (void)other;
    // This test does not use the engine fixture, so it empties the card table itself.
    KorvaneServer::GameData::CardsDB::SetItems({});
}

TEST_F(EngineTest, AWalkHaltedByACellVisitStopsThereAndAllowsNoTurnOfItsOwn) {
    // Without an earlier in-place move the facing asked for is not taken; after
    // one, the turn it allowed is used. The halted unit faces the way it walked,
    // whether the mine lies on its way or is where it was going.
    struct Case {
        bool turnAllowedBefore;
        int32_t targetI;
    };
    for (const Case c : {Case{false, 2}, Case{true, 2}, Case{false, 1}}) {
        const bool turnAllowedBefore = c.turnAllowedBefore;
        SCOPED_TRACE(korv::Format("turn allowed {0}, target ({1}, 0)", turnAllowedBefore, c.targetI));
        StartBattle();
        ServerUnit* hero = Current();
        KorvaneServer::GameData::LevelData* board = engine->GetLevel();
        ServerUnit* mine = board->CreateUnit(0, MINE_DEFINITION, 1, 1);
        mine->SetCell(board->GetCell(1, 0));
        board->UnitCreated(mine);
        // Kept because the mine is gone after the walk and its pointer can no longer be used.
        const int32_t mineId = mine->id;
        // A move onto the hero's own cell (0, 0), which leaves a turn allowed for the command that
        // follows.
        if (turnAllowedBefore) Run(*Play(hero->id, UseCardActionCodes::ACTION_MOVE, MOVE_CARD, 0, 0));
        auto walk = Play(hero->id, UseCardActionCodes::ACTION_MOVE, MOVE_CARD, c.targetI, 0);
        // Up differs from the walking direction, Right, so the final facing tells whether the
        // request's direction was used.
        walk->moveDirection = static_cast<int32_t>(UnitDirection::Up);
        auto answer = Run(*walk);
        EXPECT_EQ(hero->GetCell(), board->GetCell(1, 0));
        // From (0, 0) onto (1, 0): facing right.
        EXPECT_EQ(hero->direction, turnAllowedBefore ? UnitDirection::Up : UnitDirection::Right);
        // False in all three cases: a turn allowed earlier is used up and the halted walk grants
        // no new one.
        EXPECT_FALSE(engine->canUnitTurn);
        EXPECT_TRUE(HasEvent(answer->triggeredEvents, EventId::KillUnits));
        EXPECT_EQ(board->GetUnitById(mineId), nullptr);
    }
}

TEST_F(EngineTest, APairHandedCardFillsBothSlotsWithTheCardsItNames) {
    CardData left = MakeHitCard();
    left.id = LEFT_BLADE_CARD;
    left.type = CardData::Type::Equip;
    left.handType = CardData::HandType::OneHanded;
    left.ammoCapacity = 3;
    CardData right = left;
    right.id = RIGHT_BLADE_CARD;
    right.ammoCapacity = 2;
    // Copied from the left blade, so the pair card itself also has an ammo capacity of 3. The 2
    // found in the second slot can therefore come only from the right blade.
    CardData pair = left;
    pair.id = PAIRED_BLADES_CARD;
    pair.handType = CardData::HandType::PairHanded;
    pair.actionType = CardData::ActionType::UseCard;
    // The first parameter of the main action names the card for slot 0, and that of the additional
    // action the card for slot 1.
    pair.actionParameters = {LEFT_BLADE_CARD, 0, 0};
    pair.additionalActionType = CardData::ActionType::UseCard;
    pair.additionalActionParameters = {RIGHT_BLADE_CARD, 0, 0};
    KorvaneServer::GameData::CardsDB::SetItems({MakeMoveCard(), MakeHitCard(), left, right, pair});
    StartBattle();
    ServerUnit* hero = Current();
    auto equip = Play(hero->id, UseCardActionCodes::ACTION_EQUIP, PAIRED_BLADES_CARD, 0, 0);
    // The request names slot 1, yet the left blade is expected in slot 0: a pair fills both slots
    // in its own order whatever slot is asked for.
    equip->equipSlot = 1;
    Run(*equip);
    const auto& slots = hero->GetEquipment();
    ASSERT_NE(slots[0].card, nullptr);
    ASSERT_NE(slots[1].card, nullptr);
    EXPECT_EQ(slots[0].card->id, LEFT_BLADE_CARD);
    EXPECT_EQ(slots[0].ammoCapacity, 3);
    EXPECT_EQ(slots[1].card->id, RIGHT_BLADE_CARD);
    EXPECT_EQ(slots[1].ammoCapacity, 2);
    // The played pair card has left the hand, and the two blades went straight into the slots
    // without passing through it.
    EXPECT_TRUE(hero->GetCardsIdsFromHand().empty());
}

}  // namespace
}  // namespace korv::testing
