// The weapon holder: where a weapon goes (attach type, side, inverted slots),
// and the runs of equipping, using and putting back weapons.

#include <gtest/gtest.h>

#include "core/Log.h"
#include "battle/weapons/WeaponWorld.h"

namespace {

using weapon_test::CardData;
using weapon_test::GameObject;
using weapon_test::json;
using weapon_test::WeaponWorld;
using AttachType = Weapon::AttachType;


// The first four fields set up the call and the last two are the expected pair. inverse is not an
// argument of ChooseSlot but a state the holder must be brought into first. Rows are filled by
// position, and three bools stand side by side, so a swapped pair of them still compiles.
struct SlotCase {
    AttachType attach;
    bool forEquip;
    bool left;
    bool inverse;
    int slot;
    bool swap;
};

class SlotChoice : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotChoice, FollowsAttachTypeSideAndInvertedSlots) {
    const SlotCase& c = GetParam();
    WeaponWorld w;
    w.AddWeapon("Heavy", 1, {{"attachType", static_cast<int>(AttachType::Right)}, {"handType", 1}});
    const CardData* heavy = w.AddCard(100, WeaponWorld::LookOf(1));
    Unit* unit = w.MakeUnit("Hero");
    WeaponHolder* holder = unit->GetWeaponHolder();
    // A Right weapon asked for the left hand swaps the hands: the slots are inverted from then on.
    if (c.inverse) holder->EquipWeapon(heavy, true);
    // Stops the case if the set-up did not reach the wanted state, since the expected slot means
    // nothing with the wrong inversion.
    ASSERT_EQ(holder->inverseSlots(), c.inverse);
    // The probe is a bare Weapon with only its attach type set, so the choice cannot depend on a
    // card or a table row.
    GameObject* o = w.world.CreateTemplate("Probe");
    auto* weapon = o->AddComponent<Weapon>();
    weapon->attachType = c.attach;
    EXPECT_EQ(holder->ChooseSlot(weapon, c.forEquip, c.left), std::make_pair(c.slot, c.swap));
}

constexpr int L = WeaponHolder::LEFT, R = WeaponHolder::RIGHT, B = WeaponHolder::BACK, T = WeaponHolder::ROOT;

// When equipping, a RightOrLeft weapon takes the asked side, flipped if the slots are inverted:
// left gives L, left while inverted gives R. A Right or Left weapon keeps its own slot, and swap
// is true when the asked side, after inversion, is the other one: Right asked right while inverted
// gives R with a swap. With forEquip false no row swaps, and RightOrLeft asked left gives R.
INSTANTIATE_TEST_SUITE_P(Weapons, SlotChoice,
                         ::testing::Values(SlotCase{AttachType::None, true, false, false, L, false},
                                           SlotCase{AttachType::RightOrLeft, true, true, false, L, false},
                                           SlotCase{AttachType::RightOrLeft, true, false, false, R, false},
                                           SlotCase{AttachType::RightOrLeft, true, true, true, R, false},
                                           SlotCase{AttachType::RightOrLeft, true, false, true, L, false},
                                           SlotCase{AttachType::RightOrLeft, false, true, false, R, false},
                                           SlotCase{AttachType::Right, true, true, false, R, true},
                                           SlotCase{AttachType::Right, true, false, false, R, false},
                                           SlotCase{AttachType::Right, true, false, true, R, true},
                                           SlotCase{AttachType::Right, false, true, false, R, false},
                                           SlotCase{AttachType::Left, true, false, false, L, true},
                                           SlotCase{AttachType::Left, true, true, false, L, false},
                                           SlotCase{AttachType::Left, false, false, false, L, false},
                                           SlotCase{AttachType::Back, true, true, false, B, false},
                                           SlotCase{AttachType::Root, false, false, true, T, false}));

