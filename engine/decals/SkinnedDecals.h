#pragma once
// The root of a set of skinned decals: the atlas rectangles its decals use and
// the material they are drawn with. It turns a skinned-decal mesh into one
// decal mesh per skinned renderer, drawn by a child of that renderer (so the
// decals move with the body).

#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/decals/SkinnedDecalsMesh.h"
#include "engine/maths/Shapes.h"
#include "engine/render/Material.h"

namespace korv::engine {

class SkinnedDecals : public Behaviour {
public:
    static constexpr const char* TYPE_NAME = "SkinnedDecals";
    static constexpr const char* DECALS_OBJECT_NAME = "SkinnedDecalsMesh";

    // Atlas rectangles, 0..1 over the decal texture.
    std::vector<Rect> uvRectangles;
    Ref<Material> material;

    static void RegisterType();

    // Rebuilds the decal meshes from the mesh's projectors (a renderer left without decals keeps an empty one).
    void UpdateSkinnedDecalsMeshes(const SkinnedDecalsMesh& mesh);

    // The renderer that draws the decals on a skinned renderer, or null.
    SkinnedMeshRenderer* DecalsRendererOf(const SkinnedMeshRenderer* renderer) const;

private:
    std::vector<std::pair<Ref<SkinnedMeshRenderer>, Ref<SkinnedMeshRenderer>>> decalRenderers_;
};

}  // namespace korv::engine
