// The sample game's weapon table: every entry loads a weapon template whose
// instance owns a material of the weapon shader, fires from its "Muzzle" and
// shows its look row's accessory; its projectiles launch from the pool.

#include <gtest/gtest.h>

#include "battle/scene/SpawnObjectManager.h"
#include "battle/units/ViewWorld.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponAccessory.h"
#include "battle/weapons/WeaponFxHolder.h"
#include "battle/weapons/WeaponManager.h"
#include "core/Log.h"
#include "engine/Resources.h"
#include "presentation/effects/fxWraithAttackRanged.h"
#include "support/SampleTables.h"

namespace {

using korv::engine::GameObject;
using korv::engine::Resources;

TEST(SampleWeapons, EveryEntryLoadsAWeaponThatFiresItsProjectiles) {
    view_test::ViewWorld w;
    korv::testing::SampleTables tables(std::string(KORVANE_BINARY_DIR) + "/Export/");
    // The sink stands before the manager is created, so the check at the end also covers errors
    // logged while the weapons are loaded.
    CapturingLogSink log;
    w.world.CreateGameObject("SpawnObjectManager")->AddComponent<SpawnObjectManager>();
    auto* manager = w.world.Instantiate(Resources::Load<GameObject>("Prefabs/Battle/WeaponManager"))->GetComponent<WeaponManager>();
    ASSERT_EQ(manager->weapons.size(), 9u);
    for (const auto& entry : manager->weapons) {
        // Names the entry's path in each failure of this pass, since the same checks run for every
        // weapon.
        SCOPED_TRACE(entry.path);
        const Weapon* prefab = manager->GetWeaponById(entry.id);
        ASSERT_NE(prefab, nullptr);
        EXPECT_EQ(prefab->id, entry.id);
        // The checks that follow work on an instance, so Setup changes this copy and not the
        // loaded template.
        Weapon* weapon = w.world.Instantiate(prefab);
        if (entry.id == WeaponManager::DEFAULT_WEAPON_ID) continue;  // the fists show nothing
        ASSERT_NE(weapon->WeaponMaterial(), nullptr);
        EXPECT_EQ(weapon->WeaponMaterial()->shader().name, "Korvane/Weapon");
        EXPECT_EQ(weapon->GetSpawnBulletPoint()->name(), "Muzzle");
        // Asserted rather than expected, because element 0 is read after Setup.
        ASSERT_EQ(weapon->GetAndGrabAccessories().size(), 1u);
        weapon->Setup(entry.id);  // the sample look rows carry the weapon's id and one accessory each
        EXPECT_TRUE(weapon->GetAndGrabAccessories()[0]->IsVisible());
        // Shots take the bullets in turn, so one shot per list entry launches each projectile
        // once. The target lies 4 units ahead of the muzzle, so a launched shot has a time above
        // 0, while an empty entry would return 0.
        for (size_t shot = 0; shot < weapon->bullets.size(); ++shot)
            EXPECT_GT(weapon->SpawnBullet(weapon->GetSpawnBulletPoint()->position() + korv::engine::Vector3(0, 0, 4), false), 0.0f);
    }
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST(SampleWeapons, TheRiflesShotIsPlayedByItsScriptToTheTarget) {
    view_test::ViewWorld w;
    korv::testing::SampleTables tables(std::string(KORVANE_BINARY_DIR) + "/Export/");
    CapturingLogSink log;
    w.world.CreateGameObject("SpawnObjectManager")->AddComponent<SpawnObjectManager>();
    auto* manager = w.world.Instantiate(Resources::Load<GameObject>("Prefabs/Battle/WeaponManager"))->GetComponent<WeaponManager>();
    Weapon* rifle = w.world.Instantiate(manager->GetWeaponById(1));
    WeaponFxHolder* fx = rifle->GetWeaponFx();
    ASSERT_NE(fx, nullptr);
    // Both units are set before the effect is played, because the shot's aim point is placed from
    // the distance between them: 6 units here, so the point ends up at local z 6.
    fx->Unit = w.MakeView("Shooter");
    fx->Target = w.MakeView("Target");
    fx->Target->transform()->SetPosition({0, 0, 6});
    fx->PlayEffect(0, nullptr);
    auto* shot = dynamic_cast<fxWraithAttackRanged*>(fx->LastIDirection());
    ASSERT_NE(shot, nullptr) << "the rifle's effect is its scripted shot";
    EXPECT_EQ(shot->TargetPoint->localPosition(), korv::engine::Vector3(0, 0, 6));
    // Starts with the state left by PlayEffect, so the loop only has to add changes.
    std::string states = shot->shotState;
    // At most 60 steps, or 2 s. A shot stuck in some state still leaves the loop, and the
    // comparison below then shows how far it got.
    for (int frame = 0; frame < 60 && shot->shotState != "none"; ++frame) {
        w.world.Step(1.0f / 30);
        // Only the last word is compared, so a state that lasts many frames is written once. With
        // a single word rfind finds no space and returns npos; adding 1 wraps to 0, and substr
        // yields the whole string.
        if (states.substr(states.rfind(' ') + 1) != shot->shotState) states += " " + shot->shotState;
    }
    EXPECT_EQ(states, "delay start targeting none");
    // The bolt must have come to rest on the aim point by the time the script is back at "none".
    EXPECT_EQ(shot->BulletObject->transform()->position(), shot->TargetPoint->position());
    for (const char* path : {"Prefabs/Effects/SpineVolley", "Prefabs/Effects/UnitDeath", "Prefabs/Effects/TeleportArrival"})
        EXPECT_NE(Resources::Load<GameObject>(path), nullptr) << path;
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

}  // namespace
