// korvane-data's level scenes: the sample levels' scenes as the build writes
// them (their board, spawners, placed units, controller and camera), the scene
// they build into with the client's types, the bundle data's units of each
// scene, and the layout source's errors.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "battle/scene/Spawner.h"
#include "battle/units/Cell.h"
#include "battle/units/Unit.h"
#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/Stream.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/SceneData.h"
#include "engine/World.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ClientTypes.h"
#include "support/TempDir.h"
#include "tools/DataToolRunner.h"
#include "tools/data/JsonSource.h"
#include "tools/data/LevelLayout.h"
#include "tools/data/scene/LevelScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using korv::dataexport::LevelFromJson;
using korv::dataexport::LevelRecord;
using korv::dataexport::ReadLevelLayout;

const std::string kSample = std::string(KORVANE_SOURCE_DIR) + "/content/sample";

// Looks through the scene's root objects and not their children; the tests reach nested objects
// through "children". A missing name throws, so the test fails with that name. The result is a
// reference into the scene, which has to outlive it.
const json& Object(const json& scene, const std::string& name) {
    for (const json& object : scene["objects"])
        if (object["name"] == name) return object;
    throw std::runtime_error("no object " + name);
}
// Returns the first component of the type, as a reference into the object. The throw serves as a
// check too: the camera rig's parts are tested by EXPECT_NO_THROW around this call.
const json& Component(const json& object, const std::string& type) {
    for (const json& component : object["components"])
        if (component["type"] == type) return component;
    throw std::runtime_error(object["name"].get<std::string>() + " has no " + type);
}
// Keeps the scene's order, so comparing the result checks the order of the roots as well as their
// names.
std::vector<std::string> RootNames(const json& scene) {
    std::vector<std::string> names;
    for (const json& object : scene["objects"]) names.push_back(object["name"]);
    return names;
}

// Parses the file anew and returns the record by value, so a test can spoil its copy without
// touching another test's data.
LevelRecord SampleLevel(const std::string& level) {
    const std::string file = kSample + "/data/" + level + ".level.json";
    return LevelFromJson(korv::dataexport::ParseJsonSource(korv::ReadAllBytes(file), file));
}

class LevelSceneToolTest : public ::testing::Test {
protected:
    // Runs after the members below are built and before the test body, which needs the component
    // types for BuildScene. It runs once per test, so RegisterClientTypes has to bear repeated
    // calls in one process.
    LevelSceneToolTest() { RegisterClientTypes(); }

    // Takes the record apart from the level's name so that a test can pass a changed record with
    // the unchanged sample layout. The layout's path goes in with its bytes because the reader
    // puts that name into its errors.
    json Make(const std::string& level, const LevelRecord& record) {
        const std::string layoutFile = kSample + "/levels/" + level + ".layout.json";
        return korv::dataexport::MakeLevelScene(world, record, ReadLevelLayout(korv::ReadAllBytes(layoutFile), layoutFile),
                                                kSample + "/levels");
    }
    json Make(const std::string& level) { return Make(level, SampleLevel(level)); }

    // The scenes name shipped assets (lookup strips, the rage screen), loaded from the sample resources.
    korv::test::TempDir dir;
    // The order of these members matters. This initializer calls dir.File, so dir has to be
    // declared first, and destruction in reverse order ends the world first, then folders, then
    // dir.
    korv::Files::ScopedFolders folders{kSample + "/resources", dir.File("data")};
    korv::engine::World world{ClientProjectSettings()};
};

