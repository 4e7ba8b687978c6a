/*
 * Starts an additive scene load and polls for its end in Update, which then runs the stored
 * callback once.
 */
#include "shell/GroundLoader.h"

#include "engine/ComponentType.h"
#include "engine/World.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ApplicationWrapper.h"

void GroundLoader::LoadGround(std::function<void()> callback) {
    // With no scene name the callback is dropped, not run.
    if (groundScene.empty()) return;
    _sceneLoadingOperation = ApplicationWrapper::LoadLevelAdditiveAsync(groundScene);
    _loading = true;
    _onSceneLoadedCallback = std::move(callback);
}

void GroundLoader::Update() {
    // Comes before the loading test, so the local battle advances whether or not a ground is
    // loading.
    KorvaneServer::ServerRequest::LocalUpdate();
    if (!_loading) return;
    // A ground scene from a content bundle has no operation: it is done once it is loaded.
    const bool done = _sceneLoadingOperation
                          ? _sceneLoadingOperation->isDone()
                          : korv::engine::World::Current().sceneManager().GetSceneByName(groundScene) != nullptr;
    if (!done) return;
    _loading = false;
    _sceneLoadingOperation = nullptr;
    // Moved out and the state cleared first, so the callback may call LoadGround again without its
    // new request being wiped.
    auto callback = std::move(_onSceneLoadedCallback);
    _onSceneLoadedCallback = nullptr;
    if (callback) callback();
}

void GroundLoader::RegisterType() {
    korv::engine::ComponentTypes::Register<GroundLoader>("GroundLoader").Field("groundScene", &GroundLoader::groundScene);
}
