#pragma once
// Cuts the active projector's triangles of a skinned-decal mesh to the
// projector's box (each polygon clipped by the box's six planes, then laid out
// as triangles) and gives every vertex its place in the projector's atlas
// rectangle: x across the box is u, z along it is v.

#include "engine/decals/SkinnedDecalsMesh.h"

namespace korv::engine {

class SkinnedDecalsMeshCutter {
public:
    void CutDecalsPlanes(SkinnedDecalsMesh& mesh) const;
};

}  // namespace korv::engine
