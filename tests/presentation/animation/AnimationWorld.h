#pragma once
// The unit animation's test kit: a battle-view world over a temporary
// resources folder holding a small unit controller, and builders of unit
// models with the animator-driven or the clip-driven animation (made as
// templates, then instantiated, so that every sibling exists at creation).
//
// The controller's layer 0: Idle (entry, tag Idle, looping) goes to Run on
// "Walk", to Attack on "Attack", to TakeDamage on "TakeDamage" without
// "Xray" and to XRay with it, to Jump on "Jump", to Spawn on "Spawn" and to
// Death on "Death"; Run goes back on "Idle". Attack, TakeDamage, XRay, Jump
// and Spawn (1 s each) go back to Idle at their end, Death (1 s) on to
// AfterDeath, which goes to Idle on "Revive"; "Idle" restarts Idle. Every
// transition takes 0.05 s.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleViewTypes.h"
#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "presentation/animation/UnitLegacyAnimation.h"
#include "presentation/animation/UnitMecanimAnimation.h"
#include "shell/ShellWorld.h"
#include "support/BoardFixtures.h"
#include "support/TempDir.h"

namespace animation_test {

using korv::engine::GameObject;
using korv::engine::Vector3;
using json = nlohmann::json;

// Records what the animation tells its owner.
struct RecordingListener : UnitAnimation::IListener {
    int disappears = 0;
    int xRays = 0;
    void OnStartDisappear() override { ++disappears; }
    void OnStartXRay() override { ++xRays; }
};

inline json TestController() {
    json parameters = json::array();
    for (const char* name : {"Walk", "Attack", "TakeDamage", "Death", "TurnRight", "TurnLeft", "TurnBack", "Jump",
                             "AimSwitch", "Revive", "Spawn", "Xray", "Idle"})
        parameters.push_back({{"name", name}, {"type", "Bool"}});
    for (const char* name : {"WeaponType", "FoeWeaponType", "DamageSide", "Random", "IdleType", "DamageType", "UnitType"})
        parameters.push_back({{"name", name}, {"type", "Int"}});
    for (const char* name : {"Aim", "Health", "PrevHealth"}) parameters.push_back({{"name", name}, {"type", "Float"}});
    // The conditions always as an array (a braced list of one would be taken as that one).
    const auto on = [](const char* to, std::initializer_list<json> conditions) {
        json list = json::array();
        for (const json& c : conditions) list.push_back(c);
        return json{{"to", to}, {"duration", 0.05}, {"conditions", list}};
    };
    const auto is = [](const char* parameter, bool value = true) {
        return json{{"parameter", parameter}, {"mode", value ? "If" : "IfNot"}};
    };
    const auto back = [](const char* to) { return json{{"to", to}, {"exitTime", 1}, {"duration", 0.05}}; };
    json states = json::array({
        {{"name", "Idle"}, {"tag", "Idle"}, {"loop", true},
         {"transitions", json::array({on("Death", {is("Death")}), on("Run", {is("Walk")}), on("Attack", {is("Attack")}),
                                       on("XRay", {is("TakeDamage"), is("Xray")}),
                                       on("TakeDamage", {is("TakeDamage"), is("Xray", false)}), on("Jump", {is("Jump")}),
                                       on("Spawn", {is("Spawn")}), on("Idle", {is("Idle")})})}},
        {{"name", "Run"}, {"tag", "Run"}, {"loop", true},
         {"transitions", json::array({on("Death", {is("Death")}), on("Idle", {is("Idle")})})}},
        {{"name", "Attack"}, {"tag", "Attack"}, {"transitions", json::array({back("Idle")})}},
        {{"name", "TakeDamage"}, {"tag", "TakeDamage"}, {"transitions", json::array({back("Idle")})}},
        {{"name", "XRay"}, {"tag", "XRay"}, {"transitions", json::array({back("Idle")})}},
        {{"name", "Jump"}, {"tag", "Jump"}, {"transitions", json::array({back("Idle")})}},
        {{"name", "Spawn"}, {"tag", "Spawn"}, {"transitions", json::array({back("Idle")})}},
        {{"name", "Death"}, {"tag", "Death"}, {"transitions", json::array({back("AfterDeath")})}},
        {{"name", "AfterDeath"}, {"tag", "AfterDeath"}, {"loop", true},
         {"transitions", json::array({on("Idle", {is("Revive")})})}},
    });
    return {{"parameters", parameters}, {"layers", json::array({{{"name", "Base"}, {"entry", "Idle"}, {"states", states}}})}};
}

struct AnimationWorld {
    korv::MemoryPreferences preferences;
    korv::Preferences* previousPreferences = korv::Preferences::SetCurrent(&preferences);
    korv::test::TempDir dir;
    korv::Files::ScopedFolders folders{dir.File("res"), dir.File("data")};
    shell_test::ShellWorld shell{{"AnimationLevel"}};
    korv::engine::World& world = shell.world;
    korv::testing::BoardUnits definitions;
    std::unique_ptr<KorvaneServer::GameData::LevelData> board =
        korv::testing::LoadBoard(korv::testing::LevelBytes::OpenGrid(8, 8));

