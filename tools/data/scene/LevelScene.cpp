/*
 * Turns a level record and a layout into the JSON of a battle scene and writes it to disk.
 * WriteLevelScene parses both inputs and hands them to MakeLevelScene, which builds the board,
 * spawners, units and managers as live objects in a world, dumps them, and then adds the camera
 * rig, sound and event objects directly as JSON. Unit templates are read first because spawners
 * and placed units look their models up by data id. Spawners and units must also be made while the
 * board still has its generator, since cells are found through it. LevelSceneUnitModels reads a
 * finished scene back for its model names.
 */
#include "tools/data/scene/LevelScene.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>

#include "battle/input/InputManager.h"
#include "battle/scene/Spawner.h"
#include "battle/scene/UnitsManager.h"
#include "battle/units/Cell.h"
#include "battle/units/CellGenerator.h"
#include "battle/units/CellMap.h"
#include "battle/units/Unit.h"
#include "core/Dictionary.h"
#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/Stream.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneData.h"
#include "engine/World.h"
#include "engine/maths/Color.h"
#include "engine/maths/Quaternion.h"
#include "engine/render/Light.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ClientTypes.h"
#include "shell/MissionParams.h"
#include "tools/data/JsonSource.h"

namespace korv::dataexport {

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// These paths are resolved through the resources root that SceneResourcesRoot sets, so they only
// load while such an object is alive.
constexpr const char* kCellTemplate = "Prefabs/Battle/Cell";
constexpr const char* kCheckerTileTemplate = "Prefabs/Battle/CheckerTile";
constexpr const char* kMaterialManagerTemplate = "Prefabs/Battle/MaterialManager";
// The effects catalogue with the object pool it spawns from.
constexpr const char* kEffectsManagerTemplate = "Prefabs/Battle/EffectsManager";
constexpr const char* kWeaponManagerTemplate = "Prefabs/Battle/WeaponManager";
// The floor blood and the X-ray look.
constexpr const char* kBloodAndXRayTemplate = "Prefabs/Battle/BloodAndXRay";
// The battle HUD (its controller on a screen canvas).
constexpr const char* kGameUITemplate = "Prefabs/UI/GameUI";
constexpr std::string_view kTemplateSuffix = ".template.json";

// The resources root of the board templates while the scene is made.
class SceneResourcesRoot {
public:
    // Remembers the root in force before switching, so the destructor can put it back on a normal
    // return and also when an exception leaves the scene half made. Copying is deleted because a
    // second owner would restore the root twice, possibly while the first is still in use.
    explicit SceneResourcesRoot(const std::string& folder) : previous_(Files::ResourcesRoot()) {
        Files::SetResourcesRoot(folder);
    }
    ~SceneResourcesRoot() { Files::SetResourcesRoot(previous_); }
    SceneResourcesRoot(const SceneResourcesRoot&) = delete;
    SceneResourcesRoot& operator=(const SceneResourcesRoot&) = delete;

private:
    std::string previous_;
};

// The unit model templates of a folder, by the data id each names.
struct UnitModelTemplates {
    // What is kept of one template once its trial object is gone. Spawners and the units manager
    // need only the name; a placed unit is built anew from the source, with the file passed along
    // as the source's label.
    struct Model {
        std::string name;
        nlohmann::json source;
        std::string file;
    };
    Dictionary<int32_t, Model> byDataId;

    // Throws when no template has the id, with `what` naming the object that asked for it. The
    // reference points into the dictionary, so it must not outlive this struct or be held across a
    // change to it.
    const Model& For(int32_t dataId, const std::string& what) const {
        const Model* model = byDataId.Find(dataId);
        if (!model) throw InvalidDataException(what + ": no unit model template names data id " + std::to_string(dataId));
        return *model;
    }
};

// Builds every template once in the world, because the data id is read from the finished Unit
// component rather than from the raw JSON. Each trial object is destroyed again before the next
// file, so a completed read leaves none of them behind to reach the scene. Bad JSON or a template
// without a Unit stops the whole read with the file named.
UnitModelTemplates ReadUnitModelTemplates(engine::World& world, const fs::path& folder) {
    std::error_code ec;
    // The overload with an error code does not throw, so a missing or unreadable folder ends in
    // this message instead of a filesystem exception.
    if (!fs::is_directory(folder, ec)) throw InvalidDataException(folder.string() + ": not a folder of unit templates");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(kTemplateSuffix)) files.push_back(entry.path());
    }
    // Directory iteration has no specified order. Sorting makes the choice between templates with
    // the same data id, and with it the exported scene, the same on each run.
    std::sort(files.begin(), files.end());
    UnitModelTemplates models;
    for (const fs::path& file : files) {
        const Bytes bytes = ReadAllBytes(file.string());
        nlohmann::json source;
        try {
            source = nlohmann::json::parse(bytes.begin(), bytes.end());
        } catch (const nlohmann::json::exception& e) {
            throw InvalidDataException(file.string() + ": not valid JSON: " + e.what());
        }
        GameObject* made = engine::SceneBuilder::BuildTemplate(world, source, file.string());
        // The pointer belongs to the trial object, so the id and the object's name have to be read
        // before DestroyImmediate below.
        const Unit* unit = made->GetComponent<Unit>();
        if (!unit) throw InvalidDataException(file.string() + ": the template has no Unit component");
        // The first file in path order wins a data id. If a.template.json and b.template.json both
        // carry id 7, the model comes from a.template.json and the other is dropped without an
        // error.
        if (!models.byDataId.ContainsKey(unit->prefabId))
            models.byDataId.Add(unit->prefabId, {made->name(), std::move(source), file.string()});
        world.DestroyImmediate(made);
    }
    return models;
}

