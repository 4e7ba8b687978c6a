// A unit view's weapons: the equipped cards' weapons at binding, the first
// weapons chosen from its deck, equipping and using through the view, the
// aim points, and the "WeaponCollider" contact.

#include <gtest/gtest.h>

#include <set>

#include "battle/ControllerWorld.h"
#include "battle/units/UtilitesUnits.h"
#include "battle/weapons/WeaponShots.h"
#include "core/Stream.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/DecksDB.h"
#include "engine/maths/Random.h"
#include "engine/physics/Collider.h"
#include "support/TableFixtures.h"
#include "battle/weapons/WeaponWorld.h"

namespace {

using weapon_test::CardData;
using weapon_test::GameObject;
using weapon_test::json;
using weapon_test::Vector3;
using weapon_test::WeaponWorld;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::DecksDB;
using Rarity = CardData::Rarity;

using korv::testing::LoadDecks;

// Weapons: a pistol (1, ranged), a rifle (2, ranged), a cannon (3, two-handed),
// a sword (7, melee) and an axe (8, melee); one weapon card of each (ids 100 +
// weapon), the rifle's of a higher rarity; a card without damage (190) naming the rifle.
class UnitWeapons : public ::testing::Test {
protected:
    UnitWeapons() {
        using korv::testing::Row;
        using KorvaneServer::GameData::WeaponsDB;
        w.AddWeapon("Pistol", 1, {{"attachType", 1}, {"handType", 1}, {"bullets", {"Prefabs/Bullets/Slug"}}});
        w.AddWeapon("Rifle", 2, {{"attachType", 1}, {"handType", 1}});
        w.AddWeapon("Cannon", 3, {{"attachType", 2}, {"handType", 2}});
        w.AddWeapon("Sword", 7, {{"attachType", 1}, {"handType", 1}});
        w.AddWeapon("Axe", 8, {{"attachType", 1}, {"handType", 1}});
        w.AddBullet("Slug", "Bullet", {{"speed", 10}});
        // The weapon rows again, the sword's and the axe's melee.
        WeaponsDB::Instance().Clear();
        WeaponsDB::Instance().AddItem(Row({{"id", 5}, {"ammo", 0}, {"attacks", 1}, {"attack_range", 1}, {"damage_type", 0}, {"tags", 0}}));
        for (int id : {1, 2, 3, 7, 8})
            WeaponsDB::Instance().AddItem(Row({{"id", id}, {"ammo", 0}, {"attacks", 1}, {"attack_range", id >= 7 ? 2 : 1},
                                               {"damage_type", 0}, {"tags", 0}}));
        for (int id : {1, 2, 3, 7, 8}) {
            CardData& card = Add(100 + id, WeaponWorld::LookOf(id));
            card.actionType = CardData::ActionType::Damage;
            card.rarity = id == 2 || id == 8 ? Rarity::Rare : Rarity::Common;
        }
        Add(190, WeaponWorld::LookOf(2));
        CardsDB::SetItems(w.cards);
    }
    ~UnitWeapons() override { DecksDB().Clear(); }
    CardData& Add(int32_t id, int32_t look) {
        CardData card;
        card.id = id;
        card.type = CardData::Type::Equip;
        card.weaponId = look;
        card.weapon = KorvaneServer::GameData::WeaponsVisualDB::GetWeaponData(look);
        w.cards.push_back(card);
        return w.cards.back();
    }
    static const CardData* Card(int32_t id) { return CardsDB::Get(id); }
    static std::string Held(const Unit* unit) {
        std::string out;
        for (int slot = 0; slot < WeaponHolder::MAX_WEAPONS; ++slot) {
            const Weapon* weapon = unit->GetWeaponHolder()->GetWeapon(slot);
            out += (slot ? " " : "") + (weapon ? weapon->name().substr(0, weapon->name().find('(')) : std::string("-"));
        }
        return out;
    }
    // A view bound to a rules unit of that deck.
    Unit* Bind(int32_t deckId, bool lobby = false) {
        Unit* view = w.MakeUnit("Hero");
        view->SetUnit(w.MakeRulesUnit(++lastId, deckId), lobby);
        return view;
    }

    WeaponWorld w;
    int32_t lastId = 0;
};

TEST_F(UnitWeapons, EquippedWeaponsMountAtBindingAndNoFirstWeaponsAreChosen) {
    LoadDecks({{1, {107, 108}}});
    Unit* view = w.MakeUnit("Hero");
    KorvaneServer::ServerUnit* rules = w.MakeRulesUnit(1, 1);
    rules->GetEquipment()[0].card = Card(101);
    rules->GetEquipment()[1].card = Card(102);
    view->SetUnit(rules, false);
    EXPECT_EQ(Held(view), "Pistol Rifle - -");
}

TEST_F(UnitWeapons, APreviewMountsNoWeapons) {
    LoadDecks({{1, {101, 102}}});
    Unit* view = w.MakeUnit("Preview");
    KorvaneServer::ServerUnit* rules = w.MakeRulesUnit(1, 1);
    rules->GetEquipment()[0].card = Card(101);
    view->SetUnit(rules, true);
    EXPECT_EQ(Held(view), "- - - -");
}

TEST_F(UnitWeapons, OnlyMeleeCardsPutTheBestInTheRightHandAndTheSecondInTheLeft) {
    LoadDecks({{1, {107, 108, 190}}});
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        korv::engine::Random::InitState(seed);
        seen.insert(Held(Bind(1)));
    }
    // The two are swapped about half the time before they are mounted.
    EXPECT_EQ(seen, (std::set<std::string>{"Sword Axe - -", "Axe Sword - -"}));
}

