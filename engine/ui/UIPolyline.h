#pragma once
// The polyline graphic: draws lines through lists of points in its rect's
// local units (from its pivot, y up), each as wide as lineWidth, in its colour.
// A set of polyline indices is either drawn alone or left out. What it draws
// is fixed when it is told to redraw (SetVerticesDirty), so points and
// indices can be changed in any order in between.

#include <vector>

#include "engine/maths/Vector.h"
#include "engine/ui/Graphic.h"

namespace korv::engine {

class UIPolyline : public Graphic {
public:
    // Which polylines the index set selects for drawing.
    enum class IndexMode { LeaveOut = 0, DrawAlone = 1 };
    static void RegisterType();

    float lineWidth = 4;
    IndexMode indexMode = IndexMode::LeaveOut;
    std::vector<std::vector<Vector2>> polylines;
    std::vector<int> indices;

    // Empties the polylines and the index set (and what is drawn).
    void Clear();
    void AddPolyline(std::vector<Vector2> points) { polylines.push_back(std::move(points)); }
    bool HasIndex(int index) const;
    // Adds an index once; removes every copy of it.
    void AddIndex(int index);
    void RemoveIndex(int index);
    // Takes the polylines and indices as they stand now for drawing.
    void SetVerticesDirty();
    // The polylines drawn since the last redraw, in order.
    const std::vector<std::vector<Vector2>>& DrawnPolylines() const { return drawn_; }

    void Awake() override { SetVerticesDirty(); }

private:
    std::vector<std::vector<Vector2>> drawn_;
};

}  // namespace korv::engine
