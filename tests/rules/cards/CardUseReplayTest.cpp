// A card use calculated on one board, sent as its record and replayed on a
// second board built the same way: the replay draws nothing and checks no
// condition, and leaves every unit as the calculation left it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "data/serialization/Serializer.h"
#include "data/tables/AmmoDB.h"
#include "protocol/messages/responses/SyncGameResponse.h"
#include "rules/cards/Action.h"
#include "rules/cards/CardUseFixture.h"
#include "rules/cards/Status.h"
#include "support/TableFiles.h"
#include "support/UnitViews.h"

namespace {

using namespace korv::testing;
using KorvaneServer::Operations::SyncGameResponse;
using KorvaneServer::Statuses::Status;
using KorvaneServer::Utils::Serializer;

// Each test arms the scripted generator and hands one card to CalculateAndReplay, which fills the
// card table, builds two equal boards, calculates the use on the first and passes it through the
// serializer to a processor tied to the second. The replay runs under a generator of its own whose
// draws are counted. Afterwards the listeners' logs, the outcome flags and the units, matched by
// id, are compared. The fixture keeps both boards and the replayed processor, so a test can look
// further once the helper has returned.
constexpr int32_t STATUS_CARD = 50;
constexpr int32_t HAND_TRIGGER = 51;
constexpr int32_t AFTER_MAIN_TRIGGER = 52;
constexpr int32_t FILLER = 53;

// One of the two boards: the user at 30 with a hand and a deck, an enemy at 33
// with defence, a status and a hand, an ally at 20, and the views' log.
struct ReplayBoard {
    // Members are destroyed in reverse order, so the log outlives the views and the listener that
    // write to it through its address. That address is also why a board is held by pointer and not
    // copied or moved.
    CardUseBoard board;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<RecordingView>> views;
    RecordingBoardListener events{"board", &log};
    ServerUnit* user = nullptr;
    ServerUnit* enemy = nullptr;

    ReplayBoard() {
        // Both boards place their units in the same order, because the comparison later looks a
        // unit up on the other board by its id.
        user = &board.Place(1, 0, 3, 0);
        enemy = &board.Place(1, 1, 3, 3);
        board.Place(1, 0, 2, 0);
        user->SetCustomDeck({CardsDB::Get(FILLER), CardsDB::Get(FILLER), CardsDB::Get(STATUS_CARD)});
        user->AddCards({FILLER, FILLER});
        enemy->AddCards({FILLER, STATUS_CARD, FILLER});
        enemy->IncreaseDefence(2, false);
        auto status = std::make_unique<Status>();
        status->SetData(Status::Type::UnitStartTurn, CardsDB::Get(STATUS_CARD), 2, 3, false);
        // The id comes from the unit's own counter, as StatusesOf prints ids and the two boards
        // must agree on them.
        status->id = enemy->GetNextStatusId();
        enemy->AddStatus(std::move(status));
        // Views are named by unit id, so the same unit writes the same lines on both boards. A
        // unit spawned later gets no view, and only the board's events tell of it.
        for (ServerUnit* unit : board.board->units) {
            views.push_back(std::make_unique<RecordingView>("unit" + std::to_string(unit->id), &log));
            unit->SetListener(views.back().get());
        }
        board.board->AddGameEventsListener(&events);
    }
};

// One group per status in list order, so a different order counts as a difference too. A visible
// status with id 4, card 50, power 2 and duration 3 reads "(4 50 2 3 -)"; a status without a card
// shows 0.
std::string StatusesOf(const ServerUnit& unit) {
    std::string text;
    for (const auto& s : unit.GetStatuses())
        text += "(" + std::to_string(s->id) + " " + std::to_string(s->card ? s->card->id : 0) + " " +
                std::to_string(s->power) + " " + std::to_string(s->duration) + " " + (s->IsHidden() ? "h" : "-") + ")";
    return text;
}

class CardUseReplayTest : public CardUseTest {
protected:
    // The ammo table is a shared instance, so a row added by one test would otherwise still be
    // there for the next. The base call is needed to restore the generator and empty the card
    // table.
    void TearDown() override {
        KorvaneServer::GameData::AmmoDB::Instance().Clear();
        CardUseTest::TearDown();
    }
    // Declared before the replayed use, the boards are destroyed after it, since that use works on
    // the second one.
    std::unique_ptr<ReplayBoard> calculatingBoard, replayingBoard;
    std::unique_ptr<UseCardProcessor> replayed;

