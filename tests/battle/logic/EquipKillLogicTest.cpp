// The equip-or-reload and kill-units logics on the 6 x 6 controller board with
// a camera rig: a replayed equip without request, a command's wait for its
// answer, the end delay, which unit a kill frames, a kill of a unit the scene
// lacks, and what a kill leaves on the board.

#include <gtest/gtest.h>

#include <memory>

#include "battle/ControllerWorld.h"
#include "battle/logic/EquipOrReloadLogic.h"
#include "battle/logic/KillUnitsLogic.h"
#include "battle/logic/LogicFactory.h"
#include "battle/weapons/Weapon.h"
#include "core/Exceptions.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "presentation/animation/UnitLegacyAnimation.h"
#include "presentation/camera/CameraMovement.h"
#include "protocol/messages/events/UnitTurnEvent.h"
#include "protocol/messages/operations/UseCardActionCodes.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "rules/engine/GameEvents.h"
#include "rules/engine/UseCardRequest.h"
#include "shell/ApplicationWrapper.h"

namespace {

using controller_test::ControllerWorld;
using korv::engine::GameObject;
using korv::testing::LevelBytes;
using KorvaneServer::Events::KillUnitsEvent;
using KorvaneServer::Events::UnitTurnEvent;
using KorvaneServer::Operations::OperationCodes;
using KorvaneServer::Operations::UseCardActionCodes;

// Fixture definitions: 1 soldier, 3 barrel (immovable). Team 0 is the local player's.
constexpr int32_t SOLDIER = 1;
constexpr int32_t BARREL = 3;
constexpr int32_t ALLY = 0;
constexpr int32_t ENEMY = 1;

// A camera rig away from the board that pans in 0.15 s.
void MakeRig(ControllerWorld& c) {
    GameObject* pivot = c.world.CreateGameObject("CameraRoot");
    // The pivot stands well off the units' row at (k, 0), so the camera has a real distance to pan
    // and a test can catch a frame in which it is still moving.
    pivot->transform()->SetPosition({10, 0, 10});
    GameObject* lens = c.world.CreateGameObject("Camera");
    lens->SetTag("MainCamera");
    lens->transform()->SetParent(pivot->transform(), false);
    // Local to the pivot: with an unrotated pivot at (10, 0, 10) the lens stands at (10, 16, 2).
    lens->transform()->SetLocalPosition({0, 16, -8});
    auto* camera = lens->AddComponent<korv::engine::Camera>();
    // The lens is off while CameraMovement is added and its fields are filled, and goes back on
    // once they are complete, so the rig is not active in the scene with its camera, root or zoom
    // range still unset.
    lens->SetActive(false);
    auto* rig = lens->AddComponent<CameraMovement>();
    rig->mainCamera = camera;
    rig->rootTransform = pivot->transform();
    rig->minZoom = 8;
    rig->maxZoom = 24;
    lens->SetActive(true);
}

// A view named like the others whose model plays 1 s take-damage and death clips.
void MakeAnimatedView(ControllerWorld& c, const std::string& name) {
    GameObject* o = ControllerWorld::MakeViewTemplate(c.world, name + "Template");
    GameObject* mesh = c.world.CreateTemplate("Mesh");
    mesh->transform()->SetParent(o->transform(), false);
    auto* clips = mesh->AddComponent<korv::engine::Animation>();
    clips->playAutomatically = false;
    // Both clips play once, so each comes to an end after 1 s; a looping clip would give a kill
    // logic nothing to finish waiting for. The names must match the two animation fields set
    // below.
    for (const char* clip : {"hurt", "die"}) clips->AddClip({clip, 1.0f, korv::engine::WrapMode::Once});
    auto* animation = o->AddComponent<UnitLegacyAnimation>();
    animation->mesh = mesh;
    animation->takeDamageAnimation = "hurt";
    animation->deathAnimation = "die";
    // The copy takes the plain name, such as "Unit0", which is how the other views are named; the
    // template keeps "Unit0Template".
    c.world.Instantiate(o)->SetName(name);
}

// Runs a battle scene whose logic queue is stepped by hand. The world c is declared before the
// factory because members are built in declaration order and the factory is built from *c.logic.
// Tests add an event or command to Queue(), advance with Frame or Frames, and look at the logic
// through Running.
struct LogicWorld {
    ControllerWorld c;
    LogicFactory factory{*c.logic};

