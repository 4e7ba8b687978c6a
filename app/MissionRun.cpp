/*
 * Starts a local battle from a mission's table row and prints its log at the end. Begin hands the
 * mission over through ServerRequest's static members, which have to be set before the level scene
 * loads.
 */
#include "app/MissionRun.h"

#include <memory>

#include "app/ClientFolders.h"
#include "account/UtilitesAccount.h"
#include "app/HostServices.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/MissionsDB.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "shell/FaultAlert.h"
#include "shell/UGUISceneLoaderLogic.h"

namespace korv::app {

using KorvaneServer::ServerRequest;

void MissionRun::Begin() {
    GameDataManager::CheckDataIsLoaded();
    const KorvaneServer::GameData::MissionData* mission = KorvaneServer::GameData::MissionsDB::TryGet(_missionId);
    // Thrown before any session state is touched, so an unknown mission leaves ServerRequest as it
    // was.
    if (!mission) throw SetupError("--mission: unknown mission " + std::to_string(_missionId));
    ServerRequest::isOfflinePlay = true;
    ServerRequest::missionData = std::make_shared<KorvaneServer::GameData::MissionData>(*mission);
    // A damaged account file is set aside now, and the player told before the battle plays with the shipped one.
    const UtilitesAccount::LocalAccount local = UtilitesAccount::ReadLocalAccount();
    if (local.damage) {
        // The scene name is copied into the callback because it can run after Begin has returned.
        // The return below keeps the scene from being loaded a second time, behind the alert.
        ShowAccountDamagedAlert(*local.damage, local.keptAs,
                                [scene = mission->sceneName] { UGUISceneLoaderLogic::LoadScene(scene); });
        return;
    }
    UGUISceneLoaderLogic::LoadScene(mission->sceneName);
}

// Cuts the log at each separator and skips empty records: with | as the separator, "a||b" gives
// two lines. A last record without a separator is still written, and start then passes the end and
// stops the loop.
void MissionRun::WritePlayLog() {
    const std::string& log = KorvaneServer::Logger::Get();
    const std::string separator = KorvaneServer::Logger::NEW_LINE;
    for (size_t start = 0; start < log.size();) {
        const size_t end = log.find(separator, start);
        const size_t stop = end == std::string::npos ? log.size() : end;
        if (stop > start) _out.Line("play log: " + log.substr(start, stop - start));
        start = stop + separator.size();
    }
}

}  // namespace korv::app
