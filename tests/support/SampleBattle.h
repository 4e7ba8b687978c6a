#pragma once
// A local campaign battle on a sample level with its mission script: the
// signed-in account's squad (team 0) against the level's enemies (team 1),
// started, with every cell linked to its grid neighbours as the AI's reach assumes.

#include <memory>
#include <string>

#include "core/Stream.h"
#include "rules/board/LevelData.h"
#include "rules/engine/AbstractUser.h"
#include "rules/engine/ServerGameLogic.h"

namespace korv::testing {

inline void LinkAsGrid(KorvaneServer::GameData::LevelData& level) {
    const auto& map = level.map;
    for (int32_t i = 0; i < map.cellNumI; ++i)
        for (int32_t j = 0; j < map.cellNumJ; ++j) {
            KorvaneServer::GameData::CellData* cell = map.GetCellData(i, j);
            if (!cell) continue;
            cell->neighbours.clear();
            for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (auto* next = map.GetCellData(i + di, j + dj)) cell->neighbours.push_back(next);
        }
    level.map.CountGridChange();
}

// folder ends with a separator and holds "<scene>" and "<scene>_events".
inline std::unique_ptr<KorvaneServer::ServerGameLogic> StartSampleBattle(
    const std::string& folder, const KorvaneServer::GameData::MissionData& mission) {
    auto engine = std::make_unique<KorvaneServer::ServerGameLogic>(&mission, KorvaneServer::GameType::PVE_CAMPAIGN,
                                                                   false, -1);
    engine->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), true);
    engine->RegisterUser(std::make_shared<KorvaneServer::LocalUser>(), false);
    engine->EndRegistration();
    MemoryStream level(ReadAllBytes(folder + mission.sceneName));
    MemoryStream script(ReadAllBytes(folder + mission.sceneName + "_events"));
    engine->Init(level, &script);
    LinkAsGrid(*engine->GetLevel());
    engine->Start();
    return engine;
}

}  // namespace korv::testing