// Turns a failed load into an exception naming the path, so callers can use the result without a
// null check. The returned object stays with the resources; callers must not destroy it.
GameObject* LoadBoardTemplate(const char* path) {
    GameObject* made = engine::Resources::Load<GameObject>(path);
    if (!made) throw InvalidDataException("the resources hold no template \"" + std::string(path) + "\"");
    return made;
}

// Yaw in degrees about the vertical axis, a quarter turn per direction. A value outside the three
// listed cases gives 0, so an unknown direction does not fail.
float FacingYaw(uint8_t direction) {
    switch (static_cast<KorvaneServer::UnitDirection>(direction)) {
        case KorvaneServer::UnitDirection::Right: return 90;
        case KorvaneServer::UnitDirection::Down: return 180;
        case KorvaneServer::UnitDirection::Left: return 270;
        default: return 0;
    }
}

// Pads to at least two digits and never cuts: 0 gives "00", 7 gives "07" and 123 stays "123".
// Names therefore sort in number order as text only up to 99.
std::string Numbered(const char* prefix, size_t number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return prefix + digits;
}

// The board: the cell map and, from the generator, the level's cells and tiles.
class BoardMaker {
public:
    // Generates the full rectangle first, then applies the level's cell records and removes each
    // position that no record mentioned. Both dimensions must already be known to be positive,
    // because they are cast to size_t for the table below. The level is kept by reference and has
    // to outlive this object.
    BoardMaker(engine::World& world, const LevelRecord& level, float cellSize) : world_(world), level_(level) {
        board_ = world.CreateTemplate("Board");
        board_->AddComponent<CellMap>()->Setup(level.cellNumI, level.cellNumJ, cellSize);
        generator_ = board_->AddComponent<CellGenerator>();
        generator_->cellSize = cellSize;
        // The level's i runs along the generator's X and its j along Z. The cell grid and the
        // checker floor get the same size, so that each cell has a tile of the same indices.
        generator_->cellNumX = generator_->checkerGenerateSizeX = level.cellNumI;
        generator_->cellNumZ = generator_->checkerGenerateSizeZ = level.cellNumJ;
        generator_->cellPrefab = LoadBoardTemplate(kCellTemplate);
        generator_->checkerTilePrefab = LoadBoardTemplate(kCheckerTileTemplate);
        generator_->Generate();
        // One flag per grid position, all false at first; what is still false after the records
        // are read is a hole in the board.
        std::vector<bool> inLevel(static_cast<size_t>(level.cellNumI) * static_cast<size_t>(level.cellNumJ), false);
        for (const auto& record : level.cells) {
            // A record holds i, j and then three flags, where any non-zero number means true.
            // CellAt comes before Index is used, so a position for which the generator has no cell
            // throws instead of addressing the table. If two records name the same position, the
            // later one's flags stand.
            Cell* cell = CellAt(record[0], record[1], "cell");
            cell->isBusy = record[2] != 0;
            cell->isShootable = record[3] != 0;
            cell->canJumpOver = record[4] != 0;
            inLevel[Index(record[0], record[1])] = true;
        }
        // May be null when the board has no child of this name; the loop then removes cells only.
        engine::Transform* checker = board_->transform()->Find("Checker");
        for (int32_t i = 0; i < level.cellNumI; ++i)
            for (int32_t j = 0; j < level.cellNumJ; ++j) {
                if (inLevel[Index(i, j)]) continue;
                // The cell and its floor tile are separate objects and go separately. For a hole
                // at (2, 3) the tile looked up is "Tile_2_3", and a tile that is not found is
                // passed over.
                world.DestroyImmediate(generator_->GeneratedCell(i, j)->gameObject());
                const std::string tile = "Tile_" + std::to_string(i) + "_" + std::to_string(j);
                if (engine::Transform* found = checker ? checker->Find(tile) : nullptr)
                    world.DestroyImmediate(found->gameObject());
            }
        // Has to follow the removal, so that neighbours are sought on the board in its final
        // shape.
        generator_->FindNeighbours();
    }
    // The authoring tool stays out of the scene.
    GameObject* Finish() {
        // Destroys the component only; the board object stays and is returned. After this
        // generator_ points at a destroyed component, so CellAt must not be called again and
        // Finish may run just once.
        world_.DestroyImmediate(generator_);
        return board_;
    }
    // The level cell at (i, j); a position off the level's cells fails naming the user.
    Cell* CellAt(int32_t i, int32_t j, const std::string& user) const {
        Cell* cell = generator_->GeneratedCell(i, j);
        if (!cell)
            throw InvalidDataException("the " + user + " at (" + std::to_string(i) + ", " + std::to_string(j) +
                                       ") is off the level's cells");
        return cell;
    }

private:
    // Row by row with j running fastest: on a board with cellNumJ = 5, position (2, 3) is 2 * 5 +
    // 3 = 13. It does no range check, so callers pass only positions inside the grid.
    size_t Index(int32_t i, int32_t j) const {
        return static_cast<size_t>(i) * static_cast<size_t>(level_.cellNumJ) + static_cast<size_t>(j);
    }

