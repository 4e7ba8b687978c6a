#pragma once
// Materials: a shader and values for its properties by name, keywords and a
// render queue. A property a material never set reads as the shader's default.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Dictionary.h"
#include "engine/Object.h"
#include "engine/render/Shader.h"

namespace korv::engine {

class Texture;

class Material : public Object {
public:
    // Of the shader (the standard one when null).
    explicit Material(const Shader* shader = nullptr);
    // A copy with its own values and keywords (the name kept).
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    std::string name;

    const Shader& shader() const { return *shader_; }
    void SetShader(const Shader* shader);

    // Declared by the shader.
    bool HasProperty(const std::string& property) const;

    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value);
    int GetInt(const std::string& property) const;
    void SetInt(const std::string& property, int value);
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color value);
    Vector4 GetVector(const std::string& property) const;
    void SetVector(const std::string& property, Vector4 value);
    Texture* GetTexture(const std::string& property) const;
    void SetTexture(const std::string& property, Texture* texture);
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureOffset(const std::string& property, Vector2 offset);
    Vector2 GetTextureScale(const std::string& property) const;
    void SetTextureScale(const std::string& property, Vector2 scale);

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    // The colour the world pass fills with: the shader's drawn colour property, its alpha scaled by the
    // shader's alpha float when it has one.
    Color drawnColor() const;
    // What a texture drawn by the world pass is multiplied by: the drawn colour, or white (its alpha
    // scaled by the alpha float) for a shader without the drawn colour property.
    Color drawnTint() const;
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;
    // In the order they were enabled.
    std::vector<std::string> shaderKeywords() const;
    // Replaces the keyword list by these, in this order.
    void SetShaderKeywords(const std::vector<std::string>& keywords);

    // The shader's queue while -1.
    int renderQueue() const { return renderQueue_ < 0 ? shader_->renderQueue : renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue < -1 ? -1 : queue; }

    // From data: {"name": "Red", "shader": "Standard", "renderQueue": -1,
    //   "keywords": ["_EMISSION"], "floats": {"_Glossiness": 0.2}, "ints": {...},
    //   "colors": {"_Color": "#FF0000FF"}, "vectors": {"_Tint": [1, 2, 3, 4]},
    //   "textures": {"_MainTex": "Textures/Effects/BlastAtlas",
    //                "_Mask": {"texture": "Textures/Mask", "offset": [0, 0], "scale": [1, 1]}}}.
    // A texture is the picture at its resource path (loaded through the current world's
    // resources, so materials naming one path share it), or null for none; a property the
    // shader declares must be a texture one. Throws InvalidDataException naming the place and
    // what is wrong (a missing picture included).
    static std::unique_ptr<Material> FromJson(const nlohmann::json& json, const std::string& where);
    nlohmann::json ToJson() const;

private:
    const ShaderValue* Value(const std::string& property) const;
    TextureSlot Slot(const std::string& property) const;

    const Shader* shader_;
    korv::Dictionary<std::string, ShaderValue> values_;
    korv::HashSet<std::string> keywords_;
    int renderQueue_ = -1;
};

}  // namespace korv::engine
