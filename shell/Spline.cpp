/*
 * Collects the child transforms once in Awake, ordered by name, and later feeds them to an
 * interpolator as timed points. PrepareInterpolator depends on that list, so it does nothing
 * before Awake has run or when there are no children.
 */
#include "shell/Spline.h"

#include <algorithm>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"

namespace engine = korv::engine;

void Spline::RegisterType() {
    engine::ComponentTypes::Register<Spline>("Spline")
        .Field("moveTime", &Spline::moveTime)
        .Field("autoClose", &Spline::autoClose);
}

void Spline::Awake() {
    std::vector<engine::Transform*> nodes;
    // The result can include the object's own transform, which is not a node and is left out.
    for (engine::Transform* each : gameObject()->GetComponentsInChildren<engine::Transform>(true))
        if (each != transform()) nodes.push_back(each);
    // The name decides a node's place on the path; nodes of equal name keep the order in which
    // they were gathered.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const engine::Transform* a, const engine::Transform* b) { return a->name() < b->name(); });
    _transforms.assign(nodes.begin(), nodes.end());
    if (_transforms.empty()) Log::Error("Can't create transforms: " + name());
    gameObject()->SetActive(false);
}

void Spline::PrepareInterpolator(engine::SplineInterpolator* interpolator,
                                 const engine::Transform* startPosition) const {
    // Returns before the Reset, so an empty path leaves the interpolator's earlier points alone.
    if (interpolator == nullptr || _transforms.empty()) return;
    interpolator->Reset();
    const int count = static_cast<int>(_transforms.size());
    // A start position takes time 0 and shifts each node by one segment.
    const int first = startPosition != nullptr ? 1 : 0;
    // A lone node (no start, no return) is a path of no segments: it sits at time 0.
    const int segments = count + first + (autoClose ? 1 : 0) - 1;
    // With three nodes, a start, autoClose and moveTime 8 there are 3 + 1 + 1 - 1 = 4 segments of
    // 2 s: start at 0, nodes at 2, 4 and 6, closing at 8.
    const float segmentTime = segments > 0 ? moveTime / static_cast<float>(segments) : 0.0f;
    if (startPosition != nullptr) AddPoint(interpolator, startPosition, 0);
    for (int k = 0; k < count; ++k)
        AddPoint(interpolator, _transforms[k].get(), segmentTime * static_cast<float>(k + first));
    if (autoClose) interpolator->SetAutoCloseMode(segmentTime * static_cast<float>(count + first));
}

void Spline::AddPoint(engine::SplineInterpolator* interpolator, const engine::Transform* transform, float time) {
    if (interpolator == nullptr || transform == nullptr) return;
    interpolator->AddPoint(transform->position(), transform->rotation(), time, engine::Vector2{0, 1});
}

void Spline::PrepareInterpolatorForce() const { throw korv::InvalidOperationException("Use only for Editor!"); }