    engine::World& world_;
    const LevelRecord& level_;
    GameObject* board_ = nullptr;
    CellGenerator* generator_ = nullptr;
};

// The camera rig: the pivot "CameraRoot" on the board's centre with the camera
// above it, looking at it from the side of j = 0 at the rig's default zoom.
// The camera carries the rig, its shaker, its path flights and the occlusion
// fading; the zoom range is 8 to 24.
constexpr float kRigZoom = 16.48f;
constexpr float kRigMinZoom = 8;
constexpr float kRigMaxZoom = 24;
// Written into the wall as a number, unlike the "BloodAndFX" mask, which is looked up by name. It
// therefore has to agree with the project settings' number for the layer "CameraHide".
constexpr int kCameraHideLayer = 9;

nlohmann::json Position(Vector3 v) { return nlohmann::json{v.x, v.y, v.z}; }

// The rage look's camera: off until the look is on, then drawing only the
// blood and effect sprites (the client's layer "BloodAndFX"), over the main
// camera's picture from its pose.
nlohmann::json MakeBloodAndFxCamera(const LevelLayout& layout) {
    // The mask comes from World::Current() and not from an argument, so a world whose settings
    // know this layer must be current when the rig is made. The field of view is the main camera's
    // own, which keeps the two pictures aligned.
    return {{"name", "BloodAndFX"},
            {"components",
             nlohmann::json::array({{{"type", "Camera"},
                                     {"enabled", false},
                                     {"fields",
                                      {{"clearFlags", 3},
                                       {"cullingMask", engine::World::Current().settings().GetMask({"BloodAndFX"})},
                                       {"depth", 1},
                                       {"fieldOfView", layout.cameraFieldOfView}}}}})}};
}

// The main camera's rage look: the grey and colour-grading effects (off until
// the quick-time event's fades switch them) and their controller with the
// grey, rage and white lookup strips.
void AddRageLook(nlohmann::json& camera) {
    // Appends to the camera's existing component list, so the camera must already have its
    // "components" array. The two object paths below are plain text and must match the names
    // MakeCameraRoot and MakeBloodAndFxCamera give; renaming either object breaks the reference
    // without an error here.
    nlohmann::json& components = camera["components"];
    components.push_back({{"type", "GrayscaleEffect"}, {"enabled", false}});
    components.push_back({{"type", "ColorGradingEffect"}, {"enabled", false}});
    components.push_back({{"type", "QuickTimeEventScreenEffectsController"},
                          {"enabled", false},
                          {"fields",
                           {{"grayscaleEffect", "CameraRoot/Main Camera"},
                            {"bloodAndFxCamera", "CameraRoot/BloodAndFX"},
                            {"startRampOffset", 0.25f},
                            {"rampOffset", 0},
                            {"grayscaleLut", "Textures/Lut/qte_grey"},
                            {"qteLut", "Textures/Lut/qte_rage"},
                            {"whiteLut", "Textures/Lut/qte_white"}}}});
}

// The scene's rage quick-time event with its screen template.
nlohmann::json MakeQuickTimeEventManager() {
    return {{"name", "QuickTimeEventManager"},
            {"components",
             nlohmann::json::array({{{"type", "QuickTimeEventManager"}, {"fields",
               {{"qteScreenPrefab", "Prefabs/UI/QuickTimeEvent"},
                {"fadeInSound", "Sounds/qte_fade_in"},
                {"fadeOutSound", "Sounds/qte_fade_out"}}}}})}};
}

