/*
 * Keeps the content base addresses, points the bundle manager at one of them and hands out objects
 * and scenes from bundles. Init selects an address and runs two requests through ExecuteRequest,
 * which changes address after each failure. InstantiateGameObjectAsync awaits Init itself, while
 * the synchronous methods need their bundle loaded beforehand. The addresses, the current index
 * and the initialised flag are static, so the whole process shares them.
 */
#include "shell/AssetsLoader.h"

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/TextUtils.h"
#include "engine/platform/SystemInfo.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/BundlesData.h"
#include "shell/ConnectionManager.h"

using AssetBundles::AssetBundleManager;
using korv::engine::Routine;
namespace engine = korv::engine;

namespace {

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (!host.starts_with("127.")) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (c < '0' || c > '9') return false;
    }
    return dots == 3;
}

// The host of "http://host[:port]/...", lower case.
std::string HostOf(const std::string& url, size_t schemeLength) {
    const std::string rest = url.substr(schemeLength);
    std::string authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string::npos) return "";  // no user part in a content address
    // A bracketed IPv6 host contains colons, so it is cut after the ']' and not at the first ':'.
    // If the ']' is absent, npos + 1 wraps to 0 and the host is empty, which IsAllowedBaseAddress
    // refuses. "LOCALHOST:8080" becomes "localhost" after the loop below.
    std::string host = authority.starts_with("[") ? authority.substr(0, authority.find(']') + 1)
                                                   : authority.substr(0, authority.find(':'));
    for (char& c : host) c = korv::AsciiToLower(c);
    return host;
}

}  // namespace

bool AssetsLoader::IsAllowedBaseAddress(const std::string& url) {
    if (korv::StartsWithIgnoreCase(url, "https://")) return !HostOf(url, 8).empty();
    if (korv::StartsWithIgnoreCase(url, "file://")) return true;
    if (korv::StartsWithIgnoreCase(url, "http://")) return IsLoopbackHost(HostOf(url, 7));
    return false;
}