// A world with a one-handed pistol (100), a two-handed cannon (101, Right), a
// back launcher (102), dual claws (103), a Right-only heavy gun (104) and a
// second card of the pistol with another look (105).
class WeaponHolderRuns : public ::testing::Test {
protected:
    // Weapons must be added before the cards, because AddCard looks up the weapon data of its look
    // row at once.
    WeaponHolderRuns() {
        w.AddWeapon("Pistol", 1, {{"attachType", 1}, {"handType", 1}});
        w.AddWeapon("Cannon", 2, {{"attachType", 2}, {"handType", 2}});
        w.AddWeapon("Launcher", 3, {{"attachType", 4}, {"handType", 1}});
        w.AddWeapon("Claws", 4, {{"attachType", 1}, {"handType", 3}});
        w.AddWeapon("Heavy", 9, {{"attachType", 2}, {"handType", 1}});
        // Cards 100 to 103 take weapon rows 1 to 4 (id - 99), while 104 takes row 9. LookOf turns
        // these into look rows 1001 to 1004 and 1009.
        for (int id = 100; id <= 104; ++id) w.AddCard(id, WeaponWorld::LookOf(id == 104 ? 9 : id - 99));
        // A second look of the pistol: the look rows are by card, the weapon by weapon row.
        ::ValuesMap look = korv::testing::Row({{"id", 2001}, {"data_id", 1}, {"base_color_id", 3},
                                                   {"contour_color_id", 3}, {"metal_color_id", 3}});
        for (int i = 1; i <= 8; ++i) look.Set("accessory_" + std::to_string(i), 0);
        // Look 2001 shares data_id 1 with look 1001, so both cards mean the same pistol. Its base
        // colour is row 3 (blue) where 1001 has row 1 (red), which lets a test tell the two looks
        // apart.
        KorvaneServer::GameData::WeaponsVisualDB::Instance().AddItem(look);
        w.AddCard(105, 2001);
        unit = w.MakeUnit("Hero");
        holder = unit->GetWeaponHolder();
    }
    // AddCard sets the whole card table again, so cards are fetched by id when needed instead of
    // being kept as pointers.
    const CardData* Card(int id) { return KorvaneServer::GameData::CardsDB::Get(id); }
    // An empty slot reads as "-", so several slots can be compared in one string without a null
    // check.
    std::string Name(int slot) const {
        const Weapon* weapon = holder->GetWeapon(slot);
        return weapon ? weapon->name() : "-";
    }

    // Declared first, so the world is built before the unit and outlives the two plain pointers,
    // which own nothing.
    WeaponWorld w;
    Unit* unit = nullptr;
    WeaponHolder* holder = nullptr;
};

TEST_F(WeaponHolderRuns, TheSameWeaponKeepsItsInstanceAndTakesTheNewCard) {
    holder->EquipWeapon(Card(100), false);
    Weapon* first = holder->GetWeapon(R);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->WeaponMaterial()->GetColor(Weapon::BASE_COLOR), korv::engine::Color(1, 0, 0, 1));
    holder->EquipWeapon(Card(105), false);
    // The pointer is unchanged although the card differs: the weapon is recoloured in place from
    // red to blue, not made anew.
    EXPECT_EQ(holder->GetWeapon(R), first);
    EXPECT_EQ(holder->GetWeaponCard(R), Card(105));
    EXPECT_EQ(first->WeaponMaterial()->GetColor(Weapon::BASE_COLOR), korv::engine::Color(0, 0, 1, 1));
}

TEST_F(WeaponHolderRuns, TwoHandedStandsAloneAndOneHandedPushesItOut) {
    holder->EquipWeapon(Card(100), false);
    holder->EquipWeapon(Card(100), true);
    holder->EquipWeapon(Card(102), false);
    EXPECT_EQ(Name(L) + Name(R) + Name(B), "Pistol(Clone)Pistol(Clone)Launcher(Clone)");
    // The two-handed cannon clears the back slot too, not just the hands.
    holder->EquipWeapon(Card(101), false);
    EXPECT_EQ(Name(L) + " " + Name(R) + " " + Name(B), "- Cannon(Clone) -");
    // A one-handed weapon into the other hand removes the two-handed one.
    holder->EquipWeapon(Card(100), true);
    EXPECT_EQ(Name(L) + " " + Name(R), "Pistol(Clone) -");
    w.Frame();  // the replaced instances are gone at the end of the frame
    // Five equips leave one Weapon alive, the last pistol. The count is right only after the frame
    // has run.
    EXPECT_EQ(w.world.FindObjectsOfType<Weapon>().size(), 1u);
}

TEST_F(WeaponHolderRuns, DualWieldingPutsAnInstanceInEachHand) {
    // Asked for the right side only, yet a dual weapon fills both hands.
    holder->EquipWeapon(Card(103), false);
    Weapon* left = holder->GetWeapon(L);
    Weapon* right = holder->GetWeapon(R);
    ASSERT_TRUE(left && right);
    EXPECT_NE(left, right);
    EXPECT_EQ(left->transform()->parent(), holder->leftHand.get());
    EXPECT_EQ(right->transform()->parent(), holder->rightHand.get());
    // Using it shows the left-hand instance as the main weapon.
    unit->UseWeapon(Card(103));
    EXPECT_EQ(holder->GetUsedWeapon(), left);
    EXPECT_EQ(unit->GetWeapon(false), left);
    EXPECT_TRUE(left->gameObject()->activeSelf());
    EXPECT_FALSE(right->gameObject()->activeSelf());
}

