/*
 * Spreads the search for scenery in the way over frames, one unit per frame, and changes materials
 * only between cycles. DoWork drives it: at count 0 it applies the last cycle's finds through
 * UpdateVisible, empties tmpbarriers and lists the units anew, then Hit sweeps for the unit at
 * count and adds to tmpbarriers. barriers holds what is faded now, with the look to give back.
 * Start must run before the first Update, as it sets the layer mask and the hide shader.
 */
#include "presentation/camera/CameraHideObject.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "presentation/camera/CameraHideGroup.h"

namespace engine = korv::engine;
using engine::Vector3;

namespace {
const char* const kHideShader = "Legacy Shaders/Transparent/Diffuse";
}

// The clamp keeps a negative count from turning into a huge size_t; lenght still stores the count
// as passed.
CameraHideObject::BarrierInfo::BarrierInfo(int materialCount)
    : lenght(materialCount),
      shader(static_cast<size_t>(std::max(materialCount, 0)), nullptr),
      alpha(static_cast<size_t>(std::max(materialCount, 0)), 0.0f) {}

bool CameraHideObject::BarrierInfoComparer::Equals(const BarrierInfo* a, const BarrierInfo* b) const {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->renderer() == b->renderer();
}

// Hashes the renderer alone, so records that Equals calls equal also hash alike.
size_t CameraHideObject::BarrierInfoComparer::GetHashCode(const BarrierInfo* a) const {
    return a ? std::hash<const void*>()(a->renderer()) : 0;
}

void CameraHideObject::RegisterType() {
    engine::ComponentTypes::Register<CameraHideObject>("CameraHideObject")
        .Field("maxHideDistance", &CameraHideObject::maxHideDistance)
        .Field("alpha", &CameraHideObject::alpha)
        .Field("enable", &CameraHideObject::enable);
}

void CameraHideObject::Awake() { mainCamera = GetComponent<engine::Camera>(); }

void CameraHideObject::Start() {
    barriers.clear();
    tmpbarriers.clear();
    GetPlayers();
    _layerMask = engine::World::Current().settings().GetMask({"CameraHide"});
    _hideShader = engine::Shader::Find(kHideShader);
}

void CameraHideObject::Update() {
    if (enable && mainCamera) DoWork();
}

void CameraHideObject::GetPlayers() {
    std::vector<engine::GameObject*> tagged;
    engine::World::Current().ForEachSceneObject([&tagged](engine::GameObject& o) {
        if (o.CompareTag("Player")) tagged.push_back(&o);
        return true;
    });
    // Slots fill from the front, so units without a capsule leave empty slots at the end: if the
    // second of three tagged objects has none, the list is first, third, empty.
    players.assign(tagged.size(), std::nullopt);
    size_t next = 0;
    for (engine::GameObject* object : tagged)
        if (engine::CapsuleCollider* capsule = object->GetComponent<engine::CapsuleCollider>())
            players[next++] = PlayerInfo{object->transform()->position(), capsule};
}

// With two units a cycle takes three frames: count 0 sweeps the first, 1 the second, and at 2 only
// the reset happens.
void CameraHideObject::DoWork() {
    if (count < 1) {
        count = 0;
        UpdateVisible();
        tmpbarriers.clear();
        GetPlayers();
    }
    // Without units count stays 0, so each frame begins a cycle with nothing found and faded
    // renderers are restored.
    if (players.empty()) return;
    if (count >= static_cast<int>(players.size())) {
        count = 0;
        return;
    }
    Hit();
    ++count;
}

