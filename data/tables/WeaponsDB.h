#pragma once
// The weapons table: the weapon a card uses, with its ammunition, attacks,
// range, damage type and tags.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/EnumNames.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/AbstractData.h"

namespace KorvaneServer::GameData {

class WeaponData : public AbstractData {
public:
    KORV_NESTED_ENUM(AttackRange, int32_t, None = 0, Ranged = 1, Melee = 2)
    KORV_NESTED_ENUM(DamageType, int32_t, Normal = 0, Fire = 1)
    // Bits of `tags`.
    KORV_NESTED_ENUM(Tags, int32_t,
        Kestrun = 1,
        Flamer = 2,
        Sword = 4,
        SniperRifle = 8,
        Grenade = 16,
        Mine = 32,
        Missile = 64,
        HeavyRange = 128,
        Pistol = 256,
        Knife = 512,
        PowerWeapon = 1024,
        ChainWeapon = 2048,
        Combi = 4096,
        Paired = 8192,
        PowerJump = 16384,
        RendBlade = 32768,
        HandFlamer = 65536,
    )

    // Id of the ammunition row (AmmoDB) the weapon fires.
    int32_t ammoType = 0;
    int32_t attacks = 0;
    AttackRange attackRange = AttackRange::None;
    DamageType damageType = DamageType::Normal;
    // A bit set of Tags.
    int32_t tags = 0;

    // Whether any bit of tag is set in tags.
    bool HasTag(int32_t tag) const { return (tags & tag) != 0; }
    bool HasTag(Tags tag) const { return HasTag(static_cast<int32_t>(tag)); }
    // Whether every bit of tag is set in tags.
    bool HasAllTags(int32_t tag) const { return (tags & tag) == tag; }
    bool HasAllTags(Tags tag) const { return HasAllTags(static_cast<int32_t>(tag)); }

    KORV_SERIALIZABLE(WeaponData)
};

// Combines tags into a bit set: Tags::Kestrun | Tags::Pistol.
constexpr int32_t operator|(WeaponData::Tags a, WeaponData::Tags b) {
    return static_cast<int32_t>(a) | static_cast<int32_t>(b);
}
constexpr int32_t operator|(int32_t a, WeaponData::Tags b) { return a | static_cast<int32_t>(b); }


class WeaponsDB : public AbstractDB<WeaponsDB, WeaponData> {
public:
    static constexpr std::string_view CLASS_NAME = "WeaponsDB";
    static constexpr uint8_t VERSION = 1;

    std::string GetTableName() override { return "weapons"; }
    int32_t GetVersion() override { return 1; }
};

}  // namespace KorvaneServer::GameData
