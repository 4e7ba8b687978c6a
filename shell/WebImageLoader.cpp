/*
 * Fetches pictures by address in two separate ways, both as coroutines that report through a
 * callback. GetTexture uses the address only to derive a bundle and object name and asks
 * AssetsLoader for the texture. LoadImage sends a real request, to a local copy when there is one
 * and otherwise to the address, and stores what it downloaded.
 */
#include "shell/WebImageLoader.h"

#include <filesystem>

#include "core/Files.h"
#include "core/Log.h"
#include "core/TextCompare.h"
#include "core/Stream.h"
#include "shell/AssetBundleManager.h"
#include "shell/AssetsLoader.h"

using korv::engine::Routine;
namespace engine = korv::engine;

std::string WebImageLoader::ObjectName(const std::string& url) {
    const size_t slash = url.rfind('/');
    std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    // The dot is looked for after the folders are cut off, so only the file's own ending goes:
    // "art/Poster.v2.png" gives "Poster.v2".
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(0, dot);
    return name;
}

Routine WebImageLoader::GetTexture(std::string url, std::function<void(engine::Texture2D*)> callback, std::string group) {
    const std::string object = ObjectName(url);
    std::string lower = object;
    for (char& c : lower) c = korv::AsciiToLower(c);
    // Only the bundle name is in lower case; the object inside keeps its spelling. Group "events"
    // with "Poster" asks for object "Poster" in "events/poster".
    const std::string bundle = group + "/" + lower;
    AssetBundles::AssetBundleManager::DropBundleErrors(bundle);
    std::function<void(engine::Texture2D*, bool)> onLoaded = [callback](engine::Texture2D* texture, bool error) {
        // A failed load still calls back, with null.
        if (callback) callback(error ? nullptr : texture);
    };
    Routine loading = AssetsLoader::Instance()->GetAssetAsync<engine::Texture2D>(bundle, object, onLoaded);
    co_await std::move(loading);
}

Routine WebImageLoader::LoadImage(std::string url, std::function<void(engine::WebRequest&)> callback) {
    Log::Debug("url:" + url);
    const size_t slash = url.rfind('/');
    const std::string fileName = slash == std::string::npos ? url : url.substr(slash + 1);
    Log::Debug("justFileName: " + fileName);
    // The copy is found by the last segment of the address alone, whatever folders stand before
    // it.
    const std::string localName = korv::Files::PersistentDataPath() + "/" + fileName;
    Log::Debug("localName: " + localName);
    std::unique_ptr<engine::WebRequest> request;
    bool store = false;
    std::error_code ec;
    // Only a plain file name may name the local copy.
    const bool plain = !fileName.empty() && fileName != "." && fileName != ".." &&
                       fileName.find('\\') == std::string::npos;
    // With the error code a failed file check gives false instead of throwing, and the image is
    // then downloaded.
    if (plain && std::filesystem::is_regular_file(localName, ec)) {
        Log::Debug("Exists");
        request = engine::WebRequest::Get("file://" + localName);
        request->allowFileUrls = true;
    } else {
        Log::Debug("Doesnt exists");
        request = engine::WebRequest::Get(url);
        store = plain;
    }
    request->Send();
    co_await *request;
    if (!request->error().empty()) {
        Log::Error("WWW Loader Error! " + request->error());
        // A failed request is only logged: the callback is not called and nothing is stored.
        co_return;
    }
    if (!callback) co_return;
    // Only a fresh download is written, and before the callback runs; an image read from the local
    // copy is not written again.
    if (store) {
        korv::AtomicFileOutputStream output(localName);
        output.Write(request->body());
        output.Close();
    }
    callback(*request);
}
