#pragma once
// The weapons a unit model carries: four attachment slots (left hand, right
// hand, back, the holder's own node) with the instance and the card that put
// it there. Equipping picks a slot by the weapon's attach type and the side
// asked for (swapping the hands when a one-side weapon is asked for the other
// side; later requests for the left hand then map to the other physical side),
// keeps two-handed weapons alone, and gives each hand of a dual-wielded weapon
// its own instance. For an attack one weapon is shown (a slot's, or a
// temporary instance) and put back afterwards.

#include <array>
#include <cstdint>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace KorvaneServer::GameData {
class CardData;
}

class Unit;
class UnitAnimation;
class Weapon;

class WeaponHolder : public korv::engine::Behaviour {
public:
    using CardData = KorvaneServer::GameData::CardData;
    using Transform = korv::engine::Transform;

    static constexpr const char* TYPE_NAME = "WeaponHolder";
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;
    static constexpr int BACK = 2;
    static constexpr int ROOT = 3;
    static constexpr int MAX_WEAPONS = 4;

    // Skeleton nodes, set on the template.
    korv::engine::Ref<Transform> leftHand;
    korv::engine::Ref<Transform> rightHand;
    korv::engine::Ref<Transform> backBone;

    static void RegisterType();

    // The unit (its animation's model object becomes the model whose parts weapons switch).
    void SetOwner(Unit* owner);
    // Puts the card's weapon into a slot (the left hand asked for with left).
    void EquipWeapon(const CardData* card, bool left);
    // Shows the card's weapon for an attack; EndUseWeapon puts things back.
    void UseWeapon(const CardData* card);
    void EndUseWeapon();
    // A slot holds a weapon (false before the slots exist).
    bool HasWeapon() const;
    Weapon* GetUsedWeapon() const { return _used.get(); }
    // Empties a slot (destroying its weapon).
    void RemoveWeapon(int boneId);
    // The attachment node of a slot, none outside 0..3 or without slots.
    Transform* GetBone(int id) const;
    void SetWeaponsVisible(bool val);

    // The weapon (card) of a slot, none outside 0..3.
    Weapon* GetWeapon(int slot) const;
    const CardData* GetWeaponCard(int slot) const;
    bool inverseSlots() const { return _inverseSlots; }
    // Where a weapon goes: the slot, and whether the hands are swapped first.
    std::pair<int, bool> ChooseSlot(const Weapon* weapon, bool forEquip, bool left) const;

    void Awake() override;

private:
    void PutIntoSlot(const Weapon* prefab, const CardData* card, bool left);
    void SwapHands();
    void Attach(Weapon* weapon, Transform* node);
    // Taken off the model, its object destroyed.
    void DestroyWeapon(Weapon* weapon);
    void ShowWeapon(Weapon* weapon, bool visible);
    // The template of the card, logging a missing one.
    const Weapon* FindTemplate(const CardData* card) const;
    korv::engine::GameObject* OwnerMesh() const { return _ownerMesh.get(); }
    // The owner's animation; weapons are handed to it when there is one.
    UnitAnimation* Animation() const;

    korv::engine::Ref<Unit> _owner;
    korv::engine::Ref<korv::engine::GameObject> _ownerMesh;
    std::array<korv::engine::Ref<Weapon>, MAX_WEAPONS> _weapons;
    std::array<const CardData*, MAX_WEAPONS> _weaponCards{};
    korv::engine::Ref<Weapon> _used;
    std::array<korv::engine::Ref<Transform>, MAX_WEAPONS> _bones;
    bool _hasSlots = false;
    bool _inverseSlots = false;
};
