#include "app/MissionRun.h"

#include <memory>
#include <vector>

#include "app/ClientFolders.h"
#include "app/HostServices.h"
#include "battle/GameLogic.h"
#include "battle/UnitsDifference.h"
#include "battle/units/Unit.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/MissionsDB.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "rules/engine/ServerGameLogic.h"
#include "shell/UGUISceneLoaderLogic.h"

namespace korv::app {

using KorvaneServer::ServerRequest;

void MissionRun::Begin() {
    GameDataManager::CheckDataIsLoaded();
    const KorvaneServer::GameData::MissionData* mission = KorvaneServer::GameData::MissionsDB::TryGet(_missionId);
    if (!mission) throw SetupError("--mission: unknown mission " + std::to_string(_missionId));
    ServerRequest::isOfflinePlay = true;
    ServerRequest::missionData = std::make_shared<KorvaneServer::GameData::MissionData>(*mission);
    UGUISceneLoaderLogic::LoadScene(mission->sceneName);
}

bool MissionRun::IsIdle(const korv::client::GameLogic& battle) {
    const LogicProcessor& queue = battle.GetLogicProcessor();
    return battle.IsStarted() && !queue.IsWorking() && queue.DiedUnitsEvents().Count() == 0 && queue.SpawnedUnitsEvents().Count() == 0 &&
           queue.SpawnedUnits().empty() && queue.KilledUnitsEvents().empty() &&
           queue.InvalidKilledUnitsEvents().empty() && queue.UnitsToRemove().empty() &&
           battle.DelayedEvents().empty() && ServerRequest::DelayedRequests().empty();
}

bool MissionRun::AfterFrame() {
    if (!_checkClient) return true;
    const korv::client::GameLogic* battle = korv::client::GameLogic::Get();
    const KorvaneServer::ServerGameLogic* engine = ServerRequest::LocalGame();
    if (!battle || !engine || !engine->GetLevel() || !IsIdle(*battle)) return true;
    std::vector<KorvaneServer::ServerUnit*> units;
    for (const Unit* view : battle->GetUnits())
        if (KorvaneServer::ServerUnit* unit = view->GetServerUnit()) units.push_back(unit);
    const KorvaneServer::ServerUnit* diedHero = battle->DiedHero() ? battle->DiedHero()->GetServerUnit() : nullptr;
    const std::optional<std::string> difference = UnitsDifference(units, diedHero, *engine->GetLevel());
    if (!difference) return true;
    _out.Line("client differs: " + *difference);
    return false;
}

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