    // The k-th placed unit stands at (k, 0) and has id k + 1; its view is "Unit<k>".
    explicit LogicWorld(const std::vector<std::pair<int32_t, int32_t>>& units, ControllerWorld::Setup setup = {},
                        std::vector<std::string> viewNames = {})
        : c(controller_test::LevelWith(units), viewNames.empty() ? Names(units.size()) : viewNames,
            WithRig(std::move(setup))) {
        c.logic->SetEnabled(false);  // the scene's turns do not run; the test steps the queue
        c.logic->SetLogicFactory(&factory);
        // One short step lets the new scene go through a frame before a test queues anything.
        c.world.Step(0.02f);
    }
    static std::vector<std::string> Names(size_t count) {
        std::vector<std::string> names;
        // Names count from 0 but unit ids from 1: "Unit0" is the view of unit 1, also found as
        // views[0].
        for (size_t k = 0; k < count; ++k) names.push_back("Unit" + std::to_string(k));
        return names;
    }
    static ControllerWorld::Setup WithRig(ControllerWorld::Setup setup) {
        // The caller's hook is copied out before it is replaced and captured by value, because the
        // wrapping lambda outlives this function. The rig is made first, then the hook runs.
        auto before = setup.beforeController;
        setup.beforeController = [before](ControllerWorld& w) {
            MakeRig(w);
            // A Setup without a hook of its own leaves this empty, and then the rig alone is made.
            if (before) before(w);
        };
        return setup;
    }
    LogicProcessor& Queue() { return c.logic->GetLogicProcessor(); }
    // One frame: the scene (rig, units) then the queue.
    void Frame(float dt) {
        // The scene moves before the queue, so a logic stepped in this frame already sees the
        // camera and animation progress of the same frame.
        c.world.Step(dt);
        Queue().Update();
    }
    void Frames(int count, float dt = 0.05f) {
        for (int k = 0; k < count; ++k) Frame(dt);
    }
    template <class L>
    L* Running() {
        // Gives null both when the queue runs no logic and when the running one is of another
        // type. The pointer is borrowed from the queue, so fetch it again after frames that may
        // have ended the logic.
        return dynamic_cast<L*>(Queue().GetLogic().get());
    }
    const KorvaneServer::GameData::CardData* EquipCard() {
        return KorvaneServer::GameData::CardsDB::Get(logic_test::EQUIP_CARD);
    }
    // The equip and reload requests sent so far.
    std::vector<const KorvaneServer::GameOperations::UseCardRequest*> CardRequests() const {
        // Requests of other types fail the cast and are left out. The pointers still belong to the
        // parked entries, so they are good only while those stay parked.
        std::vector<const KorvaneServer::GameOperations::UseCardRequest*> sent;
        for (const auto& parked : KorvaneServer::ServerRequest::DelayedRequests())
            if (auto* r = dynamic_cast<const KorvaneServer::GameOperations::UseCardRequest*>(parked.request.get()))
                sent.push_back(r);
        return sent;
    }
    // Steps until the running equip logic has left the camera move and applied the change.
    void RunToEndDelay() {
        // Gives up after 200 frames, 10 s of scene time, or as soon as no equip logic runs, and
        // reports neither case; callers must assert the state themselves. The logic is looked up
        // anew in each round because a frame may have ended it.
        for (int k = 0; k < 200 && Running<EquipOrReloadLogic>() &&
                        Running<EquipOrReloadLogic>()->state() != EquipOrReloadLogic::State::EndDelay;
             ++k)
            Frame(0.05f);
    }
};

// ---- equip and reload ----

TEST(EquipOrReloadLogicTest, AReplayedEquipAppliesAfterTheCameraArrivesWithoutRequest) {
    LogicWorld w({{SOLDIER, ENEMY}, {SOLDIER, ALLY}});
    auto e = logic_test::MakeCardUsed(1, logic_test::EQUIP_CARD, UseCardActionCodes::ACTION_EQUIP);
    e->equipSlotIndex = 1;
    // The queue is empty, so the logic is made inside Add and can be fetched without stepping a
    // frame.
    w.Queue().Add(std::shared_ptr<KorvaneServer::Events::CardUsedEvent>(std::move(e)), true, false);
    auto* logic = w.Running<EquipOrReloadLogic>();
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->confirmed());
    EXPECT_EQ(logic->slotIndex(), 1);
    EXPECT_FALSE(logic->reload());
    EXPECT_EQ(logic->state(), EquipOrReloadLogic::State::EquipOrReload);

