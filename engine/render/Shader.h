#pragma once
// Shaders as data: a name, the properties a material of it has (with their
// defaults), its keywords and its render queue. Shader::Find looks a name up
// among the declared shaders; the project's standard ones are declared at
// start. Global keywords are on or off for every material.

#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "engine/maths/Vector.h"

namespace korv::engine {

enum class ShaderPropertyType { Float, Int, Color, Vector, Texture };

// A texture slot's default: no texture, offset 0, scale 1.
struct TextureSlot {
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
    Ref<class Texture> texture;
};

using ShaderValue = std::variant<float, int, Color, Vector4, TextureSlot>;

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    ShaderValue defaultValue = 0.0f;
};

class Shader {
public:
    std::string name;
    std::vector<ShaderProperty> properties;
    std::vector<std::string> keywords;
    // Geometry is 2000, transparent 3000.
    int renderQueue = 2000;
    // The colour property the world pass fills with ("color" in the declaration).
    std::string drawnColor = "_Color";
    // A float property that scales the drawn colour's alpha ("alpha" in the declaration; none when empty).
    std::string drawnAlpha;

    const ShaderProperty* FindProperty(const std::string& property) const;

    // The declared shader of that name, or null.
    static const Shader* Find(const std::string& name);
    // Declares shaders from data:
    //   [{"name": "Unlit/Color", "queue": 2000, "keywords": ["_EMISSION"],
    //     "color": "_Color", "alpha": "_Alpha",
    //     "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"}, "_Alpha": {"type": "float"}}}]
    // "color" names the colour property drawn (default "_Color"); "alpha" a declared float property
    // that scales its alpha (clamped to 0..1).
    // A shader of a declared name replaces it. Throws InvalidDataException on bad data.
    static void Declare(const nlohmann::json& shaders, const std::string& source);

    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
};

}  // namespace korv::engine
