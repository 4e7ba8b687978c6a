/*
 * Builds the standard meshes and converts meshes to and from JSON. Each standard mesh is made on
 * first request and then shared as const, whereas a custom mesh read from data is a new object,
 * checked while it is filled and given its bounds last. Writing depends on that sharing, because a
 * mesh is written as a bare name only when it is the shared object itself.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "core/Exceptions.h"

namespace korv::engine {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    // The box grows from the first vertex so that the origin does not slip in: vertices at x 2 and
    // 4 give 2 to 4, not 0 to 4.
    bounds = Bounds(vertices[0], Vector3::zero());
    for (const Vector3& v : vertices) bounds.Encapsulate(v);
}

namespace {

std::shared_ptr<const Mesh> Made(const char* name, std::vector<Vector3> vertices, std::vector<Vector2> uv,
                                 std::vector<int> triangles) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->vertices = std::move(vertices);
    mesh->uv = std::move(uv);
    mesh->triangles = std::move(triangles);
    // The bounds are computed here because callers receive the mesh as const and cannot
    // recalculate them.
    mesh->RecalculateBounds();
    return mesh;
}

// The whole texture over a square of corners lower left, upper left, upper right, lower right.
std::vector<Vector2> SquareUv() { return {{0, 0}, {0, 1}, {1, 1}, {1, 0}}; }

}  // namespace

std::shared_ptr<const Mesh> Mesh::Cube() {
    // The static local runs the builder once, and later calls return the same pointer, which
    // ToJson compares against.
    static const std::shared_ptr<const Mesh> cube = [] {
        std::vector<Vector3> v;
        std::vector<Vector2> uv;
        std::vector<int> t;
        // Each face: a centre direction and two in-face axes (u x w points outwards, clockwise from outside).
        const Vector3 faces[6][3] = {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                                     {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                     {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}};
        // Each face gets four vertices of its own, 24 in all, because a corner of the cube can
        // need a different texture coordinate on each face it belongs to.
        for (const auto& f : faces) {
            const int base = static_cast<int>(v.size());
            // Halving puts the face 0.5 from the centre and its corners 0.5 to either side. The
            // first face starts at (-0.5, -0.5, -0.5), then (-0.5, 0.5, -0.5), matching the corner
            // order of SquareUv.
            const Vector3 c = f[0] * 0.5f, u = f[1] * 0.5f, w = f[2] * 0.5f;
            v.push_back(c - u - w);
            v.push_back(c - u + w);
            v.push_back(c + u + w);
            v.push_back(c + u - w);
            for (Vector2 corner : SquareUv()) uv.push_back(corner);
            // The offset makes the indices point at this face's own vertices: the second face,
            // with base 4, adds 4, 5, 6 and 4, 6, 7.
            for (int i : {0, 1, 2, 0, 2, 3}) t.push_back(base + i);
        }
        return Made("Cube", v, uv, t);
    }();
    return cube;
}

std::shared_ptr<const Mesh> Mesh::Quad() {
    static const std::shared_ptr<const Mesh> quad =
        Made("Quad", {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}, SquareUv(), {0, 1, 2, 0, 2, 3});
    return quad;
}

std::shared_ptr<const Mesh> Mesh::Plane() {
    static const std::shared_ptr<const Mesh> plane =
        Made("Plane", {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, SquareUv(), {0, 1, 2, 0, 2, 3});
    return plane;
}

std::shared_ptr<const Mesh> Mesh::FromJson(const nlohmann::json& json, const std::string& where) {
    if (json.is_string()) {
        const std::string name = json.get<std::string>();
        if (name == "Cube") return Cube();
        if (name == "Quad") return Quad();
        if (name == "Plane") return Plane();
        throw InvalidDataException(where + ": unknown mesh '" + name + "'");
    }
    if (!json.is_object() || !json.contains("vertices") || !json["vertices"].is_array() || !json.contains("triangles") ||
        !json["triangles"].is_array())
        throw InvalidDataException(where + ": a mesh is \"Cube\", \"Quad\", \"Plane\" or an object of vertices and triangles");
    auto mesh = std::make_shared<Mesh>();
    if (json.contains("name")) {
        if (!json["name"].is_string()) throw InvalidDataException(where + ": the mesh's name is not a text");
        mesh->name = json["name"].get<std::string>();
    }
    // Finiteness is tested after narrowing to float, since a number such as 1e39 fits a double but
    // not a float.
    const auto finite = [&](const nlohmann::json& n, const char* what = "a vertex is not 3 numbers") {
        if (!n.is_number() || !std::isfinite(n.get<float>()))
            throw InvalidDataException(where + ": " + what + " within a float's range");
        return n.get<float>();
    };
    for (const auto& v : json["vertices"]) {
        if (!v.is_array() || v.size() != 3) throw InvalidDataException(where + ": a vertex is not 3 numbers");
        mesh->vertices.emplace_back(finite(v[0]), finite(v[1]), finite(v[2]));
    }
    if (json.contains("uv")) {
        // The vertices must be read before this point, as their count is what uv is measured
        // against. A uv key that is present but null is rejected, not treated as absent.
        const auto& uv = json["uv"];
        if (!uv.is_array() || uv.size() != mesh->vertices.size())
            throw InvalidDataException(where + ": uv is not one texture coordinate per vertex");
        for (const auto& p : uv) {
            if (!p.is_array() || p.size() != 2) throw InvalidDataException(where + ": a texture coordinate is not 2 numbers");
            mesh->uv.emplace_back(finite(p[0], "a texture coordinate is not 2 numbers"), finite(p[1], "a texture coordinate is not 2 numbers"));
        }
    }
    const auto& triangles = json["triangles"];
    if (triangles.size() % 3 != 0) throw InvalidDataException(where + ": triangle indices are not a multiple of 3");
    for (const auto& i : triangles) {
        // The range is checked as long long before narrowing: 4294967296 would otherwise become
        // index 0. With 4 vertices, 0 to 3 pass.
        if (!i.is_number_integer() || i.get<long long>() < 0 || i.get<long long>() >= static_cast<long long>(mesh->vertices.size()))
            throw InvalidDataException(where + ": a triangle index is not a vertex number");
        mesh->triangles.push_back(i.get<int>());
    }
    mesh->RecalculateBounds();
    return mesh;
}

nlohmann::json Mesh::ToJson() const {
    if (name == "Cube" || name == "Quad" || name == "Plane") {
        const auto builtin = name == "Cube" ? Cube() : name == "Quad" ? Quad() : Plane();
        // The name alone is not enough: a mesh from data may also be called "Cube", and it must be
        // written in full to keep its own vertices.
        if (builtin.get() == this) return name;
    }
    nlohmann::json v = nlohmann::json::array();
    for (const Vector3& p : vertices) v.push_back({p.x, p.y, p.z});
    nlohmann::json out = {{"name", name}, {"vertices", v}, {"triangles", triangles}};
    // An empty uv is left out because FromJson refuses an empty list for a mesh that has vertices.
    if (!uv.empty()) {
        nlohmann::json u = nlohmann::json::array();
        for (const Vector2& p : uv) u.push_back({p.x, p.y});
        out["uv"] = u;
    }
    return out;
}

}  // namespace korv::engine
