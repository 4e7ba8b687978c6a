/*
 * Keeps one entry per picture name and lets concurrent requests share a single load. Get is a
 * coroutine that waits for, starts or retries a load and then calls back; Kill and KillAll remove
 * entries. Removal can happen while a Get is suspended, so entries are looked up again after a
 * wait.
 */
#include "shell/TexturesCache.h"

#include "core/Log.h"
#include "core/TextCompare.h"
#include "data/tables/GameParameters.h"
#include "engine/Resources.h"
#include "shell/AssetBundleManager.h"
#include "shell/AssetsLoader.h"

using korv::engine::Routine;
namespace engine = korv::engine;

// "Iron Guard" becomes "iron_guard".
std::string TextureBundleName(const std::string& name) {
    std::string out = name;
    for (char& c : out) c = c == ' ' ? '_' : korv::AsciiToLower(c);
    return out;
}

Routine TexturesCache::Get(std::string name, Callback callback) {
    ++_texturesAge;
    // Refreshed before any wait, so that a waiting request already counts as recent use for Kill.
    if (TexCounterItem* item = _texCounter.Find(name)) item->age = _texturesAge;
    // Another request is loading it.
    while (_texCounter.ContainsKey(name) && _texCounter.At(name).state == TexCounterItem::State::Loading)
        co_await engine::WaitForEndOfFrame{};
    bool load = false;
    if (!_texCounter.ContainsKey(name)) {
        _texCounter.Add(name, TexCounterItem{nullptr, _texturesAge, TexCounterItem::State::Loading});
        load = true;
    }
    const Names names = names_(name);
    // A failed load is not final: the next request clears the error and loads again. Setting
    // Loading first makes later requests wait instead of loading too.
    if (_texCounter.At(name).state == TexCounterItem::State::Error) {
        Log::Debug("Clear error state for " + names.logged);
        _texCounter.At(name).state = TexCounterItem::State::Loading;
        AssetBundles::AssetBundleManager::DropBundleErrors(names.bundle);
        load = true;
    }
    if (load) {
        // Made before the wait: a temporary inside a co_await expression is not kept safely by every compiler.
        std::function<void(engine::Texture2D*, bool)> onLoaded = [this, name](engine::Texture2D* texture, bool error) {
            // The entry may have been removed during the load; the result is then not stored.
            if (TexCounterItem* item = _texCounter.Find(name)) {
                item->state = error ? TexCounterItem::State::Error : TexCounterItem::State::Loaded;
                item->tex = texture;
            }
        };
        Routine loading = AssetsLoader::Instance()->GetAssetAsync<engine::Texture2D>(names.bundle, names.object, onLoaded);
        co_await std::move(loading);
    }
    if (callback) {
        const TexCounterItem* item = _texCounter.Find(name);
        callback(item ? item->tex.get() : nullptr);
    }
}

void TexturesCache::Kill(const std::string& name) {
    if (!_texCounter.ContainsKey(name)) return;
    // The max keeps a negative pool size from turning into a huge unsigned one.
    while (_texCounter.size() >= static_cast<size_t>(std::max(GameParameters::cardsTexturesPoolSize, 0))) {
        const std::string* oldest = nullptr;
        int32_t oldestAge = _texturesAge;
        // Entries as old as the latest request are not picked, and the break below ends the loop
        // when no other is left.
        for (const auto& [key, item] : _texCounter)
            if (item.age < oldestAge) {
                oldestAge = item.age;
                oldest = &key;
            }
        if (!oldest) break;
        // Copied because the pointer refers to a key inside the entry about to be removed.
        const std::string victim = *oldest;
        _texCounter.Remove(victim);
    }
}

void TexturesCache::KillAll() {
    _texCounter.Clear();
    engine::Resources::UnloadUnusedAssets();
}
