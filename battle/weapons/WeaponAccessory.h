#pragma once
// An optional decoration of a weapon, switched by the weapon look. While
// visible it shows (hides) objects of the weapon and, while the weapon is on a
// unit, parts of the unit model.

#include <string>
#include <vector>

#include "battle/weapons/WeaponAccessoryTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class WeaponAccessory : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "WeaponAccessory";

    // The accessory id that weapon-look rows list.
    WeaponAccessoryTypes type = WeaponAccessoryTypes::horns_on_clip;
    // Objects of the weapon shown (hidden) while the accessory is visible, the reverse while hidden.
    std::vector<korv::engine::Ref<korv::engine::GameObject>> turnOnList;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> turnOffList;
    // Unit-model parts shown (hidden) while the weapon is on a unit and this accessory is visible.
    std::vector<std::string> turnOnMesh;
    std::vector<std::string> turnOffMesh;

    static void RegisterType();

    // Acts only when the object's active state differs from visible.
    void SetVisible(bool visible);
    // Its object is active.
    bool IsVisible() const;
};
