/*
 * Registers the loaders through which a resource path becomes a texture or a sprite. The texture
 * loader decodes a PNG under the world's pixel limit; the sprite loader asks Resources for that
 * texture and wraps its whole area, taking pivot and border from an optional JSON file. A missing
 * picture, a picture that fails to decode and a malformed setting all end in an exception that
 * names the file.
 */
#include "engine/render/ImageAssets.h"

#include <cmath>
#include <filesystem>
#include <typeindex>

#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/JsonText.h"
#include "core/Stream.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Texture.h"

namespace korv::engine {

namespace {

// Empty when the path resolves to no file as well as when nothing is read from it, so callers test
// one result.
std::optional<korv::Bytes> ReadBytes(const std::string& resourcePath) {
    auto file = Files::ResourceFile(resourcePath);
    return file ? korv::ReadFileIfExists(*file) : std::nullopt;
}

LoadedAsset LoadTexture(World& world, const std::string& path) {
    LoadedAsset out;
    auto bytes = ReadBytes(path + ".png");
    // A picture is asked for by what draws it: its absence is a fault of the resources.
    if (!bytes) throw IOException("the picture '" + path + "' is missing (" + path + ".png)");
    auto texture = std::make_unique<Texture2D>();
    try {
        texture->LoadImage(*bytes, world.settings().maxTexturePixels);
    } catch (const ImageError& e) {
        // The decoder sees only bytes, so the path is added to its message here.
        throw InvalidDataException(path + ".png: " + e.what());
    }
    texture->name = std::filesystem::path(path).filename().string();
    // The plain pointer is taken before the move, which leaves `texture` null.
    out.asset = texture.get();
    out.owned = std::move(texture);
    return out;
}

// The check is made on the converted float: 1e40 is valid JSON but becomes infinity here and is
// refused.
float Number(const nlohmann::json& j, const std::string& where) {
    if (!j.is_number() || !std::isfinite(j.get<float>())) throw InvalidDataException(where + ": not a number within a float's range");
    return j.get<float>();
}

LoadedAsset LoadSprite(World&, const std::string& path) {
    LoadedAsset out;
    Texture2D* texture = Resources::Load<Texture2D>(path);
    if (!texture) return out;
    Vector4 border;
    Vector2 pivot{0.5f, 0.5f};
    const std::string file = path + ".sprite.json";
    // Without this file the pivot stays at the centre and the border at its default; either key
    // may also be left out.
    if (auto bytes = ReadBytes(file)) {
        const nlohmann::json json = ParseJsonText(*bytes, file);
        if (!json.is_object()) throw InvalidDataException(file + ": not a JSON object");
        if (json.contains("border")) {
            const auto& b = json["border"];
            if (!b.is_array() || b.size() != 4) throw InvalidDataException(file + ": border: expected 4 numbers");
            border = {Number(b[0], file), Number(b[1], file), Number(b[2], file), Number(b[3], file)};
        }
        if (json.contains("pivot")) {
            const auto& p = json["pivot"];
            if (!p.is_array() || p.size() != 2) throw InvalidDataException(file + ": pivot: expected 2 numbers");
            pivot = {Number(p[0], file), Number(p[1], file)};
        }
    }
    auto sprite = Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                                 pivot, border);
    out.asset = sprite.get();
    out.owned = std::move(sprite);
    return out;
}

}  // namespace

void RegisterImageLoaders() {
    ResourceStore::RegisterLoader(std::type_index(typeid(Texture2D)), LoadTexture);
    ResourceStore::RegisterLoader(std::type_index(typeid(Sprite)), LoadSprite);
}

}  // namespace korv::engine
