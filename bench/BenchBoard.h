#pragma once
// The board of a battle scene for the logic benchmarks: side × side flat cells
// under the cell map, with the local player on team 0 of an online battle (the
// commands wait for answers the benchmark gives itself).

#include <cstdint>

#include "battle/units/Cell.h"
#include "battle/units/CellMap.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Renderer.h"
#include "protocol/session/ServerRequest.h"

inline void AddBenchBoard(korv::engine::World& world, int32_t side) {
    KorvaneServer::ServerRequest::isOfflinePlay = false;
    KorvaneServer::ServerRequest::recievedTeam = 0;
    KorvaneServer::ServerRequest::recievedTeamsHumanity = {};
    KorvaneServer::ServerRequest::recievedTeamsHumanity.Set(0, true);
    for (int32_t i = 0; i < side; ++i)
        for (int32_t j = 0; j < side; ++j) {
            korv::engine::GameObject* cell = world.CreateGameObject("Cell");
            cell->transform()->SetPosition({i + 0.5f, 0, j + 0.5f});
            cell->AddComponent<korv::engine::MeshRenderer>();
            cell->AddComponent<Cell>();
        }
    korv::engine::GameObject* map = world.CreateTemplate("CellMap");
    map->AddComponent<CellMap>()->Setup(side, side, 1);
    world.Instantiate(map);
}
