#pragma once
// The card-use playback's test kit: the selections' 6 x 6 board seen from
// above, unit views with a scripted animation, optionally a camera rig with an
// animator-driven attack camera, an attack card, taps on cells, the sent requests, and
// the result of a use calculated on a second board built from the same level
// (the server's side), handed over as the server's answer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/ControllerWorld.h"
#include "battle/logic/ScriptedAnimation.h"
#include "battle/logic/SelectWorld.h"
#include "battle/logic/UseCardLogic.h"
#include "data/serialization/Serializer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "presentation/camera/CameraMecanimMovement.h"
#include "presentation/camera/CameraMovement.h"
#include "presentation/camera/CameraRigWorld.h"
#include "protocol/messages/responses/UseCardResponse.h"
#include "rules/cards/UseCardProcessor.h"
#include "rules/engine/UseCardRequest.h"
#include "shell/ClientProjectSettings.h"

namespace use_test {

using controller_test::ControllerWorld;
using korv::engine::GameObject;
using korv::engine::Vector3;
using korv::testing::LevelBytes;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::CardData;
using KorvaneServer::Utils::UseCardProcessor;
using logic_test::ScriptedAnimation;

// A one-target shot at an enemy within 3 cells that never misses.
constexpr int32_t SHOT_CARD = 600;

using select_test::Placed;

inline CardData ShotCard() {
    CardData card = logic_test::MakeCard(SHOT_CARD, CardData::Type::Use, CardData::ActionType::Damage);
    card.selectionType = CardData::SelectionType::Unit;
    card.targetType = CardData::TargetType::Enemy;
    card.targetsNum = CardData::TargetsNum::One;
    card.areaType = CardData::AreaType::Round;
    card.actionParameters = {5, 0, 0};
    card.accuracy = 100;
    card.range = 3;
    card.amountRestriction = 1;
    return card;
}

struct UseCardWorld {
    LevelBytes level;
    std::vector<std::unique_ptr<korv::engine::Material>> materials;
    std::unique_ptr<korv::engine::AnimatorController> attackCamera;
    CameraMecanimMovement* mecanim = nullptr;
    ControllerWorld c;

    // withRig: a camera rig over the board with an animator-driven attack camera.
    explicit UseCardWorld(const std::vector<Placed>& others, bool withRig = false)
        : level(select_test::Level(others)), c(level, {}, Setup(others.size() + 1, withRig)) {
        std::vector<CardData> cards{ShotCard()};
        KorvaneServer::GameData::CardsDB::SetItems(cards);
        c.logic->SetEnabled(false);  // the scene's turns do not run; the test steps the logic
        c.world.Step(0.02f);
    }

    ControllerWorld::Setup Setup(size_t views, bool withRig) {
        ControllerWorld::Setup setup;
        setup.settings = ClientProjectSettings();
        setup.beforeController = [this, views, withRig](ControllerWorld& w) { MakeScene(w, views, withRig); };
        return setup;
    }

    void MakeScene(ControllerWorld& w, size_t views, bool withRig) {
        korv::engine::World& world = w.world;
        select_test::MakeScene(w, materials, false);
        if (withRig) {
            MakeAttackCamera(world);
            GameObject* pivot = world.CreateGameObject("CameraRoot");
            pivot->transform()->SetPosition({3, 0, 3});
            GameObject* rigObject = world.CreateGameObject("CameraRig");
            rigObject->SetActive(false);
            auto* rig = rigObject->AddComponent<CameraMovement>();
            rig->mainCamera = korv::engine::Camera::main();
            rig->rootTransform = pivot->transform();
            rigObject->SetActive(true);
        }
        for (size_t k = 0; k < views; ++k) {
            GameObject* o = ControllerWorld::MakeViewTemplate(world, "Unit" + std::to_string(k));
            ScriptedAnimation::Register();
            o->AddComponent<ScriptedAnimation>();
            GameObject* body = world.CreateTemplate("Body");
            body->transform()->SetParent(o->transform(), false);
            body->AddComponent<korv::engine::MeshRenderer>();
            GameObject* made = world.Instantiate(o);
            made->SetName("Unit" + std::to_string(k));
            w.views.push_back(made->GetComponent<Unit>());
        }
    }