TEST_F(LevelSceneToolTest, TheFirstMissionsSceneHoldsItsBoardSpawnersUnitsAndController) {
    const json scene = Make("SampleChapter1_Mission1");
    // The order is part of the expectation: the building test below reaches the controller as
    // object 2, the board as 3 and a spawner as 8. Counted from 0 in this list, 8 is Spawner_01.
    EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"CameraRoot", "Directional Light", "GameLogic", "Board",
                                                          "MaterialManager", "WeaponManager", "UnitsManager",
                                                          "Spawner_00", "Spawner_01", "Spawner_02", "Unit_01", "Unit_02",
                                                          "EffectsManager", "BloodAndXRay", "InputManager", "GameUI", "CameraBounds",
                                                          "CameraPaths", "AttackCamera", "AttackCameraEvents", "CameraHideWall",
                                                          "QuickTimeEventManager", "EventSystem", "SoundManager"}));
    // The HUD: its controller on its root, its control panel waiting for the player's turn.
    for (const json& object : scene["objects"]) {
        if (object["name"] != "GameUI") continue;
        bool controller = false;
        for (const json& component : object["components"]) controller = controller || component["type"] == "GameUI";
        EXPECT_TRUE(controller);
        for (const json& child : object["children"])
            if (child["name"] == "UnitUI") {
                // A child without an "active" key counts as active here, so the panel passes only
                // if the scene writes the key as false.
                EXPECT_EQ(child.value("active", true), false);
            }
    }
    // The audio: the sample sound table and the themes it names.
    const json& sound = Component(Object(scene, "SoundManager"), "SoundManager")["fields"];
    EXPECT_EQ(sound["m_SoundConfig"], "Sounds/SoundConfig.xml");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. A braced json list of plain strings is an array, so the themes are compared in
    // order.
    EXPECT_EQ(sound["battleThemesId"], (json{"battle_theme_1", "battle_theme_2"}));
    EXPECT_EQ(sound["victoryThemeId"], "victory");
    // The controller leads its object, with the mission's parameters.
    const json& controller = Object(scene, "GameLogic");
    // Checked by index and not through Component(), since the building test removes components[0]
    // when the type isn't registered.
    EXPECT_EQ(controller["components"][0]["type"], "GameLogic");
    EXPECT_EQ(Component(controller, "MissionParams")["fields"]["sceneIdReadOnly"], 1);
    // The board: 12 x 12 cells, each at its centre, and a tile on every other square.
    const json& board = Object(scene, "Board");
    EXPECT_EQ(Component(board, "CellMap")["fields"]["cellNumX"], 12);
    const json& cells = board["children"][0];
    ASSERT_EQ(cells["name"], "Cells");
    // Stops the test on a wrong count, because the indexing below relies on the full 12 x 12 = 144
    // cells.
    ASSERT_EQ(cells["children"].size(), 144u);
    // The second coordinate runs fastest, so (1, 2) is at 1 * 12 + 2 = 14.
    const json& cell = cells["children"][1 * 12 + 2];
    EXPECT_EQ(cell["name"], "Cell_1_2");
    // A centre lies half a cell past the index: 1 + 0.5 on x from the first coordinate, 2 + 0.5 on
    // z from the second.
    EXPECT_EQ(cell["position"][0], 1.5);
    EXPECT_EQ(cell["position"][2], 2.5);
    // The corner cell has two neighbours instead of four. The list's order counts: the step along
    // the second coordinate, (0, 1), comes before the step along the first, (1, 0).
    EXPECT_EQ(Component(cells["children"][0], "Cell")["fields"]["neighbours"],
              (json{"Board/Cells/Cell_0_1", "Board/Cells/Cell_1_0"}));
    EXPECT_EQ(board["children"][1]["children"].size(), 72u);
    // The player's spawner spawns at the start, though its level record says not.
    const json& squad = Component(Object(scene, "Spawner_00"), "Spawner")["fields"];
    EXPECT_EQ(squad["spawnPlayer"], true);
    EXPECT_EQ(squad["spawnOnStart"], true);
    EXPECT_EQ(squad["questObjectId"], 100);
    // Here each braced element is a pair led by a string, so the json library makes an object, not
    // an array. The cell is named by its path from the root, which the builder later turns into a
    // pointer.
    EXPECT_EQ(squad["spawnCells"][0], (json{{"cell", "Board/Cells/Cell_1_1"}, {"direction", 0}}));
    EXPECT_EQ(squad["spawnUnits"][0]["unitName"], "Warden_Unit");
    EXPECT_EQ(squad["spawnUnits"][4], (json{{"dataId", 11}, {"unitName", "CorporalVask_Unit"}, {"creepLevel", 0}, {"weight", 1}}));
    const json& later = Component(Object(scene, "Spawner_02"), "Spawner")["fields"];
    EXPECT_EQ(later["spawnOnStart"], false);
    EXPECT_EQ(later["spawnCells"][1], (json{{"cell", "Board/Cells/Cell_10_2"}, {"direction", 3}}));
    // The placed units: the barrel's and the mine's models on their cells, with their ids and team.
    const json& barrel = Object(scene, "Unit_01");
    EXPECT_EQ(barrel["position"], (json{5.5, 0.0, 5.5}));
    const json& barrelUnit = Component(barrel, "Unit")["fields"];
    EXPECT_EQ(barrelUnit["prefabId"], 33);
    EXPECT_EQ(barrelUnit["questObjectId"], 400);
    EXPECT_EQ(barrelUnit["team"], 2);
    EXPECT_EQ(Component(barrel, "UnitHUD")["fields"]["highlight"], "Unit_01/Ring");
    EXPECT_EQ(Component(Object(scene, "Unit_02"), "Unit")["fields"]["prefabId"], 32);
    // The camera rig: the pivot on the board's centre, the camera above it at the default zoom, zoom range 8 to 24.
    const json& pivot = Object(scene, "CameraRoot");
    EXPECT_EQ(pivot["position"], (json{6.0, 0.0, 6.0}));
    const json& camera = pivot["children"][0];
    EXPECT_EQ(camera["name"], "Main Camera");
    EXPECT_EQ(camera["tag"], "MainCamera");
    EXPECT_EQ(camera["rotation"][0], 55);
    EXPECT_FLOAT_EQ(camera["position"][1].get<float>(), 16.48f);
    const json& rig = Component(camera, "CameraMovement")["fields"];
    EXPECT_EQ(rig["rootTransform"], "CameraRoot");
    EXPECT_EQ(rig["mainCamera"], "CameraRoot/Main Camera");
    // Checks the order and not the values, and strictly: a default zoom equal to either end would
    // fail.
    EXPECT_LT(rig["minZoom"].get<float>(), rig["defaultZoom"].get<float>());
    EXPECT_LT(rig["defaultZoom"].get<float>(), rig["maxZoom"].get<float>());
    for (const char* part : {"CameraShake", "CameraSplineMovement", "SplineInterpolator", "CameraHideObject"})
        EXPECT_NO_THROW(Component(camera, part)) << part;
    // The bounds cover the 12 x 12 board.
    const json& area = Object(scene, "CameraBounds")["children"][0];
    EXPECT_EQ(area["position"], (json{6.0, 0.0, 6.0}));
    // Centred on 6 with a size of 12, the box runs from 0 to 12 on x and z, which are the board's
    // outer edges.
    EXPECT_EQ(Component(area, "BoxCollider")["fields"]["size"], (json{12.0, 2.0, 12.0}));
    // The attack camera's animator runs the attack controller.
    const json& animated = Object(scene, "AttackCamera")["children"][0]["children"][0];
    EXPECT_EQ(Component(animated, "Animator")["fields"]["controller"], "Animators/Camera/AttackCamera");
    // The wall before the squad (whose first cell is (1, 1)) is on the layer "CameraHide", on the camera's side.
    const json& wall = Object(scene, "CameraHideWall");
    EXPECT_EQ(wall["layer"], 9);
    // Cell (1, 1) has its centre at 1.5 and so begins at z = 1; anything below 1 stands before the
    // squad's cell.
    EXPECT_LT(wall["position"][2].get<float>(), 1.0f);
}