    // The camera pans toward the unit first; nothing is applied while it moves.
    w.Frame(0.05f);
    // One 0.05 s frame covers a third of the 0.15 s pan. The state's name already speaks of the
    // change, but it also spans the camera move, so the slot is still empty here.
    EXPECT_EQ(logic->state(), EquipOrReloadLogic::State::EquipOrReload);
    EXPECT_EQ(w.c.views[0]->GetCardFromEquipment(1), nullptr);
    w.RunToEndDelay();
    ASSERT_EQ(logic->state(), EquipOrReloadLogic::State::EndDelay);
    EXPECT_EQ(w.c.views[0]->GetCardFromEquipment(1), w.EquipCard());
    EXPECT_TRUE(w.CardRequests().empty()) << "a replay sends nothing";
}

TEST(EquipOrReloadLogicTest, AReplayedReloadReloadsInsteadOfEquipping) {
    LogicWorld w({{SOLDIER, ENEMY}});
    // The action code alone decides between the two: the card is the same as in the equip test,
    // and ACTION_RELOAD turns it into a reload.
    auto e = logic_test::MakeCardUsed(1, logic_test::EQUIP_CARD, UseCardActionCodes::ACTION_RELOAD);
    e->equipSlotIndex = 2;
    w.Queue().Add(std::shared_ptr<KorvaneServer::Events::CardUsedEvent>(std::move(e)), true, false);
    auto* logic = w.Running<EquipOrReloadLogic>();
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->reload());
    EXPECT_EQ(logic->slotIndex(), 2);
    w.RunToEndDelay();
    ASSERT_EQ(logic->state(), EquipOrReloadLogic::State::EndDelay);
    // The empty slot has nothing to reload; an equip would have filled it.
    EXPECT_EQ(w.c.views[0]->GetCardFromEquipment(2), nullptr);
    EXPECT_TRUE(w.CardRequests().empty());
}

