/*
 * Keeps the shared table of shaders and global keywords and turns JSON declarations into Shader
 * values. The built-in list and later data go through the same reader, so both obey the same
 * checks, and bad data ends in an InvalidDataException whose text says where the trouble lies. The
 * table fills itself with the standard shaders on first use, so a lookup needs no setup call. New
 * declarations are read into a scratch table first and copied over only when the whole batch has
 * passed.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

#include "core/Dictionary.h"
#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "engine/render/Texture.h"

namespace korv::engine {

namespace {

// The project's standard shaders.
const char* const kStandardShaders = R"([
  {"name": "Standard", "queue": 2000,
   "keywords": ["_EMISSION", "_METALLICGLOSSMAP", "_NORMALMAP"],
   "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"},
                  "_MainTex": {"type": "texture"},
                  "_MetallicGlossMap": {"type": "texture"},
                  "_BumpMap": {"type": "texture"},
                  "_Glossiness": {"type": "float", "default": 0.5},
                  "_Metallic": {"type": "float", "default": 0},
                  "_EmissionColor": {"type": "color", "default": "#000000FF"}}},
  {"name": "Unlit/Color", "queue": 2000, "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"}}},
  {"name": "Unlit/Texture", "queue": 2000, "properties": {"_MainTex": {"type": "texture"}}},
  {"name": "Unlit/Transparent", "queue": 3000, "properties": {"_MainTex": {"type": "texture"}}},
  {"name": "Unlit/Transparent Fade", "queue": 3000, "alpha": "_Alpha",
   "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"}, "_MainTex": {"type": "texture"},
                  "_Alpha": {"type": "float", "default": 1}}},
  {"name": "Legacy Shaders/Transparent/Diffuse", "queue": 3000,
   "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"}, "_MainTex": {"type": "texture"}}},
  {"name": "UI/Default", "queue": 3000,
   "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"}, "_MainTex": {"type": "texture"}}},
  {"name": "UI/SegmentedBar", "queue": 3000,
   "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"}, "_MainTex": {"type": "texture"},
                  "_Steps": {"type": "float", "default": 1}, "_Percent": {"type": "float", "default": 1},
                  "_Gap": {"type": "float", "default": 2}}},
  {"name": "Sprites/Default", "queue": 3000,
   "properties": {"_Color": {"type": "color", "default": "#FFFFFFFF"}, "_MainTex": {"type": "texture"}}},
  {"name": "Skybox/Procedural", "queue": 1000,
   "properties": {"_SkyTint": {"type": "color", "default": "#808080FF"}, "_Exposure": {"type": "float", "default": 1.3}}}
])";

struct ShaderRegistry {
    korv::Dictionary<std::string, Shader> shaders;
    korv::HashSet<std::string> globalKeywords;

    // A new registry is never empty: it parses the built-in list at once. An error in that list
    // therefore throws from whichever call first touches the registry.
    ShaderRegistry() { DeclareInto(*this, nlohmann::json::parse(kStandardShaders), "standard shaders"); }

    static void DeclareInto(ShaderRegistry& registry, const nlohmann::json& list, const std::string& source);
};

// Being noreturn, it lets callers use a value right after its check, with no else branch.
[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw InvalidDataException(source + ": " + what);
}

// A null value means the data gave no default, and the type's own fallback is used. An explicit
// JSON null is a given default, so for a number or a colour it is refused.
ShaderValue ReadDefault(ShaderPropertyType type, const nlohmann::json* value, const std::string& where) {
    const auto number = [&](float fallback) {
        if (!value) return fallback;
        // The converted float is tested, not the JSON number: 1e39 is legal JSON but too large for
        // a float.
        if (!value->is_number() || !std::isfinite(value->get<float>())) Fail(where, "default is not a number within a float's range");
        return value->get<float>();
    };
    switch (type) {
        case ShaderPropertyType::Float: return number(0);
        // The int result selects the variant's int alternative, so the stored value agrees with
        // the declared type.
        case ShaderPropertyType::Int: return korv::ToInt32(number(0));
        case ShaderPropertyType::Color: {
            if (!value) return Color::white();
            // A default that is not a string becomes nullopt here, so it ends in the same error as
            // a text that cannot be read as a colour.
            auto c = value->is_string() ? ColorUtility::TryParseHtmlString(value->get<std::string>()) : std::nullopt;
            if (!c) Fail(where, "default is not a colour \"#RRGGBBAA\"");
            return *c;
        }
        case ShaderPropertyType::Vector: {
            if (!value) return Vector4();
            if (!value->is_array() || value->size() != 4) Fail(where, "default is not 4 numbers");
            float v[4];
            for (size_t i = 0; i < 4; ++i) {
                const auto& n = (*value)[i];
                if (!n.is_number() || !std::isfinite(n.get<float>())) Fail(where, "default is not 4 numbers within a float's range");
                v[i] = n.get<float>();
            }
            return Vector4(v[0], v[1], v[2], v[3]);
        }
        // The data's default is not looked at for a texture; the slot starts with no texture,
        // offset 0 and scale 1.
        case ShaderPropertyType::Texture: return TextureSlot{};
    }
    return 0.0f;
}

// Stops at the first bad entry, by which time the entries before it are already in the registry.
// Callers that need all or nothing must pass a scratch registry, as Declare does.
void ShaderRegistry::DeclareInto(ShaderRegistry& registry, const nlohmann::json& list, const std::string& source) {
    if (!list.is_array()) Fail(source, "shaders are not a list");
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            Fail(source, "a shader without a name");
        Shader shader;
        shader.name = entry["name"].get<std::string>();
        const std::string where = source + ": shader '" + shader.name + "'";
        if (entry.contains("queue")) {
            // Fields left out keep the defaults of Shader's members, here 2000. A queue written as
            // 2000.0 is refused, since JSON reads it as a floating-point number.
            if (!entry["queue"].is_number_integer()) Fail(where, "queue is not an integer");
            shader.renderQueue = entry["queue"].get<int>();
        }
        if (entry.contains("color")) {
            if (!entry["color"].is_string()) Fail(where, "color is not a text");
            shader.drawnColor = entry["color"].get<std::string>();
        }
        if (entry.contains("alpha")) {
            if (!entry["alpha"].is_string()) Fail(where, "alpha is not a text");
            shader.drawnAlpha = entry["alpha"].get<std::string>();
        }
        if (entry.contains("keywords")) {
            if (!entry["keywords"].is_array()) Fail(where, "keywords are not a list");
            for (const auto& k : entry["keywords"]) {
                if (!k.is_string()) Fail(where, "a keyword is not a text");
                shader.keywords.push_back(k.get<std::string>());
            }
        }
        if (entry.contains("properties")) {
            if (!entry["properties"].is_object()) Fail(where, "properties are not an object");
            // The JSON object hands out its keys sorted, so properties are stored in name order
            // and not in the order written.
            for (const auto& [name, p] : entry["properties"].items()) {
                const std::string at = where + ": property '" + name + "'";
                if (!p.is_object() || !p.contains("type") || !p["type"].is_string()) Fail(at, "no type");
                static const std::pair<const char*, ShaderPropertyType> kTypes[] = {
                    {"float", ShaderPropertyType::Float}, {"int", ShaderPropertyType::Int},
                    {"color", ShaderPropertyType::Color}, {"vector", ShaderPropertyType::Vector},
                    {"texture", ShaderPropertyType::Texture}};
                const std::string typeName = p["type"].get<std::string>();
                const auto* found = std::find_if(std::begin(kTypes), std::end(kTypes),
                                                 [&](const auto& t) { return typeName == t.first; });
                if (found == std::end(kTypes)) Fail(at, "unknown type '" + typeName + "'");
                shader.properties.push_back(
                    {name, found->second, ReadDefault(found->second, p.contains("default") ? &p["default"] : nullptr, at)});
            }
        }
        // This has to wait until the properties are read, because the alpha name is looked up
        // among them. In "Unlit/Transparent Fade" the name "_Alpha" passes, as it is declared
        // there as a float.
        if (!shader.drawnAlpha.empty()) {
            const ShaderProperty* alpha = shader.FindProperty(shader.drawnAlpha);
            if (!alpha || alpha->type != ShaderPropertyType::Float)
                Fail(where, "alpha '" + shader.drawnAlpha + "' is not a declared float property");
        }
        // The key is copied out first: a reference to shader.name would point into the object
        // being moved from.
        const std::string name = shader.name;
        registry.shaders.Set(name, std::move(shader));
    }
}

// Built on the first call, so code that runs during static initialisation elsewhere can already
// use it.
ShaderRegistry& Registry() {
    static ShaderRegistry registry;
    return registry;
}

}  // namespace

// A linear search. The pointer leads into the properties vector and is valid only while that
// vector is not changed.
const ShaderProperty* Shader::FindProperty(const std::string& property) const {
    for (const auto& p : properties)
        if (p.name == property) return &p;
    return nullptr;
}

const Shader* Shader::Find(const std::string& name) { return Registry().shaders.Find(name); }

void Shader::Declare(const nlohmann::json& shaders, const std::string& source) {
    // Checked whole before any is declared.
    ShaderRegistry checked;
    // The constructor has just put the standard shaders in. Left there, the loop below would copy
    // them over any standard shader that earlier data had replaced.
    checked.shaders.Clear();
    ShaderRegistry::DeclareInto(checked, shaders, source);
    for (const auto& [name, shader] : checked.shaders) Registry().shaders.Set(name, shader);
}

// Global keywords are plain texts in a set: they need not appear in a shader's own list, and
// enabling one twice equals enabling it once.
void Shader::EnableKeyword(const std::string& keyword) { Registry().globalKeywords.Add(keyword); }
void Shader::DisableKeyword(const std::string& keyword) { Registry().globalKeywords.Remove(keyword); }
bool Shader::IsKeywordEnabled(const std::string& keyword) { return Registry().globalKeywords.Contains(keyword); }

}  // namespace korv::engine