TEST_F(LevelSceneToolTest, ACellMissingFromTheLevelLeavesAHoleAndItsNeighboursKeepTheRest) {
    const json scene = Make("SampleSurvival");
    const json& cells = Object(scene, "Board")["children"][0]["children"];
    std::vector<std::string> names;
    for (const json& cell : cells) names.push_back(cell["name"]);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Cell_0_0"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Cell_13_0"), 0);
    // Compared with the level's own cell count, so a dropped or doubled cell shows even if it
    // isn't one of the two names above.
    EXPECT_EQ(names.size(), SampleLevel("SampleSurvival").cells.size());
    // (1, 0) had (0, 0) beside it: its neighbours are (1, 1) and (2, 0) only.
    for (const json& cell : cells) {
        if (cell["name"] == "Cell_1_0") {
            EXPECT_EQ(Component(cell, "Cell")["fields"]["neighbours"], (json{"Board/Cells/Cell_1_1", "Board/Cells/Cell_2_0"}));
        }
        // A busy cell of the level is busy in the scene.
        if (cell["name"] == "Cell_6_6") {
            EXPECT_EQ(Component(cell, "Cell")["fields"]["isBusy"], true);
        }
    }
}

TEST_F(LevelSceneToolTest, EverySampleSceneBuildsWithTheClientTypesAndListsItsUnitsInTheBundleData) {
    const json bundlesData = json::parse(korv::test::ReadTextFile(kSample + "/resources/BundlesData.asset.json"));
    for (const char* level : {"SampleChapter1_Mission1", "SampleChapter1_Mission2", "SampleSurvival"}) {
        SCOPED_TRACE(level);
        json scene = Make(level);
        // Stays empty when no entry bears the level's name, so the comparison below then fails
        // unless the scene has no unit models either. The order of the names counts too.
        std::vector<std::string> listed;
        for (const json& entry : bundlesData["fields"]["unitsInScenes"])
            if (entry["bundleName"] == level) listed = entry["prefabNames"].get<std::vector<std::string>>();
        EXPECT_EQ(korv::dataexport::LevelSceneUnitModels(scene), listed);
        // Until the battle controller's type is registered, its entry is data the loader refuses.
        if (!korv::engine::ComponentTypes::Find("GameLogic")) {
            // A reference into the scene, so the erase below changes the very scene that is built
            // next.
            json& components = scene["objects"][2]["components"];
            ASSERT_EQ(components[0]["type"], "GameLogic");
            // The same world takes the next build, so a refused scene has to leave it fit for use.
            EXPECT_THROW(korv::engine::SceneBuilder::BuildScene(world, scene, level), korv::InvalidDataException);
            components.erase(components.begin());
        }
        const auto roots = korv::engine::SceneBuilder::BuildScene(world, scene, level);
        ASSERT_EQ(roots.size(), scene["objects"].size());
        const Spawner* squad = roots[8]->GetComponent<Spawner>();
        ASSERT_NE(squad, nullptr);
        ASSERT_FALSE(squad->spawnCells.empty());
        // The spawner's cell was a path in the JSON and is now a pointer. Two steps up from the
        // cell, past "Cells", lead to the board at index 3, which shows that the path was resolved
        // within this scene.
        EXPECT_EQ(squad->spawnCells[0].cell->gameObject()->transform()->parent()->parent()->gameObject(), roots[3]);
        // The world lasts through the loop, so this level's objects are removed before the next
        // level's scene is built into it.
        for (auto* root : roots) world.DestroyImmediate(root);
    }
}

