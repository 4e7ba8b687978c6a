#pragma once
// The visual upgrades of a unit model (armour pieces, relics, the veteran
// mark) in 24 slots. Each slot's catalogue entries are mounted on the model's
// body: a bone entry puts a copy of its model on a bone (and, when symmetric,
// a second copy on the mirrored bone); a skinned entry switches on a part of
// the skinned body, optionally with its material and mesh, and may switch
// another part off meanwhile.

#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"

class UnitAccessories : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "UnitAccessories";

    KORV_NESTED_ENUM(Type, int32_t,
        ChestFirst = 0,
        ChestSecond = 1,
        ShoulderRightFirst = 2,
        ShoulderRightSecond = 3,
        ShoulderLeftFirst = 4,
        ShoulderLeftSecond = 5,
        BeltFirst = 6,
        BeltSecond = 7,
        WaistFirst = 8,
        WaistSecond = 9,
        BackFirst = 10,
        BackSecond = 11,
        LegRightFirst = 12,
        LegRightSecond = 13,
        LegLeftFirst = 14,
        LegLeftSecond = 15,
        RelicFirst = 16,
        RelicSecond = 17,
        RelicThird = 18,
        ArmsFirst = 19,
        ArmsSecond = 20,
        UpperLegFirst = 21,
        UpperLegSecond = 22,
        VeteranAccessory = 23,
    )
    KORV_NESTED_ENUM(BindType, int32_t, Bone = 0, Skinned = 1)
    KORV_NESTED_ENUM(EquipType, int32_t, Normal = 0, Symmetric = 1)

    // One catalogue entry of the model.
    struct Accessory {
        Type type = Type::ChestFirst;
        BindType bindType = BindType::Bone;
        EquipType equipType = EquipType::Normal;
        // The model copied onto the bone, or the source of a skinned part's mesh (optional).
        korv::engine::Ref<korv::engine::GameObject> mesh;
        korv::engine::Ref<korv::engine::Transform> bone;
        korv::engine::Ref<korv::engine::GameObject> symmetricMesh;
        korv::engine::Ref<korv::engine::Transform> symmetricBone;
        std::string skinnedMeshName;
        std::string skinnedMeshToTurnOff;
        korv::engine::Ref<korv::engine::Material> skinnedMeshMaterial;
        korv::engine::Vector3 position;
        korv::engine::Vector3 symmetricPosition;

        // Nothing without a body.
        void Equip(korv::engine::GameObject* body) const;
        void Remove(korv::engine::GameObject* body) const;
    };

    // The skinned body; without it nothing can be equipped.
    korv::engine::Ref<korv::engine::GameObject> mesh;
    std::vector<Accessory> accessoriesData;
    // Equipped when the model is created.
    std::vector<Type> equippedAccesories;

    static void RegisterType();

    // True when something was mounted; false without a body, for an equipped
    // slot or a slot the catalogue has no entry for (logged).
    bool EquipAccessory(Type accessoryType);
    void RemoveAccessory(Type accessoryType);
    void RemoveAllAccessories();
    // Everything off, then each listed slot; a list that is not empty adds the veteran mark.
    void EquipAccessories(const std::vector<Type>& accessoriesList);
    // The veteran mark, when the player (with isEnemy: the opponent) is a veteran.
    void EquipVeteransAccessory(bool isEnemy);

    const std::vector<Type>& Equipped() const { return _equipped; }
    bool IsEquipped(Type accessoryType) const;

    // Equips equippedAccesories when a body is set.
    void Awake() override;

private:
    std::vector<Type> _equipped;
};