    void Zeros(int count) {
        for (int k = 0; k < count; ++k) draws.Enqueue(0);
    }
    // Cards every case needs besides the one played.
    static std::vector<CardData> CommonCards() {
        CardData after = MakeTriggerCard(AFTER_MAIN_TRIGGER, {Condition::AlwaysTrue, CheckWhen::WhenWeUseThis}, {},
                                         ActionType::Heal, {1, 0, 0}, TargetKind::Self);
        after.IsAfterMainActionTrigger = true;
        // The hand trigger keeps the default check, WhenWeUse, and its heal of 1 is counted in the
        // trigger test's final health. The filler has no action and serves only as a card to hold,
        // draw or drop.
        return {MakeCard(STATUS_CARD, ActionType::Damage, {1, 0, 0}),
                MakeTriggerCard(HAND_TRIGGER, {Condition::AlwaysTrue}, {}, ActionType::Heal, {1, 0, 0},
                                TargetKind::Self),
                after, MakeCard(FILLER, ActionType::None, {0, 0, 0})};
    }

    // Calculates the use on a first board, replays its record on a second and compares them.
    void CalculateAndReplay(const CardData& played, int32_t i, int32_t j, const std::string& what,
                            const std::function<void(ReplayBoard&)>& prepare = nullptr,
                            const std::vector<std::string>& onlyCalculated = {}) {
        std::vector<CardData> cards = CommonCards();
        cards.push_back(played);
        // The table has to be filled before the boards are built, because their constructor looks
        // up the deck and status cards in it.
        CardsDB::SetItems(cards);
        // The use left from an earlier case is tied to the old second board, so it goes before
        // that board is replaced.
        replayed.reset();
        calculatingBoard = std::make_unique<ReplayBoard>();
        replayingBoard = std::make_unique<ReplayBoard>();
        ReplayBoard& calculating = *calculatingBoard;
        ReplayBoard& replaying = *replayingBoard;
        // Both boards get the same preparation, and it comes before the logs are cleared so that
        // its own lines are not compared.
        if (prepare) {
            prepare(calculating);
            prepare(replaying);
        }
        calculating.log.clear();
        replaying.log.clear();

        auto use = calculating.board.Use(*calculating.user, played.id, i, j);
        std::optional<korv::DataTable> record = Serializer::ToData(*use);
        ASSERT_TRUE(record) << what;
        // The record and its triggers carry no class id; each action carries its class's.
        EXPECT_FALSE(record->ContainsKey(Serializer::KEY_TYPE)) << what;
        // A missing key or a value that is no array gives an empty list, so the loop over it
        // checks nothing, as for a use without triggers. An element that is no table comes back as
        // null and fails the check in the loop.
        auto tablesAt = [&](uint8_t key) {
            std::vector<const korv::DataTable*> tables;
            if (const korv::Value* list = record->Find(key))
                if (const auto* items = list->As<korv::ObjectArray>())
                    for (const korv::Value& item : *items) tables.push_back(item.As<korv::DataTable>());
            return tables;
        };
        for (const korv::DataTable* action : tablesAt(0))
            EXPECT_TRUE(action && action->ContainsKey(Serializer::KEY_TYPE)) << what;
        for (const korv::DataTable* trigger : tablesAt(3))
            EXPECT_TRUE(trigger && !trigger->ContainsKey(Serializer::KEY_TYPE)) << what;
        replayed = std::make_unique<UseCardProcessor>();
        UseCardProcessor& received = *replayed;
        Serializer::FromData(*record, received);
        // User, card and cell come with the record; only the board has to be supplied, and before
        // Use runs.
        received.Setup(replaying.board.board.get());
        korv::ScriptedRandom noDraws;
        // The replay gets a generator with nothing queued, apart from the one the calculation
        // used, so its count covers the replay alone.
        GameUtilsCore::SetRandomSource(&noDraws);
        received.Use();
        // Put back before noDraws goes out of scope, and in time for the next case's calculation.
        GameUtilsCore::SetRandomSource(&draws);

        EXPECT_EQ(noDraws.Draws(), 0u) << what;
        // What only the calculating side does (a spawned unit is created there; the other side
        // gets it from the engine's spawn event) is left out of the comparison.
        std::vector<std::string> calculatedLog;
        // Every line equal to a listed one is dropped, but from the calculating side only; the
        // replay's log is compared whole, so an unexpected line there still fails.
        for (const std::string& line : calculating.log)
            if (std::find(onlyCalculated.begin(), onlyCalculated.end(), line) == onlyCalculated.end())
                calculatedLog.push_back(line);
        EXPECT_EQ(replaying.log, calculatedLog) << what;
        EXPECT_EQ(received.TargetWillDie(), use->TargetWillDie()) << what;
        EXPECT_EQ(received.IsDealFullDamage(), use->IsDealFullDamage()) << what;
        // Going through the second board's units lets the first hold an extra one, such as a
        // spawned unit, while a unit found only on the second fails the lookup.
        for (ServerUnit* unit : replaying.board.board->units) {
            const ServerUnit* original = calculating.board.board->GetUnitById(unit->id);
            ASSERT_NE(original, nullptr) << what;
            SyncGameResponse::UnitInfo expected(*original), actual(*unit);
            EXPECT_TRUE(actual.Equals(&expected)) << what << "\n" << actual.ToString() << "\n" << expected.ToString();
            EXPECT_EQ(StatusesOf(*unit), StatusesOf(*original)) << what << " unit " << unit->id;
        }
    }
};

TEST_F(CardUseReplayTest, EveryActionTypeReplaysFromItsRecord) {
    struct Case {
        ActionType type;
        std::array<int32_t, 3> parameters;
    };
    // Parameters that are card ids name cards from CommonCards, which are in the table for each
    // case. The IfLess and IfMore pairs on health percent and effort share their parameters, so
    // only the comparison differs within a pair. SpawnUnit has its own test, as it leaves the
    // boards unequal.
    const std::vector<Case> cases = {
        {ActionType::None, {0, 0, 0}},
        {ActionType::Damage, {4, 0, 0}},
        {ActionType::Effort, {2, 0, 10}},
        {ActionType::Heal, {3, 0, 0}},
        {ActionType::ModifyParam, {1, 0, 2}},
        {ActionType::DropCardsFromHand, {0, 1, 0}},
        {ActionType::DrawCards, {2, 0, 0}},
        {ActionType::DestroyEquipment, {0, 0, 0}},
        {ActionType::StatusUnitStartTurn, {STATUS_CARD, 2, 2}},
        {ActionType::StatusUnitUseCard, {STATUS_CARD, 2, 2}},
        {ActionType::ChanceDamage, {3, 50, 0}},
        {ActionType::ChangeRage, {10, 0, 0}},
        {ActionType::AddActionPoints, {1, 0, 0}},
        {ActionType::Defence, {0, 2, 0}},
        {ActionType::AddHealthForEffort, {1, 0, 0}},
        {ActionType::EffortForDefence, {1, 0, 0}},
        {ActionType::DecreaseDefenceReceiveHealth, {1, 2, 0}},
        {ActionType::AddDefenceIfLessCards, {5, 1, 2}},
        {ActionType::AddDefenceIfMoreCards, {1, 1, 2}},
        {ActionType::AddDefenceIfLessHealthPercent, {50, 1, 2}},
        {ActionType::AddDefenceIfMoreHealthPercent, {50, 1, 2}},
        {ActionType::DrawCardsIfLessHealthPercent, {1, 2, 50}},
        {ActionType::DrawCardsIfMoreHealthPercent, {1, 2, 50}},
        {ActionType::DrawCardsIfLessEffort, {1, 2, 5}},
        {ActionType::DrawCardsIfMoreEffort, {1, 2, 5}},
        {ActionType::KillUnitsOfType, {1, 0, 0}},
        {ActionType::StatusUnitClearAll, {STATUS_CARD, 0, 0}},
        {ActionType::AddHealthForDamage, {50, 0, 0}},
        {ActionType::DealDamageIfCardsNotUsed, {3, 0, 0}},
        {ActionType::DamageForEffort, {1, 0, 0}},
        {ActionType::DealPercentDamageIfCardsNotUsed, {30, 0, 0}},
        {ActionType::ClearNegativeStatusChance, {100, 0, 0}},
        {ActionType::UseCard, {FILLER, 0, 0}},
        {ActionType::SelectiveDamage, {3, 1, 0}},
        {ActionType::UseTriggerCard, {HAND_TRIGGER, 2, 0}},
        {ActionType::BlockStatuses, {0, 1, 0}},
        {ActionType::ClearStatusByType, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        Zeros(50);
        CardData card = MakeCard(1, c.type, c.parameters);
        // MakeCard's accuracy of 100 never misses; 50 leaves the hit to a draw, whose result the
        // replay must take from the record.
        card.accuracy = 50;
        CalculateAndReplay(card, 3, 3, korv::EnumToString(c.type));
    }
}

TEST_F(CardUseReplayTest, ASpawnReplaysItsUnitIdAndEvent) {
    CardData spawn = MakeCard(1, ActionType::SpawnUnit, {1, 0, 0});
    // MakeCard aims at an enemy unit, so both the selection and the target are changed to an empty
    // cell. Cell 35 is free and five columns from the user at 30, within the range of 6.
    spawn.selectionType = CardData::SelectionType::Cell;
    spawn.targetType = CardData::TargetType::EmptyCell;
    Zeros(10);
    CalculateAndReplay(spawn, 3, 5, "SpawnUnit", nullptr, {"board:event UnitCreated"});
    ASSERT_EQ(replayed->GetActions().size(), 1u);
    // The fifth computed parameter holds the new unit's id. It travels in the record although the
    // replay creates no such unit, which the next two checks show.
    const int32_t spawned = replayed->GetActions()[0]->GetParameters().at(4);
    ASSERT_NE(calculatingBoard->board.board->GetUnitById(spawned), nullptr);
    EXPECT_EQ(replayingBoard->board.board->GetUnitById(spawned), nullptr);
    EXPECT_EQ(replayingBoard->log, std::vector<std::string>{"board:event SpawnedUnit"});
}

TEST_F(CardUseReplayTest, TriggersReplayAndASkippedOneStaysUnapplied) {
    // A weapon of one attack whose missed hits deal nothing, so that a miss is a complete miss.
    KorvaneServer::GameData::AmmoDB::Instance().AddItem(Row({{"id", 1}, {"miss_damage_percent", 0}}));
    KorvaneServer::GameData::WeaponData weapon;
    weapon.ammoType = 1;
    weapon.attacks = 1;
    CardData card = MakeCard(1, ActionType::Damage, {4, 0, 0});
    // The card points at the local weapon, so the weapon must live as long as the card is in use.
    card.weapon = &weapon;
    card.accuracy = 50;
    card.additionalActionType = ActionType::Heal;
    card.additionalActionParameters = {1, 0, 0};
    card.additionalActionTargetType = TargetKind::SelfAndTargets;
    // The card itself triggers after its main action, but only on a success.
    card.isTrigger = true;
    card.firstTriggerCondition = Condition::AlwaysTrue;
    card.firstTriggerCheckType = CheckWhen::WhenWeUseThis;
    card.triggerParameters = std::array<int32_t, 4>{};
    card.triggerAction = ActionType::Heal;
    card.triggerActionParameters = std::array<int32_t, 3>{2, 0, 0};
    card.triggerActionTargetType = TargetKind::Self;
    card.IsAfterMainActionTrigger = true;
    const auto prepare = [](ReplayBoard& b) {
        // With a known health of 5 the heals can be told apart by their sum at the end.
        b.user->health = 5;
        b.user->AddCards({HAND_TRIGGER});
    };
    draws.Enqueue(99);  // the hit misses

    CalculateAndReplay(card, 3, 3, "triggers", prepare);

    // The record keeps the skipped trigger as well, marked as not calculated, so the replay can
    // pass over it without checking its condition.
    ASSERT_EQ(replayed->GetTriggers().size(), 2u);
    EXPECT_TRUE(replayed->GetTriggers()[0]->IsCalculated());   // the hand trigger
    EXPECT_FALSE(replayed->GetTriggers()[1]->IsCalculated());  // the card's own, skipped after the miss
    // [main, additional on the target (pruned), additional on the user]
    EXPECT_EQ(TargetsOf(*replayed), (std::vector<int32_t>{33, 30}));
    // The hand trigger healed 1, the additional action 1; the skipped trigger's 2 never came.
    const ServerUnit* user = replayed->GetUnit();
    // 5 + 1 + 1 = 7; had the card's own trigger been applied too, its 2 would have made 9.
    EXPECT_EQ(user->health, 7);
    // The hand was two fillers and the trigger card; the trigger left the hand when it was used,
    // on the replaying side too.
    EXPECT_EQ(user->GetCardsIdsFromHand(), (std::vector<int32_t>{FILLER, FILLER}));
}

}  // namespace
