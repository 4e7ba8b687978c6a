// A unit's equipment slots: equipping with replacement, paired weapons,
// destruction, improvements and reloading.

#include <gtest/gtest.h>

#include "core/Log.h"
#include "data/tables/CardData.h"
#include "data/tables/WeaponsDB.h"
#include "support/BoardFixtures.h"

using korv::testing::MakeUnitData;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::WeaponData;

namespace {

// The fixture builds a handful of cards and one unit without a board, and the tests equip, remove,
// destroy and reload through the unit's two slots. What a slot holds is compared by card address,
// and what left a slot is read from the unit's discard pile. Cards point to weapon data and slots
// point to cards, so both have to stay in place while the unit is in use. Refusals show up in the
// log or as an unchanged slot, not as exceptions.
class ServerUnitEquipmentTest : public ::testing::Test {
protected:
    ServerUnitEquipmentTest() : unit(0, 1, MakeUnitData(1, ServerUnit::UnitType::Unit), 1, nullptr, 0, 0) {
        rifleAmmo.ammoType = 1;
        pairedAmmo.ammoType = 1;
        // Tags is a plain integer field, hence the cast. This tag alone makes the blades a paired
        // weapon here, as their hand type is OneHanded.
        pairedAmmo.tags = static_cast<int32_t>(WeaponData::Tags::Paired);
        otherAmmo.ammoType = 2;
        pistol = Weapon(10, CardData::HandType::OneHanded, &rifleAmmo);
        rifle = Weapon(11, CardData::HandType::TwoHanded, &rifleAmmo);
        twinBlades = Weapon(12, CardData::HandType::OneHanded, &pairedAmmo);
        shield = Weapon(13, CardData::HandType::OneHanded, nullptr);
        // Weapon() marks each card as a damage card; the shield has no weapon data and is set back
        // to no action.
        shield.actionType = CardData::ActionType::None;
        shield.isIndestructibleEquipment = true;
        scope.id = 14;
        scope.type = CardData::Type::EquipOnWeapon;
        // Copied before the id changes, so the two improvements differ in nothing but their ids.
        scope2 = scope;
        scope2.id = 15;
        clip = Weapon(16, CardData::HandType::None, &rifleAmmo);
        clip.type = CardData::Type::Use;
        flare = Weapon(17, CardData::HandType::None, &otherAmmo);
    }
    static CardData Weapon(int32_t id, CardData::HandType hands, const WeaponData* weapon) {
        CardData card;
        card.id = id;
        card.type = CardData::Type::Equip;
        card.actionType = CardData::ActionType::Damage;
        card.handType = hands;
        card.ammoCapacity = 3;
        card.weapon = weapon;
        return card;
    }
    // Gives ids in the order of discarding, which the tests rely on when two cards leave together.
    std::vector<int32_t> Discarded() const {
        std::vector<int32_t> ids;
        for (const CardData* card : unit.GetUsedCards()) ids.push_back(card->id);
        return ids;
    }

