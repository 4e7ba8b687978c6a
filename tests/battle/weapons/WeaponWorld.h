#pragma once
// The weapons' test kit: a battle-view world over a temporary resources folder
// that holds the weapon and projectile templates a test writes, the scene's
// pool and weapon table, and small look tables: weapon rows 5 (ranged) and 6
// (melee); colours 1 red, 2 green (dodge), 3 blue; look rows 10 (data 5,
// colours 1 2 3, accessory scope_kestrun), 11 (data 5, colour ids not in the
// table) and 12 (data 6, no colours). A weapon of another id gets its weapon
// row (ranged) and look row LookOf(id) (colours 1 2 3).

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleViewTypes.h"
#include "battle/scene/SpawnObjectManager.h"
#include "battle/units/Health.h"
#include "battle/units/Unit.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponAccessoryTypes.h"
#include "battle/weapons/WeaponHolder.h"
#include "battle/weapons/WeaponManager.h"
#include "core/Files.h"
#include "core/Preferences.h"
#include "data/tables/CardsDB.h"
#include "data/tables/ColorsDB.h"
#include "data/tables/WeaponsDB.h"
#include "data/tables/WeaponsVisualDB.h"
#include "engine/Resources.h"
#include "shell/ShellWorld.h"
#include "support/BoardFixtures.h"
#include "support/TableFiles.h"
#include "support/TempDir.h"

namespace weapon_test {

using korv::engine::GameObject;
using korv::engine::Vector3;
using KorvaneServer::GameData::CardData;
using json = nlohmann::json;

struct WeaponWorld {
    korv::MemoryPreferences preferences;
    korv::Preferences* previousPreferences = korv::Preferences::SetCurrent(&preferences);
    korv::test::TempDir dir;
    korv::Files::ScopedFolders folders{dir.File("res"), dir.File("data")};
    shell_test::ShellWorld shell{{"WeaponLevel"}};
    korv::engine::World& world = shell.world;
    korv::testing::ClearedTables tables{&KorvaneServer::GameData::WeaponsDB::Instance(),
                                        &KorvaneServer::GameData::WeaponsVisualDB::Instance(),
                                        &KorvaneServer::GameData::ColorsDB::Instance()};
    korv::testing::BoardUnits definitions;
    std::unique_ptr<KorvaneServer::GameData::LevelData> board =
        korv::testing::LoadBoard(korv::testing::LevelBytes::OpenGrid(8, 8));
    SpawnObjectManager* pool = nullptr;
    WeaponManager* manager = nullptr;
    std::vector<CardData> cards;

    WeaponWorld() {
        RegisterBattleViewTypes();
        using namespace KorvaneServer::GameData;
        using korv::testing::Row;
        WeaponsDB::Instance().AddItem(Row({{"id", 5}, {"ammo", 0}, {"attacks", 1}, {"attack_range", 1}, {"damage_type", 0}, {"tags", 0}}));
        WeaponsDB::Instance().AddItem(Row({{"id", 6}, {"ammo", 0}, {"attacks", 1}, {"attack_range", 2}, {"damage_type", 0}, {"tags", 0}}));
        const auto color = [](int id, int r, int g, int b, bool dodge, int cube) {
            ColorsDB::Instance().AddItem(Row({{"id", id}, {"red", r}, {"green", g}, {"blue", b}, {"color_dodge", dodge},
                                              {"name", std::string("c") + std::to_string(id)}, {"cubemap_intensity", cube}}));
        };
        color(1, 255, 0, 0, false, 5000);
        color(2, 0, 255, 0, true, 2500);
        color(3, 0, 0, 255, false, 10000);
        const auto look = [](int id, int data, int base, int contour, int metal, int accessory) {
            ::ValuesMap row = Row({{"id", id}, {"data_id", data}, {"base_color_id", base},
                                       {"contour_color_id", contour}, {"metal_color_id", metal}});
            for (int i = 1; i <= 8; ++i) row.Set("accessory_" + std::to_string(i), i == 3 ? accessory : 0);
            WeaponsVisualDB::Instance().AddItem(row);
        };
        look(10, 5, 1, 2, 3, static_cast<int>(WeaponAccessoryTypes::scope_kestrun));
        look(11, 5, 90, 91, 92, 0);
        look(12, 6, 0, 0, 0, 0);
        pool = world.CreateGameObject("SpawnObjectManager")->AddComponent<SpawnObjectManager>();
        manager = world.CreateGameObject("WeaponManager")->AddComponent<WeaponManager>();
    }
    ~WeaponWorld() {
        KorvaneServer::GameData::CardsDB::SetItems({});
        korv::Preferences::SetCurrent(previousPreferences);
    }

    void Frame(float dt = 1.0f / 60) { world.Step(dt); }
    void Frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }

