// The card action base: the factory, binding, the header ints, parameters and
// their changes, the accuracy test, the text form, and the record that a
// received action replays from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/serialization/Serializer.h"
#include "rules/cards/ActionFactory.h"
#include "rules/cards/RewardAction.h"
#include "rules/cards/DamageAction.h"
#include "rules/cards/DrawCardsAction.h"
#include "rules/cards/ModifyParamAction.h"
#include "rules/cards/StatusAction.h"
#include "support/ActionBoard.h"

using korv::testing::ActionBoard;
using KorvaneServer::Actions::ActionFactory;
using KorvaneServer::Actions::CardActionMutableData;
using KorvaneServer::Actions::DamageAction;
using KorvaneServer::Actions::ModifyParamAction;
using KorvaneServer::Utils::Serializer;

namespace {

// Checks what card actions share whatever their kind, by building them on a small board and
// reading back their ints. A test places units, stores cards and binds an action to a card, a user
// and a cell; calculating then writes four header ints (user id, card id, cell i and j) followed
// by the action's own results, and using the action applies them. Those ints are the whole link
// between sender and receiver, so the later tests rebuild the user, card and cell from the header
// alone and replay without a random draw. Scripted random sources fix or forbid the draws.
class ActionTest : public ActionBoard {};

// Pins the class name and serialized class id for each type in the table. Several types share one
// class and therefore one id, such as the five draw types with id 10, so the type itself has to be
// kept on the action and is checked separately. Renumbering a class fails here.
TEST_F(ActionTest, TheFactoryMakesEachTypesClassWithItsClassId) {
    struct Case {
        ActionType type;
        const char* name;
        int classId;
    };
    const std::vector<Case> cases = {
        {ActionType::None, "NoneAction", 17},
        {ActionType::Damage, "DamageAction", 6},
        {ActionType::Effort, "EffortAction", 12},
        {ActionType::Heal, "HealAction", 14},
        {ActionType::ModifyParam, "ModifyParamAction", 16},
        {ActionType::DropCardsFromHand, "DropCardsFromHand", 11},
        {ActionType::DrawCards, "DrawCardsAction", 10},
        {ActionType::DestroyEquipment, "DestroyEquipmentAction", 9},
        {ActionType::StatusUnitStartTurn, "StatusAction", 20},
        {ActionType::StatusUnitUseCard, "StatusAction", 20},
        {ActionType::SpawnUnit, "SpawnUnitAction", 19},
        {ActionType::ChanceDamage, "ChanceDamageAction", 4},
        {ActionType::ChangeRage, "ChangeRageAction", 5},
        {ActionType::AddActionPoints, "AddActionPointsAction", 1},
        {ActionType::Defence, "DefenceAction", 8},
        {ActionType::AddHealthForEffort, "AddHealthForEffortAction", 3},
        {ActionType::EffortForDefence, "EffortForDefenceAction", 13},
        {ActionType::DecreaseDefenceReceiveHealth, "DecreaseDefenceReceiveHealthAction", 7},
        {ActionType::AddDefenceIfLessCards, "AddDefenceIfMoreLessParamAction", 2},
        {ActionType::AddDefenceIfMoreCards, "AddDefenceIfMoreLessParamAction", 2},
        {ActionType::AddDefenceIfLessHealthPercent, "AddDefenceIfMoreLessParamAction", 2},
        {ActionType::AddDefenceIfMoreHealthPercent, "AddDefenceIfMoreLessParamAction", 2},
        {ActionType::DrawCardsIfLessHealthPercent, "DrawCardsAction", 10},
        {ActionType::DrawCardsIfMoreHealthPercent, "DrawCardsAction", 10},
        {ActionType::DrawCardsIfLessEffort, "DrawCardsAction", 10},
        {ActionType::DrawCardsIfMoreEffort, "DrawCardsAction", 10},
        {ActionType::KillUnitsOfType, "KillUnitsOfTypeAction", 15},
        {ActionType::StatusUnitClearAll, "StatusAction", 20},
        {ActionType::AddHealthForDamage, "AddHealthForDamageAction", 21},
        {ActionType::DealDamageIfCardsNotUsed, "DealDamageIfCardsNotUsedAction", 22},
        {ActionType::DamageForEffort, "DamageForEffortAction", 23},
        {ActionType::DealPercentDamageIfCardsNotUsed, "DealPercentDamageIfCardsNotUsedAction", 24},
        {ActionType::ClearNegativeStatusChance, "ClearNegativeStatusChanceAction", 25},
        {ActionType::UseCard, "UseCardAction", 26},
        {ActionType::SelectiveDamage, "SelectiveDamageAction", 27},
        {ActionType::UseTriggerCard, "UseTriggerCardAction", 28},
        {ActionType::BlockStatuses, "StatusesImmuneAction", 29},
        {ActionType::ClearStatusByType, "ClearStatusByTypeAction", 30},
    };
    for (const Case& c : cases) {
        auto action = ActionFactory::Create(c.type, nullptr);
        // A null action must end the test at once, because the checks below dereference it.
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->GetClassInfo().name, c.name);
        EXPECT_EQ(action->actionType, c.type) << c.name;
        // These are the values before any binding: power 1 leaves a multiplied value unchanged,
        // and -1 stands for no QTE result, while 0 already counts as one in the hit test below.
        EXPECT_EQ(action->GetPower(), 1) << c.name;
        EXPECT_EQ(action->GetQtePercent(), -1) << c.name;
        EXPECT_EQ(Serializer::GetClassId(action->GetClassInfo()), c.classId) << c.name;
    }
}

