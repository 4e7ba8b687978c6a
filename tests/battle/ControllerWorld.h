#pragma once
// The battle controller's test kit: a level scene named after a level file
// written into a temporary resources folder, placed unit views named as the
// test asks, the scene's controller (made from the level, then bound), the
// scripted logics of the logic queue's kit, and a session that keeps the
// operations the controller sends (parked as a local battle's requests, so
// that the test reads them) while it plays an online battle without engine.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleViewTypes.h"
#include "battle/GameLogic.h"
#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitHUD.h"
#include "core/Files.h"
#include "core/Stream.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/GameParameters.h"
#include "engine/render/Renderer.h"
#include "logic/LogicTestSupport.h"
#include "protocol/messages/BattleSession.h"
#include "protocol/session/Logger.h"
#include "protocol/session/ServerRequest.h"
#include "rules/board/LevelData.h"
#include "shell/ShellWorld.h"
#include "support/BoardFixtures.h"
#include "support/TempDir.h"

namespace controller_test {

using korv::client::GameLogic;
using korv::engine::GameObject;
using korv::testing::LevelBytes;
using KorvaneServer::Logger;
using KorvaneServer::ServerRequest;
using KorvaneServer::ServerUnit;
using KorvaneServer::Operations::OperationCodes;

inline constexpr const char* kLevelName = "ControllerLevel";

// A level of 6 x 6 open cells with the placed units (fixture definitions: 1 soldier,
// 2 AI soldier, 3 barrel, 4 mine), the k-th at (k, 0).
inline LevelBytes LevelWith(const std::vector<std::pair<int32_t, int32_t>>& dataIdAndTeam) {
    LevelBytes level = LevelBytes::OpenGrid(6, 6);
    for (size_t k = 0; k < dataIdAndTeam.size(); ++k) {
        LevelBytes::Unit unit;
        unit.questObjectId = 100 + static_cast<int32_t>(k);
        unit.i = static_cast<uint8_t>(k);
        unit.unitId = dataIdAndTeam[k].first;
        unit.team = dataIdAndTeam[k].second;
        level.units.push_back(unit);
    }
    return level;
}

struct ControllerWorld {
    korv::test::TempDir dir;
    korv::Files::ScopedFolders folders{dir.File("res"), dir.File("data")};
    shell_test::ShellWorld shell{{kLevelName}};
    korv::engine::World& world = shell.world;
    std::optional<korv::testing::BoardUnits> definitions;
    logic_test::CallLog log;
    logic_test::ScriptedLogicFactory factory{&log};
    std::vector<Unit*> views;
    GameLogic* logic = nullptr;

    // How a test wants the controller made.
    struct Setup {
        // Runs once the level file, the session and the views are there, before the controller is made.
        std::function<void(ControllerWorld&)> beforeController;
        // Binds the scene at once; without it the start routine binds it when the world steps.
        bool bindNow = true;
        // The controller's ground scene (set on the scene object before it wakes).
        std::string groundScene;
        // The world's settings (layers, tags); the client's unless given.
        korv::engine::ProjectSettings settings = ClientProjectSettings();
        // Further scenes by name (additive loads).
        std::vector<std::pair<std::string, std::function<std::vector<GameObject*>(korv::engine::World&)>>> scenes;
    };

    // The views are named by viewNames (one per placed unit unless the test wants otherwise).
    ControllerWorld(const LevelBytes& level, const std::vector<std::string>& viewNames)
        : ControllerWorld(level, viewNames, Setup()) {}
    ControllerWorld(const LevelBytes& level, const std::vector<std::string>& viewNames, const Setup& setup)
        : shell({kLevelName}, setup.settings) {
        if (!setup.scenes.empty()) {
            auto source = std::make_unique<korv::engine::MemorySceneSource>();
            for (const auto& [name, build] : setup.scenes) source->AddBuilder(name, build);
            world.sceneManager().AddSource(std::move(source));
        }
        RegisterBattleViewTypes();
        // The tables load once (from the empty folder); the fixture's units replace them.
        GameDataManager::CheckDataIsLoaded();
        definitions.emplace();
        KorvaneServer::GameData::CardsDB::SetItems(
            {logic_test::MakeCard(logic_test::MOVE_CARD, KorvaneServer::GameData::CardData::Type::Move),
             logic_test::MakeCard(logic_test::USE_CARD, KorvaneServer::GameData::CardData::Type::Use),
             logic_test::MakeCard(logic_test::EQUIP_CARD, KorvaneServer::GameData::CardData::Type::Equip)});
        const korv::Bytes bytes = level.Build();
        std::filesystem::create_directories(dir.File("res/Export"));
        korv::WriteAllBytes(dir.File(std::string("res/Export/") + kLevelName), bytes);
        Logger::ResetForTests();
        ServerRequest::isOfflinePlay = false;
        ServerRequest::SetPVP(false, KorvaneServer::GameType::UNDEFINED);
        ServerRequest::recievedTeam = 0;
        ServerRequest::recievedTeamsHumanity = {};
        ServerRequest::recievedTeamsHumanity.Set(0, true);
        ServerRequest::recievedTeamsHumanity.Set(1, false);
        for (const std::string& name : viewNames) views.push_back(MakeView(name));
        if (setup.beforeController) setup.beforeController(*this);
        GameObject* o = world.CreateGameObject("GameLogic");
        o->SetActive(false);
        logic = o->AddComponent<GameLogic>();
        logic->_groundSceneName = setup.groundScene;
        o->SetActive(true);
        // From here on the session parks what the controller sends.
        ServerRequest::isOfflinePlay = true;
        logic->SetLogicFactory(&factory);
        if (setup.bindNow) logic->LinkGameObjects();
    }
    ~ControllerWorld() {
        KorvaneServer::GameData::CardsDB::SetItems({});
        GameParameters::isCheckResponses = 0;
        ServerRequest::SetPVP(false, KorvaneServer::GameType::UNDEFINED);
        ServerRequest::AbortGame();
        ServerRequest::isOfflinePlay = true;
    }

    // A view with health and a HUD whose highlight is a ring (made as a template, so that
    // the view finds its siblings when it is created).
    Unit* MakeView(const std::string& name) {
        GameObject* made = world.Instantiate(MakeViewTemplate(world, name));
        made->SetName(name);
        return made->GetComponent<Unit>();
    }
    static GameObject* MakeViewTemplate(korv::engine::World& world, const std::string& name) {
        GameObject* o = world.CreateTemplate(name);
        o->AddComponent<Unit>();
        o->AddComponent<Health>();
        GameObject* ring = world.CreateTemplate("Ring");
        ring->transform()->SetParent(o->transform(), false);
        ring->AddComponent<korv::engine::MeshRenderer>();
        o->AddComponent<UnitHUD>()->highlight = ring;
        return o;
    }
    ServerUnit* Rules(int32_t id) const {
        for (ServerUnit* unit : logic->GetLevel()->units)
            if (unit->id == id) return unit;
        return nullptr;
    }
    // Frames of the controller's update.
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) logic->Step(dt);
    }
    // The operations sent so far, by code, in order.
    std::vector<OperationCodes> Sent() const {
        std::vector<OperationCodes> codes;
        for (const auto& request : ServerRequest::DelayedRequests()) codes.push_back(request.request->operationCode());
        return codes;
    }
    bool WasSent(OperationCodes code) const {
        for (OperationCodes sent : Sent())
            if (sent == code) return true;
        return false;
    }
    // How often the play log holds the text.
    static int PlayLogCount(const std::string& text) {
        const std::string& log = Logger::Get();
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        return count;
    }
};

}  // namespace controller_test
