#pragma once
// Puts one object from a content bundle under its own scene object and tells
// its listeners when the object arrives and leaves. A load asked for while
// the object is inactive waits until the component is enabled.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class AssetAsyncLoader : public korv::engine::Behaviour {
public:
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnAssetLoad(korv::engine::GameObject* asset) = 0;
        virtual void OnAssetUnload(korv::engine::GameObject* asset) = 0;
    };

    std::string assetBundle;
    std::string assetName;

    void AddListener(IListener* listener);
    void RemoveListener(IListener* listener);
    void Load();
    void Unload();
    void OnEnable() override;
    korv::engine::GameObject* asset() const { return _asset.get(); }

    // Scene data: the bundle and object names; the messages "Load" and "Unload".
    static void RegisterType();

private:
    void OnLoaded(korv::engine::GameObject* instance);

    bool _isCoroutinePending = false;
    korv::engine::Ref<korv::engine::GameObject> _asset;
    std::vector<IListener*> _listeners;
};

// Per-scene bundle lists (nothing in the client consults them).
struct PreloadBundlesConfig {
    struct BundleConfig {
        std::string sceneName;
        std::vector<std::string> bundleNames;
    };
    struct PreloadAsset {
        std::string assetName;
        std::string bundleName;
    };
    std::vector<BundleConfig> configs;
    std::vector<PreloadAsset> preloadAssets;

    // The first entry whose scene name equals the scene, case ignored; empty when none.
    std::vector<std::string> GetBundlesForScene(const std::string& scene) const;
};
