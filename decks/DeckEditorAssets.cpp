/*
 * Turns resource paths into templates and sprites, answering null or an empty string when a path
 * yields nothing.
 */
#include "decks/DeckEditorAssets.h"

#include "engine/render/Texture.h"

namespace KorvaneClient {

namespace engine = korv::engine;

engine::GameObject* DeckEditorAssets::Template(const std::string& path) const {
    if (path.empty()) return nullptr;
    engine::GameObject* root = engine::Resources::Load<engine::GameObject>(path);
    // A template file that does not load has been logged by the resources.
    if (!root && !_logged.Contains(path) && !engine::ResourceStore::ReadBytes(path + ".template.json"))
        LogOnce(path, "no template at the resource path '" + path + "'");
    return root;
}

std::string DeckEditorAssets::Sprite(const std::string& path) {
    if (path.empty() || !engine::Resources::Load<engine::Sprite>(path)) return {};
    return path;
}

void DeckEditorAssets::LogOnce(const std::string& path, const std::string& what) const {
    // The path alone is the key: once it has been logged for one reason, a different problem with
    // the same path stays silent in this object.
    if (_logged.Add(path)) Log::Error(_owner + ": " + what);
}

}  // namespace KorvaneClient
