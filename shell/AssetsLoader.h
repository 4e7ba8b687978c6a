#pragma once
// The client's front of the content bundles: it owns the content server's two
// base addresses, initialises the bundle manager (manifest, size table,
// cached-bundle check) retrying over both addresses with a retry dialog, and
// gets objects, assets and scenes out of bundles for the rest of the client.
//
// The base addresses are settings. Bundles are checked against the
// manifest's hashes, but the manifest itself has no hash to check, so an
// address must be HTTPS, file://, or plain HTTP to a loopback host.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "shell/AssetBundleManager.h"
#include "shell/SingletonCrossScene.h"

class AssetsLoader : public SingletonCrossScene<AssetsLoader> {
public:
    static constexpr const char* SINGLETON_NAME = "AssetsLoader";
    static constexpr const char* kBundlesPath = "/res/games/korvane/bundles";
    static constexpr const char* kDefaultContentHost = "https://content.korvane.game";
    using Operation = AssetBundles::AssetBundleManager::Operation;
    using SuccessAction = std::function<void(AssetBundles::AssetBundleLoadAssetOperation*)>;

    // The base addresses, tried in this order. Throws ArgumentException naming
    // the setting for an address that is not HTTPS, file:// or loopback HTTP.
    static void SetAssetBundlesURLS(std::array<std::string, 2> urls);
    static const std::array<std::string, 2>& assetBundlesURLS() { return _assetBundlesURLS; }
    // Whether a base address may be used (see above).
    static bool IsAllowedBaseAddress(const std::string& url);
    // Reads a command line's "--bundles URL[,URL]": at most two base addresses,
    // each allowed; false with the reason in `error` otherwise.
    static bool ParseBaseAddresses(const std::string& value, std::vector<std::string>& urls, std::string& error);

    korv::engine::Routine Init();
    static bool IsInited() { return _isInited; }
    static int currentUrl() { return _currentUrl; }
    // Moves to the next base address; true when the choice came back to the first.
    static bool ToggleAssetBundleURLWithError();
    korv::engine::Routine TryToInitialize();
    korv::engine::Routine ExecuteRequest(std::function<Operation()> createRequest, SuccessAction successCallback);

    korv::engine::Routine InstantiateGameObjectAsync(std::string assetBundle, std::string assetName,
                                                     std::function<void(korv::engine::GameObject*)> callback);
    korv::engine::GameObject* InstantiateGameObjectSync(const std::string& assetBundle, const std::string& assetName);
    static std::string GetUnitName(const std::string& unitName);
    korv::engine::GameObject* InstantiateUnitSync(const std::string& unitName);

    template <class T>
    korv::engine::Routine GetAssetAsync(std::string assetBundle, std::string assetName,
                                        std::function<void(T*, bool error)> callback) {
        co_await Init();
        auto operation = AssetBundles::AssetBundleManager::LoadAssetAsync(assetBundle, assetName, typeid(T));
        if (!operation) {
            if (callback) callback(nullptr, true);
            co_return;
        }
        co_await *operation;
        if (callback) callback(operation->template GetAsset<T>(), operation->Error());
    }

    // Loads a scene out of its bundle; the platform's request does not exist
    // yet (it starts once the bundle is readable), so this is none.
    korv::engine::AsyncOperation* LoadLevelAsync(const std::string& assetBundleName, const std::string& levelName,
                                                 bool isAdditive);

    static void ResetForTests();

private:
    static korv::engine::Routine RunOperation(Operation operation);

    static inline bool _isInited = false;
    static inline std::array<std::string, 2> _assetBundlesURLS = {std::string(kDefaultContentHost) + kBundlesPath,
                                                                  std::string(kDefaultContentHost) + kBundlesPath};
    static inline int _currentUrl = -1;
};