    AnimationWorld() {
        RegisterBattleViewTypes();
        WriteResource("Animators/Test.controller.json", TestController());
    }
    ~AnimationWorld() { korv::Preferences::SetCurrent(previousPreferences); }

    // A rules unit of fixture definition 1 (a soldier) of that player kind.
    KorvaneServer::ServerUnit* MakeRulesUnit(int32_t id, KorvaneServer::GameData::AccountData::PlayerUnits kind) {
        using KorvaneServer::ServerUnit;
        auto unit = std::make_unique<ServerUnit>(id, id, *KorvaneServer::GameData::UnitsDB::Get(1), 1, board.get(), 0, 0);
        unit->playerUnitType = kind;
        return board->AdoptUnit(std::move(unit));
    }

    void Frame(float dt = 0.1f) { world.Step(dt); }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }

    void WriteResource(const std::string& path, const json& data) {
        const std::string file = dir.File("res/" + path);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        korv::test::WriteTextFile(file, data.dump());
    }

    // A unit template with a model child "Mesh" (a box renderer) and a chest point "Chest".
    GameObject* UnitTemplate(const std::string& name) {
        GameObject* o = world.CreateTemplate(name);
        o->AddComponent<Unit>();
        o->AddComponent<Health>();
        GameObject* mesh = world.CreateTemplate("Mesh");
        mesh->transform()->SetParent(o->transform(), false);
        GameObject* chest = world.CreateTemplate("Chest");
        chest->transform()->SetParent(o->transform(), false);
        chest->transform()->SetLocalPosition({0, 1, 0});
        return o;
    }
    // An animator-driven unit on the test controller (no animator with withAnimator false).
    UnitMecanimAnimation* MakeMecanim(const std::string& name, std::function<void(UnitMecanimAnimation&)> setup = {},
                                      bool withAnimator = true) {
        GameObject* o = UnitTemplate(name);
        GameObject* mesh = o->transform()->Find("Mesh")->gameObject();
        if (withAnimator) mesh->AddComponent<korv::engine::Animator>()->controllerPath = "Animators/Test";
        auto* animation = o->AddComponent<UnitMecanimAnimation>();
        animation->mesh = mesh;
        animation->chestPoint = o->transform()->Find("Chest");
        if (setup) setup(*animation);
        GameObject* made = world.Instantiate(o);
        made->SetName(name);
        return made->GetComponent<UnitMecanimAnimation>();
    }
    // A clip-driven unit whose model plays the named clips (1 s each, once).
    UnitLegacyAnimation* MakeLegacy(const std::string& name, std::function<void(UnitLegacyAnimation&)> setup = {}) {
        GameObject* o = UnitTemplate(name);
        GameObject* mesh = o->transform()->Find("Mesh")->gameObject();
        auto* clips = mesh->AddComponent<korv::engine::Animation>();
        clips->playAutomatically = false;
        for (const char* clip : {"walk", "turn", "attack", "hurt", "die"}) clips->AddClip({clip, 1.0f, korv::engine::WrapMode::Once});
        auto* animation = o->AddComponent<UnitLegacyAnimation>();
        animation->mesh = mesh;
        animation->chestPoint = o->transform()->Find("Chest");
        animation->walkAnimation = "walk";
        animation->turnAnimation = "turn";
        animation->attackAnimation = "attack";
        animation->takeDamageAnimation = "hurt";
        animation->deathAnimation = "die";
        if (setup) setup(*animation);
        GameObject* made = world.Instantiate(o);
        made->SetName(name);
        return made->GetComponent<UnitLegacyAnimation>();
    }
};

}  // namespace animation_test
