/*
 * Runs one X-ray moment on a unit, from a skull prepared in advance to the restored body.
 * SetDamagerAndWeapon comes first, then StartXRay swaps the materials and layer, starts the scene
 * look and enables the component. While enabled, the skull is laid over the body's bones twice a
 * frame, and Update watches the take-damage animation to call EndXRay. The saved materials, the
 * black copies and the end flag carry the state between start and end, so each start needs its
 * matching end.
 */
#include "battle/units/UnitXRayController.h"

#include "battle/units/Unit.h"
#include "battle/units/XRayManager.h"
#include "battle/weapons/Weapon.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Renderer.h"
#include "presentation/animation/AnimatorEvents.h"
#include "presentation/animation/UnitMecanimAnimation.h"
#include "presentation/effects/RenderersList.h"
#include "shell/UtilitesScene.h"

using korv::engine::Material;
using korv::engine::Quaternion;
using korv::engine::Ref;
using korv::engine::Renderer;

void UnitXRayController::RegisterType() {
    korv::engine::ComponentTypes::Register<UnitXRayController>(TYPE_NAME)
        .Field("skullPrefab", &UnitXRayController::skullPrefab)
        .Field("meshesToHide", &UnitXRayController::meshesToHide)
        .Field("meshRoot", &UnitXRayController::meshRoot)
        .Field("blackMaterial", &UnitXRayController::blackMaterial)
        .Field("bones", &UnitXRayController::bones)
        .Field("skullBonesLocalPositions", &UnitXRayController::skullBonesLocalPositions)
        .Field("skullBonesLocalRotations", &UnitXRayController::skullBonesLocalRotations);
}

void UnitXRayController::Awake() {
    _owner = GetComponent<Unit>();
    if (GameObject* prefab = skullPrefab.Object()) {
        GameObject* instance = gameObject()->world().Instantiate(prefab);
        instance->transform()->SetParent(transform(), true);
        // From here the link holds the unit's own instance instead of the template, so later calls
        // to get() show, hide and pose this unit's skull.
        skullPrefab = PrefabLink<GameObject>(Ref<GameObject>(instance));
        // The index k ties a skull node to the body bone and the offsets at the same place in
        // their lists, so all of them must keep the order head, neck, spine.
        for (size_t k = 0; k < _skullBones.size(); ++k)
            _skullBones[k] = UtilitesScene::FindChildRecursively(instance->transform(), SKULL_BONE_NAMES[k]);
        instance->SetActive(true);
        // The skull object stays active while hidden; its renderers, animator and animation are
        // what get switched off.
        SetSkullVisible(false);
        if (auto* animation = instance->GetComponent<UnitMecanimAnimation>()) {
            animation->SetUnit(_owner.get());
            animation->chestPoint = bones.empty() ? Ref<Transform>() : bones[0];
        }
    }
    SetEnabled(false);
    if (GameObject* skull = skullPrefab.get()) UtilitesScene::PrewarmObject(skull);
}

// Call this before each StartXRay, which hands both values to the skull's animation; EndXRay
// clears them.
void UnitXRayController::SetDamagerAndWeapon(Unit* damager, Weapon* damageWeapon) {
    _damager = damager;
    _damageWeapon = damageWeapon;
}

// The owner's take-damage animation must be under way by the first Update, or the moment ends
// there.
void UnitXRayController::StartXRay() {
    Unit* owner = _owner.get();
    if (!owner || !owner->GetAnimation()) return;
    SetXRayMaterials();
    SetRenderersLayer(gameObject()->world().settings().NameToLayer(XRAY_LAYER));
    if (XRayManager* manager = XRayManager::Instance()) manager->StartXRay();
    GameObject* skull = skullPrefab.get();
    if (skull)
        if (AnimatorEvents* events = skull->GetComponent<AnimatorEvents>()) events->ResetEvents();
    SetSkullVisible(true);
    // The skull is posed at once, so it does not show at its old place until the next update.
    UpdateBones();
    if (skull)
        if (UnitAnimation* animation = skull->GetComponent<UnitAnimation>()) {
            animation->SetDamageWeapon(_damageWeapon.get());
            animation->SetDamageSide(_damager.get());
        }
    SetEnabled(true);
    // Cleared for each new moment, since Update would otherwise switch the component straight off
    // again.
    _isEnd = false;
}

void UnitXRayController::Update() {
    // Covers the component being enabled from elsewhere after an end: without a new StartXRay it
    // just goes back to sleep.
    if (_isEnd) {
        SetEnabled(false);
        return;
    }
    UpdateBones();
    Unit* owner = _owner.get();
    UnitAnimation* animation = owner ? owner->GetAnimation() : nullptr;
    if (!animation || !animation->IsTakeDamage()) EndXRay();
}

