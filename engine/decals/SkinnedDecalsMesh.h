#pragma once
// The geometry of a skinned-decal root: its decal projectors, oldest first,
// and for each the triangles of the skinned meshes added while it was the
// newest (the active one), in the bind pose of each mesh's renderer. Adding a
// mesh takes the triangles that touch the active projector's box and face it
// within its culling angle; the cutter then clips them to the box and gives
// them atlas coordinates; the offset lifts them off the surface.

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/decals/DecalProjector.h"
#include "engine/maths/Matrix4x4.h"
#include "engine/maths/Shapes.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace korv::engine {

class SkinnedDecals;

class SkinnedDecalsMesh {
public:
    // Triangles of one projector on one renderer's mesh: three corners each, in the renderer's own space.
    struct Patch {
        Ref<SkinnedMeshRenderer> renderer;
        // The renderer's placement when the mesh was added.
        Matrix4x4 localToWorld;
        Matrix4x4 worldToLocal;
        std::vector<Vector3> vertices;
        std::vector<Vector3> normals;
        std::vector<Vector2> uvs;
        // Polygons (before cutting) or triangles (after): counts of corners, in order.
        std::vector<int> corners;
        bool cut = false;
    };
    struct Entry {
        // Shared: the callers that place decals keep their own lists of them.
        std::shared_ptr<DecalProjector> projector;
        std::vector<Patch> patches;
    };

    explicit SkinnedDecalsMesh(SkinnedDecals* root) : root_(root) {}

    SkinnedDecals* root() const { return root_; }
    // Takes the projector as the active one.
    void AddProjector(std::shared_ptr<DecalProjector> projector);
    // The projector and its geometry go; false when the mesh does not hold it.
    bool RemoveProjector(const DecalProjector* projector);
    // The mesh's triangles that touch the active projector's box and face it, kept in the
    // renderer's space; nothing without an active projector.
    // (The engine's skinned renderer draws its mesh as posed and carries no bones: the decal
    // mesh follows the body as a child of the renderer.)
    void Add(const Mesh& mesh, SkinnedMeshRenderer* renderer, const Matrix4x4& worldToLocal, const Matrix4x4& localToWorld);
    // Moves the active projector's vertices out along their normals by its mesh offset.
    void OffsetActiveProjectorVertices();

    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>& entries() { return entries_; }
    size_t projectorCount() const { return entries_.size(); }
    // The newest projector, or null.
    Entry* active() { return entries_.empty() ? nullptr : &entries_.back(); }

private:
    SkinnedDecals* root_;
    std::vector<Entry> entries_;
};

}  // namespace korv::engine
