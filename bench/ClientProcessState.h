#pragma once
// The process-wide state a client run leaves behind (bundles, loader, session,
// tables, preferences), reset so that the next run starts fresh.

#include "core/Preferences.h"
#include "data/tables/GameDataManager.h"
#include "protocol/session/ConnectionLogic.h"
#include "protocol/session/ServerRequest.h"
#include "shell/AssetBundleManager.h"
#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"
#include "shell/UGUISceneLoaderLogic.h"

inline void ResetClientProcessState() {
    AssetBundles::AssetBundleManager::ResetForTests();
    AssetsLoader::ResetForTests();
    BundlesData::ResetForTests();
    BuildSettings::ResetForTests();
    KorvaneServer::ServerRequest::ResetForTests();
    KorvaneServer::ConnectionLogic::ResetForTests();
    UGUISceneLoaderLogic::_sceneNameToLoad.clear();
    GameDataManager::Unload();
    korv::Preferences::ResetForTests();
}
