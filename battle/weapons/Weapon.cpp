/*
 * Drives a weapon model from creation to removal. Awake prepares projectile pools, the accessory
 * list and a private material, then may apply a default look; later Setup calls recolour that same
 * material and switch the accessories. SpawnBullet takes projectiles in turn from the scene's pool
 * and launches them from a point the effect holder supplies. EquipOnObject and RemoveFromObject
 * are a pair that switch renderers on the unit model, and both go by the accessories visible at
 * the moment of the call, so the look has to stay the same between them.
 */
#include "battle/weapons/Weapon.h"

#include <algorithm>

#include "battle/scene/SpawnObjectManager.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/WeaponAccessory.h"
#include "battle/weapons/WeaponFxHolder.h"
#include "core/Log.h"
#include "data/tables/CardData.h"
#include "data/tables/ColorsDB.h"
#include "data/tables/WeaponsVisualDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/maths/Random.h"
#include "engine/render/Renderer.h"
#include "shell/TransformUtils.h"

using korv::engine::GameObject;
using korv::engine::Material;
using korv::engine::Ref;
using korv::engine::Renderer;
using korv::engine::Transform;
using korv::engine::Vector3;
using korv::engine::Vector4;
using KorvaneServer::GameData::ColorData;
using KorvaneServer::GameData::ColorsDB;
using KorvaneServer::GameData::WeaponsVisualDB;
using KorvaneServer::GameData::WeaponVisualData;

// The strings are the keys under which template data stores these fields, so renaming one breaks
// existing data. Runtime state such as the material and the collected accessories is not
// registered.
void Weapon::RegisterType() {
    korv::engine::ComponentTypes::Register<Weapon>(TYPE_NAME)
        .Field("type", &Weapon::type)
        .Field("animationType", &Weapon::animationType)
        .Field("animationStandType", &Weapon::animationStandType)
        .Field("animationDamageType", &Weapon::animationDamageType)
        .Field("cameraType", &Weapon::cameraType)
        .Field("xrayType", &Weapon::xrayType)
        .Field("id", &Weapon::id)
        .Field("attackRange", &Weapon::attackRange)
        .Field("damageType", &Weapon::damageType)
        .Field("tags", &Weapon::tags)
        .Field("ammoId", &Weapon::ammoId)
        .Field("attackNum", &Weapon::attackNum)
        .Field("splineAnims", &Weapon::splineAnims)
        .Field("onHitEffectsInAnimation", &Weapon::onHitEffectsInAnimation)
        .Field("bullets", &Weapon::bullets)
        .Field("handType", &Weapon::handType)
        .Field("attachType", &Weapon::attachType)
        .Field("inverseScaleInRightHand", &Weapon::inverseScaleInRightHand)
        .Field("turnOnList", &Weapon::turnOnList)
        .Field("turnOffList", &Weapon::turnOffList)
        .Field("meshes", &Weapon::meshes)
        .Field("accessoriesRoot", &Weapon::accessoriesRoot)
        .Field("defaultWeaponVisual", &Weapon::defaultWeaponVisual);
}

// ---- creation ----

void Weapon::Awake() {
    // The component has no per-frame step; its methods are called directly.
    SetEnabled(false);
    _weaponFx = GetComponent<WeaponFxHolder>();
    // Fills a pool of 4 for each projectile template up front; empty entries are skipped.
    if (SpawnObjectManager::IsExists())
        for (const auto& bullet : bullets)
            if (bullet) SpawnObjectManager::Instance()->CreateObjectsPool(bullet.Object(), 4);
    // Must come before the default look: Setup reads _accessories directly and would find an empty
    // list. It also hides every decoration, so a weapon without a default look shows none.
    GetAndGrabAccessories();
    if (!meshes.empty()) {
        GameObject* first = meshes.front().get();
        Renderer* renderer = first ? first->GetComponent<Renderer>() : nullptr;
        if (!first) {
            Log::Error(name() + " Mesh is null!");
        } else if (!renderer || !renderer->sharedMaterial()) {
            Log::Error(name() + " Material is null!");
        } else {
            // Copied from the first mesh only, then given to every mesh, so a different material
            // on a later mesh is replaced. Without the copy, Setup would recolour the material
            // that other instances share.
            _weaponMaterial = std::make_unique<Material>(*renderer->sharedMaterial());
            for (const auto& mesh : meshes)
                if (Renderer* r = mesh ? mesh->GetComponent<Renderer>() : nullptr) r->SetSharedMaterial(_weaponMaterial.get());
        }
    }
    if (defaultWeaponVisual != -1) Setup(defaultWeaponVisual);
}

