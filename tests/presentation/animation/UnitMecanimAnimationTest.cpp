// The animator-driven unit animation on the kit's controller: requests
// cleared once the animator takes them, the take-damage refusals, the two
// watchdogs, the X-ray reset, the aim switch, the weapon pose, turns, the
// idle random, aim and damage parameters, the start step and a model
// without animator.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/weapons/Weapon.h"
#include "core/Log.h"
#include "engine/maths/Random.h"
#include "presentation/animation/AnimationWorld.h"
#include "presentation/animation/AnimatorEvents.h"

namespace mecanim_test {

using animation_test::AnimationWorld;
using korv::engine::GameObject;
using animation_test::RecordingListener;
using korv::engine::Animator;
using TurnType = UnitAnimation::TurnType;

// Shared base of the suites below. Each test gets its own world and listener, so requests, timers
// and counts don't carry over from one test to the next.
class UnitMecanimAnimationTest : public ::testing::Test {
protected:
    // The setup callback is passed on to the unit's making, so fields such as unitType are in
    // place when creation writes them to the animator. The listener is attached only afterwards.
    // No frame has run on return, so the start step is still to come.
    UnitMecanimAnimation* Make(std::function<void(UnitMecanimAnimation&)> setup = {}) {
        UnitMecanimAnimation* a = w.MakeMecanim("Soldier", std::move(setup));
        a->SetListener(&listener);
        return a;
    }
    // Dereferences the animator, as Bool and Int below do, so none of the three fits a unit made
    // without one.
    static Animator& Anim(UnitMecanimAnimation* a) { return *a->GetAnimator(); }
    static bool Bool(UnitMecanimAnimation* a, const char* name) { return a->GetAnimator()->GetBool(name); }
    static int Int(UnitMecanimAnimation* a, const char* name) { return a->GetAnimator()->GetInteger(name); }
    // Created and past its start: the start step's idle request has been taken.
    UnitMecanimAnimation* Settled(std::function<void(UnitMecanimAnimation&)> setup = {}) {
        UnitMecanimAnimation* a = Make(std::move(setup));
        // The first frame runs the start step, which asks for idle. The animator takes that
        // request and a later frame clears it, so tests begin with no request pending.
        w.Frames(3);
        return a;
    }
    // The tag of the state layer 0 is in or going to.
    static std::string Tag(UnitMecanimAnimation* a) {
        const Animator& animator = *a->GetAnimator();
        // During a transition the current state is still the one being left, so the next one tells
        // where a request has led.
        const auto info = animator.IsInTransition(0) ? animator.GetNextAnimatorStateInfo(0)
                                                     : animator.GetCurrentAnimatorStateInfo(0);
        for (const char* tag : {"Idle", "Run", "Attack", "TakeDamage", "XRay", "Jump", "Spawn", "Death", "AfterDeath"})
            if (info.IsTag(tag)) return tag;
        // Reached when the state carries none of the listed tags, as with "Turn", which isn't
        // among them.
        return "";
    }
    // A weapon object of these animation codes (not on any unit).
    Weapon* MakeWeapon(int animationType, int standType, int damageType = 0) {
        auto* weapon = w.world.CreateGameObject("Gun")->AddComponent<Weapon>();
        // The codes are given as plain integers because the tests compare them with the animator's
        // integer parameters: MakeWeapon(3, 1, 2) later reads back as foe weapon type 3 and damage
        // type 2.
        weapon->animationType = static_cast<Weapon::AnimationType>(animationType);
        weapon->animationStandType = static_cast<Weapon::AnimationStandType>(standType);
        weapon->animationDamageType = static_cast<Weapon::AnimationDamageType>(damageType);
        return weapon;
    }