// A null result and an exception mean different things: Jump is a known type that simply has no
// action, while a number outside the known types throws and names itself in the message. Callers
// of the factory must be ready for both.
TEST_F(ActionTest, JumpHasNoActionRewardIsMadeAndUnknownTypesThrow) {
    EXPECT_EQ(ActionFactory::Create(ActionType::Jump, nullptr), nullptr);
    // The cast of a null pointer is also null, so this one check covers both a missing action and
    // one of the wrong class.
    EXPECT_NE(dynamic_cast<KorvaneServer::Actions::RewardAction*>(ActionFactory::Create(ActionType::Reward, nullptr).get()),
              nullptr);
    for (int32_t type : {-2, 39}) {
        try {
            ActionFactory::Create(static_cast<ActionType>(type), nullptr);
            FAIL() << type;
        } catch (const korv::Exception& e) {
            EXPECT_EQ(std::string(e.what()), "Unhandled action type: " + std::to_string(type));
        }
    }
}

// Follows the ints through their life: absent after binding, written by the first calculation,
// kept by later ones, and dropped by the next binding. For the heal of 3 on cell (1, 2) the list
// is the user's id, 501, 1, 2, then the action's own 3 and 0.
TEST_F(ActionTest, CalculatingWritesTheHeaderOnceAndTheTextShowsTheInts) {
    ServerUnit& user = Place(0, 0, 0);
    const CardData* card = Store(MakeCard(501, ActionType::Heal, {3, 0, 0}));
    auto action = Bind(card, &user, 1, 2);
    action->Calculate();
    EXPECT_EQ(action->GetParameters(), (std::vector<int32_t>{user.id, 501, 1, 2, 3, 0}));
    EXPECT_EQ(action->ToString(), "(type: Heal; data_type: Normal; params: (" + std::to_string(user.id) +
                                      ", 501, 1, 2, 3, 0); p_calculated: True;)");
    // A second calculation keeps the ints; binding again clears them.
    action->SetCardActionParameters({9, 0, 0});
    // Index 4 is the first int after the four header ints. It stays 3 although the card parameter
    // is now 9, since an action that is already calculated does not compute again; changed
    // parameters take effect only if they are set before the calculation.
    action->Calculate();
    EXPECT_EQ(action->GetParameters()[4], 3);
    action->SetData(nullptr, nullptr, DataType::Normal, nullptr, -1);
    EXPECT_TRUE(action->GetParameters().empty());
    EXPECT_FALSE(action->IsCalculated());
    // With no user, card or cell bound, the calculation still succeeds and fills each header slot
    // with -1, so the action's own ints keep their place after it.
    action->Calculate();
    EXPECT_EQ(std::vector<int32_t>(action->GetParameters().begin(), action->GetParameters().begin() + 4),
              (std::vector<int32_t>{-1, -1, -1, -1}));
}

