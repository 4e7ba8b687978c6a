/*
 * Clips the active projector's polygons in box space, where the six faces are plain comparisons
 * with 0.5, and writes the result back in the renderer's space. The path of a vertex is renderer
 * to world to box, then clip, then the same way back through the matrices kept in the patch.
 */
#include "engine/decals/SkinnedDecalsMeshCutter.h"

#include "engine/decals/SkinnedDecals.h"

namespace korv::engine {

namespace {

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The part of a box-space polygon on the inner side of one face of the unit box.
std::vector<Vector3> ClipFace(const std::vector<Vector3>& polygon, int axis, float side) {
    std::vector<Vector3> out;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector3 a = polygon[i], b = polygon[(i + 1) % n];
        // Distances to the face, negative outside. For side 1, a at 0.3 and b at 0.9 give 0.2 and
        // -0.4, so the crossing lies at 0.2 / 0.6, a third of the way, which is 0.5.
        const float da = 0.5f - side * Axis(a, axis), db = 0.5f - side * Axis(b, axis);
        if (da >= 0) out.push_back(a);
        // The signs differ here, so the divisor cannot be zero.
        if ((da >= 0) != (db >= 0)) out.push_back(Vector3::LerpUnclamped(a, b, da / (da - db)));
    }
    return out;
}

}  // namespace

void SkinnedDecalsMeshCutter::CutDecalsPlanes(SkinnedDecalsMesh& mesh) const {
    SkinnedDecalsMesh::Entry* entry = mesh.active();
    if (!entry) return;
    const DecalProjector& p = *entry->projector;
    const SkinnedDecals* root = mesh.root();
    // Without a root or a matching rectangle the decal takes the whole texture.
    Rect rect{0, 0, 1, 1};
    if (root && p.uv1RectangleIndex >= 0 && static_cast<size_t>(p.uv1RectangleIndex) < root->uvRectangles.size())
        rect = root->uvRectangles[static_cast<size_t>(p.uv1RectangleIndex)];
    const Matrix4x4 boxToWorld = Matrix4x4::TRS(p.position, p.rotation, p.scale);
    for (SkinnedDecalsMesh::Patch& patch : entry->patches) {
        // Patches cut earlier stay as they are, so a further call handles just those added since.
        if (patch.cut) continue;
        SkinnedDecalsMesh::Patch cut;
        size_t next = 0;
        for (int corners : patch.corners) {
            std::vector<Vector3> polygon;
            // Read before the loop below moves next on to the following polygon.
            const Vector3 normal = patch.normals[next];
            for (int k = 0; k < corners; ++k) polygon.push_back(p.ToBoxSpace(patch.localToWorld.MultiplyPoint(patch.vertices[next++])));
            for (int axis = 0; axis < 3 && polygon.size() >= 3; ++axis)
                for (float side : {1.0f, -1.0f}) polygon = ClipFace(polygon, axis, side);
            if (polygon.size() < 3) continue;
            // A fan from the first corner keeps the polygon's winding.
            for (size_t k = 1; k + 1 < polygon.size(); ++k)
                for (size_t c : {size_t{0}, k, k + 1}) {
                    const Vector3 b = polygon[c];
                    cut.vertices.push_back(patch.worldToLocal.MultiplyPoint(boxToWorld.MultiplyPoint(b)));
                    cut.normals.push_back(normal);
                    // Box x runs from -0.5 to 0.5: with a rectangle at 0.5 and width 0.25, x 0.1
                    // becomes 0.5 + 0.6 * 0.25 = 0.65.
                    cut.uvs.emplace_back(rect.x + (b.x + 0.5f) * rect.width, rect.y + (b.z + 0.5f) * rect.height);
                }
            // Five corners make three triangles, matching the nine vertices pushed above.
            for (size_t k = 1; k + 1 < polygon.size(); ++k) cut.corners.push_back(3);
        }
        patch.vertices = std::move(cut.vertices);
        patch.normals = std::move(cut.normals);
        patch.uvs = std::move(cut.uvs);
        patch.corners = std::move(cut.corners);
        patch.cut = true;
    }
}

}  // namespace korv::engine