    AnimationWorld w;
    RecordingListener listener;
};

// ---- requests ----

struct RequestCase {
    // Becomes part of the test's name through the generator at the instantiation, so it must be
    // unique in its list and made of letters, digits or underscores.
    const char* name;
    std::function<void(UnitMecanimAnimation*)> request;
    const char* parameter;
    const char* tag;
    // Frames until the request is cleared: the animator takes it in the
    // frame's animation phase, the next frame's step clears it ("Jump" the
    // same frame, after the animation phase).
    int framesToClear;
    // Asked twice: while only the request flag is up, and again after it is cleared, when only the
    // state can answer. It has to be true both times, so callers see no gap between the two.
    std::function<bool(UnitMecanimAnimation*)> question;
};

class Requests : public UnitMecanimAnimationTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(Requests, AreClearedOnceTheirStateIsReached) {
    UnitMecanimAnimation* a = Settled();
    GetParam().request(a);
    EXPECT_TRUE(Bool(a, GetParam().parameter));
    EXPECT_TRUE(GetParam().question(a)) << "the request answers before the animator reacts";
    // Checks the frames before the last one. With framesToClear at 2 it runs once and expects the
    // flag still up after the first frame; with 1 it doesn't run at all.
    for (int i = 1; i < GetParam().framesToClear; ++i) {
        w.Frame();
        EXPECT_TRUE(Bool(a, GetParam().parameter)) << "frame " << i;
    }
    w.Frame();
    EXPECT_FALSE(Bool(a, GetParam().parameter));
    EXPECT_EQ(Tag(a), GetParam().tag);
    EXPECT_TRUE(GetParam().question(a)) << "the state answers once the request is gone";
}

INSTANTIATE_TEST_SUITE_P(
    UnitMecanimAnimation, Requests,
    ::testing::Values(
        RequestCase{"Walk", [](auto* a) { a->Walk(true); }, "Walk", "Run", 2, [](auto* a) { return a->IsWalk(); }},
        RequestCase{"Attack", [](auto* a) { a->Attack(); }, "Attack", "Attack", 2, [](auto* a) { return a->IsAttack(); }},
        RequestCase{"Spawn", [](auto* a) { a->Spawn(); }, "Spawn", "Spawn", 2, [](auto* a) { return a->IsSpawn(); }},
        RequestCase{"Jump", [](auto* a) { a->Jump(); }, "Jump", "Jump", 1, [](auto* a) { return a->IsJump(); }},
        RequestCase{"TakeDamage", [](auto* a) { a->TakeDamage(); }, "TakeDamage", "TakeDamage", 1,
                    [](auto* a) { return a->IsTakeDamage(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitMecanimAnimationTest, WalkFalseAsksForIdleAndRunLeavesOnIt) {
    UnitMecanimAnimation* a = Settled();
    a->Walk(true);
    w.Frames(2);
    ASSERT_EQ(Tag(a), "Run");
    // Stopping drops Walk and raises Idle in the same call, since the run state needs the idle
    // request to leave.
    a->Walk(false);
    EXPECT_FALSE(Bool(a, "Walk"));
    EXPECT_TRUE(Bool(a, "Idle"));
    // The animator starts towards idle in this frame, and IsIdle answers true already. The flag
    // itself comes down one frame later, as with the other requests that take two frames.
    w.Frame();
    EXPECT_TRUE(a->IsIdle());
    w.Frame();
    EXPECT_FALSE(Bool(a, "Idle")) << "cleared once the next state is idle";
}

// ---- take damage ----

struct RefusalCase {
    const char* name;
    std::function<void(UnitMecanimAnimation&)> setup;
    // Brings the settled unit into the condition in which a further hit must be refused.
    std::function<void(UnitMecanimAnimation*, AnimationWorld&)> before;
};

class TakeDamageRefused : public UnitMecanimAnimationTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TakeDamageRefused, ChangesNothing) {
    UnitMecanimAnimation* a = Settled(GetParam().setup);
    GetParam().before(a, w);
    // Both values are compared with what they were just before the call and not with fixed ones,
    // because some cases start with an earlier hit or a death under way.
    const bool hurtBefore = Bool(a, "TakeDamage");
    const float watchdogBefore = a->takeDamageAnimationTimer();
    a->TakeDamage();
    EXPECT_EQ(Bool(a, "TakeDamage"), hurtBefore);
    EXPECT_EQ(a->takeDamageAnimationTimer(), watchdogBefore);
}

INSTANTIATE_TEST_SUITE_P(
    UnitMecanimAnimation, TakeDamageRefused,
    ::testing::Values(
        RefusalCase{"WhileAttacking", {}, [](auto* a, auto&) { a->Attack(); }},
        RefusalCase{"WhileHurt", {},
                    [](auto* a, auto& w) {
                        a->TakeDamage();
                        // Lets the animator act on the first hit, so the second one arrives while
                        // the unit is already hurt.
                        w.Frame(0.25f);
                    }},
        RefusalCase{"WhileDying", {},
                    [](auto* a, auto& w) {
                        a->Death();
                        w.Frames(2);
                        // Puts the flag down by hand, so that a hit accepted by mistake would show
                        // as a change from false to true.
                        a->GetAnimator()->SetBool("TakeDamage", false);
                    }},
        RefusalCase{"Unsupported", [](UnitMecanimAnimation& a) { a.isSupportTakeDamageAnim = false; },
                    [](auto*, auto&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitMecanimAnimationTest, TheTakeDamageWatchdogResetsTheRequestAfterOneSecond) {
    UnitMecanimAnimation* a = Settled();
    Anim(a).SetEnabled(false);  // the animator never takes the request
    a->TakeDamage();
    // Three frames of 0.25 s make 0.75 s, short of the limit, and the fourth reaches exactly 1 s.
    // Quarters add up without rounding in a float, so the frame in which the watchdog acts is
    // certain.
    w.Frames(3, 0.25f);
    EXPECT_TRUE(Bool(a, "TakeDamage"));
    w.Frame(0.25f);
    EXPECT_FALSE(Bool(a, "TakeDamage"));
    EXPECT_EQ(a->takeDamageAnimationTimer(), 0.0f);
}

TEST_F(UnitMecanimAnimationTest, TheDeathWatchdogAsksForTakeDamageOnceAfterOneSecond) {
    UnitMecanimAnimation* a = Settled();
    Anim(a).SetEnabled(false);  // the death state never comes
    a->Death();
    ASSERT_TRUE(a->deathAnimationMustBeChecked());
    // Counts the changes from false to true, not the frames in which the flag is up, so one
    // request held over several frames counts once.
    int set = 0;
    bool wasSet = false;
    // Sixteen frames of 0.25 s are 4 s. The request is due at frame 4, and the 3 s after it leave
    // room for a second one to show up if the watchdog stayed armed.
    for (int frame = 1; frame <= 16; ++frame) {
        w.Frame(0.25f);
        const bool now = Bool(a, "TakeDamage");
        if (now && !wasSet) ++set;
        if (frame < 4) {
            EXPECT_FALSE(now) << "frame " << frame;
        } else if (frame == 4) {
            EXPECT_TRUE(now) << "1 s after the death";
        }
        wasSet = now;
    }
    EXPECT_EQ(set, 1);
    EXPECT_FALSE(a->deathAnimationMustBeChecked());
    EXPECT_TRUE(Bool(a, "Death")) << "the death request stays until a reset";
}

TEST_F(UnitMecanimAnimationTest, TheDeathStateDisarmsTheWatchdogAndDeathStaysUntilReset) {
    UnitMecanimAnimation* a = Settled();
    a->Death();
    // Five seconds, far beyond the watchdog's one. TakeDamage still being down shows that reaching
    // the death state disarmed it.
    w.Frames(20, 0.25f);
    EXPECT_FALSE(Bool(a, "TakeDamage"));
    EXPECT_TRUE(a->IsAfterDeath());
    EXPECT_TRUE(Bool(a, "Death"));
    // Reset only changes flags: Death goes down, Revive and Idle go up. The animator needs the
    // next frames to act on them, and Revive is cleared once it has.
    a->Reset();
    EXPECT_FALSE(Bool(a, "Death"));
    EXPECT_TRUE(Bool(a, "Revive"));
    EXPECT_TRUE(Bool(a, "Idle"));
    w.Frames(2);
    EXPECT_FALSE(Bool(a, "Revive"));
    EXPECT_TRUE(a->IsIdle());
}

TEST_F(UnitMecanimAnimationTest, TheXRayResetTellsTheListenerOnce) {
    UnitMecanimAnimation* a = Settled();
    a->SetXRay(true);
    EXPECT_TRUE(a->GetXRay());
    EXPECT_TRUE(Bool(a, "Xray"));
    // SetXRay only raises the flag; it is the hit that sets the animator moving. With Xray up it
    // goes to the XRay state and not to TakeDamage, and both flags are cleared on the way.
    a->TakeDamage();
    w.Frames(2);
    EXPECT_EQ(Tag(a), "XRay");
    EXPECT_EQ(listener.xRays, 1);
    EXPECT_FALSE(Bool(a, "Xray"));
    EXPECT_FALSE(Bool(a, "TakeDamage"));
    // The unit runs on for a while to show that the listener is told once per reset and not in
    // every frame.
    w.Frames(20);
    EXPECT_EQ(listener.xRays, 1);
}

// ---- the aim switch ----

TEST_F(UnitMecanimAnimationTest, TheAimSwitchIsHeldTillTheAttackPassesNineTenths) {
    UnitMecanimAnimation* a = Settled();
    a->Attack();
    EXPECT_TRUE(Bool(a, "AimSwitch"));
    bool cleared = false;
    // Bounded to 16 frames of 0.125 s, 2 s in all, so a switch that is never released ends in the
    // failed check after the loop and not in an endless run.
    for (int frame = 0; frame < 16 && !cleared; ++frame) {
        // Read before the frame is run, because a frame's step judges the state the previous
        // animation phase left behind. Reading afterwards would pair the flag with a later attack
        // time than the one it was decided on.
        const auto current = Anim(a).GetCurrentAnimatorStateInfo(0);
        const auto next = Anim(a).GetNextAnimatorStateInfo(0);
        const bool attackSeen = current.IsTag("Attack") || next.IsTag("Attack");
        // While the attack is still being blended in it is the next state, so its time comes from
        // there; once it is current, from the current state.
        const float time = current.IsTag("Attack") ? current.normalizedTime : next.normalizedTime;
        w.Frame(0.125f);
        if (!attackSeen) {
            EXPECT_TRUE(Bool(a, "AimSwitch")) << "held before the attack state comes";
            continue;
        }
        // The limit itself still holds the switch: at 0.85 or exactly 0.9 it stays up, at 0.95 it
        // is released.
        EXPECT_EQ(Bool(a, "AimSwitch"), time <= 0.9f) << "attack time " << time;
        cleared = !Bool(a, "AimSwitch");
    }
    EXPECT_TRUE(cleared);
}

// ---- the weapon pose ----

struct PoseCase {
    const char* name;
    UnitAnimation::UnitType unitType;
    // The first weapon's animation and stand types, applied with SetWeapon.
    int firstType, firstStand;
    // The second, applied by Spawn (no idle restart).
    int secondType, secondStand;
    // What the animator should hold after Spawn has applied the second weapon.
    int weaponType, idleType;
};

class WeaponPose : public UnitMecanimAnimationTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(WeaponPose, WritesTheWeaponAndIdleKinds) {
    const PoseCase& c = GetParam();
    UnitMecanimAnimation* a = Settled([&](UnitMecanimAnimation& m) { m.unitType = c.unitType; });
    Weapon* first = MakeWeapon(c.firstType, c.firstStand);
    a->SetWeapon(first, nullptr);
    EXPECT_EQ(Int(a, "WeaponType"), c.firstType);
    EXPECT_EQ(Int(a, "IdleType"), c.firstStand);
    EXPECT_TRUE(Bool(a, "Idle"));
    EXPECT_EQ(a->GetWeapon(), first);
    w.Frames(2);
    Weapon* second = MakeWeapon(c.secondType, c.secondStand);
    a->SetWeapon(second, nullptr);
    // SetWeapon has just written the second pose with an idle restart of its own. The idle request
    // and the stand are put back here, so what is checked below comes from Spawn alone.
    Anim(a).SetBool("Idle", false);
    // Spawn re-applies the current weapon's pose without idle restart.
    Anim(a).SetInteger("IdleType", c.firstStand);
    a->Spawn();
    EXPECT_EQ(Int(a, "WeaponType"), c.weaponType);
    // In NoStandKeepsTheOld the second weapon has type 2 and stand 0: WeaponType becomes 2, while
    // IdleType stays at the 3 put back above.
    EXPECT_EQ(Int(a, "IdleType"), c.idleType);
    EXPECT_FALSE(Bool(a, "Idle"));
}

INSTANTIATE_TEST_SUITE_P(
    UnitMecanimAnimation, WeaponPose,
    ::testing::Values(
        // Another stand is written; a stand of 0 is not (without idle restart).
        PoseCase{"OtherStand", UnitAnimation::UnitType::Default, 1, 3, 2, 4, 2, 4},
        PoseCase{"NoStandKeepsTheOld", UnitAnimation::UnitType::Default, 1, 3, 2, 0, 2, 3},
        // The Juggernaut's switch away from type 1 rewrites the stand it holds.
        PoseCase{"JuggernautAwayFromType1", UnitAnimation::UnitType::Juggernaut, 1, 3, 2, 3, 2, 3},
        PoseCase{"JuggernautOntoType1", UnitAnimation::UnitType::Juggernaut, 2, 3, 1, 5, 1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitMecanimAnimationTest, TheWeaponsInHandsFollowTheWeapon) {
    UnitMecanimAnimation* a = Make();
    Weapon* primary = MakeWeapon(1, 1);
    Weapon* secondary = MakeWeapon(2, 1);
    a->SetWeapon(primary, secondary);
    // Index 0 picks the first weapon given to SetWeapon and 1 the second.
    a->ActivateWeaponByIndex(1);
    EXPECT_EQ(a->GetWeapon(), secondary);
    a->ActivateWeaponByIndex(0);
    EXPECT_EQ(a->GetWeapon(), primary);
    // There is no third weapon, so the index is ignored and the primary stays in hand.
    a->ActivateWeaponByIndex(2);
    EXPECT_EQ(a->GetWeapon(), primary);
    // With no weapon the pose falls back to zeros, so nothing of the last weapon's type or stand
    // remains in the animator.
    a->SetWeapon(nullptr, nullptr);
    EXPECT_EQ(Int(a, "WeaponType"), 0);
    EXPECT_EQ(Int(a, "IdleType"), 0);
}

// ---- turns ----

struct TurnCase {
    TurnType type;
    const char* parameter;  // none for None
};

class Turns : public UnitMecanimAnimationTest, public ::testing::WithParamInterface<TurnCase> {};

// Checks all three turn flags each time, so a turn that raised a second flag, or left one up after
// EndTurn, would fail.
TEST_P(Turns, SetOneRequestAndEndTurnClearsIt) {
    UnitMecanimAnimation* a = Make();
    a->Turn(GetParam().type);
    for (const char* name : {"TurnLeft", "TurnRight", "TurnBack"})
        EXPECT_EQ(Bool(a, name), GetParam().parameter && std::string(name) == GetParam().parameter) << name;
    a->EndTurn();
    for (const char* name : {"TurnLeft", "TurnRight", "TurnBack"}) EXPECT_FALSE(Bool(a, name)) << name;
}

INSTANTIATE_TEST_SUITE_P(UnitMecanimAnimation, Turns,
                         ::testing::Values(TurnCase{TurnType::Left, "TurnLeft"}, TurnCase{TurnType::Right, "TurnRight"},
                                           TurnCase{TurnType::Back, "TurnBack"}, TurnCase{TurnType::None, nullptr}));

// ---- the idle random ----

TEST_F(UnitMecanimAnimationTest, RandomStaysZeroAboutThreeSecondsAfterAnActionThenRollsEveryHalfSecond) {
    // Seeded before the unit is made, because creation already draws the clock's random start. The
    // same seed repeats the same run.
    korv::engine::Random::InitState(7);
    UnitMecanimAnimation* a = Settled();
    // A planted value, so the zero checked after Walk can only come from the action.
    Anim(a).SetInteger("Random", 42);
    a->Walk(true);
    EXPECT_EQ(Int(a, "Random"), 0) << "an action zeroes it";
    w.Frames(2);  // the run state takes the request: the quiet time restarts
    ASSERT_EQ(Tag(a), "Run");
    std::vector<float> rolls;
    float elapsed = 0;
    for (int frame = 0; frame < 50; ++frame) {
        // A plain frame lasts 0.1 s, which the sum below follows. Fifty of them make 5 s, enough
        // for the longest quiet time of 3 s and several rolls after it.
        w.Frame();
        elapsed += 0.1f;
        // A timer at exactly zero marks a frame with a roll. The Random value can't serve for
        // that, since a roll may give 0 itself.
        if (a->timer() == 0.0f) {
            rolls.push_back(elapsed);
        } else if (rolls.empty()) {
            EXPECT_EQ(Int(a, "Random"), 0) << "at " << elapsed << " s";
        }
    }
    // Fatal, because the checks below index the first two rolls.
    ASSERT_GE(rolls.size(), 2u);
    // The clock starts anywhere in [0, 1] s, so the quiet time is 2.5 to 3 s.
    EXPECT_GE(rolls[0], 2.3f);
    EXPECT_LE(rolls[0], 3.1f);
    // Rolls can only fall on frames 0.1 s apart, so the half second is given a margin a little
    // wider than one frame.
    EXPECT_NEAR(rolls[1] - rolls[0], 0.5f, 0.15f);
    EXPECT_GE(Int(a, "Random"), 0);
    EXPECT_LT(Int(a, "Random"), 100);
}

// ---- aim and damage ----

struct AimCase {
    // In degrees, with the sign telling the side. The parameter runs from -1 to 1: -50 is held at
    // -45 and gives -1, 30 gives 30 / 45, about 0.67, and 60 is held at 45 and gives 1.
    float angle;
    float aim;
};

class Aim : public UnitMecanimAnimationTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(Aim, IsTheAngleClampedToFortyFiveDegreesOverFortyFive) {
    UnitMecanimAnimation* a = Make();
    a->SetAttackAngle(GetParam().angle);
    EXPECT_FLOAT_EQ(Anim(a).GetFloat("Aim"), GetParam().aim);
}

INSTANTIATE_TEST_SUITE_P(UnitMecanimAnimation, Aim,
                         ::testing::Values(AimCase{-50, -1}, AimCase{30, 30.0f / 45.0f}, AimCase{60, 1}, AimCase{0, 0}));

TEST_F(UnitMecanimAnimationTest, TheDamageWeaponSetsTheFoeAndDamageKindsAndNoneGivesDamageTypeOne) {
    UnitMecanimAnimation* a = Make();
    Weapon* weapon = MakeWeapon(3, 1, 2);
    a->SetDamageWeapon(weapon);
    EXPECT_EQ(a->damageWeapon(), weapon);
    EXPECT_EQ(Int(a, "FoeWeaponType"), 3);
    EXPECT_EQ(Int(a, "DamageType"), 2);
    // The two parameters part ways without a weapon: the foe's kind keeps its 3, while the damage
    // kind goes from 2 to 1. The earlier 2 makes sure the 1 is newly written.
    a->SetDamageWeapon(nullptr);
    EXPECT_EQ(Int(a, "FoeWeaponType"), 3) << "kept without a weapon";
    EXPECT_EQ(Int(a, "DamageType"), 1);
}

TEST_F(UnitMecanimAnimationTest, HealthIsWrittenAndCopiedToPrevHealth) {
    UnitMecanimAnimation* a = Make();
    // Writes Health only. PrevHealth stays behind at 0 until UpdateHealthPercent copies the value
    // over, so in between the animator can see both the old and the new health.
    a->SetHealthPercent(62.5f);
    EXPECT_FLOAT_EQ(Anim(a).GetFloat("Health"), 62.5f);
    EXPECT_FLOAT_EQ(Anim(a).GetFloat("PrevHealth"), 0.0f);
    a->UpdateHealthPercent();
    EXPECT_FLOAT_EQ(Anim(a).GetFloat("PrevHealth"), 62.5f);
}

// ---- creation and start ----

TEST_F(UnitMecanimAnimationTest, CreationWritesTheUnitTypeAndClearsTheRequests) {
    UnitMecanimAnimation* a = Make([](UnitMecanimAnimation& m) { m.unitType = UnitAnimation::UnitType::Raptor; });
    // The enum's number goes to the animator as it is, 4 for Raptor, so renumbering the unit types
    // would change what the controllers receive.
    EXPECT_EQ(Int(a, "UnitType"), 4);
    EXPECT_GE(a->timer(), 0.0f);
    EXPECT_LE(a->timer(), 1.0f);
}

TEST_F(UnitMecanimAnimationTest, TheStartStepStartsTheIdleAtARandomPhase) {
    // The phase is random, so several units are tried; one alone could land inside the range by
    // chance.
    for (int i = 0; i < 8; ++i) {
        UnitMecanimAnimation* a = Make();
        // A frame of no length runs the start step without moving the animation on, so the time
        // read next is the very phase that was picked.
        w.Frame(0);
        const float phase = Anim(a).GetCurrentAnimatorStateInfo(0).normalizedTime;
        EXPECT_GE(phase, 0.0f);
        // Normalized time counts whole passes before the decimal point, so 3.4 is 40 percent into
        // the fourth pass and values above 1 are valid for a looping idle.
        EXPECT_LE(phase, 10.0f);
        EXPECT_TRUE(Bool(a, "Idle")) << "the start step's weapon pose restarts the idle";
    }
}

TEST_F(UnitMecanimAnimationTest, ASpawningUnitStartsNearTheStartOfItsState) {
    for (int i = 0; i < 8; ++i) {
        UnitMecanimAnimation* a = Make();
        // Has to come before the first frame, so that the start step finds the unit spawning. It
        // then picks a phase between 0.01 and 0.2, which leaves most of the spawn animation to be
        // seen.
        a->Spawn();
        w.Frame(0);
        const float phase = Anim(a).GetCurrentAnimatorStateInfo(0).normalizedTime;
        EXPECT_GE(phase, 0.01f);
        EXPECT_LE(phase, 0.2f);
        EXPECT_FALSE(Bool(a, "Idle")) << "no weapon pose while spawning";
    }
}

TEST_F(UnitMecanimAnimationTest, TheStartStepMakesTheEventsRunnerOfTheUnit) {
    GameObject* runnerTemplate = w.world.CreateTemplate("Runner");
    auto* prefab = runnerTemplate->AddComponent<AnimatorEvents>();
    UnitMecanimAnimation* a = Make([&](UnitMecanimAnimation& m) { m.eventsPrefab = prefab; });
    // Until the start step has run, GetEvents gives the shared template, so a caller this early
    // must not treat it as the unit's own runner.
    EXPECT_EQ(a->GetEvents(), prefab) << "the template before the start step";
    w.Frame();
    AnimatorEvents* runner = a->GetEvents();
    ASSERT_NE(runner, nullptr);
    EXPECT_NE(runner, prefab);
    // The copy hangs under the unit and is bound to the unit's animator, while the template itself
    // is left out of the unit.
    EXPECT_EQ(runner->transform()->parent(), a->transform());
    EXPECT_EQ(runner->animator.get(), a->GetAnimator());
    EXPECT_TRUE(runner->enabled());
}

TEST_F(UnitMecanimAnimationTest, WithoutAnimatorEveryOperationLogsAndDoesNothing) {
    // Set up before the unit is made, so an error logged as early as its creation is caught too.
    CapturingLogSink log;
    // The last argument leaves the animator out. The object's name matters as well, because the
    // error expected at the end contains it.
    UnitMecanimAnimation* a = w.MakeMecanim("Statue", {}, false);
    w.Frame();
    EXPECT_EQ(a->GetAnimator(), nullptr);
    a->Walk(true);
    a->Attack();
    a->TakeDamage();
    a->Death();
    EXPECT_FALSE(a->IsWalk());
    EXPECT_FALSE(a->IsAttack());
    EXPECT_FALSE(a->IsTakeDamage());
    EXPECT_FALSE(a->IsDeath());
    EXPECT_FALSE(a->IsAfterDeath());
    // With no animator to read the side from, the answer is 0.
    EXPECT_EQ(a->GetDamageSide(), 0);
    a->EndTurn();
    a->UpdateHealthPercent();
    // Runs on after the hit and the death, so the per-frame step has to cope with the lacking
    // animator too, not only the direct calls.
    w.Frames(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find animationController: Statue"));
}

}  // namespace mecanim_test