// Places the skull again in the late pass, to pick up bone poses that changed after Update.
void UnitXRayController::LateUpdate() { UpdateBones(); }

void UnitXRayController::EndXRay() {
    RestoreMaterials();
    SetRenderersLayer(gameObject()->world().settings().NameToLayer(DEFAULT_LAYER));
    if (XRayManager* manager = XRayManager::Instance()) manager->EndXRay();
    SetSkullVisible(false);
    _damageWeapon = Ref<Weapon>();
    _damager = Ref<Unit>();
    SetEnabled(false);
    _isEnd = true;
}

void UnitXRayController::UpdateBones() {
    // With fewer than three bones the skull is not posed at all, rather than in part.
    if (bones.size() < _skullBones.size()) return;
    for (size_t k = 0; k < _skullBones.size(); ++k) {
        Transform* node = _skullBones[k].get();
        const Transform* bone = bones[k].get();
        if (!node || !bone) continue;
        // Position and rotation are set afresh from the bone on each pass, so the offsets below do
        // not add up over frames. The rotation comes before the offset because Translate works in
        // the node's own axes.
        node->SetPosition(bone->position());
        node->SetRotation(bone->rotation());
        if (k < skullBonesLocalPositions.size()) node->Translate(skullBonesLocalPositions[k]);
        if (k < skullBonesLocalRotations.size()) node->Rotate(skullBonesLocalRotations[k]);
    }
}

void UnitXRayController::SetSkullVisible(bool val) {
    GameObject* skull = skullPrefab.get();
    if (!skull) return;
    // Switching the object off and on gives its components a fresh enable before they are shown.
    if (val) {
        skull->SetActive(false);
        skull->SetActive(true);
    }
    for (Transform* child : skull->transform()->children())
        if (Renderer* renderer = child->gameObject()->GetComponent<Renderer>()) renderer->SetEnabled(val);
    if (RenderersList* list = skull->GetComponent<RenderersList>())
        for (const Ref<Renderer>& r : list->renderers)
            if (Renderer* renderer = r.get()) renderer->SetEnabled(val);
    if (auto* animator = skull->GetComponent<korv::engine::Animator>()) animator->SetEnabled(val);
    if (UnitAnimation* animation = skull->GetComponent<UnitAnimation>()) animation->SetEnabled(val);
}

void UnitXRayController::SetXRayMaterials() {
    // Saved materials mean the body is already black; saving again would record the black copies
    // as the originals.
    if (!_oldMaterials.empty()) {
        Log::Warning("xRay material already set");
        return;
    }
    for (const Ref<GameObject>& mesh : meshesToHide) {
        Renderer* renderer = mesh ? mesh->GetComponent<Renderer>() : nullptr;
        if (!renderer) continue;
        const std::vector<Material*> current = renderer->sharedMaterials();
        std::vector<Material*> black;
        for (Material* m : current) {
            // Originals go into one flat list, mesh by mesh and slot by slot: meshes with 2 and 1
            // materials fill entries 0, 1 and 2. An empty slot is stored too, which keeps the
            // count right.
            _oldMaterials.emplace_back(m);
            // Each slot gets its own copy, or a default material when no black one is set. The
            // pointers handed to the renderer stay valid while this list grows.
            _blackCopies.push_back(blackMaterial ? std::make_unique<Material>(*blackMaterial) : std::make_unique<Material>());
            black.push_back(_blackCopies.back().get());
        }
        renderer->SetMaterials(black);
    }
}

void UnitXRayController::RestoreMaterials() {
    if (_oldMaterials.empty()) {
        Log::Warning("Can't find materials to restore");
        return;
    }
    // Reads the flat list back in the order it was saved, so the mesh list and the slot counts
    // must not change between start and end. With 2 and 1 slots, next goes from 0 to 2 to 3.
    size_t next = 0;
    for (const Ref<GameObject>& mesh : meshesToHide) {
        Renderer* renderer = mesh ? mesh->GetComponent<Renderer>() : nullptr;
        if (!renderer) continue;
        const size_t slots = renderer->sharedMaterials().size();
        std::vector<Material*> restored;
        for (size_t i = 0; i < slots && next < _oldMaterials.size(); ++i) restored.push_back(_oldMaterials[next++].get());
        renderer->SetSharedMaterials(restored);
    }
    _oldMaterials.clear();
    // The black copies are freed only after the renderers have received their originals.
    _blackCopies.clear();
}

void UnitXRayController::SetRenderersLayer(int layer) {
    GameObject* root = meshRoot.get();
    // A negative layer leaves the renderers on the layer they have.
    if (!root || layer < 0) return;
    for (Transform* child : root->transform()->children())
        if (child->gameObject()->GetComponent<Renderer>()) child->gameObject()->SetLayer(layer);
}