TEST_F(LevelSceneToolTest, AUnitWithoutAModelOrACellOffTheLevelIsRefusedByName) {
    LevelRecord unknownModel = SampleLevel("SampleChapter1_Mission1");
    // Units are named from 1, so units[1] is the "Unit_02" of the message. Spawners are named from
    // 0: spawners[1] below is "Spawner_01".
    unknownModel.units[1].unitId = 77;
    try {
        Make("SampleChapter1_Mission1", unknownModel);
        FAIL() << "no error";
    } catch (const korv::InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "Unit_02: no unit model template names data id 77");
    }
    LevelRecord offTheBoard = SampleLevel("SampleChapter1_Mission1");
    // The board's first coordinate ends at 11, so 12 is the nearest value off it.
    offTheBoard.spawners[1].cells[0] = {12, 3, 0};
    try {
        Make("SampleChapter1_Mission1", offTheBoard);
        FAIL() << "no error";
    } catch (const korv::InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "the Spawner_01 cell at (12, 3) is off the level's cells");
    }
}

TEST(LevelLayoutTest, AFaultyLayoutIsRefusedNamingTheFileAndTheKey) {
    struct Case {
        const char* text;
        const char* message;
    };
    const std::string ok = R"("resources": "r", "unitTemplates": "u")";
    // Each text holds a single fault, so the expected message doesn't depend on the order in which
    // the reader checks the keys. Nested keys are given with a dot, as in "camera.tilt", and a
    // fault in the root itself has an empty key.
    for (const Case& c : std::vector<Case>{
             {R"({"resources": "r", "unitTemplates": "u"})", "L.json: \"missionId\": missing"},
             {R"({"missionId": 0, "resources": "r", "unitTemplates": "u"})",
              "L.json: \"missionId\": integer 0 is out of 1 to 2147483647"},
             {R"({"missionId": 1, "resources": "", "unitTemplates": "u"})",
              "L.json: \"resources\": expected a non-empty string, found a string"},
             {R"({"missionId": 1, "resources": "r", "unitTemplates": "u", "size": 3})", "L.json: \"size\": unknown key"},
             {R"({"missionId": 1, "resources": "r", "unitTemplates": "u", "cellSize": 0})",
              "L.json: \"cellSize\": 0 is outside 0.001 to 100.0"},
             {R"({"missionId": 1, "resources": "r", "unitTemplates": "u", "camera": {"tilt": 5}})",
              "L.json: \"camera.tilt\": 5 is outside 10.0 to 90.0"},
             {R"({"missionId": 1, "resources": "r", "unitTemplates": "u", "camera": {"background": "red"}})",
              "L.json: \"camera.background\": expected \"#RRGGBBAA\""},
             {R"({"missionId": 1, "resources": "r", "unitTemplates": "u", "camera": {"zoom": 2}})",
              "L.json: \"camera.zoom\": unknown key"},
             {R"([1, 2])", "L.json: \"\": expected an object, found an array"}}) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        try {
            ReadLevelLayout({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, "L.json");
            // ADD_FAILURE records the failure and lets the loop go on; FAIL would end the test at
            // the first text that is accepted.
            ADD_FAILURE() << "no error";
        } catch (const korv::InvalidDataException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // 90 is the upper end of the tilt's range and is accepted, so the range includes it. The field
    // of view isn't given and gets its default of 50, though a "camera" object is present.
    const std::string good = "{\"missionId\": 3, " + ok + ", \"cellSize\": 2, \"camera\": {\"tilt\": 90}}";
    const auto layout = ReadLevelLayout({reinterpret_cast<const uint8_t*>(good.data()), good.size()}, "L.json");
    EXPECT_EQ(layout.missionId, 3);
    EXPECT_EQ(layout.cellSize, 2);
    EXPECT_EQ(layout.cameraTilt, 90);
    EXPECT_EQ(layout.cameraFieldOfView, 50);
}

TEST(LevelSceneCommandTest, TheCommandWritesTheBuildsSceneIntoAFolderAndRefusesAWrongCommandLine) {
    korv::test::TempDir scratch, out;
    const std::string level = kSample + "/data/SampleChapter1_Mission2.level.json";
    const std::string layout = kSample + "/levels/SampleChapter1_Mission2.layout.json";
    const auto run = korv::testing::RunDataTool(
        "scene " + korv::testing::Quoted(level) + " " + korv::testing::Quoted(layout) + " " +
            korv::testing::Quoted(out.Path().string()),
        scratch.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The output's name comes from the level's file name, with ".level.json" replaced by
    // ".scene.json". The comparison below needs the build to have written its own copy before the
    // test runs.
    const std::string written = korv::test::ReadTextFile(out.File("SampleChapter1_Mission2.scene.json"));
    // The build's copy is the same file.
    EXPECT_EQ(written, korv::test::ReadTextFile(std::string(KORVANE_BINARY_DIR) +
                                                "/Scenes/Levels/SampleChapter1_Mission2.scene.json"));
    EXPECT_EQ(Component(Object(json::parse(written), "GameLogic"), "MissionParams")["fields"]["sceneIdReadOnly"], 2);
    // Exit code 2 stands for a wrong command line; 1, below, for a complete one whose file can't
    // be read or is refused.
    EXPECT_EQ(korv::testing::RunDataTool("scene " + korv::testing::Quoted(level), scratch.Path().string()).exitCode, 2);
    const auto missing = korv::testing::RunDataTool("scene " + korv::testing::Quoted(level) + " nowhere.json x",
                                                    scratch.Path().string());
    EXPECT_EQ(missing.exitCode, 1);
    // A level whose placed unit has no model: the level file and the object are named.
    const std::string broken = scratch.File("Broken.level.json");
    json source = json::parse(korv::test::ReadTextFile(level));
    source["units"][0]["unitId"] = 77;
    korv::test::WriteTextFile(broken, source.dump());
    const auto refused = korv::testing::RunDataTool(
        "scene " + korv::testing::Quoted(broken) + " " + korv::testing::Quoted(layout) + " " +
            korv::testing::Quoted(out.Path().string()),
        scratch.Path().string());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find(broken + ": Unit_01: no unit model template names data id 77"), std::string::npos)
        << refused.err;
    // A refused level must leave no output. The folder still holds the scene written above, so the
    // check is on this name alone.
    EXPECT_FALSE(fs::exists(out.File("Broken.scene.json")));
}

}  // namespace