TEST_F(UnitWeapons, MixedDecksShowTheTwoHandedAloneOrAMeleeAndARangedWeapon) {
    LoadDecks({{1, {103, 101, 102, 107}}});
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        korv::engine::Random::InitState(seed);
        seen.insert(Held(Bind(1)));
    }
    // Ranged: the rifle (rarer) first, or the pistol after a swap; melee: the sword.
    for (const std::string& held : seen)
        EXPECT_TRUE(held == "- Cannon - -" || held == "Sword Rifle - -" || held == "Rifle Sword - -" ||
                    held == "Sword Pistol - -" || held == "Pistol Sword - -")
            << held;
    EXPECT_TRUE(seen.count("- Cannon - -"));
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(UnitWeapons, EquipMountsTheCardsWeaponAndUseGoesThroughTheHolder) {
    LoadDecks({});
    Unit* view = Bind(0);
    view->Equip(Card(102), 0);
    EXPECT_EQ(view->GetCardFromEquipment(0), Card(102));
    EXPECT_EQ(Held(view), "Rifle - - -");
    view->UseWeapon(Card(102));
    EXPECT_EQ(view->GetWeapon(true), view->GetWeaponHolder()->GetWeapon(WeaponHolder::LEFT));
    view->EndUseWeapon();
    EXPECT_EQ(view->GetWeapon(false), nullptr);
    EXPECT_EQ(Held(view), "- Rifle - -");  // a left-hand weapon used goes back to the right hand
}

TEST_F(UnitWeapons, AimPointsStartAtTheWeaponsMuzzle) {
    LoadDecks({});
    Unit* shooter = Bind(0);
    Unit* target = Bind(0);
    shooter->transform()->SetPosition({0, 0, 0});
    target->transform()->SetPosition({0, 0, 6});
    shooter->EquipWeapon(Card(101), 1);
    shooter->GetWeaponHolder()->rightHand->SetLocalPosition({0, 1.5f, 0});
    // No weapon in use: the target's position.
    EXPECT_EQ(UtilitesUnits::GetHitPointPosition(shooter, target), Vector3(0, 0, 6));
    EXPECT_EQ(UtilitesUnits::GetTargetDirection(shooter, target), Vector3(0, 0, -6));
    shooter->UseWeapon(Card(101));
    // The muzzle is 1 ahead of the hand, 1.5 up.
    EXPECT_EQ(UtilitesUnits::GetHitPointPosition(shooter, target), Vector3(0, 1.5f, 6));
    EXPECT_EQ(UtilitesUnits::GetTargetDirection(shooter, target), Vector3(0, 1.5f, -5));
    // A shot from the muzzle at the raised aim point: 5 units at 10 per second.
    EXPECT_FLOAT_EQ(WeaponShots::FireAt(shooter, target), 0.5f);
    EXPECT_EQ(WeaponShots::FireAt(shooter, nullptr), 0.0f);
}

// ---- the contact ----

TEST(WeaponCollider, ATaggedTriggerEnteringAUnitTellsTheBattleOnce) {
    controller_test::ControllerWorld w(controller_test::LevelWith({{1, 0}}), {"Hero"});
    Unit* hero = w.views[0];
    auto* body = hero->gameObject()->AddComponent<korv::engine::BoxCollider>();
    body->size = {1, 2, 1};
    GameObject* blade = w.world.CreateGameObject("Blade");
    blade->SetTag("WeaponCollider");
    blade->transform()->SetPosition({20, 0, 0});
    blade->AddComponent<korv::engine::BoxCollider>()->SetIsTrigger(true);
    GameObject* stick = w.world.CreateGameObject("Stick");  // untagged: no event
    stick->transform()->SetPosition(hero->transform()->position());
    stick->AddComponent<korv::engine::BoxCollider>()->SetIsTrigger(true);
    w.logic->GetLogicProcessor().Add(nullptr, CardsDB::Get(logic_test::USE_CARD), 0, -1, 2);
    w.log.clear();
    w.world.Step(0.02f);
    blade->transform()->SetPosition(hero->transform()->position());
    for (int i = 0; i < 3; ++i) w.world.Step(0.02f);
    int events = 0;
    for (const std::string& line : w.log) events += line.find("event HitColliderInUnit") != std::string::npos;
    EXPECT_EQ(events, 1);
}

}  // namespace
