/*
 * Turns a hit into a decal on the struck unit. GenerateBloodSplatters chooses the ray, and
 * GenerateSplatter casts it, places a projector, cuts the decal mesh and hands the result to the
 * decals root for drawing. A projector is held both in one list ordered by age, which serves the
 * limit, and in a list per unit, which serves removal by unit. Start must have built the root,
 * mesh and cutter first; until then a hit cuts nothing.
 */
#include "presentation/effects/SkinnedBloodSplatters.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Numbers.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/maths/Matrix4x4.h"
#include "engine/maths/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

using korv::engine::Collider;
using korv::engine::GameObject;
using korv::engine::Matrix4x4;
using korv::engine::Quaternion;
using korv::engine::Random;
using korv::engine::Ray;
using korv::engine::Transform;

void SkinnedBloodSplatters::RegisterType() {
    korv::engine::ComponentTypes::Register<SkinnedBloodSplatters>(TYPE_NAME)
        .Field("decalsPrefab", &SkinnedBloodSplatters::decalsPrefab)
        .Field("decalProjectorOffset", &SkinnedBloodSplatters::decalProjectorOffset)
        .Field("decalProjectorScale", &SkinnedBloodSplatters::decalProjectorScale)
        .Field("cullingAngle", &SkinnedBloodSplatters::cullingAngle)
        .Field("meshOffset", &SkinnedBloodSplatters::meshOffset);
}

SkinnedBloodSplatters* SkinnedBloodSplatters::Instance() {
    if (_instance) return _instance;
    korv::engine::World& world = korv::engine::World::Current();
    // The scene is searched before anything is created, so a component whose Awake has not run yet
    // is still found and no second one is made.
    if (SkinnedBloodSplatters* found = world.FindObjectOfType<SkinnedBloodSplatters>()) {
        _instance = found;
        return found;
    }
    _instance = world.CreateGameObject(TYPE_NAME)->AddComponent<SkinnedBloodSplatters>();
    Log::Warning("Missing SkinnedBloodSplatters, create empty");
    return _instance;
}

void SkinnedBloodSplatters::Awake() { _instance = this; }

void SkinnedBloodSplatters::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a duplicate does not
    // unregister the one in use.
    if (_instance == this) _instance = nullptr;
}

void SkinnedBloodSplatters::Start() {
    _unitProjectors.clear();
    GameObject* prefab = decalsPrefab.Object();
    if (!prefab) return;
    GameObject* instance = gameObject()->world().Instantiate(prefab);
    _decals = instance->GetComponentInChildren<korv::engine::SkinnedDecals>(true);
    if (!_decals) {
        Log::Error("SkinnedBloodSplatters: decalsPrefab \"" + prefab->name() + "\" has no SkinnedDecals root");
        return;
    }
    // Mesh and cutter are made together and only when a root was found, which is why
    // GenerateSplatter tests the mesh alone before using the cutter too.
    _decalsMesh = std::make_unique<korv::engine::SkinnedDecalsMesh>(_decals.get());
    _decalsMeshCutter = std::make_unique<korv::engine::SkinnedDecalsMeshCutter>();
}

namespace {

korv::engine::Vector3 RandomPointIn(const korv::engine::Bounds& b) {
    const korv::engine::Vector3 lo = b.min(), hi = b.max();
    // Separate statements fix the order of the draws as x, y, z; as arguments of one call their
    // order would be unspecified, and the same random sequence could give different points.
    const float x = Random::Range(lo.x, hi.x);
    const float y = Random::Range(lo.y, hi.y);
    const float z = Random::Range(lo.z, hi.z);
    return {x, y, z};
}

}  // namespace

void SkinnedBloodSplatters::GenerateBloodSplatters(UnitColliders* reciever, Transform* from) {
    if (!decalsPrefab || !reciever || !from) return;
    const Collider* target = reciever->GetComponent<Collider>();
    // A unit without a collider of its own is aimed at by its position, so the target is then not
    // random.
    const Vector3 targetPoint = target ? RandomPointIn(target->bounds()) : reciever->transform()->position();
    const Collider* source = from->GetComponent<Collider>();
    const Vector3 sourcePoint = source ? source->bounds().center : from->position();
    const Vector3 delta = targetPoint - sourcePoint;
    Ray ray(sourcePoint, Vector3::zero());
    // Points closer than 0.00001 give no usable direction, so the ray keeps a zero one rather than
    // dividing by a tiny length. A delta of (0, 0, 2) becomes (0, 0, 1).
    ray.direction = delta.magnitude() > 0.00001f ? delta.normalized() : Vector3::zero();
    GenerateSplatter(ray, reciever);
}

