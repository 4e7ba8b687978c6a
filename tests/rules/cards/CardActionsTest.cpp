// The card actions other than damage: what each computes and how it changes
// the board, with the draw and discard bounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Clock.h"
#include "data/tables/StatusesDB.h"
#include "rules/cards/DrawCardsAction.h"
#include "rules/cards/DropCardsFromHand.h"
#include "rules/cards/EffortAction.h"
#include "rules/cards/ModifyParamAction.h"
#include "rules/board/GameUtils.h"
#include "rules/cards/Status.h"
#include "support/ActionBoard.h"
#include "support/TableFiles.h"

using korv::testing::ActionBoard;
using korv::testing::Row;
using KorvaneServer::Actions::CardActionMutableData;
using KorvaneServer::Actions::EffortAction;
using KorvaneServer::Actions::ModifyParamAction;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::StatusesDB;
using KorvaneServer::Statuses::Status;
using Param = ModifyParamAction::ParamName;
using Modifier = ModifyParamAction::ModifierType;

namespace {

// Runs the card actions on a small board and checks both the ints they compute and the change to
// the units. A test stores a card with three parameters, binds an action to it with a user and a
// cell, uses it, then reads the action's own ints (those after the header) and the state of the
// unit. The class adds hands and decks of plain cards to the shared board. Cards must be stored
// before a hand is dealt, since a hand is given as ids, and an action must be bound again before
// it can compute a second result.
class CardActionsTest : public ActionBoard {
protected:
    // A hand of the cards (ids of cards made here) and a deck of deckSize plain cards.
    void Deal(ServerUnit& unit, const std::vector<int32_t>& hand, int32_t deckSize) {
        std::vector<const CardData*> deck;
        // Deck ids start at 700 and plain hand cards at 600, so a drawn card can be told from one
        // that was dealt.
        for (int32_t n = 0; n < deckSize; ++n) deck.push_back(Store(MakeCard(700 + n, ActionType::None, {})));
        // Only the authoritative board fills a deck.
        board->isServerSide = true;
        unit.SetCustomDeck(deck);
        // Switched back straight away, so the actions under test run on a board that is not
        // authoritative.
        board->isServerSide = false;
        unit.SetHand(&hand);
    }
    std::vector<int32_t> PlainCards(int32_t count) {
        std::vector<int32_t> ids;
        for (int32_t n = 0; n < count; ++n) ids.push_back(Store(MakeCard(600 + n, ActionType::None, {}))->id);
        return ids;
    }
};

// The delta that comes back is the change that really fits, not the one asked for.
TEST_F(CardActionsTest, EffortChangesStayWithinTheBounds) {
    struct Case {
        int32_t effort, delta, min, max, expected;
    };
    // The bounds limit the resulting effort: 2 - 3 is -1, raised to the minimum 1, so the delta is
    // -1; 4 + 5 is 9, lowered to the maximum 6, so the delta is 2. A maximum of 0 means no upper
    // bound, as 4 + 5 passes with the full 5. A negative minimum counts as 0: 3 - 5 with minimum
    // -2 stops at 0, a delta of -3.
    for (const Case& c : std::vector<Case>{{2, -3, 1, 0, -1}, {1, -3, 1, 0, 0}, {4, 5, 0, 6, 2}, {4, 5, 0, 0, 5},
                                           {3, -5, -2, 0, -3}, {6, 2, 0, 6, 0}})
        EXPECT_EQ(EffortAction::CalculateEffortsDelta(c.effort, c.delta, c.min, c.max), c.expected)
            << c.effort << " " << c.delta << " " << c.min << " " << c.max;

    ServerUnit& target = Place(1, 1);
    // Brings the effort to exactly 2 whatever a new unit starts with.
    target.AddEffort(2 - target.GetEffort());
    auto action = Bind(Store(MakeCard(501, ActionType::Effort, {-3, 1, 0})), nullptr, 1, 1);
    action->Use(board.get());
    EXPECT_EQ(target.GetEffort(), 1);
}

// A modifier writes to the working copy of another card. The copy holds current and initial values
// side by side: percentages are taken from the initial value, so repeated modifiers add up evenly
// and do not compound.
TEST_F(CardActionsTest, PercentModifiersTakeTheInitialValueAndAccuracyStaysAtLeastZero) {
    const CardData* card = Store(MakeCard(502, ActionType::Damage, {10, 0, 0}));
    CardActionMutableData copy(card, card->actionType, card->actionParameters);
    auto modifier = Bind(Store(MakeCard(503, ActionType::ModifyParam, {1, 2, 50})), nullptr, 0, 0);
    modifier->SetCardActionMutableData(&copy);
    modifier->Use(board.get());
    EXPECT_EQ(copy.parameters[0], 15);
    // Binding again clears the computed ints, so the next use calculates anew; the working copy
    // set earlier stays attached.
    modifier->SetData(nullptr, CardsDB::Get(503), DataType::Normal, nullptr, -1);
    modifier->Use(board.get());
    // Half of the initial 10 is added again, 15 + 5. Half of the current 15 would have given 22.
    EXPECT_EQ(copy.parameters[0], 20);
    EXPECT_EQ(copy.initialParameters[0], 10);

    // Both accuracies are set together, to keep the current and the initial value in step before
    // the subtraction.
    copy.accuracy = copy.initialAccuracy = 70;
    modifier->SetData(nullptr, nullptr, DataType::Normal, nullptr, -1);
    modifier->SetCardActionParameters(ModifyParamAction::CreateParameters(0, Modifier::Sub, 200));
    modifier->Use(board.get());
    // 70 - 200 would be -130; accuracy stops at 0.
    EXPECT_EQ(copy.accuracy, 0);

    // Replace sets the initial value too; the power multiplies the value.
    modifier->SetData(nullptr, nullptr, DataType::Normal, nullptr, -1);
    modifier->SetCardActionParameters(ModifyParamAction::CreateParameters(2, Modifier::Replace, 4));
    modifier->SetPower(2);
    modifier->Use(board.get());
    // Parameter name 2 means index 1, because name 0 is the accuracy. The value is 4 times power
    // 2.
    EXPECT_EQ(copy.parameters[1], 8);
    EXPECT_EQ(copy.initialParameters[1], 8);
    EXPECT_FALSE(modifier->NeedSend());
}

// The card asks for 3 cards, but a hand of 5 has room for one more. The own ints are the count
// drawn, then the ids, with unused slots left at 0.
TEST_F(CardActionsTest, DrawingFillsTheHandUpToSixAndPlaysNoEffectWithoutACard) {
    ServerUnit& target = Place(1, 1);
    CardData made = MakeCard(504, ActionType::DrawCards, {3, 0, 0});
    made.actionVisualEffect = 2;
    const CardData* card = Store(made);
    Deal(target, PlainCards(5), 4);
    auto draw = Bind(card, nullptr, 1, 1);
    draw->Use(board.get());
    const std::vector<int32_t> own = Own(*draw);
    EXPECT_EQ(own[0], 1);
    // The deck's order is not fixed here, so any of its four ids is accepted; the checks below tie
    // the recorded id to the card that arrived.
    EXPECT_GE(own[1], 700);
    EXPECT_LE(own[1], 703);
    EXPECT_EQ(std::vector<int32_t>(own.begin() + 2, own.end()), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(target.GetHand().size(), 6u);
    // A drawn card goes to the end of the hand.
    EXPECT_EQ(target.GetHand().back()->id, own[1]);
    EXPECT_EQ(target.GetDeck().size(), 3u);

    log.clear();
    auto none = Bind(card, nullptr, 1, 1);
    none->Use(board.get());
    // With the hand now full the count is 0, and the empty log shows that neither the draw nor the
    // card's visual effect was announced.
    EXPECT_EQ(Own(*none)[0], 0);
    EXPECT_EQ(target.GetHand().size(), 6u);
    EXPECT_TRUE(log.empty()) << log.front();
}

// The number of ints depends on the card's first number, not on how many cards are drawn. For 3
// there are 9: four header ints, the count and four id slots. For 1 there are 7, with two id
// slots, and for -3 only the header and the count, 5.
TEST_F(CardActionsTest, DrawBoundsLeaveRoomForTheCountAndNeverOverrunTheArray) {
    ServerUnit& target = Place(1, 1);
    struct Case {
        const char* name;
        int32_t num, altNum, handSize, deckSize;
        int32_t expectedDrawn;
        size_t expectedLength;
    };
    // Num -3 still has the count slot; a hand of eight draws nothing (not a negative count);
    // an empty deck and discard pile give nothing; AltNum 5 for Num 1 stops at the array's room of 2.
    const std::vector<Case> cases = {{"num -3", -3, 0, 2, 3, 0, 5u},
                                     {"hand of eight", 3, 0, 8, 3, 0, 9u},
                                     {"empty deck and pile", 3, 0, 1, 0, 0, 9u},
                                     {"alt beyond room", 1, 5, 0, 6, 2, 7u}};
    for (const Case& c : cases) {
        Deal(target, PlainCards(c.handSize), c.deckSize);
        // The alternative number needs a conditional type. Its threshold of 100 is meant to lie
        // above the unit's effort, so the condition holds and 5 cards are asked for; two slots let
        // only 2 through.
        const ActionType type = c.altNum ? ActionType::DrawCardsIfLessEffort : ActionType::DrawCards;
        const CardData* card = Store(MakeCard(505, type, {c.num, c.altNum, 100}));
        auto draw = Bind(card, nullptr, 1, 1);
        draw->Use(board.get());
        EXPECT_EQ(draw->GetParameters().size(), c.expectedLength) << c.name;
        EXPECT_EQ(Own(*draw)[0], c.expectedDrawn) << c.name;
        // The hand of eight stays at eight: being over the limit of six neither draws nor removes
        // cards.
        EXPECT_EQ(target.GetHand().size(), static_cast<size_t>(c.handSize + c.expectedDrawn)) << c.name;
    }
}

// Cell (3, 3) holds no unit, so the draw falls back to the user at (0, 0).
TEST_F(CardActionsTest, ADrawOnAnEmptyCellDrawsForTheUser) {
    ServerUnit& user = Place(0, 0, 0);
    Deal(user, {}, 2);
    auto draw = Bind(Store(MakeCard(506, ActionType::DrawCards, {2, 0, 0})), &user, 3, 3);
    draw->Use(board.get());
    EXPECT_EQ(user.GetHand().size(), 2u);
}

// The card asks for two cards of one kind, but only card 507 fits, so one is dropped and the rest
// of the slots stay 0.
TEST_F(CardActionsTest, DiscardingTakesOnlyCardsOfTheKind) {
    ServerUnit& target = Place(1, 1);
    CardData move = MakeCard(507, ActionType::None, {});
    move.type = CardData::Type::Move;
    CardData use = MakeCard(508, ActionType::None, {});
    use.type = CardData::Type::Use;
    Store(move);
    Store(use);
    Deal(target, {508, 507, 508}, 0);
    auto drop = Bind(Store(MakeCard(509, ActionType::DropCardsFromHand, {3, 2, 0})), nullptr, 1, 1);
    drop->Use(board.get());
    // The first 1 is the count and the second is the position in the hand, where card 507 stands
    // at index 1. Positions count from 0, so the count is needed to tell a used slot from an empty
    // one.
    EXPECT_EQ(Own(*drop), (std::vector<int32_t>{1, 1, 0, 0}));
    EXPECT_EQ(target.GetCardsIdsFromHand(), (std::vector<int32_t>{508, 508}));

    // Num -3 keeps the count slot and drops nothing.
    auto none = Bind(Store(MakeCard(510, ActionType::DropCardsFromHand, {0, -3, 0})), nullptr, 1, 1);
    none->Use(board.get());
    EXPECT_EQ(none->GetParameters().size(), 5u);
    EXPECT_EQ(Own(*none)[0], 0);
}

// The discard order is repeatable for one clock reading and takes nothing from the shared random
// source: the scripted source is empty and would throw on a draw.
TEST_F(CardActionsTest, TheDiscardsShuffleRepeatsUnderAFixedClockAndLeavesTheSharedGenerator) {
    ServerUnit& target = Place(1, 1);
    const std::vector<int32_t> hand = PlainCards(6);
    const CardData* card = Store(MakeCard(511, ActionType::DropCardsFromHand, {0, 3, 0}));
    korv::ManualClock clock(1234567);
    korv::ScopedClock fixed(clock);
    korv::ScriptedRandom none;
    ScopedRandomSource scoped(none);
    std::vector<int32_t> first;
    for (int run = 0; run < 2; ++run) {
        // Both runs start from the same hand in the same order, since the chosen positions depend
        // on it.
        target.SetHand(&hand);
        auto drop = Bind(card, nullptr, 1, 1);
        drop->Calculate();
        if (run == 0) first = Own(*drop);
        else EXPECT_EQ(Own(*drop), first);
    }
    // Makes sure the two runs compared a real choice of three cards and not two empty results.
    EXPECT_EQ(first[0], 3);
}

// The status card's parameters are the id of the card the status carries, its power and its
// duration. On an empty cell the status is lost, unless the carried card has the self-effect
// weapon id, in which case the user receives it.
TEST_F(CardActionsTest, AStatusGoesToTheTargetOrForASelfEffectCardToTheUser) {
    ServerUnit& user = Place(0, 0, 0);
    CardData plain = MakeCard(512, ActionType::Heal, {1, 0, 0});
    CardData self = MakeCard(513, ActionType::Heal, {1, 0, 0});
    self.weaponId = Action::SELF_TARGET_EFFECT_INITIALIZER_CARD_ID;
    Store(plain);
    Store(self);
    // Cell (2, 2) is empty and card 512 is an ordinary one, so there is nobody to take the status.
    auto onEmpty = Bind(Store(MakeCard(514, ActionType::StatusUnitStartTurn, {512, 2, 3})), &user, 2, 2);
    onEmpty->Use(board.get());
    EXPECT_TRUE(user.GetStatuses().empty());

    auto onSelf = Bind(Store(MakeCard(515, ActionType::StatusUnitUseCard, {513, 2, 3})), &user, 2, 2);
    onSelf->Use(board.get());
    ASSERT_EQ(user.GetStatuses().size(), 1u);
    const Status& status = *user.GetStatuses().front();
    EXPECT_EQ(status.card->id, 513);
    EXPECT_EQ(status.type, Status::Type::UnitUseCard);
    EXPECT_EQ(status.power, 2);
    EXPECT_EQ(status.duration, 3);
    // The new status's id is recorded in the action's ints, so it can be found again from them.
    EXPECT_EQ(status.id, Own(*onSelf)[0]);
    EXPECT_EQ(status.userId(), user.id);

    // Card id 0 names no status card: nothing happens.
    auto noCard = Bind(Store(MakeCard(540, ActionType::StatusUnitStartTurn, {0, 2, 3})), &user, 0, 0);
    noCard->Use(board.get());
    EXPECT_EQ(Own(*noCard)[0], 0);
    EXPECT_EQ(user.GetStatuses().size(), 1u);
}

// The target cell (2, 0) is empty and none of the units stand on it: the choice is made by side
// and type alone. Each survivor differs from the killed barrel in a way that matters, the enemy
// barrel by its side, the soldier by its type.
TEST_F(CardActionsTest, KillingByTypeTakesTheUsersSideWhereverItStands) {
    ServerUnit& user = Place(0, 0, 0);
    ServerUnit& ownBarrel = Place(3, 3, 0, 3);
    ServerUnit& enemyBarrel = Place(2, 3, 1, 3);
    ServerUnit& ownSoldier = Place(1, 3, 0, 1);
    auto kill = Bind(Store(MakeCard(516, ActionType::KillUnitsOfType,
                                    {0, static_cast<int32_t>(ServerUnit::UnitType::Barrel), 0})),
                     &user, 2, 0);
    kill->Use(board.get());
    EXPECT_TRUE(ownBarrel.IsDead());
    EXPECT_FALSE(enemyBarrel.IsDead());
    EXPECT_FALSE(ownSoldier.IsDead());
    EXPECT_FALSE(user.IsDead());
}

TEST_F(CardActionsTest, DefenceForHealthHealsTheStatedAmountsForTheDefenceHeld) {
    const CardData* card = Store(MakeCard(517, ActionType::DecreaseDefenceReceiveHealth, {3, 5, 0}));
    for (const auto& [defence, heal] : std::vector<std::pair<int32_t, int32_t>>{{0, 15}, {4, 15}, {2, 5}}) {
        ServerUnit& target = Place(1, 1);
        target.IncreaseDefence(defence, false);
        // Raised so that the largest heal shows in full: 1 + 15 is 16, which must not be cut at
        // the maximum.
        target.maxHealth = 30;
        target.health = 1;
        auto action = Bind(card, nullptr, 1, 1);
        action->Use(board.get());
        EXPECT_EQ(Own(*action), (std::vector<int32_t>{3, heal})) << defence;
        EXPECT_EQ(target.health, 1 + heal) << defence;
        // Frees the cell, as the next round places a new unit on it.
        board->RemoveUnit(target.id);
    }
}

// The first parameter chooses what happens to the defence: 0 adds, 3 + 2 = 5; 1 takes away, 5 - 1
// = 4; 2 destroys what is left.
TEST_F(CardActionsTest, DefenceRisesFallsOrIsDestroyed) {
    ServerUnit& target = Place(1, 1);
    target.IncreaseDefence(3, false);
    Bind(Store(MakeCard(518, ActionType::Defence, {0, 2, 1})), nullptr, 1, 1)->Use(board.get());
    EXPECT_EQ(target.defencePoints, 5);
    Bind(Store(MakeCard(519, ActionType::Defence, {1, 1, 1})), nullptr, 1, 1)->Use(board.get());
    EXPECT_EQ(target.defencePoints, 4);
    auto destroy = Bind(Store(MakeCard(520, ActionType::Defence, {2, 1, 1})), nullptr, 1, 1);
    destroy->Use(board.get());
    // Destroying records the 4 points the unit held, not the card's own 1.
    EXPECT_EQ(Own(*destroy)[0], 4);
    EXPECT_EQ(target.defencePoints, 0);
}

// The card gives a threshold, a normal amount of 1 and an alternative of 4. The comparisons are
// strict: a hand of 2 is less than 3 but not less than 2, and full health is more than 99 percent
// but not less than 100.
TEST_F(CardActionsTest, ConditionalDefenceTakesTheAlternativeWhenTheMeasureHolds) {
    ServerUnit& target = Place(1, 1);
    target.SetHand(nullptr);
    const std::vector<int32_t> two = PlainCards(2);
    target.SetHand(&two);
    struct Case {
        ActionType type;
        int32_t value;
        int32_t expected;
    };
    for (const Case& c : std::vector<Case>{{ActionType::AddDefenceIfLessCards, 3, 4},
                                           {ActionType::AddDefenceIfLessCards, 2, 1},
                                           {ActionType::AddDefenceIfMoreCards, 1, 4},
                                           {ActionType::AddDefenceIfMoreHealthPercent, 99, 4},
                                           {ActionType::AddDefenceIfLessHealthPercent, 100, 1}}) {
        auto action = Bind(Store(MakeCard(521, c.type, {c.value, 1, 4})), nullptr, 1, 1);
        action->Calculate();
        EXPECT_EQ(Own(*action)[0], c.expected) << korv::EnumToString(c.type) << " " << c.value;
    }
}

TEST_F(CardActionsTest, ClearingANegativeStatusDrawsTheChanceThenTheCandidate) {
    // The status table is one shared instance, so it is emptied before the test and again at the
    // end, to keep these rows out of other tests.
    StatusesDB::Instance().Clear();
    StatusesDB::Instance().AddItem(Row({{"id", 1}, {"status_type", 32}, {"status_sign", 2}}));
    StatusesDB::Instance().AddItem(Row({{"id", 2}, {"status_type", 4}, {"status_sign", 1}}));
    ServerUnit& target = Place(1, 1);
    CardData burning = MakeCard(522, ActionType::Damage, {1, 0, 0});
    burning._customTags = static_cast<int32_t>(CardData::CustomTag::BurningStatus);
    CardData burning2 = burning;
    burning2.id = 523;
    const CardData* heal = Store(MakeCard(524, ActionType::Heal, {1, 0, 0}));
    for (const CardData* card : {Store(burning), heal}) {
        auto status = std::make_unique<Status>();
        status->SetData(Status::Type::UnitStartTurn, card, 1, 2, false);
        // The id comes from the unit that will hold the status and is set before ownership is
        // handed over by the move.
        status->id = target.GetNextStatusId();
        target.AddStatus(std::move(status));
    }
    const CardData* clear = Store(MakeCard(525, ActionType::ClearNegativeStatusChance, {50, 0, 0}));
    auto success = Bind(clear, nullptr, 1, 1);
    // The first draw is the chance, and 49 is below 50, so it succeeds. The second picks the
    // candidate by index, here the burning status that was added first.
    UseWith(*success, {49, 0});
    EXPECT_EQ(Own(*success), (std::vector<int32_t>{1, target.GetStatuses().front()->id}));
    auto failure = Bind(clear, nullptr, 1, 1);
    // The script holds one value only. 50 is not below 50, so the attempt fails, and a second draw
    // for a candidate would throw.
    UseWith(*failure, {50});
    EXPECT_EQ(Own(*failure), (std::vector<int32_t>{0, 0}));
    // Without the battle engine nothing is removed here.
    EXPECT_EQ(target.GetStatuses().size(), 2u);
    StatusesDB::Instance().Clear();
}

// A status passes its power on as a modifier: parameter name, kind of change, value. Damage has
// its power put in the first parameter, name 1, and defence in the second, name 2, because its
// first one chooses the mode.
TEST_F(CardActionsTest, AStatusPowerReplacesTheParameterItsActionNames) {
    const CardData* damage = Store(MakeCard(526, ActionType::Damage, {1, 0, 0}));
    const CardData* defence = Store(MakeCard(527, ActionType::Defence, {0, 1, 0}));
    const CardData* modify = Store(MakeCard(528, ActionType::ModifyParam, {1, 0, 1}));
    Status status;
    status.SetData(Status::Type::UnitStartTurn, damage, 4, 2, false);
    EXPECT_EQ(status.GetModifierActionParameters(), (std::vector<int32_t>{1, 4, 4}));
    status.SetData(Status::Type::UnitStartTurn, defence, 3, 2, false);
    EXPECT_EQ(status.GetModifierActionParameters(), (std::vector<int32_t>{2, 4, 3}));
    status.SetData(Status::Type::UnitStartTurn, modify, 3, 2, false);
    // For a parameter-changing card there is no modifier at all, which callers must tell apart
    // from a list of ints.
    EXPECT_EQ(status.GetModifierActionParameters(), std::nullopt);
}

// The card's parameters are the type of unit, the id of its death card and a value for that card.
// The unit is made once, and its id is kept in the action's ints, which is what a repeated use
// goes by.
TEST_F(CardActionsTest, ASpawnMakesTheUnitOnceAndAnnouncesItById) {
    ServerUnit& user = Place(0, 0, 0);
    const CardData* death = Store(MakeCard(529, ActionType::Damage, {1, 0, 0}));
    auto spawn = Bind(Store(MakeCard(530, ActionType::SpawnUnit, {3, death->id, 7})), &user, 2, 0);
    log.clear();
    spawn->Use(board.get());
    const int32_t id = Own(*spawn)[0];
    ServerUnit* unit = board->GetUnitById(id);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->team, 0);
    EXPECT_EQ(unit->GetCell(), board->GetCell(2, 0));
    EXPECT_EQ(unit->direction, GameUtils::GetDirection(user.GetCell(), board->GetCell(2, 0)));
    // The unit takes the user's side but has no owner, unlike the mine further down.
    EXPECT_EQ(unit->owner, nullptr);
    EXPECT_EQ(unit->deathCard, death);
    EXPECT_EQ(unit->deathCardModifierVal, 7);
    EXPECT_EQ(log.back(), "board:event SpawnedUnit");
    // Using it again announces the same unit and makes no other.
    const size_t count = board->units.size();
    spawn->Use(board.get());
    EXPECT_EQ(board->units.size(), count);
    // A mine spawned by a card belongs to the user.
    auto mine = Bind(Store(MakeCard(541, ActionType::SpawnUnit, {4, 0, 0})), &user, 3, 3);
    mine->Use(board.get());
    ServerUnit* planted = board->GetUnitById(Own(*mine)[0]);
    ASSERT_NE(planted, nullptr);
    EXPECT_EQ(planted->owner, &user);
    // Death card id 0 means that the unit has none.
    EXPECT_EQ(planted->deathCard, nullptr);
}

// Each change is measured against a value read just before it, so the test does not depend on what
// a new unit starts with.
TEST_F(CardActionsTest, RageActionPointsAndEffortForDefenceChangeTheTarget) {
    ServerUnit& target = Place(1, 1);
    const int32_t actions = target.GetActionsCount();
    auto points = Bind(Store(MakeCard(531, ActionType::AddActionPoints, {2, 0, 0})), nullptr, 1, 1);
    points->SetPower(2);
    points->Use(board.get());
    // The card's 2 points times power 2.
    EXPECT_EQ(target.GetActionsCount(), actions + 4);
    target.IncreaseDefence(3, false);
    const int32_t effort = target.GetEffort();
    Bind(Store(MakeCard(532, ActionType::EffortForDefence, {2, 0, 0})), nullptr, 1, 1)->Use(board.get());
    // Each of the 3 defence points held gives 2 effort, 6 together.
    EXPECT_EQ(target.GetEffort(), effort + 6);
    target.health = 2;
    Bind(Store(MakeCard(533, ActionType::AddHealthForEffort, {1, 0, 0})), nullptr, 1, 1)->Use(board.get());
    // One health for each point of effort, starting from 2 and cut at the unit's maximum.
    EXPECT_EQ(target.health, std::min(2 + target.GetEffort(), target.maxHealth));
}

}  // namespace