TEST(EquipOrReloadLogicTest, ACommandWaitsForItsUseCardAnswer) {
    LogicWorld w({{SOLDIER, ALLY}});
    // The numbers are the card's index 2 and the equip slot 0, as the fields of the sent request
    // show below.
    w.Queue().Add(UnitHandle(w.c.views[0]), w.EquipCard(), 2, 0, UseCardActionCodes::ACTION_EQUIP);
    auto* logic = w.Running<EquipOrReloadLogic>();
    ASSERT_NE(logic, nullptr);
    // 20 frames make 1 s, far more than the pan needs, so the logic has had time to arrive, send
    // its request and settle into waiting.
    w.Frames(20);
    ASSERT_EQ(logic->state(), EquipOrReloadLogic::State::WaitingConfirm);
    // One request, although many frames passed in the waiting state: it is sent on entering the
    // wait and not repeated per frame.
    ASSERT_EQ(w.CardRequests().size(), 1u);
    const auto* sent = w.CardRequests()[0];
    EXPECT_EQ(sent->action, UseCardActionCodes::ACTION_EQUIP);
    EXPECT_EQ(sent->cardIndex, 2);
    EXPECT_EQ(sent->cardId, logic_test::EQUIP_CARD);
    EXPECT_EQ(sent->equipSlot, 0);
    EXPECT_EQ(sent->unitId, 1);
    EXPECT_TRUE(!sent->cardsInHand || sent->cardsInHand->empty()) << "no hand list";

    // An answer of another code changes nothing.
    logic->OnServerResponse(std::make_shared<KorvaneServer::Operations::AbstractResponse>(OperationCodes::EndTurn),
                            false);
    // Several frames pass so that a change wrongly started by the EndTurn answer would show up in
    // the state or the slot.
    w.Frames(5);
    EXPECT_EQ(logic->state(), EquipOrReloadLogic::State::WaitingConfirm);
    EXPECT_EQ(w.c.views[0]->GetCardFromEquipment(0), nullptr);
    // The right answer lets the logic go on at its next step. The camera has already arrived, so a
    // single frame both fills the slot and enters the end delay.
    logic->OnServerResponse(std::make_shared<KorvaneServer::Operations::UseCardResponse>(), false);
    w.Frame(0.05f);
    EXPECT_EQ(logic->state(), EquipOrReloadLogic::State::EndDelay);
    EXPECT_EQ(w.c.views[0]->GetCardFromEquipment(0), w.EquipCard());
}

TEST(EquipOrReloadLogicTest, TheEndDelayEndsAtTheFirstFrameAboveItsLength) {
    LogicWorld w({{SOLDIER, ENEMY}});
    auto e = logic_test::MakeCardUsed(1, logic_test::EQUIP_CARD, UseCardActionCodes::ACTION_EQUIP);
    w.Queue().Add(std::shared_ptr<KorvaneServer::Events::CardUsedEvent>(std::move(e)), true, false);
    // Stops on the frame that enters the end delay, so the 0.35 s frames below are counted from
    // its start.
    w.RunToEndDelay();
    auto* logic = w.Running<EquipOrReloadLogic>();
    ASSERT_NE(logic, nullptr);
    ASSERT_EQ(logic->state(), EquipOrReloadLogic::State::EndDelay);
    // 0.35 s frames: 0.35 and 0.7 (not above the delay) keep it; the third ends it.
    w.Frame(0.35f);
    w.Frame(0.35f);
    // Checked before the old pointer is used again: the queue still runs the same logic, so
    // reading IsEnd through it is valid.
    EXPECT_EQ(w.Running<EquipOrReloadLogic>(), logic);
    EXPECT_FALSE(logic->IsEnd());
    // The sum reaches 1.05 s, the first one above the delay. The test thus holds for a delay from
    // 0.7 s up to just below 1.05 s with a strict comparison.
    w.Frame(0.35f);
    EXPECT_EQ(w.Running<EquipOrReloadLogic>(), nullptr);
    EXPECT_FALSE(w.Queue().HasLogic());
}

TEST(EquipOrReloadLogicTest, ReplaysThatCannotBePreparedEndAtTheirFirstStep) {
    LogicWorld w({{SOLDIER, ENEMY}});
    auto e = logic_test::MakeCardUsed(7, logic_test::EQUIP_CARD, UseCardActionCodes::ACTION_RELOAD);  // no unit 7
    w.Queue().Add(std::shared_ptr<KorvaneServer::Events::CardUsedEvent>(std::move(e)), true, false);
    // Add does not refuse the event for the unknown unit. The logic is queued all the same, and
    // its first step ends it, which frees the queue for what follows.
    ASSERT_TRUE(w.Queue().HasLogic());
    w.Frame(0.05f);
    EXPECT_FALSE(w.Queue().HasLogic());
}

TEST(EquipOrReloadLogicTest, SettingTheSlotOfAnUnpreparedLogicIsRefused) {
    LogicWorld w({{SOLDIER, ALLY}});
    // Made directly and given no unit, card or event, so it has not been prepared.
    auto logic = EquipOrReloadLogic::Create();
    try {
        logic->SetSlotIndex(0, false);
        // Reached only if SetSlotIndex returns normally; FAIL records a fatal failure and leaves
        // the test body.
        FAIL() << "expected a refusal";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Logic not prepared!");
    }
}

