// The unit view: binding (battle and preview), the hand size before the first
// cards, facing and turns, the rules unit's events reaching health, accessories
// and the kill counters, equipping, the board alignment and the end of a view.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "account/EventCountersService.h"
#include "battle/units/UnitColliders.h"
#include "battle/units/ViewWorld.h"
#include "core/Log.h"
#include "core/Stream.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DecksDB.h"
#include "rules/units/UnitEventsListener.h"
#include "services/FacadeEvents.h"
#include "shell/ApplicationWrapper.h"
#include "support/TableFixtures.h"

namespace {

using KorvaneServer::ServerUnit;
using KorvaneServer::UnitDirection;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::DecksDB;
using korv::testing::LoadDecks;
using korv::engine::GameObject;
using korv::engine::Quaternion;
using korv::engine::Vector3;
using view_test::ViewWorld;

// Keeps the views it was told about in call order, so a test can check both who was reported and
// how often.
struct StatsListener : Unit::IUnitListener {
    std::vector<Unit*> bound;
    void OnUnitSetStats(Unit* unit) override { bound.push_back(unit); }
};

class UnitViewTest : public ::testing::Test {
protected:
    // Fills the static card and deck tables, which outlive a single test; the destructor empties
    // them again.
    UnitViewTest() {
        std::vector<CardData> cards;
        for (int32_t id = 101; id <= 110; ++id) {  // one-handed equipment
            CardData card;
            card.id = id;
            card.type = CardData::Type::Equip;
            card.handType = CardData::HandType::OneHanded;
            cards.push_back(card);
        }
        // Its two use actions carry the cards in their first parameter: 101 from the main action
        // ends in slot 0 and 102 from the additional one in slot 1.
        CardData pair;  // a pair-handed card naming 101 and 102
        pair.id = 120;
        pair.handType = CardData::HandType::PairHanded;
        pair.actionType = CardData::ActionType::UseCard;
        pair.actionParameters = {101, 0, 0};
        pair.additionalActionType = CardData::ActionType::UseCard;
        pair.additionalActionParameters = {102, 0, 0};
        cards.push_back(pair);
        CardData twoHanded;
        twoHanded.id = 121;
        twoHanded.type = CardData::Type::Equip;
        twoHanded.handType = CardData::HandType::TwoHanded;
        cards.push_back(twoHanded);
        CardsDB::SetItems(cards);
        // The deck ids equal their sizes, 8 and 4, and the decks refer to the cards stored just
        // before.
        LoadDecks({{8, {101, 102, 103, 104, 105, 106, 107, 108}}, {4, {101, 102, 103, 104}}});
    }
    ~UnitViewTest() override {
        DecksDB().Clear();
        CardsDB::SetItems({});
    }
    // Reads the transform that the view turns, which need not be the view's own.
    static float Yaw(const Unit* unit) { return unit->GetTransformToRotate()->eulerAngles().y; }

