#pragma once
// Triangle meshes: the standard cube, quad and plane, or vertices and
// triangles from data.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/maths/Shapes.h"

namespace korv::engine {

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    // Three vertex indices per triangle, clockwise seen from the front.
    std::vector<int> triangles;
    // Of the vertices (local space).
    Bounds bounds;

    void RecalculateBounds();

    // A unit cube centred on the origin.
    static std::shared_ptr<const Mesh> Cube();
    // A unit square in the XY plane facing -Z.
    static std::shared_ptr<const Mesh> Quad();
    // A 10 by 10 square in the XZ plane facing up.
    static std::shared_ptr<const Mesh> Plane();
    // "Cube", "Quad", "Plane", or {"name": .., "vertices": [[x, y, z], ..], "triangles": [i, ..]};
    // throws InvalidDataException for bad data (an index out of range, a triangle not whole).
    static std::shared_ptr<const Mesh> FromJson(const nlohmann::json& json, const std::string& where);
    nlohmann::json ToJson() const;
};

}  // namespace korv::engine