    // Members are destroyed in reverse order, so the unit goes first, then the cards it points to,
    // then the weapon data the cards point to. Keep this order when adding members.
    WeaponData rifleAmmo, pairedAmmo, otherAmmo;
    CardData pistol, rifle, twinBlades, shield, scope, scope2, clip, flare;
    ServerUnit unit;
};

TEST_F(ServerUnitEquipmentTest, ATwoHandedCardEmptiesTheOtherSlotFirst) {
    unit.Equip(&pistol, 0);
    // The rifle goes into slot 1, yet slot 0 has to be cleared as well because both hands are
    // taken. The pistol, id 10, lands on the discard pile.
    unit.Equip(&rifle, 1);
    EXPECT_EQ(unit.GetEquipment()[0].card, nullptr);
    EXPECT_EQ(unit.GetEquipment()[1].card, &rifle);
    EXPECT_EQ(unit.GetEquipment()[1].ammoCapacity, 3);
    EXPECT_EQ(Discarded(), std::vector<int32_t>{10});
    EXPECT_TRUE(unit.IsEquipped(&rifle));
    // -1 means that the card is not equipped, which keeps it apart from an equipped weapon with 0
    // rounds left.
    EXPECT_EQ(unit.GetEquippedCardAmmoCapacity(&pistol), -1);
}

TEST_F(ServerUnitEquipmentTest, APairedWeaponLeavesItsSlotWithoutDiscarding) {
    unit.Equip(&twinBlades, 0);
    // An ordinary weapon would be discarded at this point, as the pistol is in the next test.
    unit.RemoveEquipment(0);
    EXPECT_TRUE(unit.GetUsedCards().empty());
    EXPECT_FALSE(unit.IsEquipped(&twinBlades));
}

TEST_F(ServerUnitEquipmentTest, ImprovementsReplaceEachOtherAndLeaveWithTheWeapon) {
    unit.Equip(&scope, 0);  // no weapon to fit it on
    // An improvement needs a weapon in its slot; on an empty slot the call changes nothing.
    EXPECT_FALSE(unit.GetEquipment()[0].HasWeaponImprovement());
    unit.Equip(&pistol, 0);
    unit.Equip(&scope, 0);
    unit.Equip(&scope2, 0);
    EXPECT_EQ(unit.GetEquipment()[0].weaponImprovement, &scope2);
    // The replaced scope simply disappears. Only the improvement on the weapon at the time of
    // removal is discarded, after the weapon itself: 10, then 15, and never 14.
    EXPECT_TRUE(unit.GetUsedCards().empty());
    unit.RemoveEquipment(0);
    EXPECT_EQ(Discarded(), (std::vector<int32_t>{10, 15}));
}

TEST_F(ServerUnitEquipmentTest, DestroyingSparesIndestructibleCards) {
    std::vector<std::string> calls;
    // Only the destruction callback writes to the log and the others are empty, so equipping
    // leaves no entries behind. A local struct cannot reach the test's variables, so it gets a
    // pointer to the log.
    struct View : ServerUnit::IUnitEventsListener {
        std::vector<std::string>* calls;
        void OnDamageReceived(int32_t, ServerUnit*, const CardData*, int32_t) override {}
        void OnHealReceived(int32_t, ServerUnit*, const CardData*) override {}
        void OnDeath() override {}
        void OnActionPointsChanged(int32_t) override {}
        void OnHandChanged(int32_t) override {}
        void OnEffortChanged(int32_t, bool, int64_t) override {}
        void AccessoryAdded(int32_t) override {}
        void OnRageChanged(float) override {}
        void OnDefenceChange(int32_t) override {}
        void OnRevived() override {}
        void OnSetStats(int32_t) override {}
        void OnEquipmentDestroyed() override { calls->push_back("destroyed"); }
        void OnStatusAdd(KorvaneServer::Statuses::Status*) override {}
        void OnStatusRemove(KorvaneServer::Statuses::Status*) override {}
        void OnTurnPreparation(bool) override {}
        void OnTurnEnd() override {}
    } view;
    view.calls = &calls;
    unit.SetListener(&view);
    unit.Equip(&shield, 1);
    // An indestructible card does not count as equipment here, although the shield does occupy
    // slot 1.
    EXPECT_FALSE(unit.HasEquipment());
    unit.DestroyEquipment();
    // Nothing could be destroyed, so the listener must not be told.
    EXPECT_TRUE(calls.empty());
    unit.Equip(&pistol, 0);
    EXPECT_TRUE(unit.HasEquipment());
    unit.DestroyEquipment();
    // With both slots filled, only the pistol goes, and the listener hears of it once.
    EXPECT_EQ(unit.GetEquipment()[1].card, &shield);
    EXPECT_EQ(unit.GetEquipment()[0].card, nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"destroyed"});
}

TEST_F(ServerUnitEquipmentTest, ReloadingNeedsAnEmptiedWeaponAndTheSameAmmunition) {
    CapturingLogSink log;
    unit.Equip(&rifle, 0);
    // The rifle still has its 3 rounds, so the reload is refused even though the clip's ammunition
    // type matches.
    unit.Reload(&clip, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cant reload weapon!"));
    unit.SetStats(-1, -1, -1, -1, -1, -1, -1, -1);
    // The rifle is still loaded and the unit was never dealt a hand, so there is no card to offer.
    EXPECT_TRUE(unit.GetCardsToReloadCurrentEquip(0).empty());
    log.Clear();
    unit.Equip(&scope, 2);
    // Slots are 0 and 1. A wrong slot is logged with the slot and unit id and does not throw, and
    // the text is compared exactly as the log spells it.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Wrond equip params! slot: 2, unitId=1"));
    EXPECT_FALSE(unit.CanReload(&clip, 2));
}

}  // namespace