void CameraHideObject::Hit() {
    currentPlayer = players[static_cast<size_t>(count)];
    if (!currentPlayer || !currentPlayer->collider) {
        currentPlayer.reset();
        // DoWork adds one right after this, so -1 becomes 0 and the next frame starts a new cycle.
        count = -1;
        return;
    }
    engine::Transform* camera = mainCamera->transform();
    const Vector3 p = currentPlayer->position;
    // A unit too far away finds nothing but still uses up its turn, since DoWork advances count.
    if (Vector3::Distance(camera->position(), p) > maxHideDistance) return;
    const engine::CapsuleCollider& capsule = *currentPlayer->collider;
    const Vector3 c = capsule.center;
    const float r = capsule.radius;
    const float h = capsule.height;
    const Vector3 up = capsule.transform()->up();
    // Centres of the capsule's two end spheres. For an upright unit at the origin with center (0,
    // 1, 0), radius 0.5 and height 2, k1 lies at y = 1 + 0.5 - 1 = 0.5 and k2 at 1.5.
    k1 = p + c + Vector3(0, r, 0) - up * h / 2;
    k2 = p + c - Vector3(0, r, 0) + up * h / 2;
    k3 = p + c;
    centr = mainCamera->WorldToScreenPoint(k3);
    // Sweep length: from the capsule's centre to the depth-0 point at the same pixel, less the
    // radius, so 10 units and radius 0.5 give 9.5.
    distance = Vector3::Distance(k3, mainCamera->ScreenToWorldPoint(Vector3(centr.x, centr.y, 0))) - r;
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::CapsuleCastAll(k1, k2, r, camera->position() - k3, distance, _layerMask);
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        engine::GameObject* object = hit.collider->gameObject();
        if (CameraHideGroup* group = object->GetComponent<CameraHideGroup>()) {
            for (const auto& renderer : group->GetChildren()) addMeshRenderer(renderer.get());
        } else {
            addMeshRenderer(object->GetComponent<engine::Renderer>());
        }
    }
}

bool CameraHideObject::Holds(const std::vector<BarrierInfo>& list, const BarrierInfo& record) {
    const BarrierInfoComparer comparer;
    return std::any_of(list.begin(), list.end(),
                       [&](const BarrierInfo& each) { return comparer.Equals(&each, &record); });
}

void CameraHideObject::addMeshRenderer(engine::Renderer* rend) {
    if (!rend) return;
    // Matches "Cell" anywhere in the name, in exactly this case.
    if (rend->gameObject()->name().find("Cell") != std::string::npos) return;
    // A record without materials is enough for the lookup, because Holds compares renderers only;
    // a renderer hit for several units is thus stored once per cycle.
    BarrierInfo record(0);
    record.SetRenderer(rend);
    if (Holds(tmpbarriers, record)) return;
    const std::vector<engine::Material*> materials = rend->materials();
    BarrierInfo info(static_cast<int>(materials.size()));
    info.SetRenderer(rend);
    for (size_t i = 0; i < materials.size(); ++i) {
        if (!materials[i]) continue;
        info.shader[i] = &materials[i]->shader();
        info.alpha[i] = materials[i]->color().a;
    }
    tmpbarriers.push_back(std::move(info));
}

void CameraHideObject::DropDestroyedRenderers() {
    const auto gone = [](const BarrierInfo& record) { return record.renderer() == nullptr; };
    barriers.erase(std::remove_if(barriers.begin(), barriers.end(), gone), barriers.end());
    tmpbarriers.erase(std::remove_if(tmpbarriers.begin(), tmpbarriers.end(), gone), tmpbarriers.end());
}

void CameraHideObject::UpdateVisible() {
    // Must come first, as the loops below use renderer() without a null check.
    DropDestroyedRenderers();
    for (const BarrierInfo& found : tmpbarriers) {
        // A renderer that is already faded was recorded this cycle with its faded shader and
        // alpha, so the older record in barriers, which has the look from before fading, must
        // stay.
        if (Holds(barriers, found)) continue;
        const std::vector<engine::Material*> materials = found.renderer()->materials();
        for (engine::Material* material : materials) {
            if (!material) continue;
            material->SetShader(_hideShader);
            engine::Color color = material->color();
            color.a = alpha;
            material->SetColor(color);
        }
        barriers.push_back(found);
    }
    for (size_t i = 0; i < barriers.size();) {
        if (Holds(tmpbarriers, barriers[i])) {
            ++i;
            continue;
        }
        const BarrierInfo& faded = barriers[i];
        const std::vector<engine::Material*> materials = faded.renderer()->materials();
        // The number of materials may have changed since the record was made; the smaller count
        // stays within both lists.
        const size_t slots = std::min(materials.size(), faded.shader.size());
        for (size_t m = 0; m < slots; ++m) {
            if (!materials[m]) continue;
            materials[m]->SetShader(faded.shader[m]);
            engine::Color color = materials[m]->color();
            color.a = faded.alpha[m];
            materials[m]->SetColor(color);
        }
        // The erase moves the next record into slot i, so i is not advanced here.
        barriers.erase(barriers.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