// The scene's audio: the sample sound table, the jungle and wasteland
// ambience, the battle, boss and end themes, steps by terrain for every unit
// kind, and hits by weapon and armour kind (numbers are the enums' values).
nlohmann::json MakeSoundManager() {
    using json = nlohmann::json;
    // Two step lists are built once and then copied into the terrain entries: terrains 0, 1 and 4
    // use the ground sounds, 2 and 3 the metal one. Each list has an entry for unit types 0 to 9,
    // so a type numbered above that would have no step sound in this table.
    json steps = json::array();
    json metalSteps = json::array();
    for (int unitType = 0; unitType <= 9; ++unitType) {
        steps.push_back({{"type", unitType}, {"soundsId", {"step_ground_1", "step_ground_2"}}});
        metalSteps.push_back({{"type", unitType}, {"soundsId", {"step_metal"}}});
    }
    const json terrains = json::array({{{"type", 0}, {"stepSounds", steps}},
                                       {{"type", 1}, {"stepSounds", steps}},
                                       {{"type", 2}, {"stepSounds", metalSteps}},
                                       {{"type", 3}, {"stepSounds", metalSteps}},
                                       {{"type", 4}, {"stepSounds", steps}}});
    const json hits = json::array({{{"type", 0}, {"soundsId", {"hit_metal"}}},
                                   {{"type", 1}, {"soundsId", {"hit_metal", "hit_flesh"}}},
                                   {{"type", 2}, {"soundsId", {"hit_flesh"}}},
                                   {{"type", 3}, {"soundsId", {"hit_metal"}}}});
    json weaponHits = json::array();
    // The five weapon kinds share one table of hits by armour kind. A weapon with sounds of its
    // own would need its own table here.
    for (int weaponType = 0; weaponType <= 4; ++weaponType) weaponHits.push_back({{"type", weaponType}, {"sounds", hits}});
    const json fields = {{"m_SoundConfig", "Sounds/SoundConfig.xml"},
                         {"locationType", 0},
                         {"crossfadeDuration", 1},
                         {"ambientMusic", json::array({{{"type", 0}, {"soundId", "ambience_jungle"}},
                                                       {{"type", 1}, {"soundId", "ambience_wasteland"}}})},
                         {"battleThemesId", {"battle_theme_1", "battle_theme_2"}},
                         {"bossThemesId", {"boss_theme"}},
                         {"victoryThemeId", "victory"},
                         {"defeatThemeId", "defeat"},
                         {"defaultStepSounds", json::array({{{"type", 0}, {"terrainType", 0}},
                                                            {{"type", 1}, {"terrainType", 1}}})},
                         {"stepSounds", terrains},
                         {"weaponHitSounds", weaponHits}};
    return {{"name", "SoundManager"}, {"components", json::array({{{"type", "SoundManager"}, {"fields", fields}}})}};
}

nlohmann::json MakeCameraRoot(const LevelRecord& level, const LevelLayout& layout) {
    // The tilt is in degrees in the layout, while std::tan takes radians.
    const float tilt = layout.cameraTilt * 3.14159265f / 180;
    // The distance back at which a camera kRigZoom high and pitched down by the tilt looks
    // straight at the pivot. At 45 degrees the tangent is 1, so it stands 16.48 back; at 60
    // degrees about 9.5. A tilt near 0 has a tangent near 0, and the guard puts the camera
    // directly above the pivot instead of dividing by it.
    const float back = std::abs(std::tan(tilt)) > 1e-3f ? kRigZoom / std::tan(tilt) : 0;
    // Half the board's extent on each axis: 10 by 8 cells of size 2 put the pivot at (10, 0, 8).
    const Vector3 centre(level.cellNumI * layout.cellSize / 2, 0, level.cellNumJ * layout.cellSize / 2);
    // A colour string that does not parse is replaced by a dark default, so a bad or empty layout
    // value does not fail the export.
    const std::string background =
        engine::ColorUtility::TryParseHtmlString(layout.cameraBackground) ? layout.cameraBackground : "#14171CFF";
    // The position is relative to the pivot, so the camera follows wherever CameraRoot is moved.
    // The spline path names the object made by MakeCameraPaths, and the rig's own two paths name
    // this object and its parent; these strings have to change together with the names.
    nlohmann::json camera = {
        {"name", "Main Camera"},
        {"tag", "MainCamera"},
        {"position", Position({0, kRigZoom, -back})},
        {"rotation", nlohmann::json{layout.cameraTilt, 0, 0}},
        {"components",
         nlohmann::json::array(
             {{{"type", "Camera"},
               {"fields", {{"clearFlags", 2}, {"backgroundColor", background}, {"fieldOfView", layout.cameraFieldOfView}}}},
              {{"type", "CameraShake"}},
              {{"type", "SplineInterpolator"}},
              {{"type", "CameraSplineMovement"}, {"fields", {{"splines", nlohmann::json::array({"CameraPaths/Path_00"})}}}},
              {{"type", "CameraMovement"},
               {"fields",
                {{"mainCamera", "CameraRoot/Main Camera"},
                 {"rootTransform", "CameraRoot"},
                 {"defaultZoom", kRigZoom},
                 {"minZoom", kRigMinZoom},
                 {"maxZoom", kRigMaxZoom}}}},
              {{"type", "CameraHideObject"}}})}};
    AddRageLook(camera);
    return {{"name", "CameraRoot"},
            {"position", Position(centre)},
            {"children", nlohmann::json::array({camera, MakeBloodAndFxCamera(layout)})}};
}

