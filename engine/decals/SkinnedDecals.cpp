/*
 * Builds the visible decal meshes from the cut patches, one for each skinned renderer they lie on.
 * Each mesh is shown by a renderer on a child object of its source, made on first need and kept in
 * decalRenderers_, so later updates swap the mesh and do not add objects.
 */
#include "engine/decals/SkinnedDecals.h"

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/AssetFields.h"

namespace korv::engine {

void SkinnedDecals::RegisterType() {
    ComponentTypes::Register<SkinnedDecals>(TYPE_NAME)
        .Field("uvRectangles", &SkinnedDecals::uvRectangles)
        .Field("material", &SkinnedDecals::material);
}

SkinnedMeshRenderer* SkinnedDecals::DecalsRendererOf(const SkinnedMeshRenderer* renderer) const {
    for (const auto& [source, decals] : decalRenderers_)
        if (source.get() == renderer) return decals.get();
    return nullptr;
}

void SkinnedDecals::UpdateSkinnedDecalsMeshes(const SkinnedDecalsMesh& mesh) {
    // One mesh per skinned renderer, its patches in projector order.
    std::vector<std::pair<SkinnedMeshRenderer*, std::shared_ptr<Mesh>>> built;
    // Known sources start with an empty mesh, so one that has lost its last patch has its old
    // decals cleared below.
    for (auto& [source, decals] : decalRenderers_)
        if (source) built.emplace_back(source.get(), std::make_shared<Mesh>());
    for (const SkinnedDecalsMesh::Entry& entry : mesh.entries())
        for (const SkinnedDecalsMesh::Patch& patch : entry.patches) {
            SkinnedMeshRenderer* source = patch.renderer.get();
            if (!source || !patch.cut) continue;
            std::shared_ptr<Mesh>* target = nullptr;
            for (auto& [r, m] : built)
                if (r == source) target = &m;
            // The pointer leads into built, which may move its elements when it grows, so it is
            // looked up again for each patch.
            if (!target) target = &built.emplace_back(source, std::make_shared<Mesh>()).second;
            Mesh& out = **target;
            for (const Vector3& v : patch.vertices) {
                // Vertices are not shared, so the index is the count before the push: after a
                // patch of 3, the next one starts at index 3.
                out.triangles.push_back(static_cast<int>(out.vertices.size()));
                out.vertices.push_back(v);
            }
        }
    for (auto& [source, geometry] : built) {
        geometry->name = DECALS_OBJECT_NAME;
        // Must come before the bounds are copied to the renderer below.
        geometry->RecalculateBounds();
        SkinnedMeshRenderer* decals = DecalsRendererOf(source);
        if (!decals) {
            GameObject* object = gameObject()->world().CreateGameObject(DECALS_OBJECT_NAME);
            object->SetLayer(source->gameObject()->layer());
            object->transform()->SetParent(source->transform(), false);
            decals = object->AddComponent<SkinnedMeshRenderer>();
            decalRenderers_.emplace_back(source, decals);
        }
        // Set on each update, so a changed material also reaches renderers made earlier.
        decals->SetSharedMaterial(material.get());
        decals->sharedMesh = geometry;
        decals->localBounds = geometry->bounds;
    }
}

}  // namespace korv::engine
