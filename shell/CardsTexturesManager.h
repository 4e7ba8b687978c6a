#pragma once
// The process-wide caches of card pictures ("cards/<name>" bundles, one per
// picture) and of skill and upgrade icons (all in the bundle "skill_icons").
// Callers start the requests as step routines of the manager itself, so a
// request outlives the widget that made it.

#include <functional>
#include <string>

#include "shell/SingletonCrossScene.h"
#include "shell/TexturesCache.h"

class CardsTexturesManager : public SingletonCrossScene<CardsTexturesManager> {
public:
    static constexpr const char* SINGLETON_NAME = "CardsTexturesManager";
    using TexCounterItem = ::TexCounterItem;

    korv::engine::Routine GetCardTexture(std::string name, TexturesCache::Callback callback) {
        return cache_.Get(std::move(name), std::move(callback));
    }
    void KillCardTexture(const std::string& name) { cache_.Kill(name); }
    void KillAll() { cache_.KillAll(); }
    void DebugPrintTextures() {}
    const TexturesCache& cache() const { return cache_; }

private:
    TexturesCache cache_{[](const std::string& name) {
        const std::string bundle = "cards/" + TextureBundleName(name);
        return TexturesCache::Names{bundle, name, bundle};
    }};
};

class SkillIconsTexturesManager : public SingletonCrossScene<SkillIconsTexturesManager> {
public:
    static constexpr const char* SINGLETON_NAME = "SkillIconsTexturesManager";
    static constexpr const char* kBundle = "skill_icons";

    korv::engine::Routine GetSkillTexture(std::string name, TexturesCache::Callback callback) {
        return cache_.Get(std::move(name), std::move(callback));
    }
    void KillSkillTexture(const std::string& name) { cache_.Kill(name); }
    void KillAll() { cache_.KillAll(); }
    void DebugPrintTextures() {}
    const TexturesCache& cache() const { return cache_; }

private:
    TexturesCache cache_{[](const std::string& name) {
        const std::string object = TextureBundleName(name);
        return TexturesCache::Names{kBundle, object, object};
    }};
};