// The rig's bounds: one box round the whole board.
nlohmann::json MakeCameraBounds(const LevelRecord& level, const LevelLayout& layout) {
    // The box is centred on the board and 2 high, so it reaches from -1 to 1 around the floor. A
    // board of 10 by 8 cells of size 2 gives a box of 20 by 2 by 16 centred at (10, 0, 8).
    const float sizeI = level.cellNumI * layout.cellSize, sizeJ = level.cellNumJ * layout.cellSize;
    nlohmann::json area = {{"name", "Area"},
                           {"position", Position({sizeI / 2, 0, sizeJ / 2})},
                           {"components", nlohmann::json::array({{{"type", "BoxCollider"},
                                                                  {"fields", {{"size", Position({sizeI, 2, sizeJ})}}}}})}};
    return {{"name", "CameraBounds"},
            {"components", nlohmann::json::array({{{"type", "CameraLevelBounds"}}})},
            {"children", nlohmann::json::array({area})}};
}

// One flight over the board: from the camera's side up over the far edge and back.
nlohmann::json MakeCameraPaths(const LevelRecord& level, const LevelLayout& layout) {
    const float sizeI = level.cellNumI * layout.cellSize, sizeJ = level.cellNumJ * layout.cellSize;
    // The nodes keep the rig's height and, below, its tilt; only the place over the board changes.
    // For a board measuring 20 by 16 they stand at z = -4, 8 and 20, so the first and last lie a
    // quarter of the board's depth outside it.
    const Vector3 nodes[] = {{sizeI / 2, kRigZoom, -sizeJ / 4}, {sizeI, kRigZoom, sizeJ / 2}, {sizeI / 2, kRigZoom, sizeJ * 1.25f}};
    nlohmann::json children = nlohmann::json::array();
    for (size_t k = 0; k < std::size(nodes); ++k)
        children.push_back({{"name", Numbered("Node_", k)},
                            {"position", Position(nodes[k])},
                            {"rotation", nlohmann::json{layout.cameraTilt, 0, 0}}});
    nlohmann::json path = {{"name", "Path_00"},
                           {"components", nlohmann::json::array({{{"type", "Spline"}, {"fields", {{"moveTime", 4}}}}})},
                           {"children", children}};
    return {{"name", "CameraPaths"}, {"children", nlohmann::json::array({path})}};
}

// The attack camera: its animated object under the root (the controller
// "Animators/Camera/AttackCamera"), the bone the camera rides, and the events
// runner it copies for its animator.
nlohmann::json MakeAttackCamera() {
    // The objects are built from the innermost outwards because each parent's JSON takes its
    // children by value: a change to the bone after it has been placed in its parent would be
    // lost.
    nlohmann::json bone = {{"name", "Bone"}, {"position", Position({0, 2, -5})}};
    nlohmann::json animated = {
        {"name", "Animated"},
        {"components", nlohmann::json::array({{{"type", "Animator"}, {"fields", {{"controller", "Animators/Camera/AttackCamera"}}}}})},
        {"children", nlohmann::json::array({bone})}};
    nlohmann::json root = {{"name", "Root"}, {"children", nlohmann::json::array({animated})}};
    // The controller finds its parts by full path from the scene root, so these strings repeat the
    // nesting above. "AttackCameraEvents" is not a child but a root object of its own, added by
    // MakeAttackCameraEvents.
    return {{"name", "AttackCamera"},
            {"components",
             nlohmann::json::array({{{"type", "CameraMecanimMovement"},
                                     {"fields",
                                      {{"root", "AttackCamera/Root"},
                                       {"rootBone", "AttackCamera/Root/Animated/Bone"},
                                       {"animatedObject", "AttackCamera/Root/Animated"},
                                       {"eventsPrefab", "AttackCameraEvents"}}}}})},
            {"children", nlohmann::json::array({root})}};
}

nlohmann::json MakeAttackCameraEvents() {
    return {{"name", "AttackCameraEvents"}, {"components", nlohmann::json::array({{{"type", "AnimatorEvents"}}})}};
}