// The three equips depend on each other through inverseSlots. Heavy asked left goes to R and
// inverts the slots. The pistol asked left then maps to R and replaces Heavy. Heavy asked right
// now maps to left, which it can't use, so the hands swap back: the pistol moves to L and Heavy
// takes R.
TEST_F(WeaponHolderRuns, ARightWeaponAskedLeftSwapsAndTheNextLeftRequestMapsToTheRight) {
    holder->EquipWeapon(Card(104), true);
    EXPECT_EQ(Name(L) + " " + Name(R), "- Heavy(Clone)");
    EXPECT_TRUE(holder->inverseSlots());
    holder->EquipWeapon(Card(100), true);
    EXPECT_EQ(Name(L) + " " + Name(R), "- Pistol(Clone)");
    holder->EquipWeapon(Card(104), false);  // asked right: now the left side, so swapped again
    EXPECT_EQ(Name(L) + " " + Name(R), "Pistol(Clone) Heavy(Clone)");
    EXPECT_FALSE(holder->inverseSlots());
    // A swap must move the weapon's transform to the other hand as well as change its slot.
    EXPECT_EQ(holder->GetWeapon(L)->transform()->parent(), holder->leftHand.get());
}

TEST_F(WeaponHolderRuns, AWeaponInNoSlotIsATemporaryInstanceForTheAttack) {
    holder->EquipWeapon(Card(100), false);
    Weapon* pistol = holder->GetWeapon(R);
    // Heavy is in no slot, so an instance is made for this use and the equipped pistol is hidden
    // meanwhile.
    unit->UseWeapon(Card(104));
    Weapon* used = holder->GetUsedWeapon();
    ASSERT_NE(used, nullptr);
    EXPECT_NE(used, pistol);
    EXPECT_EQ(used->transform()->parent(), holder->rightHand.get());
    EXPECT_FALSE(pistol->gameObject()->activeSelf());
    unit->EndUseWeapon();
    EXPECT_EQ(holder->GetUsedWeapon(), nullptr);
    EXPECT_TRUE(pistol->gameObject()->activeSelf());
    // The temporary instance still has to be removed by a frame step before the count drops to the
    // pistol alone.
    w.Frame();
    EXPECT_EQ(w.world.FindObjectsOfType<Weapon>().size(), 1u);
}

TEST_F(WeaponHolderRuns, ALeftHandWeaponUsedReturnsToTheRightHand) {
    holder->EquipWeapon(Card(100), true);
    Weapon* pistol = holder->GetWeapon(L);
    ASSERT_NE(pistol, nullptr);
    unit->UseWeapon(Card(100));
    EXPECT_EQ(holder->GetUsedWeapon(), pistol);
    EXPECT_EQ(pistol->transform()->parent(), holder->rightHand.get());  // shown in the right hand
    unit->EndUseWeapon();
    // Ending the use does not put the pistol back in L. It stays in R and the slots become
    // inverted, so a later request for the left side still maps to the slot that holds it.
    EXPECT_EQ(holder->GetWeapon(R), pistol);
    EXPECT_EQ(holder->GetWeapon(L), nullptr);
    EXPECT_EQ(pistol->transform()->parent(), holder->rightHand.get());
    EXPECT_TRUE(holder->inverseSlots());
}

TEST_F(WeaponHolderRuns, WithoutAllHandsTheHolderIsInertAndMissingTemplatesAreLogged) {
    // The sink must exist before the unit is instantiated, because the missing hands are reported
    // then.
    CapturingLogSink log;
    GameObject* o = w.world.CreateTemplate("Handless");
    o->AddComponent<Unit>();
    o->AddComponent<Health>();
    o->AddComponent<WeaponHolder>();
    Unit* handless = w.world.Instantiate(o)->GetComponent<Unit>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not all hands defined"));
    // Equipping on a holder without hands is ignored, leaving it with no weapon.
    handless->GetWeaponHolder()->EquipWeapon(Card(100), false);
    EXPECT_FALSE(handless->GetWeaponHolder()->HasWeapon());

    const CardData* unknown = w.AddCard(200, WeaponWorld::LookOf(77));  // no weapon row 77: no weapon data
    holder->EquipWeapon(unknown, false);
    // The warning names the card's look row, LookOf(77) = 1077, not weapon row 77. This holder has
    // all its hands, so the refusal comes from the card alone.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can't find weapon id: 1077"));
    EXPECT_FALSE(holder->HasWeapon());
}

}  // namespace
