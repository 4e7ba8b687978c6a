/*
 * Switches a decoration together with the weapon objects tied to it, with the object's own active
 * flag as the only record of its state.
 */
#include "battle/weapons/WeaponAccessory.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"

void WeaponAccessory::RegisterType() {
    korv::engine::ComponentTypes::Register<WeaponAccessory>(TYPE_NAME)
        .Field("type", &WeaponAccessory::type)
        .Field("turnOnList", &WeaponAccessory::turnOnList)
        .Field("turnOffList", &WeaponAccessory::turnOffList)
        .Field("turnOnMesh", &WeaponAccessory::turnOnMesh)
        .Field("turnOffMesh", &WeaponAccessory::turnOffMesh);
}

void WeaponAccessory::SetVisible(bool visible) {
    // Tests the object's own flag, not its parents', so a weapon under an inactive node can still
    // change its look.
    if (gameObject()->activeSelf() == visible) return;
    gameObject()->SetActive(visible);
    for (const auto& o : turnOnList)
        if (o) o->SetActive(visible);
    for (const auto& o : turnOffList)
        if (o) o->SetActive(!visible);
}

bool WeaponAccessory::IsVisible() const { return gameObject()->activeSelf(); }
