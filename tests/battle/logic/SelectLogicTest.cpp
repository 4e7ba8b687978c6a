// The target, cell and facing selections on a 6 x 6 board seen from above: the
// walk range, attack ranges (own mines, line of fire), taps that mark and
// confirm, unit choices (self, affect-all, one target), the facing arrows and
// their fade, and a range without an area.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "battle/ControllerWorld.h"
#include "battle/logic/SelectWorld.h"
#include "battle/input/InputManager.h"
#include "battle/logic/SelectLogic.h"
#include "battle/units/CellMap.h"
#include "battle/units/MaterialManager.h"
#include "core/Exceptions.h"
#include "data/tables/CardsDB.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/PictureCompare.h"
#include "engine/render/SoftwareRenderer.h"
#include "shell/ClientProjectSettings.h"

namespace {

using controller_test::ControllerWorld;
using korv::engine::GameObject;
using korv::engine::Vector3;
using KorvaneServer::GameData::CardData;
using Materials = Cell::Materials;
using korv::testing::LevelBytes;

using select_test::Level;
using select_test::Placed;
using select_test::SelectWorld;

// Makes the cards that the selection tests prepare their ranges from, with a round area and the
// given selection, target and range. The tests drive a selection in a fixed order: Init with the
// unit, the cell materials, the range, then taps that return true while the choice is open and
// false once it is confirmed. The action matters as well: with the default Damage the wall test
// expects a line of fire to the target, and the tests that are about something else pass None.
CardData Card(int32_t id, CardData::SelectionType selection, CardData::TargetType target, int32_t range,
              CardData::ActionType action = CardData::ActionType::Damage) {
    CardData card = logic_test::MakeCard(id, CardData::Type::Use, action);
    card.selectionType = selection;
    card.targetType = target;
    card.areaType = CardData::AreaType::Round;
    card.range = range;
    return card;
}

// Prepares a walk selection for our soldier, who stands at (2, 2). The unit and the materials are
// set before the range is shown, since showing it paints the cells. There is no card for walking,
// so the card is null. The result refers to the cells of the given world, which must outlive it.
std::unique_ptr<SelectLogic> WalkRange(SelectWorld& w, int32_t steps) {
    auto walk = SelectLogicFactory::Create(CardData::SelectionType::Cell);
    walk->Init(w.Us());
    walk->PrepareCellMaterials(Materials::MoveNormal, Materials::MoveSelected, Materials::MoveNormal, Materials::None);
    walk->PrepareShowRange(nullptr, 0, steps, true, false, false, true);
    walk->ShowRange(true);
    return walk;
}

TEST(SelectLogicFactory, MakesTheKindOfEachSelectionType) {
    // Choosing oneself and choosing a unit share one class. The difference comes from the card's
    // selection type.
    EXPECT_NE(dynamic_cast<UnitSelectLogic*>(SelectLogicFactory::Create(CardData::SelectionType::Self).get()), nullptr);
    EXPECT_NE(dynamic_cast<UnitSelectLogic*>(SelectLogicFactory::Create(CardData::SelectionType::Unit).get()), nullptr);
    EXPECT_NE(dynamic_cast<CellSelectLogic*>(SelectLogicFactory::Create(CardData::SelectionType::Cell).get()), nullptr);
    // A value outside the known types gives an empty pointer and no exception, so a caller with
    // unchecked data has to test the result.
    EXPECT_EQ(SelectLogicFactory::Create(static_cast<CardData::SelectionType>(7)), nullptr);
    EXPECT_NE(SelectLogicFactory::CreateDirectionSelectLogic(), nullptr);
}

// A barrel at (3, 2) blocks the way east; two steps of walking.
TEST(WalkRange, TakesTheOwnCellCellsExactlyTheRangeAwayAndNoneBehindABlockedCell) {
    SelectWorld w({{3, 1, 3, 2}});
    auto walk = WalkRange(w, 2);
    struct Case {
        int32_t i, j;
        bool taken;
    };
    // Distances are counted in steps along free cells. (3, 3) is 1 + 1 = 2 steps by way of (2, 3)
    // and is taken. (4, 2) is two cells away in a straight line, but the barrel at (3, 2) forces a
    // way round of 4 steps, so it is left out. (2, 5) is 3 steps away.
    for (const Case c : {Case{2, 2, true}, Case{2, 4, true}, Case{0, 2, true}, Case{3, 3, true}, Case{2, 0, true},
                         Case{3, 2, false}, Case{4, 2, false}, Case{2, 5, false}, Case{4, 4, false}, Case{5, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.i) + "," + std::to_string(c.j));
        EXPECT_EQ(w.Shown(c.i, c.j), c.taken ? Materials::MoveNormal : Materials::None);
        // The painted cells and the list of valid cells must agree, or the player could see a cell
        // as free that a tap does not accept.
        const auto& valid = walk->validCells();
        EXPECT_EQ(std::find(valid.begin(), valid.end(), w.At(c.i, c.j)) != valid.end(), c.taken);
    }
    walk->Clear();
    EXPECT_EQ(w.Shown(2, 4), Materials::None);
    EXPECT_EQ(w.Shown(2, 2), Materials::None);
}

TEST(CellSelectLogic, ASecondTapOnTheMarkedCellConfirmsAnotherMovesTheMark) {
    SelectWorld w;
    auto walk = WalkRange(w, 2);
    // True means that the selection goes on, not that the tap chose something: a tap outside the
    // range returns true and leaves the target empty.
    EXPECT_TRUE(w.Tap(*walk, 5, 5)) << "outside the range";
    EXPECT_EQ(walk->GetTarget(), nullptr);
    EXPECT_TRUE(w.Tap(*walk, 2, 3));
    EXPECT_EQ(walk->GetTarget(), w.At(2, 3));
    EXPECT_EQ(w.Shown(2, 3), Materials::MoveSelected);
    EXPECT_TRUE(w.Tap(*walk, 3, 3));
    EXPECT_EQ(w.Shown(2, 3), Materials::MoveNormal) << "the old mark goes back";
    EXPECT_EQ(w.Shown(3, 3), Materials::MoveSelected);
    // The confirming tap returns false and keeps the target, so it can still be read afterwards.
    EXPECT_FALSE(w.Tap(*walk, 3, 3)) << "confirmed";
    EXPECT_EQ(walk->GetTarget(), w.At(3, 3));
}

// A fire card of range 3 at cells: our mine at (2, 4) is not free, the enemy's at (1, 3) is.
TEST(AttackRange, OurOwnMineMakesItsCellNotFreeAnEnemyMineDoesNot) {
    // In a placement the second number is the owner, 0 for us and 1 for the enemy, and the last
    // two are the cell.
    SelectWorld w({{4, 0, 2, 4}, {4, 1, 1, 3}});
    CardData card = Card(900, CardData::SelectionType::Cell, CardData::TargetType::Everyone, 3, CardData::ActionType::None);
    auto attack = SelectLogicFactory::Create(CardData::SelectionType::Cell);
    attack->Init(w.Us());
    attack->PrepareCellMaterials(Materials::TargetNormal, Materials::TargetSelected, Materials::TargetRange, Materials::TargetRadius);
    attack->PrepareShowRange(&card, 0, 3, true, true, true, true);
    attack->Update();
    ASSERT_NE(attack->area(), nullptr);
    // Guards the test itself: if no mine had been laid, the free cell at (1, 3) would prove
    // nothing.
    EXPECT_FALSE(w.c.logic->GetLevel()->landMines.empty());
    EXPECT_EQ(w.Shown(1, 3), Materials::TargetNormal) << "an enemy mine leaves the cell free";
    EXPECT_EQ(w.Shown(2, 4), Materials::None) << "our own (not targetable) mine";
    // This cell is 3 away, right behind our mine, and still free. The mine takes its own cell out
    // of the range but does not block the cells beyond it.
    EXPECT_EQ(w.Shown(2, 5), Materials::TargetNormal);
    EXPECT_EQ(w.Shown(5, 5), Materials::None) << "outside the area";
}

// A damage card aimed at units: a wall cell at (2, 3) blocks the line of fire to (2, 4).
TEST(AttackRange, CellsNeedALineOfFireForAShotAtAUnit) {
    // The enemy at (2, 4) is 2 away and inside the range of 3, so the wall at (2, 3) is the one
    // thing that keeps it from being a target.
    SelectWorld w({{2, 1, 2, 4}, {2, 1, 4, 2}}, {{2, 3}});
    CardData card = Card(901, CardData::SelectionType::Unit, CardData::TargetType::Enemy, 3);
    UnitSelectLogic select;
    select.Init(w.Us());
    select.PrepareCellMaterials(Materials::TargetNormal, Materials::TargetSelected, Materials::TargetRange, Materials::TargetRadius);
    select.PrepareShowRange(&card, 0, 3, true, true, true, true);
    select.Update();
    EXPECT_EQ(w.Shown(2, 4), Materials::None) << "behind the wall";
    EXPECT_EQ(w.Shown(2, 5), Materials::None);
    EXPECT_EQ(w.Shown(4, 2), Materials::TargetNormal) << "the target in sight";
    // A cell inside the range with no target on it gets the plain range look, while the cell of a
    // target gets the normal look.
    EXPECT_EQ(w.Shown(1, 2), Materials::TargetRange);
    ASSERT_EQ(select.targets().size(), 1u);
    // Views are numbered with our soldier at 0, so the second placed unit is 2. The first one,
    // behind the wall, must not be in the list.
    EXPECT_EQ(select.targets()[0].get(), w.View(2));
}

TEST(UnitSelectLogic, OnSelfAnyTapChoosesTheCaster) {
    SelectWorld w({{2, 1, 4, 4}});
    CardData card = Card(902, CardData::SelectionType::Self, CardData::TargetType::Ally, 1, CardData::ActionType::None);
    UnitSelectLogic select;
    select.Init(w.Us());
    select.PrepareCellMaterials(Materials::TargetNormal, Materials::TargetSelected, Materials::TargetRange, Materials::TargetRadius);
    select.PrepareShowRange(&card, 0, 1, true, true, false, true);
    ASSERT_EQ(select.targets().size(), 1u);
    // The tap lands on the enemy's cell on purpose: the caster is chosen all the same.
    EXPECT_TRUE(w.Tap(select, 4, 4));
    EXPECT_EQ(select.target(), w.Us());
    EXPECT_FALSE(w.Tap(select, 0, 0)) << "another tap anywhere confirms";
    // GetTarget gives the cell the chosen unit stands on, here the soldier's (2, 2), while target
    // gives the unit itself.
    EXPECT_EQ(select.GetTarget(), w.At(2, 2));
    EXPECT_TRUE(select.GetTargets().empty()) << "one affected unit: no list";
}

struct AffectAllCase {
    bool withTargets;
};

class UnitSelectAffectAll : public ::testing::TestWithParam<AffectAllCase> {};

// An affect-all card: with two enemies in the area a tap on an empty cell inside it
// chooses all of them; with none in the area nothing can be chosen.
TEST_P(UnitSelectAffectAll, ATapInsideTheAreaChoosesAllTargets) {
    const bool withTargets = GetParam().withTargets;
    // The enemies at (2, 4) and (3, 3) are inside the range of 2 around (2, 2). The one at (5, 5)
    // is outside, so the second case has an enemy on the board but none to choose.
    SelectWorld w(withTargets ? std::vector<Placed>{{2, 1, 2, 4}, {2, 1, 3, 3}} : std::vector<Placed>{{2, 1, 5, 5}});
    CardData card = Card(903, CardData::SelectionType::Unit, CardData::TargetType::Enemy, 2, CardData::ActionType::None);
    card.targetsNum = CardData::TargetsNum::All;
    UnitSelectLogic select;
    select.Init(w.Us());
    select.PrepareCellMaterials(Materials::TargetNormal, Materials::TargetSelected, Materials::TargetRange, Materials::TargetRadius);
    select.PrepareShowRange(&card, 0, 2, true, true, false, true);
    // Tapping an empty cell is allowed just when the area holds a target, so the flag has to
    // follow the case.
    EXPECT_EQ(select.canSelectAnyCell(), withTargets);
    EXPECT_EQ(select.targets().size(), withTargets ? 2u : 0u);
    // Returns true in both cases, so the result alone does not tell whether something was chosen.
    // The checks below look at the target.
    EXPECT_TRUE(w.Tap(select, 1, 2));
    if (!withTargets) {
        EXPECT_EQ(select.target(), nullptr);
        EXPECT_EQ(select.GetTarget(), nullptr);
        return;
    }
    EXPECT_EQ(select.target(), w.View(1)) << "the first target stands for all";
    EXPECT_EQ(w.Shown(1, 2), Materials::TargetRadius) << "the whole range in the radius look";
    EXPECT_EQ(w.Shown(3, 3), Materials::TargetSelected);
    // The confirming tap may fall on another cell than the first, because the choice is the whole
    // group and not the cell.
    EXPECT_FALSE(w.Tap(select, 2, 1));
    // The list keeps the order in which the units were placed, and its first entry is the target
    // that stood for all of them above.
    EXPECT_EQ(select.GetTargets(), (std::vector<Unit*>{w.View(1), w.View(2)}));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitSelectAffectAll, ::testing::Values(AffectAllCase{true}, AffectAllCase{false}));

TEST(UnitSelectLogic, ATapOnAUnitNotOfferedIsIgnored) {
    SelectWorld w({{2, 1, 2, 3}, {2, 1, 5, 5}});
    CardData card = Card(904, CardData::SelectionType::Unit, CardData::TargetType::Enemy, 2, CardData::ActionType::None);
    UnitSelectLogic select;
    select.Init(w.Us());
    select.PrepareCellMaterials(Materials::TargetNormal, Materials::TargetSelected, Materials::TargetRange, Materials::TargetRadius);
    select.PrepareShowRange(&card, 0, 2, true, true, false, true);
    // The enemy at (5, 5) lies outside the range of 2, so the tap leaves the choice empty and the
    // selection open.
    EXPECT_TRUE(w.Tap(select, 5, 5));
    EXPECT_EQ(select.target(), nullptr);
    EXPECT_TRUE(w.Tap(select, 2, 3));
    EXPECT_EQ(select.target(), w.View(1));
    EXPECT_FALSE(w.Tap(select, 2, 3));
    // The list is for cards that affect several units. For one target it stays empty even after
    // the confirmation, and GetTarget has to be used.
    EXPECT_TRUE(select.GetTargets().empty());
    select.Clear();
    EXPECT_EQ(w.Shown(2, 3), Materials::None);
}

// Range 3, the soldier's 3 move points: distances 0 to 2 up from (2, 2), all in the area.
TEST(SelectLogic, TheMiddleAreaCellInTheUnitsFacing) {
    SelectWorld w;
    CardData card = Card(905, CardData::SelectionType::Cell, CardData::TargetType::Everyone, 3, CardData::ActionType::None);
    CellSelectLogic select;
    select.Init(w.Us());
    EXPECT_EQ(select.MiddleAreaCell(), nullptr) << "no area yet";
    select.PrepareShowRange(&card, 0, 3, true, true, false, true);
    // The soldier faces up, towards growing j. Of the distances 0, 1 and 2 the middle one is 1,
    // which gives (2, 3).
    EXPECT_EQ(select.MiddleAreaCell(), w.At(2, 3));
    select.FocusCameraOnMiddleAreaCell();  // no rig in the scene: nothing
}

TEST(SelectLogic, AnUnobstructedRangeWithoutAreaIsAnError) {
    SelectWorld w;
    CellSelectLogic select;
    select.Init(w.Us());
    // Caught by hand instead of with EXPECT_THROW so that the message can be compared too.
    try {
        // An attack draws its range at once, when prepared.
        select.PrepareShowRange(nullptr, 0, 2, true, true, true, true);
        FAIL() << "no error";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No area for select logic");
    }
}

TEST(DirectionSelectLogic, FourArrowsOnTheirLayerWithTheirMaterialsTapsAndAnEmergencyStop) {
    SelectWorld w;
    auto arrows = SelectLogicFactory::CreateDirectionSelectLogic();
    arrows->Init(w.Us());
    struct Slot {
        int32_t i, j;
        Materials material;
    };
    // The order left, up, right, down is the order of GetDirections, and the code below relies on
    // it: index 2 is the right arrow and index 1 the one facing up. The cells are the four
    // neighbours of (2, 2).
    const Slot slots[4] = {{1, 2, Materials::ArrowLeft}, {2, 3, Materials::ArrowUp}, {3, 2, Materials::ArrowRight}, {2, 1, Materials::ArrowDown}};
    // The arrows are fetched after an Update, and with nothing tapped yet it reports that the
    // selection goes on.
    EXPECT_TRUE(arrows->Update());
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        Cell* arrow = arrows->GetDirections()[k].get();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->i, slots[k].i);
        EXPECT_EQ(arrow->j, slots[k].j);
        EXPECT_EQ(arrow->data()->i, slots[k].i);
        EXPECT_EQ(arrow->gameObject()->layer(), DirectionSelectLogic::DIRECTION_LAYER);
        // The arrow is a bare cell object with no children, separate from the board's cell at the
        // same place.
        EXPECT_TRUE(arrow->gameObject()->transform()->children().empty());
        // Arrows stand at the middle of their cell, so the left one at (1, 2) is at x 1.5 and z
        // 2.5.
        EXPECT_EQ(arrow->gameObject()->transform()->position(), (Vector3{slots[k].i + 0.5f, 0, slots[k].j + 0.5f}));
        EXPECT_EQ(arrow->currentMaterial(), slots[k].material);
        EXPECT_EQ(w.Shown(slots[k].i, slots[k].j), Materials::None) << "the board's own cell stays as it was";
    }
    EXPECT_TRUE(w.Tap(*arrows, 3, 2));
    // Kept as a plain pointer to check below that the arrow loses its selected look when another
    // one is tapped. It must not be used after Clear.
    Cell* right = arrows->GetDirections()[2].get();
    EXPECT_EQ(arrows->GetTarget(), right);
    EXPECT_EQ(right->currentMaterial(), Materials::ArrowRightSelected);
    EXPECT_TRUE(w.Tap(*arrows, 2, 1));
    EXPECT_EQ(right->currentMaterial(), Materials::ArrowRight);
    EXPECT_FALSE(w.Tap(*arrows, 2, 1)) << "confirmed";
    arrows->Clear();
    EXPECT_EQ(arrows->GetTarget(), nullptr);
    // Destroyed objects go away with a frame, so the references in the slots read as empty after
    // this step and not right after Clear.
    w.c.world.Step(0.02f);
    EXPECT_FALSE(arrows->GetDirections()[0]) << "the arrows are destroyed";

    auto stopped = SelectLogicFactory::CreateDirectionSelectLogic();
    stopped->Init(w.Us());
    stopped->Update();
    // Stopped before any tap, so there is no choice to keep and the unit's own facing is taken.
    stopped->EmergencyStop();
    EXPECT_EQ(stopped->GetTarget(), stopped->GetDirections()[1].get()) << "the unit faces up";
    stopped->Clear();
}

