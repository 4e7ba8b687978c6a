/*
 * Gathers the triangles that the newest projector can mark and later lifts them off the skin. Add
 * tests them in two spaces, touch in the projector's box space and facing in world space, but
 * stores them in the renderer's own space. For each projector the order is AddProjector, then Add
 * per renderer, then the cutter, then the offset, since the clip should see the surface before it
 * is lifted.
 */
#include "engine/decals/SkinnedDecalsMesh.h"

#include <algorithm>
#include <cmath>

namespace korv::engine {

void SkinnedDecalsMesh::AddProjector(std::shared_ptr<DecalProjector> projector) {
    // A null projector is dropped here because the other methods dereference an entry's projector
    // unchecked.
    if (projector) entries_.push_back(Entry{std::move(projector), {}});
}

bool SkinnedDecalsMesh::RemoveProjector(const DecalProjector* projector) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.projector.get() == projector; });
    if (it == entries_.end()) return false;
    // If this was the newest entry, the one before it becomes active again.
    entries_.erase(it);
    return true;
}

namespace {

// Whether the triangle's box-space corners can touch the unit box (all three outside one face: no).
bool TouchesBox(const Vector3 (&c)[3]) {
    for (int axis = 0; axis < 3; ++axis) {
        auto at = [&](int i) { return axis == 0 ? c[i].x : axis == 1 ? c[i].y : c[i].z; };
        // Corners at x 0.6, 0.7 and 0.9 rule the triangle out; with one at 0.4 it stays. A
        // triangle passing near an edge may still miss the box, and the cutter then drops it.
        if (at(0) > 0.5f && at(1) > 0.5f && at(2) > 0.5f) return false;
        if (at(0) < -0.5f && at(1) < -0.5f && at(2) < -0.5f) return false;
    }
    return true;
}

}  // namespace

void SkinnedDecalsMesh::Add(const Mesh& mesh, SkinnedMeshRenderer* renderer, const Matrix4x4& worldToLocal,
                            const Matrix4x4& localToWorld) {
    Entry* entry = active();
    if (!entry) return;
    const DecalProjector& p = *entry->projector;
    const Vector3 towardProjector = -p.ProjectionDirection();
    // A wider angle lowers the threshold: 60 degrees asks for a cosine of at least 0.5.
    const float minCos = std::cos(p.cullingAngle * 3.14159265358979f / 180.0f);
    Patch patch;
    patch.renderer = renderer;
    patch.localToWorld = localToWorld;
    patch.worldToLocal = worldToLocal;
    const size_t count = mesh.vertices.size();
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int index[3];
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            index[k] = mesh.triangles[t + static_cast<size_t>(k)];
            if (index[k] < 0 || static_cast<size_t>(index[k]) >= count) valid = false;
        }
        if (!valid) continue;
        Vector3 world[3], box[3];
        for (int k = 0; k < 3; ++k) {
            world[k] = localToWorld.MultiplyPoint(mesh.vertices[static_cast<size_t>(index[k])]);
            box[k] = p.ToBoxSpace(world[k]);
        }
        if (!TouchesBox(box)) continue;
        // Clockwise from the front: the front face's normal.
        const Vector3 normal = Vector3::Cross(world[1] - world[0], world[2] - world[0]).normalized();
        // A triangle without area has no normal to judge, so it is left out.
        if (normal == Vector3::zero() || Vector3::Dot(normal, towardProjector) < minCos) continue;
        // All three corners share this flat normal; the cutter relies on that when it reads only a
        // polygon's first one.
        const Vector3 localNormal = worldToLocal.MultiplyVector(normal).normalized();
        for (int k = 0; k < 3; ++k) {
            patch.vertices.push_back(mesh.vertices[static_cast<size_t>(index[k])]);
            patch.normals.push_back(localNormal);
        }
        patch.corners.push_back(3);
    }
    if (!patch.corners.empty()) entry->patches.push_back(std::move(patch));
}

void SkinnedDecalsMesh::OffsetActiveProjectorVertices() {
    Entry* entry = active();
    if (!entry) return;
    const float offset = entry->projector->meshOffset;
    // Each call moves the vertices again, so it belongs once after the projector's meshes are in.
    for (Patch& patch : entry->patches)
        for (size_t i = 0; i < patch.vertices.size() && i < patch.normals.size(); ++i)
            patch.vertices[i] = patch.vertices[i] + patch.normals[i] * offset;
}

}  // namespace korv::engine
