/*
 * Keeps one unowned provider pointer for the whole program and asks it for the name on each call.
 */
#include "core/LoadedScene.h"

namespace {

ILoadedScene* g_provider = nullptr;

}  // namespace

std::string LoadedScene::Name() { return g_provider ? g_provider->LoadedSceneName() : std::string(); }

ILoadedScene* LoadedScene::SetProvider(ILoadedScene* provider) {
    ILoadedScene* previous = g_provider;
    g_provider = provider;
    return previous;
}
