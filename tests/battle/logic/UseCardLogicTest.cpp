// The playback of a card use on the 6 x 6 board: what the player's command
// sends (ordinary, fake and real rage attacks, the PvP reservation), the
// attack camera's draw, the result applied once (at the first hit, or by the
// fallback once the attack is over), a replay, and units that became enraged.

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/logic/QuickTimeEventManager.h"
#include "battle/logic/UseCardWorld.h"
#include "engine/maths/Random.h"
#include "rules/units/Buff.h"
#include "services/FacadeEvents.h"

namespace {

using use_test::Placed;
using use_test::UseCardWorld;
using UseState = UseCardLogic::State;
using RulesBuff = KorvaneServer::Buffs::Buff;
using KorvaneServer::ServerRequest;
using KorvaneServer::Operations::OperationCodes;

// The enemy stands 2 cells ahead of us.
const std::vector<Placed> kEnemyAhead{{2, 1, 2, 4}};

// The condition, event and use types are all None, so a buff made here differs from another only
// in its special type and value. The unit takes ownership of it.
void AddSpecialBuff(KorvaneServer::ServerUnit* unit, RulesBuff::SpecialType type, int32_t value) {
    auto buff = std::make_unique<RulesBuff>();
    buff->Setup(RulesBuff::ConditionType::None, RulesBuff::EventType::None, RulesBuff::UseType::None, type, nullptr, 0, value);
    unit->AddBuff(std::move(buff));
}

// The fourth argument is the rage; the send cases below read it back through GetRagePercent as
// 100.
void FillRage(KorvaneServer::ServerUnit* unit) { unit->SetStats(-1, -1, -1, 100, -1, -1, -1, -1); }

// Steps until the logic reaches the state (or gives up after 50 frames).
bool StepUntil(UseCardWorld& w, UseCardLogic& logic, UseState state) {
    // The state is tested before each step, so a logic already there is not stepped again. 50
    // frames of 0.02 are one second of world time, and an ended logic stops the loop early.
    for (int k = 0; k < 50 && logic.GetCurrentState() != state && !logic.IsEnd(); ++k) w.Step(logic);
    return logic.GetCurrentState() == state;
}

// Starts a use by the player's route: our unit and the shot card, with the target still to be
// tapped. The card is looked up in CardsDB, which the UseCardWorld constructor fills, so the world
// has to be built first.
std::shared_ptr<UseCardLogic> Command(UseCardWorld& w) {
    auto logic = UseCardLogic::Create();
    logic->Prepare(UnitHandle(w.Us()), w.Shot(), 0, true);
    return logic;
}

// One kind of attack and what it should send. The two percent lists are disjoint in time: a fake
// rage attack sends at the confirmation, a real one only when the attack starts.
struct SendCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    bool fullRage;
    bool cantUseRage;
    bool pvp;
    // Sent once the target is confirmed, and then once the attack starts.
    std::vector<int32_t> atSelection;
    // Also gives the expected number of rage events in the analytics, since only a rage use sent
    // at the attack is logged as one.
    std::vector<int32_t> atAttack;
    bool reserved;
};

class UseCardSends : public ::testing::TestWithParam<SendCase> {};