// The argument may refer to an entry of _decalProjectors itself, as front() does. The copy keeps
// the pointer unchanged and the projector alive while the erases shift or drop that entry.
void SkinnedBloodSplatters::RemoveProjector(const ProjectorPtr& removed) {
    const ProjectorPtr projector = removed;  // the list entry goes first
    _decalProjectors.erase(std::remove(_decalProjectors.begin(), _decalProjectors.end(), projector), _decalProjectors.end());
    for (auto& [unit, list] : _unitProjectors) list.erase(std::remove(list.begin(), list.end(), projector), list.end());
    if (_decalsMesh) _decalsMesh->RemoveProjector(projector.get());
}

void SkinnedBloodSplatters::GenerateSplatter(const Ray& ray, UnitColliders* reciever) {
    korv::engine::RaycastHit hit;
    const int mask = gameObject()->world().settings().GetMask({BLOOD_SPLATTERS_LAYER});
    if (!korv::engine::Physics::Raycast(ray, hit, korv::engine::Physics::Infinity, mask)) return;
    // The ray stops at the first body collider on the layer, so another unit standing in between
    // takes the hit and no splatter is made.
    if (!reciever->IsUnitCollider(hit.collider)) return;
    // New projectors are appended, so the front is the oldest. At 50 entries it is removed,
    // leaving 49 and room for one more.
    if (_decalProjectors.size() >= MAX_DECAL_PROJECTORS) RemoveProjector(_decalProjectors.front());
    const Vector3 direction = ray.direction.normalized();
    // With an offset of 0.5, a hit at (0, 1, 4) along (0, 0, 1) puts the projector at (0, 1, 3.5).
    const Vector3 position = hit.point - direction * decalProjectorOffset;
    const Quaternion rotation = korv::engine::DecalProjector::ProjectorRotation(direction, Vector3::up()) *
                                Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0);
    korv::engine::SkinnedMeshRenderer* renderer = reciever->GetSkinnedMesh(hit.collider);
    if (!renderer) return;
    const float started = korv::engine::Time::realtimeSinceStartup();
    // Without a decals root there is no mesh to cut into.
    if (renderer->sharedMesh && _decalsMesh) {
        auto projector = std::make_shared<DecalProjector>(position, rotation, decalProjectorScale, cullingAngle, meshOffset,
                                                          _UVRectangleIndex, _UVRectangleIndex);
        // The order matters: the projector must be in the mesh before the renderer's geometry is
        // added for it, the cut works on that added geometry, the offset moves the vertices left
        // by the cut, and only the finished mesh goes to the decals root.
        _decalsMesh->AddProjector(projector);
        _decalProjectors.push_back(projector);
        auto list = std::find_if(_unitProjectors.begin(), _unitProjectors.end(),
                                 [&](const auto& entry) { return entry.first.get() == reciever; });
        // The first splatter on a unit creates its list; later ones find it by comparing the
        // pointer.
        if (list == _unitProjectors.end()) list = _unitProjectors.insert(_unitProjectors.end(), {reciever, {}});
        list->second.push_back(projector);
        const Transform* t = renderer->transform();
        const Matrix4x4 localToWorld = Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale());
        _decalsMesh->Add(*renderer->sharedMesh, renderer, localToWorld.inverse(), localToWorld);
        _decalsMeshCutter->CutDecalsPlanes(*_decalsMesh);
        _decalsMesh->OffsetActiveProjectorVertices();
        _decals->UpdateSkinnedDecalsMeshes(*_decalsMesh);
        NextUVRectangleIndex();
    }
    Log::Debug("Generate Blood Time: " + korv::FloatToString((korv::engine::Time::realtimeSinceStartup() - started) * 1000.0f));
}

void SkinnedBloodSplatters::NextUVRectangleIndex() {
    // Successive splatters step through the rectangles and wrap: with 4 of them, index 3 goes to 4
    // and back to 0. With none, the index returns to 0 each time.
    ++_UVRectangleIndex;
    const size_t count = _decals ? _decals->uvRectangles.size() : 0;
    if (static_cast<size_t>(_UVRectangleIndex) >= count) _UVRectangleIndex = 0;
}

std::vector<SkinnedBloodSplatters::ProjectorPtr> SkinnedBloodSplatters::ProjectorsOf(const UnitColliders* reciever) const {
    for (const auto& [unit, list] : _unitProjectors)
        if (unit.get() == reciever) return list;
    return {};
}

void SkinnedBloodSplatters::RemoveBloodSplatters(UnitColliders* reciever) {
    auto list = std::find_if(_unitProjectors.begin(), _unitProjectors.end(),
                             [&](const auto& entry) { return entry.first.get() == reciever; });
    if (list == _unitProjectors.end()) return;
    for (const ProjectorPtr& projector : list->second) {
        _decalProjectors.erase(std::remove(_decalProjectors.begin(), _decalProjectors.end(), projector), _decalProjectors.end());
        if (_decalsMesh) _decalsMesh->RemoveProjector(projector.get());
    }
    // One refresh after the loop covers all the projectors removed in it.
    if (_decals && _decalsMesh) _decals->UpdateSkinnedDecalsMeshes(*_decalsMesh);
}
