#pragma once
// The asynchronous work of the content-bundle manager: downloading a bundle,
// loading an asset or a scene out of one. The manager advances every running
// operation once a frame (Update); a step routine can wait on one, which
// resumes once IsDone() answers true.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleDownload.h"

namespace AssetBundles {

// One bundle held in memory, with its reference count.
class LoadedAssetBundle {
public:
    explicit LoadedAssetBundle(std::unique_ptr<korv::engine::AssetBundle> assetBundle)
        : m_AssetBundle(std::move(assetBundle)) {}
    std::unique_ptr<korv::engine::AssetBundle> m_AssetBundle;
    int32_t m_ReferencedCount = 1;
    // Run after the bundle has been released.
    std::function<void()> unload;
    // Releases the bundle in the platform (objects taken out of it stay), then runs `unload`.
    void OnUnload();
};

class AssetBundleLoadOperation : public korv::engine::IPolledOperation {
public:
    // The enumerator's advance: true as long as the operation is not done.
    bool MoveNext() const { return !IsDone(); }
    void Reset() {}
    // Advances by one frame; true while the operation still needs updates.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
    // The operation's error text is present and not empty.
    virtual bool Error() const = 0;
    // The platform's scene-load request, or none.
    virtual korv::engine::AsyncOperation* GetAsyncOperation() const { return nullptr; }
    bool isDone() const override { return IsDone(); }
};

class AssetBundleDownloadOperation : public AssetBundleLoadOperation {
public:
    explicit AssetBundleDownloadOperation(std::string bundleName) : assetBundleName(std::move(bundleName)) {}
    bool Update() override;
    bool IsDone() const override { return done; }
    bool Error() const override { return !error.empty(); }
    virtual bool downloadIsDone() const = 0;
    virtual float progress() const = 0;
    virtual void FinishDownload() = 0;
    virtual std::string GetSourceURL() const = 0;

    bool done = false;
    std::string assetBundleName;
    // Set on success; the manager takes it into its table.
    std::unique_ptr<LoadedAssetBundle> assetBundle;
    std::string error;
};

class AssetBundleDownloadFromWebOperation : public AssetBundleDownloadOperation {
public:
    // Throws ArgumentNullException naming "www" without a request.
    AssetBundleDownloadFromWebOperation(std::string bundleName, std::unique_ptr<korv::engine::BundleDownload> www);
    bool downloadIsDone() const override { return !m_WWW || m_WWW->isDone(); }
    float progress() const override { return m_WWW ? m_WWW->progress() : 1.0f; }
    void FinishDownload() override;
    std::string GetSourceURL() const override { return m_Url; }

protected:
    std::unique_ptr<korv::engine::BundleDownload> m_WWW;
    std::string m_Url;
};

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string assetbundleName, std::string levelName, bool isAdditive)
        : m_AssetBundleName(std::move(assetbundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}
    bool Update() override;
    bool IsDone() const override;
    bool Error() const override { return !m_DownloadingError.empty(); }
    korv::engine::AsyncOperation* GetAsyncOperation() const override { return m_Request; }

protected:
    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive;
    std::string m_DownloadingError;
    // The error is logged (and reported) by the first IsDone that sees it, not by every one.
    mutable bool m_ErrorReported = false;
    // Kept by the world's scene manager.
    korv::engine::AsyncOperation* m_Request = nullptr;
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    // The loaded object as a T, or none.
    template <class T>
    T* GetAsset() const {
        return dynamic_cast<T*>(GetAssetObject());
    }
    virtual korv::engine::Object* GetAssetObject() const = 0;
};

class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    // How often a load that completes without an object is started before the
    // operation ends with "{asset} not found in bundle {bundle}".
    static constexpr int kMaxLoadAttempts = 3;
    static constexpr int kLoadPriority = 2000;

    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, std::type_index type)
        : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}
    bool Update() override;
    bool IsDone() const override;
    bool Error() const override { return !m_DownloadingError.empty(); }
    korv::engine::Object* GetAssetObject() const override;

protected:
    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::string m_DownloadingError;
    // The error is logged (and reported) by the first IsDone that sees it, not by every one.
    mutable bool m_ErrorReported = false;
    std::type_index m_Type;
    korv::engine::AssetBundleRequest* m_Request = nullptr;
    // The bundle that owns m_Request (a request lives as long as its bundle).
    korv::engine::Ref<korv::engine::AssetBundle> m_RequestBundle;
    int m_Attempts = 0;

    bool RequestAlive() const { return m_Request && m_RequestBundle; }
};

// Loads the manifest object out of the manifest bundle and installs it.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    using AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull;
    bool Update() override;
};

// A preset object, for a development mode without bundles (no flow of the client makes one).
class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadAssetOperationSimulation(korv::engine::Object* simulatedObject)
        : m_SimulatedObject(simulatedObject) {}
    bool Update() override { return false; }
    bool IsDone() const override { return true; }
    bool Error() const override { return false; }
    korv::engine::Object* GetAssetObject() const override { return m_SimulatedObject.get(); }

private:
    korv::engine::Ref<korv::engine::Object> m_SimulatedObject;
};

}  // namespace AssetBundles