// ---- kills ----

struct Framing {
    // Becomes the suffix of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> units;
    // Index of the framed unit.
    size_t framed;
};

class KillFraming : public ::testing::TestWithParam<Framing> {};

TEST_P(KillFraming, TheCameraFramesTheFirstMovableAllyElseTheLastMovable) {
    LogicWorld w(GetParam().units);
    auto e = std::make_shared<KillUnitsEvent>();
    // Names each placed unit in placing order, with ids from 1, so an index into the event's list
    // is also an index into views.
    for (size_t k = 0; k < GetParam().units.size(); ++k) e->unitIds.push_back(static_cast<int32_t>(k + 1));
    // The logic comes straight from the factory and is not put in the queue. The framed unit is
    // therefore chosen while preparing, and with no step run the state is still the first one.
    auto logic = w.factory.CreateKillUnitsLogic(e, true, false, -1);
    auto* kill = dynamic_cast<KillUnitsLogic*>(logic.get());
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->Unit(), w.c.views[GetParam().framed]);
    EXPECT_EQ(kill->state(), KillUnitsLogic::State::GoToUnit);
    EXPECT_EQ(kill->units().size(), GetParam().units.size());
}

// In the first case the barrel is an ally but immovable, so no movable ally exists and the last
// movable unit, index 2, is framed instead of index 0. In the second the ally at 0 wins over the
// enemy behind it. With barrels only, nothing is movable and the choice stays on the first unit.
INSTANTIATE_TEST_SUITE_P(
    Kills, KillFraming,
    ::testing::Values(Framing{"EnemyImmobileAllyEnemy", {{SOLDIER, ENEMY}, {BARREL, ALLY}, {SOLDIER, ENEMY}}, 2},
                      Framing{"AllyEnemy", {{SOLDIER, ALLY}, {SOLDIER, ENEMY}}, 0},
                      Framing{"ImmobileOnly", {{BARREL, ENEMY}, {BARREL, ALLY}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KillUnitsLogicTest, AnEmptyKillEndsAtOnceAndOtherPreparationsAreRefused) {
    LogicWorld w({{SOLDIER, ALLY}});
    auto logic = w.factory.CreateKillUnitsLogic(std::make_shared<KillUnitsEvent>(), true, false, -1);
    // No step has run: a kill that names no unit is over as soon as it is prepared.
    EXPECT_TRUE(logic->IsEnd());
    const std::string refusal = "You should use Prepare(KillUnitsEvent e, bool isMainLogic) method!";
    try {
        // The unit-and-card form of Prepare exists on the common interface, but a kill logic can
        // be prepared from a KillUnitsEvent only. The card event below is turned down in the same
        // way.
        logic->Prepare(UnitHandle(w.c.views[0]), w.EquipCard(), 0, true);
        FAIL() << "expected a refusal";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_EQ(e.what(), refusal);
    }
    EXPECT_THROW(logic->Prepare(std::make_shared<KorvaneServer::Events::CardUsedEvent>(), true),
                 korv::InvalidOperationException);
}

TEST(KillUnitsLogicTest, AKillOfAUnitTheSceneLacksDisconnectsToTheConnectionScene) {
    ControllerWorld::Setup setup;
    // The disconnect loads this scene by name, so it has to be registered; its loader makes no
    // objects.
    setup.scenes.push_back({"ConnectionScene", [](korv::engine::World&) { return std::vector<GameObject*>{}; }});
    LogicWorld w({{SOLDIER, ALLY}}, setup);
    // One missing unit, 9, makes the whole event invalid even though unit 1 is there. The
    // temporary shared pointer lives to the end of the full expression, so the raw pointer is good
    // for the call.
    EXPECT_FALSE(KillUnitsLogic::IsEventValid(std::make_shared<KillUnitsEvent>(std::vector<int32_t>{1, 9}, true).get()));
    EXPECT_TRUE(KillUnitsLogic::IsEventValid(nullptr));
    auto logic = w.factory.CreateKillUnitsLogic(std::make_shared<KillUnitsEvent>(std::vector<int32_t>{1, 9}, true),
                                                true, false, -1);
    auto* kill = dynamic_cast<KillUnitsLogic*>(logic.get());
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(kill->units().size(), 1u) << "stops at the missing unit";
    // The loaded level is read after a world step, which gives the requested scene change its turn
    // to happen.
    w.c.world.Step(0.02f);
    EXPECT_EQ(ApplicationWrapper::loadedLevelName(), "ConnectionScene");
}

// A unit the scene has already seen die (its view taken out once no logic ran,
// as a walk onto a mine kills the mine on this side first) is not waited for
// by a later kill naming it: the kill goes on with the units still there, or
// ends, and nothing is held for good.
TEST(KillUnitsLogicTest, AKillNamingAUnitWhoseDeathTheSceneHasPlayedGoesOnWithoutIt) {
    ControllerWorld::Setup setup;
    // Registered so that a mistaken disconnect would really load the scene and be caught by the
    // last check of this test.
    setup.scenes.push_back({"ConnectionScene", [](korv::engine::World&) { return std::vector<GameObject*>{}; }});
    LogicWorld w({{SOLDIER, ALLY}, {SOLDIER, ENEMY}, {SOLDIER, ENEMY}}, setup);
    KorvaneServer::GameEvents::GameUnitEvent died(KorvaneServer::GameEvents::GameEventType::UnitDied, w.c.Rules(2));
    w.Queue().SetIsLoading(true);  // handled at once, whatever its delay
    w.Queue().OnGameEvent(died);
    w.Queue().SetIsLoading(false);
    ASSERT_EQ(w.Queue().UnitsToRemove().size(), 1u);
    // No death is played here, so the view is switched off by hand. The next frame runs without a
    // logic, empties the removal list and takes the view out of the controller.
    w.c.logic->GetUnitById(2)->gameObject()->SetActive(false);
    w.Frame(0.05f);
    ASSERT_TRUE(w.Queue().UnitsToRemove().empty());
    ASSERT_EQ(w.c.logic->GetUnitById(2), nullptr) << "the view has left the scene";

    auto alone = std::make_shared<UnitTurnEvent>();
    // The false marks a kill that no game event will announce, so it is queued from the turn
    // itself. Unit 2 is known to be dead, so the event must not land among those held until their
    // units arrive.
    logic_test::Trigger(*alone, std::make_unique<KillUnitsEvent>(std::vector<int32_t>{2}, false));
    w.Queue().Add(alone);
    w.Frames(3);
    EXPECT_TRUE(w.Queue().InvalidKilledUnitsEvents().empty());
    EXPECT_EQ(w.Running<KillUnitsLogic>(), nullptr);

    auto both = std::make_shared<UnitTurnEvent>();
    // Unit 2 is gone and unit 3 still stands, so the logic is made with one unit instead of being
    // held or dropped.
    logic_test::Trigger(*both, std::make_unique<KillUnitsEvent>(std::vector<int32_t>{2, 3}, false));
    w.Queue().Add(both);
    w.Frame(0.05f);
    EXPECT_TRUE(w.Queue().InvalidKilledUnitsEvents().empty());
    auto* kill = w.Running<KillUnitsLogic>();
    ASSERT_NE(kill, nullptr);
    ASSERT_EQ(kill->units().size(), 1u);
    EXPECT_EQ(kill->units()[0].get(), w.c.logic->GetUnitById(3));
    w.Frames(3);
    EXPECT_NE(ApplicationWrapper::loadedLevelName(), "ConnectionScene");
}

TEST(KillUnitsLogicTest, AKilledMainHeroKeepsItsCellAndTheOthersLeaveTheBoard) {
    LogicWorld w({{SOLDIER, ALLY}, {SOLDIER, ENEMY}, {SOLDIER, ENEMY}});
    // Set on the rules' unit before the kill, this is what separates unit 1 from unit 2, whose
    // cell is given up.
    w.c.Rules(1)->playerUnitType = KorvaneServer::GameData::AccountData::PlayerUnits::Hero;
    ASSERT_NE(w.c.Rules(1)->GetCell(), nullptr);
    auto turn = std::make_shared<UnitTurnEvent>();
    logic_test::Trigger(*turn, std::make_unique<KillUnitsEvent>(std::vector<int32_t>{1, 2}, false));
    w.Queue().Add(turn);
    w.Frame(0.05f);
    auto* kill = w.Running<KillUnitsLogic>();
    ASSERT_NE(kill, nullptr);
    EXPECT_TRUE(kill->IsMainLogic());
    EXPECT_EQ(kill->Unit(), w.c.views[0]);
    // The limit of 200 frames, 10 s, turns a kill that does not end into a failed check instead of
    // a hang.
    for (int k = 0; k < 200 && !kill->IsEnd(); ++k) w.Frame(0.05f);
    EXPECT_TRUE(kill->IsEnd()) << "the views report their damage and have no animation to wait for";
    EXPECT_TRUE(kill->damagedUnits().empty());
    EXPECT_TRUE(w.c.Rules(1)->IsDead());
    EXPECT_NE(w.c.Rules(1)->GetCell(), nullptr) << "the main hero keeps its cell";
    EXPECT_TRUE(w.c.Rules(2)->IsDead());
    EXPECT_EQ(w.c.Rules(2)->GetCell(), nullptr);
    // Unit 3 is not named in the event and serves as the control: it stays alive and on its cell.
    EXPECT_FALSE(w.c.Rules(3)->IsDead());
    EXPECT_NE(w.c.Rules(3)->GetCell(), nullptr);
}

TEST(KillUnitsLogicTest, AMainKillWaitsForTheDamageAndDeathClipsOfTheUnitsThatHaveThem) {
    ControllerWorld::Setup setup;
    setup.beforeController = [](ControllerWorld& c) { MakeAnimatedView(c, "Unit0"); };
    // The hook has already made "Unit0" with its clips, so only "Unit1" is listed here; the
    // default names would add a second "Unit0".
    LogicWorld w({{SOLDIER, ALLY}, {SOLDIER, ENEMY}}, setup, {"Unit1"});
    Unit* animated = w.c.logic->GetUnitById(1);
    ASSERT_NE(animated, nullptr);
    ASSERT_NE(animated->GetAnimation(), nullptr);
    auto turn = std::make_shared<UnitTurnEvent>();
    logic_test::Trigger(*turn, std::make_unique<KillUnitsEvent>(std::vector<int32_t>{1, 2}, false));
    w.Queue().Add(turn);
    w.Frame(0.05f);
    auto* kill = w.Running<KillUnitsLogic>();
    ASSERT_NE(kill, nullptr);
    for (int k = 0; k < 40 && kill->state() != KillUnitsLogic::State::WaitEndAllAnimations; ++k) w.Frame(0.05f);
    ASSERT_EQ(kill->state(), KillUnitsLogic::State::WaitEndAllAnimations);
    // 0.2 s is enough to drop the unit without clips and far too short for the 1 s clips of the
    // other.
    w.Frames(4);
    // The unit without animation is dropped from the wait at once; the animated one is awaited.
    ASSERT_EQ(kill->damagedUnits().size(), 1u);
    EXPECT_EQ(kill->damagedUnits()[0], animated);
    EXPECT_EQ(kill->state(), KillUnitsLogic::State::WaitEndAllAnimations);
    int frames = 0;
    while (!kill->IsEnd() && frames < 100) {
        w.Frame(0.05f);
        ++frames;
    }
    EXPECT_TRUE(kill->IsEnd());
    // 10 frames are 0.5 s, a loose lower bound: one clip alone lasts 20 frames, while a logic that
    // did not wait would end within the first few.
    EXPECT_GE(frames, 10) << "about a second of clips was still to play";
}

}  // namespace
