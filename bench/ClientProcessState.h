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

// `keepTables` leaves the design tables loaded: what else runs in the process
// (a server's battles) points into them.
inline void ResetClientProcessState(bool keepTables = false) {
    AssetBundles::AssetBundleManager::ResetForTests();
    AssetsLoader::ResetForTests();
    BundlesData::ResetForTests();
    BuildSettings::ResetForTests();
    KorvaneServer::ServerRequest::ResetForTests();
    KorvaneServer::ConnectionLogic::ResetForTests();
    UGUISceneLoaderLogic::_sceneNameToLoad.clear();
    if (!keepTables) GameDataManager::Unload();
    korv::Preferences::ResetForTests();
}