bool AssetsLoader::ParseBaseAddresses(const std::string& value, std::vector<std::string>& urls, std::string& error) {
    urls.clear();
    size_t start = 0;
    for (;;) {
        const size_t comma = value.find(',', start);
        // Empty pieces are kept, so an empty value or a trailing comma yields an empty address,
        // which the check below refuses.
        urls.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (urls.size() > 2) {
        error = "--bundles: at most two base addresses, separated by a comma";
        return false;
    }
    for (const std::string& url : urls)
        if (!IsAllowedBaseAddress(url)) {
            error = "--bundles: \"" + url + "\" is not an HTTPS, file:// or loopback HTTP address";
            return false;
        }
    return true;
}

void AssetsLoader::SetAssetBundlesURLS(std::array<std::string, 2> urls) {
    // Both addresses are checked before the move, so a throw leaves the earlier pair in place. The
    // bundle manager gets a new address only at the next toggle.
    for (size_t i = 0; i < urls.size(); ++i)
        if (!IsAllowedBaseAddress(urls[i]))
            throw korv::ArgumentException("AssetsLoader.assetBundlesURLS[" + std::to_string(i) + "] \"" + urls[i] +
                                          "\" is refused: a content address must be HTTPS, file:// or plain HTTP "
                                          "to a loopback host");
    _assetBundlesURLS = std::move(urls);
}

bool AssetsLoader::ToggleAssetBundleURLWithError() {
    // From the initial -1 the first call selects 0 and returns true; the next ones give 1 (false),
    // 0 (true) and so on.
    _currentUrl = std::max(_currentUrl + 1, 0) % static_cast<int>(_assetBundlesURLS.size());
    const std::string& server = _assetBundlesURLS[static_cast<size_t>(_currentUrl)];
    const std::string base =
        server + "/" + engine::ApplicationInfo::version() + "/" + korv::ToUpperText(BuildSettings::Instance().BuildType);
    AssetBundleManager::SetSourceAssetBundleURL(base, false);
    Log::Debug("AssetsLoader toggle to: " + server);
    return _currentUrl == 0;
}

Routine AssetsLoader::Init() {
    if (_isInited) co_return;
    // Needed without any error too: it turns the initial -1 into the first address and passes it
    // to the manager before the first request.
    ToggleAssetBundleURLWithError();
    co_await TryToInitialize();
    AssetBundleManager::CheckCachedBundles();
    _isInited = true;
}

Routine AssetsLoader::TryToInitialize() {
    co_await ExecuteRequest(
        [] {
            // Part of the factory, so that each retry drops the errors of the try before it.
            AssetBundleManager::DropInitializationErrors();
            return Operation(AssetBundleManager::Initialize());
        },
        nullptr);
    co_await ExecuteRequest(
        [] {
            AssetBundleManager::DropBundleErrors(AssetBundleManager::kSizeTableBundle);
            return Operation(AssetBundleManager::LoadAssetAsync(AssetBundleManager::kSizeTableBundle,
                                                                AssetBundleManager::kSizeTableAsset,
                                                                typeid(engine::TextAsset)));
        },
        [](AssetBundles::AssetBundleLoadAssetOperation* request) { AssetBundleManager::LoadBundlesInfo(request); });
}

// With the first address current, a failure moves to the second and retries at once; a failure
// there returns to the first and waits for the dialog. A request that begins on the second address
// thus reaches the dialog after one failure.
Routine AssetsLoader::ExecuteRequest(std::function<Operation()> createRequest, SuccessAction successCallback) {
    while (true) {
        // Shared with the dialog's callback, which may outlive this pass. A new flag each time
        // keeps a late call from an earlier dialog from ending a later wait.
        auto retry = std::make_shared<bool>(false);
        Operation request = createRequest();
        co_await *request;
        if (!request->Error()) {
            auto* asset = dynamic_cast<AssetBundles::AssetBundleLoadAssetOperation*>(request.get());
            if (successCallback && asset) successCallback(asset);
            co_return;
        }
        if (ToggleAssetBundleURLWithError()) {
            AnalyticsHelper::OnApplicationLoadBundleError("Initialization");
            ConnectionManager::SetErrorMessageCallback([retry] { *retry = true; });
            ConnectionManager::ShowDialog();
            while (!*retry) co_await engine::WaitForNextFrame{};
        }
    }
}

Routine AssetsLoader::InstantiateGameObjectAsync(std::string assetBundle, std::string assetName,
                                                 std::function<void(engine::GameObject*)> callback) {
    co_await Init();
    auto operation = AssetBundleManager::LoadAssetAsync(assetBundle, assetName, typeid(engine::GameObject));
    if (!operation) co_return;
    co_await *operation;
    engine::GameObject* original = operation->GetAsset<engine::GameObject>();
    engine::GameObject* copy = original ? engine::Instantiate(original) : nullptr;
    if (callback) callback(copy);
}

// Starts no bundle load: null means that the bundle is not loaded or yielded no such asset.
engine::GameObject* AssetsLoader::InstantiateGameObjectSync(const std::string& assetBundle, const std::string& assetName) {
    if (!AssetBundleManager::IsAssetBundleLoaded(assetBundle)) return nullptr;
    std::string error;
    AssetBundles::LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle(assetBundle, error);
    if (!bundle || !bundle->m_AssetBundle) return nullptr;
    auto* original = bundle->m_AssetBundle->LoadAsset<engine::GameObject>(assetName);
    return original ? engine::Instantiate(original) : nullptr;
}

// "Archer" becomes "Archer_Unit", and "Archer_Unit" stays as it is, so applying this twice does no
// harm.
std::string AssetsLoader::GetUnitName(const std::string& unitName) {
    return unitName.ends_with("_Unit") ? unitName : unitName + "_Unit";
}

engine::GameObject* AssetsLoader::InstantiateUnitSync(const std::string& unitName) {
    const std::string name = GetUnitName(unitName);
    return InstantiateGameObjectSync(BundlesData::Instance().GetUnitBundleName(name), name);
}

Routine AssetsLoader::RunOperation(Operation operation) { co_await *operation; }

engine::AsyncOperation* AssetsLoader::LoadLevelAsync(const std::string& assetBundleName, const std::string& levelName,
                                                     bool isAdditive) {
    Operation operation = AssetBundleManager::LoadLevelAsync(assetBundleName, levelName, isAdditive);
    if (!operation) return nullptr;
    // The coroutine holds its own copy of the operation, which keeps it alive after this method
    // returns.
    StartCoroutine(RunOperation(operation));
    return operation->GetAsyncOperation();
}

void AssetsLoader::ResetForTests() {
    _isInited = false;
    _currentUrl = -1;
    _assetBundlesURLS = {std::string(kDefaultContentHost) + kBundlesPath, std::string(kDefaultContentHost) + kBundlesPath};
}