// A wall on the layer "CameraHide" just before the player's squad (on the
// camera's side), across its spawn cells and tall enough to hide the units from
// the rig: it fades while a unit tagged "Player" stands behind it.
std::optional<nlohmann::json> MakeCameraHideWall(const LevelRecord& level, const LevelLayout& layout) {
    // Uses the first player spawner that has cells and ignores later ones. Without such a spawner
    // there is no wall, and the caller adds nothing.
    for (const auto& s : level.spawners) {
        if (!s.isPlayerSpawn || s.cells.empty()) continue;
        // Start values beyond any real cell index, so the first cell replaces all three. The cell
        // list is known to be non-empty here, so they never reach the position below.
        float minI = 1e9f, maxI = -1e9f, minJ = 1e9f;
        for (const auto& [i, j, direction] : s.cells) {
            minI = std::min(minI, static_cast<float>(i));
            maxI = std::max(maxI, static_cast<float>(i));
            minJ = std::min(minJ, static_cast<float>(j));
        }
        const float cs = layout.cellSize;
        // Cell i covers i * cs to (i + 1) * cs, hence the + 1 in the middle and in the width. For
        // cells i = 2 to 4 with minJ = 1 and cs = 2, x is 7 and the width 6, so the wall runs from
        // 4 to 10. Its z is 1.4 with a depth of 0.4, which ends at 1.6, short of the first row's
        // edge at 2. Its height of 4 around y = 2 rests on the floor.
        const Vector3 at((minI + maxI + 1) * cs / 2, 1.0f * cs, minJ * cs - 0.3f * cs);
        return nlohmann::json{
            {"name", "CameraHideWall"},
            {"layer", kCameraHideLayer},
            {"position", Position(at)},
            {"scale", Position({(maxI - minI + 1) * cs, 2 * cs, 0.2f * cs})},
            {"components",
             nlohmann::json::array({{{"type", "BoxCollider"}},
                                    {{"type", "MeshFilter"}, {"fields", {{"mesh", "Cube"}}}},
                                    {{"type", "MeshRenderer"},
                                     {"fields", {{"materials", nlohmann::json::array({{{"shader", "Standard"}, {"colors", {{"_Color", "#6E6A60FF"}}}}})}}}}})}};
    }
    return std::nullopt;
}

GameObject* MakeLight(engine::World& world) {
    GameObject* object = world.CreateTemplate("Directional Light");
    object->AddComponent<engine::Light>()->type = engine::Light::Type::Directional;
    object->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
    return object;
}

// Gives a spawn record for a data id with the model's name filled in from the templates; an id
// without a template throws, naming the user.
Spawner::SpawnUnit SpawnUnitOf(const UnitModelTemplates& models, int32_t dataId, const std::string& user) {
    return Spawner::SpawnUnit(static_cast<UnitsTypes::DataType>(dataId), models.For(dataId, user).name);
}

// Needs the board before its Finish, because the spawn cells are looked up through it. A cell off
// the board or a unit without a template throws with this spawner's name, which is numbered from
// 0.
GameObject* MakeSpawner(engine::World& world, const LevelRecord::Spawner& s, size_t index, const BoardMaker& board,
                        const UnitModelTemplates& models) {
    const std::string name = Numbered("Spawner_", index);
    GameObject* object = world.CreateTemplate(name);
    auto* spawner = object->AddComponent<Spawner>();
    spawner->questObjectId = s.questObjectId;
    spawner->unitsQuestObjectId = s.unitsQuestObjectId;
    spawner->spawnUnitsCount = s.spawnUnitsCount;
    spawner->team = s.team;
    // The player's squad is placed by the engine at the start, whatever the level record says.
    spawner->spawnOnStart = s.spawnOnStart || s.isPlayerSpawn;
    spawner->spawnPlayer = s.isPlayerSpawn;
    spawner->aiBehavior = static_cast<KorvaneServer::AI::Brain::BehaviorType>(s.aiBehavior);
    for (const auto& [i, j, direction] : s.cells)
        spawner->spawnCells.push_back({board.CellAt(i, j, name + " cell"), static_cast<KorvaneServer::UnitDirection>(direction)});
    // Levels and weights are matched to units by position and may be shorter than the unit list.
    // With three units and one level, only the first unit gets it and the others keep SpawnUnit's
    // default.
    for (size_t k = 0; k < s.units.size(); ++k) {
        Spawner::SpawnUnit unit = SpawnUnitOf(models, s.units[k], name);
        if (k < s.unitsLevel.size()) unit.creepLevel = s.unitsLevel[k];
        if (k < s.unitsWeight.size()) unit.weight = s.unitsWeight[k];
        spawner->spawnUnits.push_back(std::move(unit));
    }
    // The object stands on its first spawn cell; a spawner without cells stays where it was
    // created.
    if (!spawner->spawnCells.empty()) object->transform()->SetPosition(spawner->spawnCells.front().cell->transform()->position());
    return object;
}