TEST_F(ActionTest, PowerBelowOneIsRefused) {
    auto action = ActionFactory::Create(ActionType::Heal, nullptr);
    try {
        // Zero is the nearest value below the limit, so this fixes the bound at 1 itself.
        action->SetPower(0);
        FAIL();
    } catch (const korv::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), "Power should be >= 1");
    }
    action->SetPower(3);
    EXPECT_EQ(action->GetPower(), 3);
}

// The working copy carries changes made to a card for its main action. A trigger action of the
// same card ignores it: the main action reads 25 and accuracy 40 from the copy, the trigger reads
// 4 from the card's trigger parameters and keeps accuracy 100.
TEST_F(ActionTest, ParametersComeFromTheWorkingCopyExceptForTriggerActionsAndModifiers) {
    CardData made = MakeCard(502, ActionType::Damage, {10, 0, 0});
    made.triggerAction = ActionType::Heal;
    made.triggerActionParameters = std::array<int32_t, 3>{4, 0, 0};
    const CardData* card = Store(made);
    CardActionMutableData copy(card, card->actionType, card->actionParameters);
    copy.parameters[0] = 25;
    copy.accuracy = 40;

    auto main = Bind(card, nullptr, 0, 0);
    main->SetCardActionMutableData(&copy);
    EXPECT_EQ(main->GetParameter(0), 25);
    EXPECT_EQ(main->GetAccuracy(), 40);
    auto trigger = Bind(card, nullptr, 0, 0, DataType::Trigger);
    trigger->SetCardActionMutableData(&copy);
    // Setting the copy on a trigger action is accepted without an error but has no effect, so a
    // caller must not expect to read it back.
    EXPECT_EQ(trigger->GetCardMutableData(), nullptr);
    EXPECT_EQ(trigger->GetParameter(0), 4);
    EXPECT_EQ(trigger->GetAccuracy(), 100);

    // A missing card or parameter set leaves the working copy empty.
    const CardActionMutableData none(nullptr, ActionType::Damage, card->actionParameters);
    EXPECT_TRUE(none.parameters.empty());
    EXPECT_EQ(none.accuracy, 0);
}

// The change is made to the bound action and not to the stored card, which is why the same card
// can serve each case.
TEST_F(ActionTest, ModifyParameterChangesTheActionsOwnCopy) {
    using M = KorvaneServer::Actions::ModifyParamEnums::ModifierType;
    const CardData* card = Store(MakeCard(503, ActionType::Heal, {10, 0, 0}));
    struct Case {
        M type;
        int32_t value;
        int32_t expected;
    };
    // Percentages are cut to a whole amount before they are applied: 55 percent of 10 is 5.5,
    // taken as 5, which gives 15 when added and 5 when subtracted. The last case is a modifier
    // outside the known ones and leaves the 10 as it was.
    for (const Case& c : std::vector<Case>{{M::Add, 3, 13}, {M::Sub, 3, 7}, {M::AddPercent, 55, 15},
                                           {M::SubPercent, 55, 5}, {M::Replace, 4, 4},
                                           {static_cast<M>(9), 4, 10}}) {
        // A new action for each case starts again from 10, so that no change builds on the one
        // before.
        auto action = Bind(card, nullptr, 0, 0);
        action->ModifyParameter(0, c.type, c.value);
        EXPECT_EQ(action->GetParameter(0), c.expected) << korv::EnumToString(c.type);
    }
}

