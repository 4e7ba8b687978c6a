#pragma once
// A line through a list of points, drawn as a flat band that faces the camera:
// each segment is widened across the view by the width at its ends (start
// width at the first point, end width at the last, linear between). The
// points are in world space, or in the object's own space when
// useWorldSpace is off. The colour is the material's drawn colour.

#include <vector>

#include "engine/render/Renderer.h"

namespace korv::engine {

class LineRenderer : public Renderer {
public:
    static void RegisterType();

    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin, or drops the last ones.
    void SetPositionCount(int count);
    // The older names of the point count and of both widths at once.
    int numPositions() const { return positionCount(); }
    void SetVertexCount(int count) { SetPositionCount(count); }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    // Outside 0..count-1: nothing (set) or the origin (get).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& positions() const { return positions_; }

    // The point in world space.
    Vector3 WorldPoint(int index) const;
    // The width at the point: linear from startWidth to endWidth over the points.
    float WidthAt(int index) const;

    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace korv::engine