// Builds a full copy of the model from its stored JSON, so each placed unit is an object of its
// own that can be changed freely. Unit names count from 1, whereas spawner names count from 0.
GameObject* MakePlacedUnit(engine::World& world, const LevelRecord::PlacedUnit& u, size_t index, const BoardMaker& board,
                           const UnitModelTemplates& models) {
    const std::string name = Numbered("Unit_", index + 1);
    const UnitModelTemplates::Model& model = models.For(u.unitId, name);
    GameObject* object = engine::SceneBuilder::BuildTemplate(world, model.source, model.file);
    object->SetName(name);
    const Cell* cell = board.CellAt(u.i, u.j, name);
    const Vector3 at = cell->transform()->position();
    // Only x and z are taken from the cell; the unit is set at height 0 whatever the cell's own
    // height.
    object->transform()->SetPosition({at.x, 0, at.z});
    object->transform()->SetRotation(Quaternion::Euler(0, FacingYaw(u.direction), 0));
    // Not checked for null, because ReadUnitModelTemplates has already rejected every template
    // without a Unit.
    Unit* unit = object->GetComponent<Unit>();
    unit->questObjectId = u.questObjectId;
    unit->team = u.team;
    return object;
}

GameObject* MakeUnitsManager(engine::World& world, const UnitModelTemplates& models) {
    GameObject* object = world.CreateTemplate("UnitsManager");
    auto* manager = object->AddComponent<UnitsManager>();
    std::vector<int32_t> ids;
    for (const auto& [id, model] : models.byDataId) ids.push_back(id);
    // The list follows ascending data ids and not the dictionary's order, which keeps the exported
    // list stable.
    std::sort(ids.begin(), ids.end());
    for (int32_t id : ids) manager->units.push_back(SpawnUnitOf(models, id, "UnitsManager"));
    return object;
}

GameObject* MakeInputManager(engine::World& world) {
    GameObject* object = world.CreateTemplate("InputManager");
    object->AddComponent<InputManager>();
    return object;
}

// The object's name matters: MakeLevelScene later looks for "GameLogic" in the dumped JSON to put
// the battle controller first among its components.
GameObject* MakeController(engine::World& world, const LevelLayout& layout) {
    GameObject* object = world.CreateTemplate("GameLogic");
    object->AddComponent<MissionParams>()->sceneIdReadOnly = layout.missionId;
    return object;
}

}  // namespace

// Works in two stages: live objects that are dumped through the world, then parts written straight
// as JSON. Relative paths in the layout are taken from layoutFolder. Bad data ends in
// InvalidDataException; on success the objects created here are destroyed again, and only the JSON
// is returned.
nlohmann::json MakeLevelScene(engine::World& world, const LevelRecord& level, const LevelLayout& layout,
                              const std::string& layoutFolder) {
    const fs::path folder(layoutFolder);
    // Comes before any template is built or loaded and lives to the end of the function, so
    // everything below resolves against this root.
    SceneResourcesRoot resources((folder / layout.resources).lexically_normal().string());
    const UnitModelTemplates models = ReadUnitModelTemplates(world, (folder / layout.unitTemplates).lexically_normal());
    // Has to come before BoardMaker, whose table size is computed from unsigned casts: a negative
    // count would become a huge number.
    if (level.cellNumI <= 0 || level.cellNumJ <= 0) throw InvalidDataException("the level has no cells");

    std::vector<GameObject*> roots = {MakeLight(world), MakeController(world, layout)};
    BoardMaker board(world, level, layout.cellSize);
    // Held apart from the roots because they are made before the board is finished but listed
    // after it and the managers.
    std::vector<GameObject*> spawners, units;
    for (size_t k = 0; k < level.spawners.size(); ++k)
        spawners.push_back(MakeSpawner(world, level.spawners[k], k, board, models));
    for (size_t k = 0; k < level.units.size(); ++k) units.push_back(MakePlacedUnit(world, level.units[k], k, board, models));
    // The last step that may touch the generator: the spawners and units above have already
    // fetched their cells.
    roots.push_back(board.Finish());
    // The loaded templates are recognised by object name in the clean-up at the end, which skips
    // them. Another template added here needs its name in that test as well, or it would be
    // destroyed although the resources keep it.
    roots.push_back(LoadBoardTemplate(kMaterialManagerTemplate));
    roots.push_back(LoadBoardTemplate(kWeaponManagerTemplate));
    roots.push_back(MakeUnitsManager(world, models));
    roots.insert(roots.end(), spawners.begin(), spawners.end());
    roots.insert(roots.end(), units.begin(), units.end());
    roots.push_back(LoadBoardTemplate(kEffectsManagerTemplate));
    roots.push_back(LoadBoardTemplate(kBloodAndXRayTemplate));
    roots.push_back(MakeInputManager(world));
    roots.push_back(LoadBoardTemplate(kGameUITemplate));

    // The dump must be taken while all the roots are alive, so the clean-up waits until the end.
    // Objects added to the JSON after this have no counterpart in the world.
    nlohmann::json scene = engine::SceneBuilder::DumpObjects(roots);
    // The camera rig leads the scene; its bounds, paths, attack camera and the
    // wall before the squad follow the rest.
    nlohmann::json& objects = scene["objects"];
    objects.insert(objects.begin(), MakeCameraRoot(level, layout));
    objects.push_back(MakeCameraBounds(level, layout));
    objects.push_back(MakeCameraPaths(level, layout));
    objects.push_back(MakeAttackCamera());
    objects.push_back(MakeAttackCameraEvents());
    if (auto wall = MakeCameraHideWall(level, layout)) objects.push_back(std::move(*wall));
    objects.push_back(MakeQuickTimeEventManager());
    // The HUD's taps go through the scene's event system.
    objects.push_back({{"name", "EventSystem"}, {"components", nlohmann::json::array({{{"type", "EventSystem"}}})}});
    objects.push_back(MakeSoundManager());
    // The battle controller, named by its component type, leads its object.
    for (nlohmann::json& object : scene["objects"])
        if (object["name"] == "GameLogic")
            object["components"].insert(object["components"].begin(),
                                        nlohmann::json{{"type", "GameLogic"}, {"enabled", true}, {"fields", nlohmann::json::object()}});
    // The loaded templates stay with the resources.
    for (GameObject* root : roots)
        if (root->name() != "MaterialManager" && root->name() != "WeaponManager" && root->name() != "EffectsManager" &&
            root->name() != "BloodAndXRay" && root->name() != "GameUI")
            world.DestroyImmediate(root);
    return scene;
}

