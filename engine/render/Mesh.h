#pragma once
// Triangle meshes: the standard cube, quad and plane, or vertices and
// triangles from data, with texture coordinates per vertex.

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
    // A texture coordinate per vertex ((0, 0) the texture's lower left, (1, 1) its upper right);
    // empty for a mesh without them, which reads (0, 0) everywhere.
    std::vector<Vector2> uv;
    // Three vertex indices per triangle, clockwise seen from the front.
    std::vector<int> triangles;
    // Of the vertices (local space).
    Bounds bounds;

    void RecalculateBounds();

    // The texture coordinate of a vertex.
    Vector2 UvAt(size_t vertex) const { return vertex < uv.size() ? uv[vertex] : Vector2(0, 0); }

    // A unit cube centred on the origin; each face holds the whole texture, upright seen from
    // outside: v runs along +Y on the four sides, along +Z on top and along -Z underneath.
    static std::shared_ptr<const Mesh> Cube();
    // A unit square in the XY plane facing -Z; u along +X, v along +Y.
    static std::shared_ptr<const Mesh> Quad();
    // A 10 by 10 square in the XZ plane facing up; u along +X, v along +Z.
    static std::shared_ptr<const Mesh> Plane();
    // "Cube", "Quad", "Plane", or {"name": .., "vertices": [[x, y, z], ..], "triangles": [i, ..],
    // "uv": [[u, v], ..]} (uv optional, one per vertex);
    // throws InvalidDataException for bad data (an index out of range, a triangle not whole,
    // texture coordinates not one per vertex).
    static std::shared_ptr<const Mesh> FromJson(const nlohmann::json& json, const std::string& where);
    nlohmann::json ToJson() const;
};

}  // namespace korv::engine
