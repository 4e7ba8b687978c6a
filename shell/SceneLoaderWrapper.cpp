/*
 * Hands its scene name to the loading-screen logic as soon as it awakes; with an empty name it
 * loads nothing.
 */
#include "shell/SceneLoaderWrapper.h"

#include "engine/ComponentType.h"
#include "shell/UGUISceneLoaderLogic.h"

void SceneLoaderWrapper::Awake() {
    if (!sceneToLoad.empty()) UGUISceneLoaderLogic::LoadScene(sceneToLoad);
}

void SceneLoaderWrapper::RegisterType() {
    korv::engine::ComponentTypes::Register<SceneLoaderWrapper>("SceneLoaderWrapper")
        .Field("sceneToLoad", &SceneLoaderWrapper::sceneToLoad);
}