// Gives each name once, in order of first appearance. Only components of root objects are
// searched, and records without a name are skipped.
std::vector<std::string> LevelSceneUnitModels(const nlohmann::json& scene) {
    std::vector<std::string> names;
    const auto add = [&names](const nlohmann::json& records) {
        for (const nlohmann::json& record : records) {
            const std::string name = record.value("unitName", "");
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    };
    // Two passes over the scene put the spawners' models ahead of the manager's, wherever the
    // objects stand. Spawners naming A, B, A and a manager listing B, C give A, B, C.
    for (const char* type : {"Spawner", "UnitsManager"})
        for (const nlohmann::json& object : scene.value("objects", nlohmann::json::array()))
            for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
                if (component.value("type", "") == type) {
                    const nlohmann::json& fields = component.value("fields", nlohmann::json::object());
                    add(fields.value(type == std::string("Spawner") ? "spawnUnits" : "units", nlohmann::json::array()));
                }
    return names;
}

// The inputs are parsed before a world is made, and the file is written only after the whole scene
// has succeeded, so a failed export leaves an existing output file as it was.
void WriteLevelScene(const std::string& levelFile, const std::string& layoutFile, const std::string& out) {
    const LevelRecord level = LevelFromJson(ParseJsonSource(ReadAllBytes(levelFile), levelFile));
    const LevelLayout layout = ReadLevelLayout(ReadAllBytes(layoutFile), layoutFile);
    // The client's layers and tags, which the templates name.
    engine::World world(ClientProjectSettings());
    RegisterClientTypes();
    nlohmann::json scene;
    // Puts the level file in front of the message, since the errors inside name at most a spawner,
    // unit, cell or template. Other exception types pass through unchanged.
    try {
        scene = MakeLevelScene(world, level, layout, fs::path(layoutFile).parent_path().string());
    } catch (const InvalidDataException& e) {
        throw InvalidDataException(levelFile + ": " + e.what());
    }
    fs::path target(out);
    std::error_code ec;
    // An existing folder gets a file named after the level up to its first dot:
    // "level_03.level.json" becomes "level_03.scene.json", and a name without a dot is used whole.
    // Anything else, including a path that does not exist yet, is taken as the file to write.
    if (fs::is_directory(target, ec)) {
        std::string stem = fs::path(levelFile).filename().string();
        stem = stem.substr(0, stem.find('.'));
        target /= stem + ".scene.json";
    }
    // Kept in a variable because the write below only views its bytes. The indent of one space
    // puts values on lines of their own, which keeps differences between two exports readable.
    const std::string text = scene.dump(1) + "\n";
    WriteAllBytes(target.string(), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace korv::dataexport