    ViewWorld w;
};

TEST_F(UnitViewTest, APreviewIsTurnedAndHealedButTellsNoListener) {
    Unit* preview = w.MakeView("Preview");
    StatsListener listener;
    // Registered before SetUnit, so the empty list at the end means that a preview told no one,
    // not that the listener came late.
    preview->AddUnitListener(&listener);
    ServerUnit* unit = w.MakeRulesUnit(1, 7, 2);
    // Quest id, health and direction are set before the binding, because SetUnit is what brings
    // them to the view.
    unit->questObjectId = 44;
    unit->health = 6;
    unit->SetDirection(UnitDirection::Left);
    preview->SetUnit(unit, true);
    EXPECT_TRUE(preview->IsLobbyUnit());
    EXPECT_NEAR(Yaw(preview), 270, 1e-3);
    EXPECT_EQ(preview->GetHealth()->health, 6);
    EXPECT_EQ(preview->GetHealth()->maxHealth, 10);
    EXPECT_EQ(preview->team, 2);
    EXPECT_EQ(preview->questObjectId, 44);
    EXPECT_TRUE(listener.bound.empty());

    Unit* battle = w.MakeView("Battle");
    battle->AddUnitListener(&listener);
    battle->AddUnitListener(&listener);  // kept once
    battle->SetUnit(w.MakeRulesUnit(1, 8), false);
    EXPECT_FALSE(battle->IsLobbyUnit());
    // Holds one entry: the double registration did not report twice, and the preview did not
    // report at all.
    EXPECT_EQ(listener.bound, std::vector<Unit*>{battle});
    EXPECT_EQ(battle->id(), 8);
}

TEST_F(UnitViewTest, TheHandSizeBeforeTheFirstCardsIsTheDecksCappedAtSix) {
    struct Case {
        const char* what;
        int32_t deckId;
        int32_t size;
    };
    CapturingLogSink quiet;  // the unknown deck is logged
    // The answer is min(deck size, 6): 8 cards give 6 and 4 give 4. Where there is no deck to
    // count, as for the ids 0, -1 and 99, it is 6.
    for (const Case& c : std::vector<Case>{{"deck of 8", 8, 6}, {"deck of 4", 4, 4}, {"no deck", 0, 6},
                                           {"a player's deck", -1, 6}, {"unknown deck", 99, 6}}) {
        SCOPED_TRACE(c.what);
        Unit* view = w.MakeView(c.what);
        // Adding the deck id keeps the unit ids apart: 18, 14, 10, 9 and 109.
        ServerUnit* unit = w.MakeRulesUnit(1, 10 + c.deckId, 0, 0);
        unit->deckId = c.deckId;
        view->SetUnit(unit, false);
        EXPECT_EQ(view->GetHandSize(), c.size);
    }
    // Without a rules unit there is no deck to ask, and the default of 6 applies.
    Unit* unbound = w.MakeView("Unbound");
    EXPECT_EQ(unbound->GetHandSize(), 6);
    Unit* dealt = w.MakeView("Dealt");
    dealt->SetUnit(w.MakeRulesUnit(1, 30), false);
    // Once cards are dealt, the real number in the hand replaces the estimate from the deck.
    dealt->AddCards({101, 102, 103});
    EXPECT_EQ(dealt->GetHandSize(), 3);
}

TEST_F(UnitViewTest, TheFacingsTurnToTheirYaws) {
    Unit* view = w.MakeView("Turner");
    ServerUnit* unit = w.MakeRulesUnit(1, 1);
    view->SetUnit(unit, false);
    struct Case {
        UnitDirection direction;
        float yaw;
    };
    for (const Case& c : std::vector<Case>{{UnitDirection::Up, 0},
                                           {UnitDirection::Down, 180},
                                           {UnitDirection::Right, 90},
                                           {UnitDirection::Left, 270}}) {
        SCOPED_TRACE(korv::EnumToString(c.direction));
        // The direction belongs to the rules unit; the view takes it from there when asked to
        // rotate.
        unit->SetDirection(c.direction);
        view->RotateByCurrentDirection();
        // Adding 360 before the remainder brings a negative yaw into the range of the table: -90
        // becomes 270.
        EXPECT_NEAR(std::fmod(Yaw(view) + 360, 360), c.yaw, 1e-3);
        EXPECT_FALSE(view->IsRotate());
    }
}

// Without a turn time (the animation's) a turn is immediate only when forced;
// otherwise it runs for a frame and ends; a barrel turns only by force.
TEST_F(UnitViewTest, AForcedTurnIsImmediateAndATurnOfNoTimeEndsTheNextFrame) {
    Unit* soldier = w.MakeView("Soldier");
    soldier->SetUnit(w.MakeRulesUnit(1, 1), false);
    // The last argument is the force flag. Without it the turn is still running after the call,
    // and it takes a frame to end.
    soldier->Rotate(Vector3(10, 0, 0.5f), true, false);
    EXPECT_TRUE(soldier->IsRotate());
    w.Frame();
    EXPECT_FALSE(soldier->IsRotate());
    // Forced, so the yaw is checked without a frame in between.
    soldier->Rotate(Quaternion::Euler(0, 90, 0), false, true);
    EXPECT_NEAR(Yaw(soldier), 90, 1e-3);

    Unit* barrel = w.MakeView("Barrel", ServerUnit::UnitType::Barrel);
    EXPECT_FALSE(barrel->IsMovable());
    barrel->Rotate(Vector3(0, 0, -5), true, false);
    EXPECT_FALSE(barrel->IsRotate()) << "no turn interpolator";
    // The forced turn sets the rotation directly and so works for a unit that cannot turn by
    // itself.
    barrel->Rotate(Quaternion::Euler(0, 180, 0), true, true);
    EXPECT_NEAR(Yaw(barrel), 180, 1e-3);
    w.Frame();
    EXPECT_FALSE(barrel->enabled()) << "an unmovable unit stops its frames";
    // Switches the component on again after the frame above switched it off.
    barrel->PrepareForTurn();
    EXPECT_TRUE(barrel->enabled());
}

TEST_F(UnitViewTest, DamageShowsTheUnitAndLowersTheShownHealthOfTargetsOnly) {
    Unit* soldier = w.MakeView("Soldier");
    ServerUnit* unit = w.MakeRulesUnit(1, 1);
    soldier->SetUnit(unit, false);
    soldier->gameObject()->SetActive(false);
    // The damage goes to the rules unit, and the view hears of it as a listener. 10 - 3 = 7
    // becomes the shown health, and LastHealth keeps the 10 from before the hit.
    unit->Damage(3, nullptr, nullptr, -1);
    EXPECT_TRUE(soldier->gameObject()->activeSelf()) << "a hidden unit shows when hit";
    EXPECT_EQ(soldier->GetHealth()->health, 7);
    EXPECT_EQ(soldier->GetHealth()->LastHealth, 10);
    EXPECT_EQ(soldier->GetHealth()->LastDamage, 3);
    // 7 + 20 = 27 is cut to the maximum of 10.
    unit->Heal(20, nullptr, nullptr, false);
    EXPECT_EQ(soldier->GetHealth()->health, 10) << "within the maximum";

    Unit* mine = w.MakeView("Mine", ServerUnit::UnitType::Mine);
    ServerUnit* mineUnit = w.MakeRulesUnit(4, 2);
    mine->SetUnit(mineUnit, false);
    // The precondition of the check below: for a unit that can be targeted, an unchanged health
    // would mean something else.
    ASSERT_FALSE(mineUnit->IsTargetable());
    mineUnit->Damage(3, nullptr, nullptr, -1);
    EXPECT_EQ(mine->GetHealth()->health, 10) << "not a target";
}

TEST_F(UnitViewTest, DeathsCountOwnMatesOnlyAndReachTheAnalytics) {
    RecordingEventCountersService counters;
    // Declared after the recorder it is given, so it is destroyed first and does not outlast it.
    ScopedEventCountersService scopedCounters(counters);
    analytics_test::FacadeRecorder analytics;
    AnalyticsHelper::Instance();  // its "StartSession" before the first death
    struct Case {
        const char* what;
        int32_t dataId;
        AccountData::PlayerUnits kind;
        bool counted;
    };
    // Each case logs a death event, but just the squad mate also raises the DiedMate counter, by
    // 1.
    for (const Case& c : std::vector<Case>{{"a squad mate", 1, AccountData::PlayerUnits::Mate1, true},
                                           {"the main hero", 1, AccountData::PlayerUnits::Hero, false},
                                           {"a barrel", 3, AccountData::PlayerUnits::None, false},
                                           {"an AI soldier", 2, AccountData::PlayerUnits::None, false}}) {
        SCOPED_TRACE(c.what);
        counters.saveDataCalls.clear();
        // Events pile up over the cases while the counter calls are cleared, so the number so far
        // is noted and one more is expected.
        const size_t logged = analytics_test::ServerEvents().size();
        Unit* view = w.MakeView(c.what);
        ServerUnit* unit = w.MakeRulesUnit(c.dataId, 50 + c.dataId, 0, 0, c.kind);
        view->SetUnit(unit, false);
        unit->Kill(nullptr);
        EXPECT_TRUE(view->IsDead());
        // A unit of the local player's team: a death, not a kill.
        const std::vector<std::string> events = analytics_test::ServerEvents();
        ASSERT_EQ(events.size(), logged + 1);
        EXPECT_EQ(events.back(), "LD:" + ApplicationWrapper::loadedLevelName() + ":" + c.what + ":Death {UnitType=" +
                                     korv::EnumToString(c.kind) + "}");
        EXPECT_EQ(analytics.Events("progress").back(), "Unit_Death");
        const std::vector<RecordingEventCountersService::SaveDataCall> expected =
            c.counted ? std::vector<RecordingEventCountersService::SaveDataCall>{{PiggyEventTypeEnum::DiedMate, 1}}
                      : std::vector<RecordingEventCountersService::SaveDataCall>{};
        EXPECT_EQ(counters.saveDataCalls, expected);
        // The revival is made on the rules unit; the view has to follow with its dead state and
        // with full health.
        unit->Revive();
        EXPECT_FALSE(view->IsDead());
        EXPECT_EQ(view->GetHealth()->health, view->GetHealth()->maxHealth);
    }
}

TEST_F(UnitViewTest, EquippingAPairHandedCardFillsBothSlots) {
    Unit* view = w.MakeView("Gunner");
    ServerUnit* unit = w.MakeRulesUnit(1, 1);
    view->SetUnit(unit, false);
    const CardData* pair = CardsDB::Get(120);
    const CardData* twoHanded = CardsDB::Get(121);
    EXPECT_FALSE(view->NeedRemoveEquippedCardsToEquip(twoHanded, 0)) << "the other slot is free";
    // Although slot 1 is passed, the pair card itself lands in neither slot: the two cards it
    // names take slots 0 and 1.
    view->Equip(pair, 1);
    EXPECT_EQ(view->GetCardFromEquipment(0), CardsDB::Get(101));
    EXPECT_EQ(view->GetCardFromEquipment(1), CardsDB::Get(102));
    EXPECT_TRUE(view->NeedRemoveEquippedCardsToEquip(CardsDB::Get(103), 0)) << "a busy slot";
    // Removed on the rules unit, and the view's next answers already count slot 0 as free.
    unit->RemoveEquipment(0);
    EXPECT_FALSE(view->NeedRemoveEquippedCardsToEquip(CardsDB::Get(103), 0));
    // Slot 0 is free but slot 1 still holds 102. That is enough room for a one-handed card, not
    // for one that needs both slots.
    EXPECT_TRUE(view->NeedRemoveEquippedCardsToEquip(twoHanded, 0)) << "every other slot busy";
    // The view hands out the rules unit's own equipment and no copy, so a change made through it
    // is seen there.
    view->GetEquipment()[1].ammoCapacity = 3;
    EXPECT_EQ(unit->GetEquipment()[1].ammoCapacity, 3);
}

TEST_F(UnitViewTest, AccessoriesComeFromTheRulesUnit) {
    Unit* view = w.MakeView("Dressed");
    UnitAccessories* accessories = view->GetAccessories();
    GameObject* bone = w.world.CreateGameObject("Bone");
    GameObject* model = w.world.CreateTemplate("Pauldron");
    // The accessories need a body to equip at all; here the view's own object serves as one.
    accessories->mesh = view->gameObject();
    UnitAccessories::Accessory entry;
    entry.type = UnitAccessories::Type::RelicFirst;
    entry.mesh = model;
    entry.bone = bone->transform();
    accessories->accessoriesData.push_back(entry);
    ServerUnit* unit = w.MakeRulesUnit(1, 1);
    // Bound before the upgrade is added, so the accessory has to come from the rules unit's event
    // and not from the binding.
    view->SetUnit(unit, false);
    // The rules unit takes an upgrade as a plain number, which has to equal the accessory type's
    // enum value.
    unit->AddVisualUpgrade(static_cast<int32_t>(UnitAccessories::Type::RelicFirst));
    EXPECT_TRUE(accessories->IsEquipped(UnitAccessories::Type::RelicFirst));
    EXPECT_EQ(bone->transform()->childCount(), 1);
}

TEST_F(UnitViewTest, TheShadowAndRingLieInTheCellsPlaneAndTheRingKeepsItsYaw) {
    Cell* cell = w.MakeCell(1, 1);
    cell->transform()->SetEulerAngles({10, 0, 0});  // a tilted cell
    CellMap* map = w.MakeMap(3, 3);
    Unit* view = w.MakeView("Standing");
    view->SetUnit(w.MakeRulesUnit(1, 1), false);
    // Truncates to (1, 1), the tilted cell, although it is not at the cell's centre.
    view->transform()->SetPosition({1.4f, 0, 1.6f});
    korv::engine::Transform* ring = view->GetHUD()->highlight->transform();
    ring->SetEulerAngles({0, 30, 0});  // turned toward the camera
    view->AlignToBoard(*map);
    EXPECT_EQ(view->shadowPlane()->transform()->rotation(), cell->transform()->rotation());
    // The order of the product matters: with the cell's rotation on the left, the yaw of 30 turns
    // the ring about the cell's own up axis and the ring stays in its plane.
    EXPECT_EQ(ring->rotation(), cell->transform()->rotation() * Quaternion::Euler(0, 30, 0));

    // There is no cell at (9, 9) on a 3 x 3 board, so no plane to align to, and the ring keeps its
    // yaw of 45 without a tilt.
    view->transform()->SetPosition({9, 0, 9});  // off the board: left alone
    ring->SetEulerAngles({0, 45, 0});
    view->AlignToBoard(*map);
    EXPECT_NEAR(ring->eulerAngles().y, 45, 1e-3);
    EXPECT_NEAR(ring->eulerAngles().x, 0, 1e-3);
}

TEST_F(UnitViewTest, AnEndedViewLeavesItsRulesUnitAndTellsItsDestroyCallback) {
    Unit* view = w.MakeView("Gone");
    ServerUnit* unit = w.MakeRulesUnit(1, 1);
    unit->questObjectId = 12;
    view->SetUnit(unit, false);
    std::vector<int32_t> destroyed;
    // The callback is given the quest object id, 12 here, and not the unit's id, 1. It holds
    // destroyed by reference, so the vector has to live until the view is gone.
    view->SetOnDestroyCallback([&](int32_t id) { destroyed.push_back(id); });
    // Checked first, so that the 0 after the destruction means a listener was removed and not that
    // none was ever added.
    ASSERT_EQ(unit->UnitEventListeners()->Count(), 1u);
    w.world.DestroyImmediate(view->gameObject());
    EXPECT_EQ(destroyed, std::vector<int32_t>{12});
    EXPECT_EQ(unit->UnitEventListeners()->Count(), 0u);
    // The rules unit outlives its view. A listener left behind would be called on a destroyed
    // object here; with none left, just the unit's own health falls, 10 - 2 = 8.
    unit->Damage(2, nullptr, nullptr, -1);  // reaches no view
    EXPECT_EQ(unit->health, 8);
}

TEST_F(UnitViewTest, WeaponCallsWithoutAHolderAreLogged) {
    Unit* view = w.MakeView("Unarmed");
    CapturingLogSink log;
    // This view has no weapon holder, so the call ends in a logged error that names the unit.
    view->UseWeapon(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "WeaponHolder is null unit: Unarmed"));
}

}  // namespace
