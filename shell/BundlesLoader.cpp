/*
 * Runs the startup chain: process preparation, permissions, agreement, then the next scene, each
 * later step being started from the callback of the one before.
 */
#include "shell/BundlesLoader.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "protocol/session/EULAManager.h"
#include "shell/ApplicationWrapper.h"
#include "shell/StartupSteps.h"

namespace engine = korv::engine;
using KorvaneServer::EULAManager;

void BundlesLoader::Start() {
    StartupSteps::PrepareProcess();
    // The answer may come after this component is gone, so the callback holds a Ref and tests it.
    StartupSteps::AskForPermissions(*gameObject(), [self = engine::Ref<BundlesLoader>(this)] {
        if (BundlesLoader* loader = self.get()) loader->OnPermissionsGranted();
    });
}

void BundlesLoader::OnPermissionsGranted() {
    // Without the scene's agreement manager (logged by the search) the chain stops here.
    if (EULAManager* eula = EULAManager::Instance())
        eula->ShowEULA([] { ApplicationWrapper::LoadLevel(NEXT_SCENE_NAME); });
}

void BundlesLoader::RegisterType() {
    engine::ComponentTypes::Register<BundlesLoader>("BundlesLoader");
    // ChaptersLoader is registered here too, so this one call covers both types.
    engine::ComponentTypes::Register<ChaptersLoader>("ChaptersLoader");
}
