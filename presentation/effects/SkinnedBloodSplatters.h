#pragma once
// Blood painted onto a unit's skinned body: a ray from the attacker towards a
// random point of the unit's collider meets one of its body colliders (layer
// "BloodSplatters"), and a decal projector there cuts a decal into the mesh of
// the skinned renderer linked to that collider. At most 50 decals live; the
// oldest goes first. One per scene.

#include <memory>
#include <utility>
#include <vector>

#include "battle/units/UnitColliders.h"
#include "battle/weapons/PrefabLink.h"
#include "engine/Component.h"
#include "engine/decals/SkinnedDecals.h"
#include "engine/decals/SkinnedDecalsMesh.h"
#include "engine/decals/SkinnedDecalsMeshCutter.h"
#include "engine/maths/Plane.h"

class SkinnedBloodSplatters : public korv::engine::Behaviour {
public:
    using DecalProjector = korv::engine::DecalProjector;
    using Vector3 = korv::engine::Vector3;

    static constexpr const char* TYPE_NAME = "SkinnedBloodSplatters";
    static constexpr size_t MAX_DECAL_PROJECTORS = 50;
    static constexpr const char* BLOOD_SPLATTERS_LAYER = "BloodSplatters";

    // ---- set on the scene object ----
    // Holds the skinned-decals root.
    PrefabLink<korv::engine::GameObject> decalsPrefab;
    // How far a decal projector stands back from the hit point against the ray.
    float decalProjectorOffset = 0.5f;
    Vector3 decalProjectorScale{0.2f, 2, 0.2f};
    float cullingAngle = 90;
    float meshOffset = 0.001f;

    static void RegisterType();
    // The scene's one; made (with a warning) when the scene has none.
    static SkinnedBloodSplatters* Instance();

    void Awake() override;
    // Makes the decals root from its template and the mesh and cutter for it.
    void Start() override;
    void OnDestroy() override;

    void GenerateBloodSplatters(UnitColliders* reciever, korv::engine::Transform* from);
    void RemoveBloodSplatters(UnitColliders* reciever);

    using ProjectorPtr = std::shared_ptr<DecalProjector>;
    const std::vector<ProjectorPtr>& decalProjectors() const { return _decalProjectors; }
    // The unit's decal projectors (none when it has no list).
    std::vector<ProjectorPtr> ProjectorsOf(const UnitColliders* reciever) const;
    korv::engine::SkinnedDecals* decals() const { return _decals.get(); }
    const korv::engine::SkinnedDecalsMesh* decalsMesh() const { return _decalsMesh.get(); }
    int uvRectangleIndex() const { return _UVRectangleIndex; }

private:
    void GenerateSplatter(const korv::engine::Ray& ray, UnitColliders* reciever);
    void NextUVRectangleIndex();
    void RemoveProjector(const ProjectorPtr& projector);

    static inline SkinnedBloodSplatters* _instance = nullptr;

    korv::engine::Ref<korv::engine::SkinnedDecals> _decals;
    std::vector<ProjectorPtr> _decalProjectors;
    std::unique_ptr<korv::engine::SkinnedDecalsMesh> _decalsMesh;
    std::unique_ptr<korv::engine::SkinnedDecalsMeshCutter> _decalsMeshCutter;
    int _UVRectangleIndex = 0;
    // A unit's list keeps its projectors after their decals are removed (it is not emptied).
    std::vector<std::pair<korv::engine::Ref<UnitColliders>, std::vector<ProjectorPtr>>> _unitProjectors;
};
