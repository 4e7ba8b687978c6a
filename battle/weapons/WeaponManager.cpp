/*
 * Finds weapon templates by walking a list of entries in order and loading the path of the first
 * match. GetWeapon reduces a card to an id for GetWeaponById; lookups by id and by name both end
 * in Load, which keeps no cache of its own.
 */
#include "battle/weapons/WeaponManager.h"

#include "battle/weapons/Weapon.h"
#include "data/tables/CardData.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Resources.h"

namespace korv::engine {
// Describes one entry's fields for the weapons list that RegisterType registers, so it has to
// stand above that function.
template <>
struct FieldCodec<WeaponManager::WeaponHelper> : RecordCodec<WeaponManager::WeaponHelper> {
    using W = WeaponManager::WeaponHelper;
    static const RecordMembers<W>& Members() {
        static const RecordMembers<W> members = {Member("name", &W::name), Member("id", &W::id), Member("path", &W::path)};
        return members;
    }
};
}  // namespace korv::engine

void WeaponManager::RegisterType() {
    korv::engine::ComponentTypes::Register<WeaponManager>(SINGLETON_NAME).Field("weapons", &WeaponManager::weapons);
}

Weapon* WeaponManager::GetWeapon(const KorvaneServer::GameData::CardData* card) const {
    if (!card) return nullptr;
    return GetWeaponById(card->weapon ? card->weapon->id : DEFAULT_WEAPON_ID);
}

Weapon* WeaponManager::GetWeaponById(int32_t id) const {
    for (const WeaponHelper& entry : weapons)
        if (entry.id == id) return Load(entry);
    return nullptr;
}

Weapon* WeaponManager::GetWeaponByName(const std::string& name) const {
    for (const WeaponHelper& entry : weapons)
        if (entry.name == name) return Load(entry);
    return nullptr;
}

// Null both when the path loads nothing and when the loaded object has no Weapon component.
Weapon* WeaponManager::Load(const WeaponHelper& entry) {
    korv::engine::GameObject* prefab = korv::engine::Resources::Load<korv::engine::GameObject>(entry.path);
    return prefab ? prefab->GetComponent<Weapon>() : nullptr;
}
