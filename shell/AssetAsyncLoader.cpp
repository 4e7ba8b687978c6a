/*
 * Load hands the bundle and object names to AssetsLoader in a coroutine, and OnLoaded places the
 * arriving instance under this transform and tells the listeners. On an inactive object Load only
 * sets a flag, and OnEnable repeats the call. Unload goes the other way, and emptying _asset lets
 * a later Load start again.
 */
#include "shell/AssetAsyncLoader.h"

#include <algorithm>

#include "core/TextCompare.h"
#include "engine/ComponentType.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "shell/AssetsLoader.h"

namespace engine = korv::engine;

// Listeners are raw pointers that are not owned, so each has to be removed before it is destroyed.
// Adding one twice keeps a single entry.
void AssetAsyncLoader::AddListener(IListener* listener) {
    if (std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) _listeners.push_back(listener);
}

void AssetAsyncLoader::RemoveListener(IListener* listener) { std::erase(_listeners, listener); }

void AssetAsyncLoader::Load() {
    if (_asset) return;
    if (gameObject()->activeInHierarchy()) {
        // The component may be gone by the time the instance arrives; the handle then yields null
        // and OnLoaded is not called.
        engine::Ref<AssetAsyncLoader> self(this);
        StartCoroutine(AssetsLoader::Instance()->InstantiateGameObjectAsync(
            assetBundle, assetName, [self](engine::GameObject* instance) {
                if (AssetAsyncLoader* loader = self.get()) loader->OnLoaded(instance);
            }));
        _isCoroutinePending = false;
    } else {
        _isCoroutinePending = true;
    }
}

void AssetAsyncLoader::OnEnable() {
    if (_isCoroutinePending) Load();
}

void AssetAsyncLoader::OnLoaded(engine::GameObject* instance) {
    // With no instance _asset stays empty, so Load can be tried again, and the listeners hear
    // nothing.
    if (!instance) return;
    _asset = instance;
    engine::Transform* t = instance->transform();
    t->SetParent(transform(), false);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    // The loop runs over a copy, so a listener may add or remove listeners from within its
    // callback.
    const std::vector<IListener*> listeners = _listeners;
    for (IListener* listener : listeners) listener->OnAssetLoad(instance);
}

void AssetAsyncLoader::Unload() {
    engine::GameObject* instance = _asset.get();
    if (!instance) return;
    const std::vector<IListener*> listeners = _listeners;
    // Listeners are told before the destruction, while the instance can still be used.
    for (IListener* listener : listeners) listener->OnAssetUnload(instance);
    engine::Destroy(instance);
    _asset = nullptr;
}

void AssetAsyncLoader::RegisterType() {
    engine::ComponentTypes::Register<AssetAsyncLoader>("AssetAsyncLoader")
        .Field("assetBundle", &AssetAsyncLoader::assetBundle)
        .Field("assetName", &AssetAsyncLoader::assetName)
        .Message("Load", &AssetAsyncLoader::Load)
        .Message("Unload", &AssetAsyncLoader::Unload);
}

std::vector<std::string> PreloadBundlesConfig::GetBundlesForScene(const std::string& scene) const {
    for (const auto& config : configs)
        if (korv::EqualsIgnoreCase(config.sceneName, scene)) return config.bundleNames;
    return {};
}