    // Writes a template file under the resources folder ("Prefabs/Weapons/Rifle").
    void WriteTemplate(const std::string& path, const json& object) {
        const std::string file = dir.File("res/" + path + ".template.json");
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        korv::test::WriteTextFile(file, json{{"template", object}}.dump());
    }
    // A weapon template "Prefabs/Weapons/<name>" with a box mesh under "Body", a
    // "Muzzle" one unit ahead, an effect holder and these weapon fields; it
    // joins the weapon table with the id.
    static int32_t LookOf(int32_t weaponId) { return 1000 + weaponId; }
    void AddWeapon(const std::string& name, int32_t id, json fields, json holder = json::object(),
                   json extraChildren = json::array()) {
        using namespace KorvaneServer::GameData;
        using korv::testing::Row;
        if (id > 0 && id != 5 && id != 6) {
            WeaponsDB::Instance().AddItem(Row({{"id", id}, {"ammo", 0}, {"attacks", 1}, {"attack_range", 1}, {"damage_type", 0}, {"tags", 0}}));
            ::ValuesMap row = Row({{"id", LookOf(id)}, {"data_id", id}, {"base_color_id", 1},
                                       {"contour_color_id", 2}, {"metal_color_id", 3}});
            for (int i = 1; i <= 8; ++i) row.Set("accessory_" + std::to_string(i), 0);
            WeaponsVisualDB::Instance().AddItem(row);
        }
        fields["id"] = id;
        if (!fields.contains("meshes")) fields["meshes"] = json::array({name + "/Body"});
        if (!holder.contains("point")) holder["point"] = name + "/Muzzle";
        json children = json::array({
            {{"name", "Body"},
             {"components",
              {{{"type", "MeshFilter"}, {"fields", {{"mesh", "Cube"}}}},
               {{"type", "MeshRenderer"},
                {"fields", {{"materials", json::array({{{"shader", "Korvane/Weapon"}}})}}}}}}},
            {{"name", "Muzzle"}, {"position", {0, 0, 1}}}});
        for (const auto& child : extraChildren) children.push_back(child);
        WriteTemplate("Prefabs/Weapons/" + name,
                      {{"name", name},
                       {"components", {{{"type", "Weapon"}, {"fields", fields}}, {{"type", "WeaponFxHolder"}, {"fields", holder}}}},
                       {"children", children}});
        manager->weapons.push_back({name, id, "Prefabs/Weapons/" + name});
    }
    // A projectile template "Prefabs/Bullets/<name>" of that type and fields.
    void AddBullet(const std::string& name, const std::string& type, json fields, json more = json::array()) {
        json components = json::array({{{"type", type}, {"fields", fields}}});
        for (const auto& c : more) components.push_back(c);
        WriteTemplate("Prefabs/Bullets/" + name, {{"name", name}, {"components", components}});
    }
    // A pooled instance of the projectile template at the point, not yet launched.
    Bullet* SpawnBullet(const std::string& name, Vector3 at) {
        GameObject* prefab = korv::engine::Resources::Load<GameObject>("Prefabs/Bullets/" + name);
        pool->CreateObjectsPool(prefab, 4);
        return pool->Spawn(prefab, at, korv::engine::Quaternion::identity())->GetComponent<Bullet>();
    }
    // A card of that id naming look row weaponId (0: no weapon data), added to the card table.
    const CardData* AddCard(int32_t id, int32_t weaponId) {
        CardData card;
        card.id = id;
        card.type = CardData::Type::Equip;
        card.weaponId = weaponId;
        card.weapon = KorvaneServer::GameData::WeaponsVisualDB::GetWeaponData(weaponId);
        cards.push_back(card);
        KorvaneServer::GameData::CardsDB::SetItems(cards);
        return KorvaneServer::GameData::CardsDB::Get(id);
    }
    // A rules unit of fixture definition 1 (a soldier) on the board.
    KorvaneServer::ServerUnit* MakeRulesUnit(int32_t id, int32_t deckId = 0, int32_t team = 0) {
        auto unit = std::make_unique<KorvaneServer::ServerUnit>(
            id, id, *KorvaneServer::GameData::UnitsDB::Get(1), 1, board.get(), team, deckId);
        return board->AdoptUnit(std::move(unit));
    }
    // A unit view with a weapon holder (hands and back bone as children).
    Unit* MakeUnit(const std::string& name) {
        GameObject* o = world.CreateTemplate(name);
        o->AddComponent<Unit>();
        o->AddComponent<Health>();
        auto* holder = o->AddComponent<WeaponHolder>();
        for (const char* bone : {"LeftHand", "RightHand", "Back"}) {
            GameObject* b = world.CreateTemplate(bone);
            b->transform()->SetParent(o->transform(), false);
        }
        holder->leftHand = o->transform()->Find("LeftHand");
        holder->rightHand = o->transform()->Find("RightHand");
        holder->backBone = o->transform()->Find("Back");
        GameObject* made = world.Instantiate(o);
        made->SetName(name);
        return made->GetComponent<Unit>();
    }
};

}  // namespace weapon_test
