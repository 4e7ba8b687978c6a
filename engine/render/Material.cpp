/*
 * Keeps a material's own property values on top of the defaults its shader declares, and converts
 * materials to and from JSON. Getters go through Value, which looks in the material first and then
 * in the shader; setters write only to the material. A texture with its offset and scale forms one
 * TextureSlot, which the three texture setters read, alter and store whole. FromJson checks each
 * entry and throws with the place of the fault, while ToJson writes only what the material itself
 * holds.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

#include "core/Exceptions.h"
#include "core/Numbers.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Texture.h"

namespace korv::engine {

namespace {

// Gives the fallback both for a missing value and for one of another type, so reading a colour
// property as a vector yields the fallback instead of throwing.
template <class V>
V ValueOr(const ShaderValue* value, V fallback) {
    if (!value) return fallback;
    if (const V* v = std::get_if<V>(value)) return *v;
    return fallback;
}

// Being noreturn, it lets callers go on after a failed check as if the check had passed. Callers
// lengthen `where` as they descend, giving messages such as "<material>: textures: <property>:
// offset: not 2 numbers".
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw InvalidDataException(where + ": " + what); }

// A number a float holds (a dump cannot write infinity).
float Finite(const nlohmann::json& j, const std::string& where) {
    if (!j.is_number() || !std::isfinite(j.get<float>())) Fail(where, "not a number within a float's range");
    return j.get<float>();
}

Vector2 TwoNumbers(const nlohmann::json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2) Fail(where, "not 2 numbers");
    return {Finite(j[0], where), Finite(j[1], where)};
}

// The picture at a resource path of the current world, or null for a null entry.
Texture* TextureAt(const nlohmann::json& j, const std::string& where) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) Fail(where, "not a resource path");
    // Checked before loading so that the error names the picture that was wanted; a null entry has
    // already returned and needs no world.
    World* world = World::CurrentOrNull();
    if (!world) Fail(where, "no world to load the picture '" + j.get<std::string>() + "' from");
    Texture* texture = Resources::Load<Texture2D>(j.get<std::string>());
    if (!texture) Fail(where, "no picture at the resource path '" + j.get<std::string>() + "'");
    return texture;
}

// One entry of "textures": a resource path (or null), or an object of texture, offset and scale.
void LoadTextureEntry(Material& m, const std::string& property, const nlohmann::json& v, const std::string& where) {
    const ShaderProperty* declared = m.shader().FindProperty(property);
    // Only a property declared with another type is refused. One the shader does not declare at
    // all is accepted and stored.
    if (declared && declared->type != ShaderPropertyType::Texture)
        Fail(where, "the shader '" + m.shader().name + "' declares it as no texture");
    if (!v.is_object()) {
        // The short form sets the picture alone; offset and scale stay as the slot had them.
        m.SetTexture(property, TextureAt(v, where));
        return;
    }
    // Each setting is optional, and because every setter keeps the rest of the slot, their order
    // does not matter.
    for (const auto& [key, value] : v.items()) {
        const std::string at = where + ": " + key;
        if (key == "texture") m.SetTexture(property, TextureAt(value, at));
        else if (key == "offset") m.SetTextureOffset(property, TwoNumbers(value, at));
        else if (key == "scale") m.SetTextureScale(property, TwoNumbers(value, at));
        else Fail(at, "unknown texture setting (texture, offset, scale)");
    }
}

nlohmann::json TextureEntry(const TextureSlot& slot) {
    World* world = World::CurrentOrNull();
    // A texture with no resource path, or any texture when there is no current world, is written
    // as null, which TextureAt reads back as no texture.
    const std::string path = world && slot.texture ? world->resources().PathOf(slot.texture.get()) : std::string();
    const nlohmann::json texture = path.empty() ? nlohmann::json() : nlohmann::json(path);
    // Offset (0, 0) with scale (1, 1) gives the short form, a bare path or null. An offset of
    // (0.5, 0) gives the object form with all three settings.
    if (slot.offset.x == 0 && slot.offset.y == 0 && slot.scale.x == 1 && slot.scale.y == 1) return texture;
    return {{"texture", texture}, {"offset", {slot.offset.x, slot.offset.y}}, {"scale", {slot.scale.x, slot.scale.y}}};
}

}  // namespace

// The rest of the class dereferences shader_ without a check, so a null argument is replaced by
// "Standard", which Shader::Find must know.
Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::Find("Standard")) {}

// The Object base is built afresh instead of being copied. The copy shares the shader but has its
// own values and keywords, so later changes to one material's properties leave the other alone.
Material::Material(const Material& other)
    : Object(), name(other.name), shader_(other.shader_), values_(other.values_), keywords_(other.keywords_),
      renderQueue_(other.renderQueue_) {}

void Material::SetShader(const Shader* shader) {
    // Null is ignored to keep shader_ usable. Values stay stored by name, so those set under the
    // former shader still take precedence over the new shader's defaults.
    if (shader) shader_ = shader;
}

// Asks the shader's declarations only: a value set under an undeclared name can be read back, yet
// gives false here.
bool Material::HasProperty(const std::string& property) const { return shader_->FindProperty(property) != nullptr; }

// The result points into the material's values or the shader's declaration, so use it at once and
// do not hold it across a setter or a change of shader. Null means that neither knows the name.
const ShaderValue* Material::Value(const std::string& property) const {
    if (const ShaderValue* v = values_.Find(property)) return v;
    const ShaderProperty* declared = shader_->FindProperty(property);
    return declared ? &declared->defaultValue : nullptr;
}

float Material::GetFloat(const std::string& property) const {
    const ShaderValue* v = Value(property);
    // Ints and floats are read across: a property set with SetInt to 3 reads as 3.0 here, where
    // ValueOr alone would give 0.
    if (v && std::holds_alternative<int>(*v)) return static_cast<float>(std::get<int>(*v));
    return ValueOr(v, 0.0f);
}
void Material::SetFloat(const std::string& property, float value) { values_.Set(property, value); }
int Material::GetInt(const std::string& property) const {
    const ShaderValue* v = Value(property);
    // Converted through ToInt32 because a plain cast of a float outside int's range is undefined
    // in C++.
    if (v && std::holds_alternative<float>(*v)) return korv::ToInt32(std::get<float>(*v));
    return ValueOr(v, 0);
}
void Material::SetInt(const std::string& property, int value) { values_.Set(property, value); }
Color Material::GetColor(const std::string& property) const { return ValueOr(Value(property), Color::clear()); }
void Material::SetColor(const std::string& property, Color value) { values_.Set(property, value); }
Vector4 Material::GetVector(const std::string& property) const { return ValueOr(Value(property), Vector4()); }
void Material::SetVector(const std::string& property, Vector4 value) { values_.Set(property, value); }

Color Material::drawnColor() const {
    Color c = GetColor(shader_->drawnColor);
    // The separate alpha multiplies the colour's own: 0.8 with a drawnAlpha value of 0.5 gives
    // 0.4. It is clamped to 0..1 first, so it can only lower a positive alpha.
    if (!shader_->drawnAlpha.empty()) c.a *= std::clamp(GetFloat(shader_->drawnAlpha), 0.0f, 1.0f);
    return c;
}

Color Material::drawnTint() const {
    // Differs from drawnColor when the shader declares no drawn colour: there drawnColor would
    // fall back to clear and a multiplied picture would vanish, so white is used, with the
    // separate alpha if there is one.
    if (shader_->FindProperty(shader_->drawnColor)) return drawnColor();
    Color c = Color::white();
    if (!shader_->drawnAlpha.empty()) c.a = std::clamp(GetFloat(shader_->drawnAlpha), 0.0f, 1.0f);
    return c;
}

TextureSlot Material::Slot(const std::string& property) const { return ValueOr(Value(property), TextureSlot{}); }

Texture* Material::GetTexture(const std::string& property) const { return Slot(property).texture.get(); }
void Material::SetTexture(const std::string& property, Texture* texture) {
    // Starts from the current slot, possibly the shader's default, so changing the picture keeps
    // offset and scale. Storing the result gives the material its own copy of all three.
    TextureSlot slot = Slot(property);
    slot.texture = texture;
    values_.Set(property, slot);
}
Vector2 Material::GetTextureOffset(const std::string& property) const { return Slot(property).offset; }
void Material::SetTextureOffset(const std::string& property, Vector2 offset) {
    TextureSlot slot = Slot(property);
    slot.offset = offset;
    values_.Set(property, slot);
}
Vector2 Material::GetTextureScale(const std::string& property) const { return Slot(property).scale; }
void Material::SetTextureScale(const std::string& property, Vector2 scale) {
    TextureSlot slot = Slot(property);
    slot.scale = scale;
    values_.Set(property, slot);
}

void Material::EnableKeyword(const std::string& keyword) { keywords_.Add(keyword); }
void Material::DisableKeyword(const std::string& keyword) { keywords_.Remove(keyword); }
bool Material::IsKeywordEnabled(const std::string& keyword) const { return keywords_.Contains(keyword); }

void Material::SetShaderKeywords(const std::vector<std::string>& keywords) {
    keywords_.Clear();
    for (const auto& k : keywords) keywords_.Add(k);
}
std::vector<std::string> Material::shaderKeywords() const {
    std::vector<std::string> out;
    for (const auto& k : keywords_) out.push_back(k);
    return out;
}

std::unique_ptr<Material> Material::FromJson(const nlohmann::json& json, const std::string& where) {
    if (!json.is_object()) Fail(where, "a material is not an object");
    // The shader is settled before the loop because the constructor needs it and texture entries
    // are checked against its declarations. JSON objects iterate in key order, so "floats" would
    // otherwise come before "shader".
    const Shader* shader = Shader::Find("Standard");
    if (json.contains("shader")) {
        if (!json["shader"].is_string()) Fail(where, "shader is not a text");
        shader = Shader::Find(json["shader"].get<std::string>());
        if (!shader) Fail(where, "unknown shader '" + json["shader"].get<std::string>() + "'");
    }
    auto m = std::make_unique<Material>(shader);
    for (const auto& [key, value] : json.items()) {
        const std::string at = where + ": " + key;
        if (key == "shader") continue;
        if (key == "name") {
            if (!value.is_string()) Fail(at, "not a text");
            m->name = value.get<std::string>();
        } else if (key == "renderQueue") {
            if (!value.is_number_integer()) Fail(at, "not an integer");
            m->SetRenderQueue(value.get<int>());
        } else if (key == "keywords") {
            if (!value.is_array()) Fail(at, "not a list");
            for (const auto& k : value) {
                if (!k.is_string()) Fail(at, "a keyword is not a text");
                m->EnableKeyword(k.get<std::string>());
            }
        } else if (key == "floats" || key == "ints" || key == "colors" || key == "vectors") {
            // The four groups share one walk, and the group's key decides how each value is
            // checked and stored. Names are not compared with the shader's declarations here.
            if (!value.is_object()) Fail(at, "not an object");
            for (const auto& [property, v] : value.items()) {
                const std::string in = at + ": " + property;
                if (key == "floats") {
                    m->SetFloat(property, Finite(v, in));
                } else if (key == "ints") {
                    if (!v.is_number_integer()) Fail(in, "not an integer");
                    m->SetInt(property, v.get<int>());
                } else if (key == "colors") {
                    // An entry that is not a text and a text that does not parse both end up
                    // empty, so one check covers both.
                    auto c = v.is_string() ? ColorUtility::TryParseHtmlString(v.get<std::string>()) : std::nullopt;
                    if (!c) Fail(in, "not a colour \"#RRGGBBAA\"");
                    m->SetColor(property, *c);
                } else {
                    if (!v.is_array() || v.size() != 4) Fail(in, "not 4 numbers");
                    m->SetVector(property, {Finite(v[0], in), Finite(v[1], in), Finite(v[2], in), Finite(v[3], in)});
                }
            }
        } else if (key == "textures") {
            if (!value.is_object()) Fail(at, "not an object");
            for (const auto& [property, v] : value.items()) LoadTextureEntry(*m, property, v, at + ": " + property);
        } else {
            // Unknown keys are refused so that a misspelt setting is reported instead of being
            // silently dropped.
            Fail(at, "unknown material setting");
        }
    }
    return m;
}

nlohmann::json Material::ToJson() const {
    nlohmann::json j = {{"shader", shader_->name}};
    if (!name.empty()) j["name"] = name;
    // A queue of -1 is left out, and FromJson then keeps the queue a new material starts with.
    if (renderQueue_ != -1) j["renderQueue"] = renderQueue_;
    if (!shaderKeywords().empty()) j["keywords"] = shaderKeywords();
    // Shader defaults are not written, so a material read back takes them from its shader again.
    // Indexing creates a group on first use, which keeps empty groups out of the result.
    for (const auto& [property, value] : values_) {
        if (const float* f = std::get_if<float>(&value)) j["floats"][property] = *f;
        else if (const int* i = std::get_if<int>(&value)) j["ints"][property] = *i;
        else if (const Color* c = std::get_if<Color>(&value)) j["colors"][property] = "#" + ColorUtility::ToHtmlStringRGBA(*c);
        else if (const Vector4* v = std::get_if<Vector4>(&value)) j["vectors"][property] = {v->x, v->y, v->z, v->w};
        else if (const TextureSlot* t = std::get_if<TextureSlot>(&value)) j["textures"][property] = TextureEntry(*t);
    }
    return j;
}

}  // namespace korv::engine