void Weapon::OnDestroy() { _weaponMaterial.reset(); }

const std::vector<Ref<WeaponAccessory>>& Weapon::GetAndGrabAccessories() {
    // The flag is set only once there is a root, so a call without one returns an empty list and
    // does not block a later collection.
    if (accessoriesRoot && !_accessoriesGrabbed) {
        _accessoriesGrabbed = true;
        // The root itself has to be active, or accessories switched on later would stay invisible
        // beneath it.
        accessoriesRoot->SetActive(true);
        for (WeaponAccessory* accessory : accessoriesRoot->GetComponentsInChildren<WeaponAccessory>(true))
            _accessories.emplace_back(accessory);
        // Hides the objects directly rather than through SetVisible, so the lists of tied weapon
        // objects are not touched here. The first SetVisible(true) then sees a change and applies
        // them.
        for (const auto& accessory : _accessories) accessory->gameObject()->SetActive(false);
    }
    return _accessories;
}

// ---- look ----

void Weapon::Setup(const CardData* card) {
    if (card && card->weapon && !meshes.empty()) Setup(card->weaponId);
}

// An unknown id, or a weapon without meshes, leaves the current look as it is. Without a material
// the method ends before the mask, keywords, accessories and effects.
void Weapon::Setup(int32_t weaponId) {
    if (meshes.empty()) return;
    const WeaponVisualData* row = WeaponsVisualDB::TryGet(weaponId);
    if (!row) return;
    Material* material = _weaponMaterial.get();
    const std::pair<const char*, int32_t> slots[3] = {
        {BASE_COLOR, row->baseColorId}, {CONTOUR_COLOR, row->contourColorId}, {METAL_COLOR, row->metalColorId}};
    // A slot whose colour id is unknown keeps its present colour and stays false here, which later
    // selects its MUL_ON keyword.
    bool dodge[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        const ColorData* color = ColorsDB::TryGet(slots[i].second);
        if (!color) continue;
        dodge[i] = color->colorDodge;
        if (!material) {
            Log::Error("Material is null");
            continue;
        }
        if (material->HasProperty(slots[i].first)) {
            const auto c = color->GetColor();
            material->SetColor(slots[i].first, korv::engine::Color(c[0], c[1], c[2], c[3]));
        }
    }
    if (!material) return;
    if (material->HasProperty(CUBE_MASK)) {
        const auto intensity = [](int32_t colorId) {
            const ColorData* color = ColorsDB::TryGet(colorId);
            return color ? color->GetCubemapIntensity() : 0.0f;
        };
        // Read before writing so that w keeps its value; x, y and z follow the base, contour and
        // metal slots, with 0 for an unknown colour.
        Vector4 mask = material->GetVector(CUBE_MASK);
        mask.x = intensity(row->baseColorId);
        mask.y = intensity(row->contourColorId);
        mask.z = intensity(row->metalColorId);
        material->SetVector(CUBE_MASK, mask);
    }
    // One keyword of each pair is passed. With colorDodge on the base colour alone:
    // BASE_COLOR_MUL_OFF, CONTOUR_COLOR_MUL_ON, METAL_COLOR_MUL_ON.
    material->SetShaderKeywords({dodge[0] ? "BASE_COLOR_MUL_OFF" : "BASE_COLOR_MUL_ON",
                                 dodge[1] ? "CONTOUR_COLOR_MUL_OFF" : "CONTOUR_COLOR_MUL_ON",
                                 dodge[2] ? "METAL_COLOR_MUL_OFF" : "METAL_COLOR_MUL_ON"});
    // Accessories the row does not list are switched off, so nothing remains from the previous
    // look.
    for (const auto& accessory : _accessories)
        if (accessory) accessory->SetVisible(row->HasAccessory(static_cast<int32_t>(accessory->type)));
    if (WeaponFxHolder* fx = _weaponFx.get()) fx->ClearEffects();
}

// ---- firing ----