    // The animator-driven attack camera of the rig tests.
    void MakeAttackCamera(korv::engine::World& world) {
        attackCamera = korv::engine::AnimatorController::FromJson(nlohmann::json::parse(camera_test::kAttackController),
                                                                  "AttackCamera", "test controller");
        GameObject* rigObject = world.CreateGameObject("AttackCamera");
        rigObject->SetActive(false);
        GameObject* root = world.CreateGameObject("Root");
        root->transform()->SetParent(rigObject->transform(), false);
        GameObject* animated = world.CreateGameObject("Animated");
        animated->transform()->SetParent(root->transform(), false);
        animated->AddComponent<korv::engine::Animator>()->SetController(attackCamera.get());
        GameObject* bone = world.CreateGameObject("Bone");
        bone->transform()->SetParent(animated->transform(), false);
        mecanim = rigObject->AddComponent<CameraMecanimMovement>();
        mecanim->root = root->transform();
        mecanim->rootBone = bone->transform();
        mecanim->animatedObject = animated;
        rigObject->SetActive(true);
    }

    Unit* Us() const { return c.views[0]; }
    Unit* View(size_t k) const { return c.views[k]; }
    ServerUnit* Rules(size_t k) const { return c.views[k]->GetServerUnit(); }
    // The model's renderer shows.
    static bool BodyShown(Unit* unit) {
        return unit->transform()->Find("Body")->gameObject()->GetComponent<korv::engine::MeshRenderer>()->enabled();
    }
    static ScriptedAnimation* Animation(Unit* unit) { return static_cast<ScriptedAnimation*>(unit->GetAnimation()); }
    const CardData* Shot() const { return KorvaneServer::GameData::CardsDB::Get(SHOT_CARD); }

    // A tap on the cell: down in one frame, up in the next; the logic steps after each.
    void Tap(AbstractLogic& logic, int32_t i, int32_t j) {
        const Vector3 screen = c.logic->MainCamera()->WorldToScreenPoint({i + 0.5f, 0, j + 0.5f});
        c.world.Service<korv::engine::InputState>().queue.Tap(0, {screen.x, screen.y});
        Step(logic);
        Step(logic);
    }
    // One frame of the world, then the logic's step.
    void Step(AbstractLogic& logic, float dt = 0.02f) {
        c.world.Step(dt);
        logic.Update();
    }

    // The sent card uses' rage percents, in order.
    std::vector<int32_t> SentPercents() const {
        std::vector<int32_t> percents;
        for (const auto& sent : KorvaneServer::ServerRequest::DelayedRequests())
            if (auto* use = dynamic_cast<const KorvaneServer::GameOperations::UseCardRequest*>(sent.request.get()))
                percents.push_back(use->qtePercent);
        return percents;
    }

    // The use of the card by the unit at the cell, calculated on a second board of the
    // same level, as its record would arrive.
    std::unique_ptr<UseCardProcessor> Calculated(int32_t unitId, int32_t i, int32_t j, int32_t qtePercent = -1) const {
        std::unique_ptr<KorvaneServer::GameData::LevelData> server = korv::testing::LoadBoard(level);
        ServerUnit* user = nullptr;
        for (ServerUnit* unit : server->units)
            if (unit->id == unitId) user = unit;
        EXPECT_NE(user, nullptr);
        UseCardProcessor use;
        use.Setup(user, Shot(), -1, server->GetCell(i, j), server.get(), qtePercent, false);
        use.Use();
        std::optional<korv::DataTable> record = KorvaneServer::Utils::Serializer::ToData(use);
        EXPECT_TRUE(record.has_value());
        auto received = std::make_unique<UseCardProcessor>();
        if (record) KorvaneServer::Utils::Serializer::FromData(*record, *received);
        return received;
    }
    std::shared_ptr<KorvaneServer::Operations::UseCardResponse> Answer(int32_t unitId, int32_t i, int32_t j) const {
        return std::make_shared<KorvaneServer::Operations::UseCardResponse>(Calculated(unitId, i, j), 1, nullptr,
                                                                             false);
    }
};

}  // namespace use_test