TEST(DirectionSelectLogic, ArrowsFadeInOnceOverAFifthOfASecondOfGameTime) {
    SelectWorld w;
    auto arrows = SelectLogicFactory::CreateDirectionSelectLogic();
    arrows->Init(w.Us());
    arrows->Update();
    // Reads the opacity from the material on the arrow's renderer, looking the arrow up again on
    // each call.
    const auto alpha = [&](size_t slot) {
        return arrows->GetDirections()[slot]->GetComponent<korv::engine::Renderer>()->sharedMaterial()->color().a;
    };
    std::vector<float> seen{alpha(0)};
    // Eight frames are 0.4 s, twice the length of the fade, so a fade that starts over would show
    // in the second half.
    for (int frame = 0; frame < 8; ++frame) {
        w.c.world.Step(0.05f);
        // Update comes after the step, because the step moves the game time that the fade is
        // computed from.
        arrows->Update();
        seen.push_back(alpha(1));
    }
    EXPECT_FLOAT_EQ(seen[0], 0);
    // The opacity is the elapsed share of 0.2 s raised to the fifth power. After 0.05 s the share
    // is 0.25 and the opacity about 0.001, after 0.1 s it is 0.031 and after 0.15 s 0.237.
    EXPECT_NEAR(seen[1], std::pow(0.25f, 5), 1e-6f);
    EXPECT_NEAR(seen[2], std::pow(0.5f, 5), 1e-6f);
    EXPECT_NEAR(seen[3], std::pow(0.75f, 5), 1e-6f);
    for (size_t k = 4; k < seen.size(); ++k) EXPECT_FLOAT_EQ(seen[k], 1) << "no blink after the fade, frame " << k;
    arrows->Clear();
}

// The walk range of two steps round a barrel east of the soldier, and the four facing
// arrows faded in, in the sample's highlight colours.
TEST(SelectionPicture, AWalkRangeWithTheFacingArrows) {
    SelectWorld w({{3, 1, 3, 2}}, {}, true);
    korv::engine::Screen::SetResolution(320, 320);
    auto walk = WalkRange(w, 2);
    auto arrows = SelectLogicFactory::CreateDirectionSelectLogic();
    arrows->Init(w.Us());
    arrows->Update();
    // Fifteen frames are 0.25 s, just past the 0.2 s fade, so the arrows are fully opaque in the
    // picture.
    for (int frame = 0; frame < 15; ++frame) {
        w.c.world.Step(1.0f / 60);
        arrows->Update();
    }
    // A walk cell two steps up, beyond the up arrow at (2, 3): it must keep its look while the
    // arrows are shown over the range.
    EXPECT_EQ(w.Shown(2, 4), Materials::MoveNormal);
    EXPECT_TRUE(korv::engine::test::MatchesPicture(korv::engine::RenderFrame(w.c.world), "walk_range_arrows",
                                                   std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/battle/pictures"));
    arrows->Clear();
    walk->Clear();
}

}  // namespace