// Accuracy is compared with one random draw, and the draw must be strictly below it to hit. With
// accuracy 70, a draw of 69 hits and 70 misses.
TEST_F(ActionTest, AHitMissesWhenTheDrawIsAtLeastTheAccuracyAndSomeHitsNeverDraw) {
    ServerUnit& target = Place(1, 1);
    CardData made = MakeCard(504, ActionType::Damage, {10, 0, 0});
    made.accuracy = 70;
    made.additionalActionType = ActionType::Damage;
    const CardData* card = Store(made);
    auto action = Bind(card, nullptr, 1, 1);
    {
        // The script lives in its own block, so this source is gone before the empty one below is
        // installed.
        korv::ScriptedRandom random{69, 70};
        ScopedRandomSource scoped(random);
        EXPECT_FALSE(action->MissHit(&target));
        EXPECT_TRUE(action->MissHit(&target));
    }
    // No draw: an additional action, or a QTE bonus (the scripted source would throw).
    korv::ScriptedRandom none;
    ScopedRandomSource scoped(none);
    EXPECT_FALSE(Bind(card, nullptr, 1, 1, DataType::Additional)->MissHit(&target));
    EXPECT_FALSE(Bind(card, nullptr, 1, 1, DataType::Normal, 0)->MissHit(&target));
}

// Sends an action through serialization and applies it to a second board. The damage of 4 takes
// the target from 10 to 6 on the first board, and the copy must reach the same 6 from its stored
// ints alone.
TEST_F(ActionTest, AReceivedActionKeepsItsClassAndReplaysWithoutDrawing) {
    ServerUnit& user = Place(0, 0, 0);
    ServerUnit& target = Place(1, 1, 1);
    const CardData* card = Store(MakeCard(505, ActionType::Damage, {4, 0, 0}));
    auto sent = Bind(card, &user, 1, 1);
    UseWith(*sent, {0});
    ASSERT_EQ(target.health, 6);

    const korv::Value table = Serializer::SerializeValue(*sent);
    // Reading is asked for the base class only; the record itself must lead to the derived class,
    // which the cast below confirms.
    auto read = Serializer::DeserializeValue(Action::StaticClassInfo(), table);
    auto* received = dynamic_cast<DamageAction*>(read.get());
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->GetParameters(), sent->GetParameters());
    EXPECT_TRUE(received->IsCalculated());
    EXPECT_EQ(received->GetDataType(), DataType::Normal);
    EXPECT_EQ(received->actionType, ActionType::Damage);

    // A second board in the same state, bound from the header.
    auto replay = korv::testing::LoadBoard(korv::testing::LevelBytes::OpenGrid(4, 4));
    // The units are made again in the order they were placed on the first board, user before
    // target, because the header names units by id and the checks below look them up by the first
    // board's ids.
    for (const ServerUnit* unit : {&user, &target}) {
        ServerUnit* copy = replay->CreateUnit(0, 1, unit->team, 1);
        copy->SetCell(replay->GetCell(unit->GetCell()->i, unit->GetCell()->j));
        replay->UnitCreated(copy);
    }
    // Only the board is passed in: the user and the card are found from the ids in the header.
    received->SetDataFromParameters(replay.get());
    EXPECT_EQ(received->GetUser(), replay->GetUnitById(user.id));
    EXPECT_EQ(received->GetCard(), card);
    // An empty script throws on any draw, so a replay that rolled for the hit again would fail
    // here.
    korv::ScriptedRandom none;
    ScopedRandomSource scoped(none);
    received->Use(replay.get());
    EXPECT_EQ(replay->GetUnitById(target.id)->health, 6);
}

