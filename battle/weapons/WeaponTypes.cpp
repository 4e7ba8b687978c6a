/*
 * Makes the weapon side known to the engine in one call: it declares the weapon shader from the
 * JSON text above the function, then has the weapon, effect, holder, manager, animation and
 * projectile components register themselves. Repeated calls return without doing anything.
 */
#include "battle/weapons/WeaponTypes.h"

#include <nlohmann/json.hpp>

#include "battle/weapons/Bullet.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponAccessory.h"
#include "battle/weapons/WeaponAnimationPlayer.h"
#include "battle/weapons/WeaponFxHolder.h"
#include "battle/weapons/WeaponHolder.h"
#include "battle/weapons/WeaponManager.h"
#include "engine/render/Shader.h"

namespace {

// The weapon models' shader: three colours (the base one is what the world
// pass fills with), the cube-map mask and the colour-multiply keywords.
const char* const kWeaponShader = R"([
  {"name": "Korvane/Weapon", "queue": 2000, "color": "_BaseColor",
   "keywords": ["BASE_COLOR_MUL_ON", "BASE_COLOR_MUL_OFF", "CONTOUR_COLOR_MUL_ON", "CONTOUR_COLOR_MUL_OFF",
                "METAL_COLOR_MUL_ON", "METAL_COLOR_MUL_OFF"],
   "properties": {"_BaseColor": {"type": "color", "default": "#FFFFFFFF"},
                  "_ContourColor": {"type": "color", "default": "#FFFFFFFF"},
                  "_MetalColor": {"type": "color", "default": "#FFFFFFFF"},
                  "_CubeMask": {"type": "vector", "default": [0, 0, 0, 1]},
                  "_MainTex": {"type": "texture"}}}
])";

}  // namespace

void RegisterWeaponTypes() {
    // Lives as long as the program, so the first call does the work for all later callers. It is
    // set before the registrations start, which makes a nested call return at once too.
    static bool done = false;
    if (done) return;
    done = true;
    // The text is parsed at run time, so a syntax error in it shows up here as an exception and
    // not when building.
    korv::engine::Shader::Declare(nlohmann::json::parse(kWeaponShader), "weapon shader");
    Weapon::RegisterType();
    WeaponAccessory::RegisterType();
    WeaponFxHolder::RegisterType();
    WeaponEffectPointSwitcher::RegisterType();
    WeaponHolder::RegisterType();
    WeaponManager::RegisterType();
    WeaponAnimationPlayer::RegisterType();
    Bullet::RegisterType();
    BulletGrenade::RegisterType();
    BulletLaser::RegisterType();
    BulletMissile::RegisterType();
}
