#pragma once
// Turns a scene object's children into the nodes of a path for the spline
// interpolator. The object hides itself once it has its nodes, so the node
// markers are never seen.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/SplineInterpolator.h"

class Spline : public korv::engine::Behaviour {
public:
    static void RegisterType();

    // Seconds for the whole path.
    float moveTime = 0;
    // Return to the first node.
    bool autoClose = false;

    void Awake() override;

    // Nodes spread evenly over moveTime, after the start when one is given.
    void PrepareInterpolator(korv::engine::SplineInterpolator* interpolator,
                             const korv::engine::Transform* startPosition) const;
    // A node with the transform's world pose at that time and a steady pace.
    static void AddPoint(korv::engine::SplineInterpolator* interpolator, const korv::engine::Transform* transform,
                         float time);
    // Only for the level editor; the client refuses it.
    void PrepareInterpolatorForce() const;

    const std::vector<korv::engine::Ref<korv::engine::Transform>>& Transforms() const { return _transforms; }

private:
    std::vector<korv::engine::Ref<korv::engine::Transform>> _transforms;
};