// A record's actions bound in turn share their lookups, and each still finds its own unit and card;
// a card id the table does not know throws, and the next action binds as if alone.
TEST_F(ActionTest, ARecordsActionsBoundInTurnFindTheirOwnUnitAndCard) {
    ServerUnit& first = Place(0, 0);
    ServerUnit& second = Place(1, 1);
    const CardData* heal = Store(MakeCard(507, ActionType::Heal, {1, 0, 0}));
    const CardData* other = Store(MakeCard(508, ActionType::Heal, {2, 0, 0}));
    struct Case {
        ServerUnit* user;
        const CardData* card;
    };
    // The order matters, since a shared lookup could wrongly answer for the next action. The
    // second case repeats both values, the third changes only the user, the fourth only the card,
    // the fifth goes back to the first user. Then a missing user and a missing card follow found
    // ones, and must come out null, not as the previous result.
    const std::vector<Case> cases = {{&first, heal}, {&first, heal}, {&second, heal}, {&second, other},
                                     {&first, other}, {nullptr, heal}, {&first, nullptr}, {&first, heal}};
    std::vector<std::unique_ptr<Action>> actions;
    for (const Case& c : cases) {
        actions.push_back(Bind(heal, c.user, 2, 2));
        // Replaces the user and card given by the helper, so one heal action class serves each
        // case, including those with a null.
        actions.back()->SetData(c.user, c.card, DataType::Normal, board->GetCell(2, 2), -1);
        actions.back()->Calculate();  // the header ints name the case's unit and card
    }
    // One object is passed through the whole loop, so what one action looked up is there for the
    // next.
    Action::BoundLookups bound;
    for (size_t k = 0; k < cases.size(); ++k) {
        actions[k]->SetDataFromParameters(board.get(), bound);
        EXPECT_EQ(actions[k]->GetUser(), cases[k].user) << "action " << k;
        EXPECT_EQ(actions[k]->GetCard(), cases[k].card) << "action " << k;
        EXPECT_EQ(actions[k]->GetTarget(), board->GetCell(2, 2)) << "action " << k;
    }
    // An unknown card id throws; the next action with the card bound before still finds it.
    auto unknown = Bind(heal, &first, 2, 2);
    unknown->Calculate();
    CardData gone = MakeCard(509, ActionType::Heal, {1, 0, 0});
    auto lost = Bind(Store(gone), &second, 2, 2);
    // Calculated while card 509 is still in the table; its id then stays in the header after the
    // table is replaced.
    lost->Calculate();
    KorvaneServer::GameData::CardsDB::SetItems({MakeCard(507, ActionType::Heal, {1, 0, 0})});
    // Fetched again after the table is replaced, because the binding below is compared by pointer
    // with the card the table holds now.
    const CardData* reloaded = KorvaneServer::GameData::CardsDB::Get(507);
    // The lookups used above were filled before the table changed, so this part starts with new
    // ones.
    Action::BoundLookups fresh;
    EXPECT_THROW(lost->SetDataFromParameters(board.get(), fresh), korv::Exception);
    // The failed binding named the second unit and card 509; neither may show up in this action.
    unknown->SetDataFromParameters(board.get(), fresh);
    EXPECT_EQ(unknown->GetCard(), reloaded);
    EXPECT_EQ(unknown->GetUser(), &first);
}

// An action that was never calculated has no header to bind from. This is reported as a logged
// error and not as an exception, so a caller must look at the log or the card to notice it.
TEST_F(ActionTest, RebindingWithoutIntsLogsAndStaysUnbound) {
    CapturingLogSink sink;
    auto action = ActionFactory::Create(ActionType::Heal, nullptr);
    action->SetDataFromParameters(board.get());
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Params not calculated!"));
    EXPECT_EQ(action->GetCard(), nullptr);
}

TEST_F(ActionTest, TheEffectPlaysOnlyForACardWithAnEffectOfTheDataType) {
    ServerUnit& target = Place(1, 1);
    CardData made = MakeCard(506, ActionType::Heal, {1, 0, 0});
    made.additionalActionType = ActionType::Heal;
    made.additionalActionParameters = {1, 0, 0};
    made.additionalActionVisualEffect = 7;
    const CardData* card = Store(made);
    // Drops what the setup wrote, so the list below holds only what the two uses did.
    log.clear();
    Bind(card, nullptr, 1, 1, DataType::Additional)->Use(board.get());
    Bind(card, nullptr, 1, 1)->Use(board.get());
    // The card has an effect for its additional action only, so the effect event follows the first
    // heal and is absent after the second. The unit is already at full health: both heals are
    // announced, yet its health stays 10.
    EXPECT_EQ(log, (std::vector<std::string>{"U1:heal 1", "board:event UnitHealed", "board:event PlayActionEffectOnUnit",
                                             "U1:heal 1", "board:event UnitHealed"}));
    EXPECT_EQ(target.health, 10);
}

}  // namespace