float Weapon::SpawnBullet(Vector3 target, bool alignHeight) {
    if (bullets.empty()) return 0;
    PrefabLink<Bullet> next = bullets.front();
    // The list order itself is the turn counter: A, B, C fires A and becomes B, C, A. It moves on
    // before the checks below, so an empty entry uses up its turn and returns 0.
    if (bullets.size() > 1) std::rotate(bullets.begin(), bullets.begin() + 1, bullets.end());
    if (!next) return 0;
    // Shots come from the scene's pool and go back to it; a scene without one fires nothing.
    if (!SpawnObjectManager::IsExists()) return 0;
    // Fetched once per shot, because the holder may draw a random point on each call; position,
    // rotation and aligned height must come from the same one.
    Transform* muzzle = GetSpawnBulletPoint();
    GameObject* shot = SpawnObjectManager::Instance()->Spawn(next.Object(), muzzle->position(), muzzle->rotation());
    Bullet* bullet = shot ? shot->GetComponent<Bullet>() : nullptr;
    if (!bullet) return 0;
    // Makes the flight level: with the muzzle at height 1.5, a target (4, 0, 9) becomes (4, 1.5,
    // 9), and the flight time follows from that changed point.
    if (alignHeight) target.y = muzzle->position().y;
    return bullet->Init(target);
}

WeaponFxHolder* Weapon::GetWeaponFx() const { return _weaponFx.get(); }

// Falls back to the weapon's node also when the holder has no point to give, so the result is not
// null.
Transform* Weapon::GetSpawnBulletPoint() const {
    if (const WeaponFxHolder* fx = _weaponFx.get())
        if (Transform* point = fx->GetSpawnBulletPoint()) return point;
    return transform();
}

int32_t Weapon::GetRndSplineAnim() const {
    if (splineAnims.empty()) return -1;
    return splineAnims[static_cast<size_t>(korv::engine::Random::Range(0, static_cast<int>(splineAnims.size())))];
}

// ---- on the unit ----

void Weapon::AttachedToHand(bool left) {
    // Both hands set an absolute scale, so moving from right to left removes the mirroring; any
    // other local scale is overwritten. Without the flag the scale is left alone.
    if (inverseScaleInRightHand) transform()->SetLocalScale(left ? Vector3(1, 1, 1) : Vector3(-1, 1, 1));
}

// Switches the renderer, not the object: inactive nodes are skipped, so a part hidden by
// deactivation could not be shown again through this method.
void Weapon::SetPartVisible(GameObject* mesh, const std::string& part, bool visible) {
    Transform* found = TransformUtils::FindDeepChild(mesh->transform(), part);
    if (!found || !found->gameObject()->activeSelf()) return;
    if (Renderer* renderer = found->gameObject()->GetComponent<Renderer>()) renderer->SetEnabled(visible);
}

// Later steps win: a part in turnOffList that a visible accessory has in turnOnMesh ends up shown.
void Weapon::EquipOnObject(GameObject* mesh) {
    if (!mesh) return;
    for (const auto& part : turnOffList) SetPartVisible(mesh, part, false);
    for (const auto& part : turnOnList) SetPartVisible(mesh, part, true);
    for (const auto& accessory : GetAndGrabAccessories()) {
        if (!accessory || !accessory->IsVisible()) continue;
        for (const auto& part : accessory->turnOffMesh) SetPartVisible(mesh, part, false);
        for (const auto& part : accessory->turnOnMesh) SetPartVisible(mesh, part, true);
    }
}

// Writes the opposite of each list instead of restoring remembered states, so a part in turnOnList
// ends hidden even if it was visible before equipping. Accessories must go first: for a part in
// turnOffList and an accessory's turnOnMesh, the accessory hides it and turnOffList then shows it;
// the other way round it would stay hidden.
void Weapon::RemoveFromObject(GameObject* mesh) {
    if (!mesh) return;
    const auto& accessories = GetAndGrabAccessories();
    for (auto it = accessories.rbegin(); it != accessories.rend(); ++it) {
        const WeaponAccessory* accessory = it->get();
        if (!accessory || !accessory->IsVisible()) continue;
        for (const auto& part : accessory->turnOffMesh) SetPartVisible(mesh, part, true);
        for (const auto& part : accessory->turnOnMesh) SetPartVisible(mesh, part, false);
    }
    for (const auto& part : turnOffList) SetPartVisible(mesh, part, true);
    for (const auto& part : turnOnList) SetPartVisible(mesh, part, false);
}