// Rage attacks add the unit's IncreaseQteDuration buff (10) to the default percent (75).
TEST_P(UseCardSends, TheRagePercentAtSelectionOrAtTheAttack) {
    // The order matters: rage and buffs are set before the command is prepared, because useQte and
    // isFakeQte are checked right after it, before any tap.
    const SendCase& c = GetParam();
    UseCardWorld w(kEnemyAhead);
    analytics_test::FacadeRecorder analytics;
    if (c.pvp) ServerRequest::SetPVP(true, KorvaneServer::GameType::UNDEFINED);
    KorvaneServer::ServerUnit* us = w.Rules(0);
    if (c.fullRage) FillRage(us);
    if (c.cantUseRage) AddSpecialBuff(us, RulesBuff::SpecialType::CantUseRageQte, 0);
    // Added in every case, which shows that it touches the real attack alone: 75 + 10 = 85 there,
    // while the ordinary -1 and the fake 0 stay as they are.
    AddSpecialBuff(us, RulesBuff::SpecialType::IncreaseQteDuration, 10);
    auto logic = Command(w);
    // A fake rage attack still counts as a rage attack here; only isFakeQte tells it from a real
    // one.
    EXPECT_EQ(logic->useQte(), c.fullRage);
    EXPECT_EQ(logic->isFakeQte(), c.cantUseRage);
    // The first tap only picks the target and leaves the logic in SelectTarget; the second tap on
    // the same cell confirms it.
    w.Tap(*logic, 2, 4);
    EXPECT_EQ(logic->GetCurrentState(), UseState::SelectTarget);
    w.Tap(*logic, 2, 4);
    EXPECT_EQ(logic->GetCurrentState(), UseState::RotateToTarget) << "confirmed";
    EXPECT_EQ(w.SentPercents(), c.atSelection);
    ASSERT_TRUE(StepUntil(w, *logic, UseState::ReadyToUse));
    // SentPercents reads the whole request queue, so the expectation is cumulative: {0} then
    // nothing gives {0} for the fake attack, nothing then {85} gives {85} for the real one.
    std::vector<int32_t> all = c.atSelection;
    all.insert(all.end(), c.atAttack.begin(), c.atAttack.end());
    EXPECT_EQ(w.SentPercents(), all);
    std::vector<std::string> rageUses;
    for (int32_t percent : c.atAttack) rageUses.push_back("UseRage {Percent=" + std::to_string(percent) + "}");
    std::vector<std::string> logged = analytics_test::ServerEvents();
    // Keeps only events that begin with UseRage, as the use may log others. rfind with position 0
    // is a prefix test.
    std::erase_if(logged, [](const std::string& event) { return event.rfind("UseRage", 0) != 0; });
    EXPECT_EQ(logged, rageUses);
    const std::vector<std::string> progress = analytics.Events("progress");
    EXPECT_EQ(std::count(progress.begin(), progress.end(), "Use_Rage"), static_cast<long>(c.atAttack.size()));
    const std::vector<OperationCodes> sent = w.c.Sent();
    const auto reserve = std::find(sent.begin(), sent.end(), OperationCodes::ReserveQteTime);
    const auto use = std::find(sent.begin(), sent.end(), OperationCodes::UseCard);
    EXPECT_EQ(reserve != sent.end(), c.reserved);
    if (c.reserved) {
        // Both iterators point into the same vector, so the smaller one was sent earlier.
        EXPECT_LT(reserve, use) << "the rage time is reserved first";
    }
    if (c.fullRage) {
        // At ReadyToUse the real attack has already spent its rage, while the fake one still holds
        // 100 and loses it later, on the way to Using.
        EXPECT_EQ(us->GetRagePercent(), c.cantUseRage ? 100.0f : 0.0f) << "the rage is reset at the attack";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UseCardSends,
    ::testing::Values(SendCase{"Ordinary", false, false, false, {-1}, {}, false},
                      SendCase{"Fake", true, true, false, {0}, {}, false},
                      SendCase{"Real", true, false, false, {}, {85}, false},
                      SendCase{"RealInPvp", true, false, true, {}, {85}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// With the scene's quick-time event manager the real rage attack becomes its
// listener, ends the event through it (the percent comes back to the logic),
// unpauses it and is no longer its listener once cleared.
TEST(UseCardLogic, ARealRageAttackEndsTheEventThroughTheScenesManager) {
    UseCardWorld w(kEnemyAhead);
    // The manager has to be in the scene before the attack starts, since the logic is expected to
    // be its listener by ReadyToUse.
    auto* manager = w.c.world.CreateGameObject("QuickTimeEventManager")->AddComponent<QuickTimeEventManager>();
    FillRage(w.Rules(0));
    auto logic = Command(w);
    w.Tap(*logic, 2, 4);
    w.Tap(*logic, 2, 4);
    ASSERT_TRUE(StepUntil(w, *logic, UseState::ReadyToUse));
    EXPECT_EQ(manager->listener(), logic.get());
    // No IncreaseQteDuration buff is added in this test, so the default 75 is sent unchanged.
    EXPECT_EQ(w.SentPercents(), std::vector<int32_t>{75});
    // Answer calculates the use with its default percent of -1, so the damage carries no rage; the
    // test needs it only to let the logic move on to Using.
    logic->OnServerResponse(w.Answer(1, 2, 4), false);
    ASSERT_TRUE(StepUntil(w, *logic, UseState::Using));
    logic->Clear();
    EXPECT_EQ(manager->listener(), nullptr);
}

TEST(UseCardLogic, AFakeRageAttackResetsTheRageWhenItsAttackStarts) {
    UseCardWorld w(kEnemyAhead);
    KorvaneServer::ServerUnit* us = w.Rules(0);
    FillRage(us);
    AddSpecialBuff(us, RulesBuff::SpecialType::CantUseRageQte, 0);
    auto logic = Command(w);
    w.Tap(*logic, 2, 4);
    w.Tap(*logic, 2, 4);
    ASSERT_TRUE(StepUntil(w, *logic, UseState::ReadyToUse));
    logic->OnServerResponse(w.Answer(1, 2, 4), false);
    ASSERT_TRUE(StepUntil(w, *logic, UseState::Using));
    // The Fake case above sees 100 at ReadyToUse, so the reset falls between that state and this
    // one.
    EXPECT_EQ(us->GetRagePercent(), 0.0f);
}

struct ApplyCase {
    const char* name;
    // How many Hit events our unit's attack raises; 0 leaves the result to the fallback.
    int hits;
};

class UseCardApplies : public ::testing::TestWithParam<ApplyCase> {};

// The result lands at the first Hit of our unit's attack (a second one changes
// nothing), or, without hits, once the attack is over.
TEST_P(UseCardApplies, TheResultOnceAtTheFirstHitOrByTheFallback) {
    const int hits = GetParam().hits;
    UseCardWorld w(kEnemyAhead);
    Unit* enemy = w.View(1);
    // The shot does 5 damage and never misses, so before - 5 is the health after exactly one
    // application and before - 10 would show a second.
    const int32_t before = enemy->GetServerUnit()->health;
    auto logic = Command(w);
    w.Tap(*logic, 2, 4);
    w.Tap(*logic, 2, 4);
    ASSERT_TRUE(StepUntil(w, *logic, UseState::ReadyToUse));
    EXPECT_EQ(logic->targets().size(), 1u);
    // The answer was calculated on a second board, so this board's health can change only when the
    // logic applies the result.
    logic->OnServerResponse(w.Answer(1, 2, 4), false);
    EXPECT_TRUE(logic->paramsCalculated());
    EXPECT_EQ(enemy->GetServerUnit()->health, before) << "nothing applied before the attack";
    w.Step(*logic);
    ASSERT_EQ(logic->GetCurrentState(), UseState::WaitUsedCardsAnimation);
    // Set before the step into Using: if the attack already counted as over, the fallback could
    // apply the result before the hits below are sent.
    UseCardWorld::Animation(w.Us())->attacking = true;  // the attack runs until the test ends it
    w.Step(*logic);
    ASSERT_EQ(logic->GetCurrentState(), UseState::Using);
    // The event carries the attacking unit as a Unit pointer. This one names the enemy, so the
    // pending result must survive it.
    logic->OnEvent(GameLogicEvents::Hit, std::any(w.View(1)));
    EXPECT_TRUE(logic->hasResult()) << "another unit's hit";
    for (int k = 0; k < hits; ++k) {
        logic->OnEvent(GameLogicEvents::Hit, std::any(w.Us()));
        EXPECT_FALSE(logic->hasResult());
        EXPECT_EQ(enemy->GetServerUnit()->health, before - 5) << "hit " << k;
    }
    w.Step(*logic);
    // With two hits the damage is already in; with none the result is still waiting, because the
    // fallback needs the attack to be over.
    EXPECT_EQ(enemy->GetServerUnit()->health, hits ? before - 5 : before) << "the attack still runs";
    UseCardWorld::Animation(w.Us())->attacking = false;
    // The first step after the attack ends is where the fallback works. After two hits there is no
    // result left, so the health stays at before - 5.
    w.Step(*logic);
    EXPECT_EQ(enemy->GetServerUnit()->health, before - 5);
    EXPECT_FALSE(logic->hasResult());
    for (int k = 0; k < 10 && !logic->IsEnd(); ++k) w.Step(*logic);
    EXPECT_TRUE(logic->IsEnd()) << "no HUD: no strips, no rage bar to wait for";
    EXPECT_EQ(enemy->GetServerUnit()->health, before - 5);
    logic->Clear();
}

INSTANTIATE_TEST_SUITE_P(Cases, UseCardApplies, ::testing::Values(ApplyCase{"TwoHits", 2}, ApplyCase{"NoHits", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DrawCase {
    // The number the generator should give at the moment the attack starts. It must lie in 0..99,
    // or the seed search below would never end.
    int draw;
    bool camera;
};

class UseCardAttackCamera : public ::testing::TestWithParam<DrawCase> {};

// The engine's draw in 0..99 decides: below 29 the attack camera runs.
TEST_P(UseCardAttackCamera, RunsForAFullDamageAttackOnADrawBelow29) {
    // The second argument adds the camera rig and the animator-driven attack camera; without it
    // mecanim stays null.
    UseCardWorld w(kEnemyAhead, true);
    ASSERT_NE(w.c.logic->GetCameraMovement(), nullptr);
    uint32_t seed = 1;
    // The generator cannot be told its next number, so seeds are tried from 1 until one gives the
    // wanted draw first.
    for (;; ++seed) {
        korv::engine::Random::InitState(seed);
        if (korv::engine::Random::Range(0, 100) == GetParam().draw) break;
    }
    auto logic = Command(w);
    w.Tap(*logic, 2, 4);
    w.Tap(*logic, 2, 4);
    ASSERT_TRUE(StepUntil(w, *logic, UseState::ReadyToUse));
    logic->OnServerResponse(w.Answer(1, 2, 4), false);
    w.Step(*logic);
    ASSERT_EQ(logic->GetCurrentState(), UseState::WaitUsedCardsAnimation);
    // The search and the steps since may have used up numbers, so the seed is set again right
    // before the draw. Update is called directly, not through Step, so that a world frame cannot
    // take the first number.
    korv::engine::Random::InitState(seed);
    logic->Update();
    ASSERT_EQ(logic->GetCurrentState(), UseState::Using);
    EXPECT_EQ(!w.mecanim->IsEnd(), GetParam().camera);
    logic->Clear();
}

// 28 and 29 lie on the two sides of the limit.
INSTANTIATE_TEST_SUITE_P(Cases, UseCardAttackCamera, ::testing::Values(DrawCase{28, true}, DrawCase{29, false}));

TEST(UseCardLogic, AReplayPlaysTheEventsResultWithoutSendingAndItsPreparationNeedsUnitAndCard) {
    UseCardWorld w(kEnemyAhead);
    Unit* enemy = w.View(1);
    const int32_t before = enemy->GetServerUnit()->health;
    auto e = logic_test::MakeCardUsed(1, use_test::SHOT_CARD, 2);
    e->targetI = 2;
    e->targetJ = 4;
    e->qtePercent = -1;
    // The result travels inside the event, so the parameters count as calculated straight after
    // Prepare and no server answer is given.
    e->useCardProcessor = w.Calculated(1, 2, 4);
    auto logic = UseCardLogic::Create();
    logic->Prepare(std::shared_ptr<KorvaneServer::Events::CardUsedEvent>(std::move(e)), false);
    // The target cell comes from the event, so the replay begins past SelectTarget.
    EXPECT_EQ(logic->GetCurrentState(), UseState::RotateToTarget);
    EXPECT_TRUE(logic->paramsCalculated());
    ASSERT_EQ(logic->targets().size(), 1u);
    EXPECT_EQ(logic->targets()[0].get(), enemy);
    for (int k = 0; k < 10 && !logic->IsEnd(); ++k) w.Step(*logic);
    EXPECT_TRUE(logic->IsEnd());
    EXPECT_EQ(enemy->GetServerUnit()->health, before - 5);
    EXPECT_TRUE(w.SentPercents().empty()) << "a replay sends nothing";
    logic->Clear();

    // No unit on this board has the id 77. Prepare does not end the logic itself; the first Update
    // does, so a caller must step it once before relying on IsEnd.
    auto unknown = logic_test::MakeCardUsed(77, use_test::SHOT_CARD, 2);
    auto refused = UseCardLogic::Create();
    refused->Prepare(std::shared_ptr<KorvaneServer::Events::CardUsedEvent>(std::move(unknown)), false);
    EXPECT_FALSE(refused->IsEnd());
    refused->Update();
    EXPECT_TRUE(refused->IsEnd()) << "ends at its first step";
}

// Two units became enraged during the use: the current unit (ours) is ordered
// last, so both take the next turns, ours first; both lose all their effort.
TEST(UseCardLogic, EnragedUnitsTakeTheNextTurnsCurrentUnitFirstAndLoseTheirEffort) {
    UseCardWorld w({{2, 1, 2, 4}, {2, 1, 4, 4}});
    w.c.logic->SetCurrentUnit(1);
    // The turns start as 10, 11, 12 for units 0, 1 and 2. Afterwards the order must be 0, 2, 1:
    // the enraged unit 2 has passed unit 1, which is not enraged.
    for (size_t k = 0; k < 3; ++k) w.Rules(k)->SetTurnIndex(10 + static_cast<int64_t>(k));
    auto logic = Command(w);
    w.Tap(*logic, 2, 4);
    w.Tap(*logic, 2, 4);
    ASSERT_TRUE(StepUntil(w, *logic, UseState::ReadyToUse));
    logic->OnServerResponse(w.Answer(1, 2, 4), false);
    // The flags are raised by hand after the answer, standing for units enraged by the use, and
    // before the steps that lead to ShowRageEffect, where they have been read and cleared.
    w.Rules(0)->isEnraged = true;
    w.Rules(2)->isEnraged = true;
    // Different non-zero amounts, so that the zeros checked below can only come from the reset.
    w.Rules(0)->AddEffort(7);
    w.Rules(2)->AddEffort(4);
    ASSERT_TRUE(StepUntil(w, *logic, UseState::ShowRageEffect));
    EXPECT_EQ(logic->enragedUnit(), w.Us()) << "the last in order";
    EXPECT_LT(w.Rules(0)->TurnIndex(), w.Rules(2)->TurnIndex());
    EXPECT_LT(w.Rules(2)->TurnIndex(), w.Rules(1)->TurnIndex());
    EXPECT_EQ(w.Rules(0)->GetEffort(), 0);
    EXPECT_EQ(w.Rules(2)->GetEffort(), 0);
    EXPECT_FALSE(w.Rules(0)->isEnraged) << "read once";
    for (int k = 0; k < 10 && !logic->IsEnd(); ++k) w.Step(*logic);
    EXPECT_TRUE(logic->IsEnd());
    logic->Clear();
}

}  // namespace
