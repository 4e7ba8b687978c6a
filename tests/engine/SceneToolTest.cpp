#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Stream.h"
#include "engine/render/PictureCompare.h"
#include "support/TempDir.h"

#ifdef KORVANE_SCENE_TOOL

namespace korv::engine::test {
namespace {

struct Result {
    int status;
    std::string out;
};

Result RunTool(const std::string& arguments) {
    std::string command = std::string(KORVANE_SCENE_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    Result r{-1, ""};
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
    int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string Fixture(const std::string& name) { return std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/engine/" + name; }

PixelFrame ReadPicture(const std::string& path) { return DecodePng(korv::ReadAllBytes(path)); }

TEST(SceneTool, RenderAndShowDrawTheSameShowcasePicture) {
    korv::test::TempDir dir;
    Result rendered = RunTool("render " + Fixture("showcase.scene.json") + " --frames 5 --out " + dir.File("showcase.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    const PixelFrame picture = ReadPicture(dir.File("showcase.png"));
    EXPECT_EQ(picture.width, 1280);
    EXPECT_TRUE(MatchesPicture(picture, "showcase"));
    // The window, through SDL's offscreen driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Result shown = RunTool("show " + Fixture("showcase.scene.json") + " --frames 5 --screenshot " + dir.File("shown.png"));
    ASSERT_EQ(shown.status, 0) << shown.out;
    EXPECT_TRUE(ReadPicture(dir.File("shown.png")) == picture);
}

// The UI kit's dialogs as the lobby will show them: the message box (after its
// show clip) over the progress spinner and a toast.
TEST(SceneTool, RendersTheDialogsOfTheSampleResources) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    Result rendered = RunTool("render " + source + "/tests/fixtures/ui/dialogs.scene.json --frames 40 --resources " + source +
                              "/content/sample/resources --out " + dir.File("dialogs.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(dir.File("dialogs.png")), "dialogs", source + "/tests/fixtures/ui/pictures"));
}

// The settings dialog made from its sample template and configuration, open
// on its options panel with the toggles as the scene stored them.
TEST(SceneTool, RendersTheSettingsDialogOfTheSampleResources) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    Result rendered = RunTool("render " + source + "/tests/fixtures/ui/settings.scene.json --frames 30 --resources " + source +
                              "/content/sample/resources --out " + dir.File("settings.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(rendered.out.find("E "), std::string::npos) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(dir.File("settings.png")), "settings", source + "/tests/fixtures/ui/pictures"));
}

// The canvas settings panel and the language, quality and credits windows
// made from their sample templates, as a player sees them when they open.
class SceneToolSettingsWindows : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneToolSettingsWindows, RendersTheSampleTemplate) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    const std::string name = GetParam();
    Result rendered = RunTool("render " + source + "/tests/fixtures/ui/" + name + ".scene.json --frames 30 --resources " +
                              source + "/content/sample/resources --out " + dir.File(name + ".png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(rendered.out.find("E "), std::string::npos) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(dir.File(name + ".png")), name, source + "/tests/fixtures/ui/pictures"));
}

INSTANTIATE_TEST_SUITE_P(Windows, SceneToolSettingsWindows,
                         ::testing::Values("settings-panel", "languages", "quality", "credits"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

// The older toolkit's widgets on the build's atlas: docked bars and backdrop,
// the tiled-sliced sprite's types, a bar at 50 %, a frame with its three
// buttons, the message box with OK and Cancel, a grid, the message window
// with a portrait and the equipment slot with 3 shots; a click on the box's OK
// hides the box.
TEST(SceneTool, RendersTheOlderToolkitWidgetsAndTheirBoxClosesOnOk) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    const std::string scene = "render " + source + "/tests/fixtures/legacy/widgets.scene.json --frames 30 --resources " + source +
                              "/content/sample/resources --resources " + KORVANE_BINARY_DIR;
    Result rendered = RunTool(scene + " --out " + dir.File("widgets.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(("\n" + rendered.out).find("\nE "), std::string::npos) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(dir.File("widgets.png")), "widgets", source + "/tests/fixtures/legacy/pictures"));
    Result clicked = RunTool(scene + " --input " + source + "/tests/fixtures/legacy/box-ok.input --out " + dir.File("closed.png"));
    ASSERT_EQ(clicked.status, 0) << clicked.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(dir.File("closed.png")), "widgets-box-closed", source + "/tests/fixtures/legacy/pictures"));
}

// The older card widgets of their sample templates: the longshot rifle's Epic
// face (picture, purple back) and a copy turned to its back ("3 - 12", capacity
// 3), a pack of three service rifles, the five-slot carousel at rest on slot 2,
// the strip with three cards landed, the objectives dialog's four rows with
// their reward cells (the third complete, its credits "100+"), and the Sky
// armour's deck of 4 cards on a deck slot, its lock shown (no account); the
// input holds the pack, which swallows the click of its release.
TEST(SceneTool, RendersTheOlderCardWidgetsOfTheSampleTemplates) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    const std::string binary = KORVANE_BINARY_DIR;
    Result rendered = RunTool("render " + source + "/tests/fixtures/legacy/older_cards.scene.json --frames 120 --resources " + source +
                              "/content/sample/resources --resources " + binary + " --data " + binary + "/Export --bundles file://" +
                              binary + "/bundles --input " + source + "/tests/fixtures/legacy/older_cards.input --out " +
                              dir.File("older_cards.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(("\n" + rendered.out).find("\nE "), std::string::npos) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(dir.File("older_cards.png")), "older_cards", source + "/tests/fixtures/legacy/pictures"));
}

// The scene tool's battle show on the sample effects: a combat text "& 12"
// queued at frame 12 rising from the soldier's collider, and a red hit burst
// played by id at frame 24, flying out from the soldier's middle.
TEST(SceneTool, RendersABurstAndARisingCombatTextOfTheBattleShow) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    Result rendered = RunTool("render " + source + "/tests/fixtures/battle/effects.scene.json --frames 30 --size 480x270 --resources " +
                              source + "/content/sample/resources --resources " + KORVANE_BINARY_DIR + " --data " +
                              KORVANE_BINARY_DIR + "/Export --out " +
                              dir.File("effects.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(rendered.out.find("E "), std::string::npos) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(dir.File("effects.png")), "effects", source + "/tests/fixtures/battle/pictures"));
}

// The effect scripts after 60 frames: the obelisk grown and recoloured by its
// charge (its clip's event starts the attack) over its floor glow, the black
// hole closed after its four corners, the turret a cyan hologram, a jagged
// lightning beam facing the camera, the riot shield's field half faded, a
// numbered frame of the flip-book blast's atlas (the build draws it, so the
// build folder is the second resource folder) and a rifle shot just fired.
TEST(SceneTool, RendersTheEffectScriptsOfTheEffectsFixture) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    Result rendered = RunTool("render " + source + "/tests/fixtures/battle/effects.scene.json --frames 60 --resources " +
                              source + "/content/sample/resources --resources " + KORVANE_BINARY_DIR + " --data " +
                              KORVANE_BINARY_DIR + "/Export --out " +
                              dir.File("effect_scripts.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(rendered.out.find("E "), std::string::npos) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(dir.File("effect_scripts.png")), "effect_scripts",
                               source + "/tests/fixtures/battle/pictures"));
}

// The blood level after 120 frames: six hits on the soldier leave splatters on the
// cells around it and a stain on its front; the enemy is in its X-ray moment (the
// X-ray background, its body black, the skull on its bones).
TEST(SceneTool, RendersTheBloodLevelsSplattersBodyStainAndXRayLook) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    Result rendered = RunTool("render " + source + "/tests/fixtures/battle/fall_of_morvash.scene.json --frames 120 --resources " +
                              source + "/content/sample/resources --out " + dir.File("blood.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(rendered.out.find("E "), std::string::npos) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(dir.File("blood.png")), "blood", source + "/tests/fixtures/battle/pictures"));
}

// How many pixels of the box (from the top left, right and bottom excluded)
// are within 30 of the colour in each channel.
int PixelsNear(const PixelFrame& picture, Color32 colour, int left, int top, int right, int bottom) {
    int near = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Color32 c = picture.GetPixel(x, picture.height - 1 - y);
            near += std::abs(c.r - colour.r) <= 30 && std::abs(c.g - colour.g) <= 30 && std::abs(c.b - colour.b) <= 30;
        }
    return near;
}

// The battle show on the sample weapons: the gunner lobs a grenade, then takes
// up its rifle and fires a slug; the scout fires its laser, then takes up its
// carbine. At frame 30 the slug is in flight, the grenade atop its arc, the
// beam reaches out from the scout, a burst flies out of the scout and "& 12"
// rises above it.
TEST(SceneTool, RendersTheWeaponsAndProjectilesOfTheBattleShow) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    Result rendered = RunTool("render " + source + "/tests/fixtures/battle/weapons.scene.json --frames 30 --resources " +
                              source + "/content/sample/resources --data " + KORVANE_BINARY_DIR + "/Export --out " +
                              dir.File("weapons.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(rendered.out.find("E "), std::string::npos) << rendered.out;
    const PixelFrame picture = ReadPicture(dir.File("weapons.png"));
    EXPECT_TRUE(MatchesPicture(picture, "weapons", source + "/tests/fixtures/battle/pictures"));
    // Each element is small next to the tolerance of the whole picture: each
    // must show its colour where a player sees it (boxes from the top left).
    struct Element {
        const char* name;
        Color32 colour;
        int left, top, right, bottom;
        int least;
    };
    const Element elements[] = {
        {"the gunner's rifle", {92, 96, 104, 255}, 405, 345, 540, 375, 1600},
        {"the gunner's accessory", {200, 184, 120, 255}, 440, 333, 478, 355, 280},
        {"the scout's rifle", {92, 96, 104, 255}, 740, 345, 830, 375, 1100},
        {"the scout's accessory", {200, 184, 120, 255}, 803, 333, 840, 355, 250},
        {"the slug", {242, 210, 46, 255}, 690, 330, 720, 355, 120},
        {"the grenade atop its arc", {60, 200, 80, 255}, 710, 185, 755, 230, 550},
        {"the laser beam", {240, 48, 40, 255}, 590, 340, 735, 365, 800},
        {"the hit burst", {230, 38, 38, 255}, 830, 315, 925, 405, 1800},
        {"the rising text", {170, 176, 184, 255}, 870, 95, 1010, 155, 550},
    };
    for (const Element& e : elements) {
        const int near = PixelsNear(picture, e.colour, e.left, e.top, e.right, e.bottom);
        EXPECT_GE(near, e.least) << e.name;
    }
}

// The battle show on four animator-driven units at frame 90: the blue one has
// turned a quarter (its nose to the left), the green one's attack flashes at
// its rifle's muzzle, a hit bursts out of the yellow one's chest and the red
// one is half way through its death dissolve.
TEST(SceneTool, RendersTheUnitAnimationsOfTheBattleShow) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    Result rendered = RunTool("render " + source + "/tests/fixtures/battle/animation.scene.json --frames 90 --resources " +
                              source + "/content/sample/resources --data " + KORVANE_BINARY_DIR + "/Export --out " +
                              dir.File("animation.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(rendered.out.find("E "), std::string::npos) << rendered.out;
    const PixelFrame picture = ReadPicture(dir.File("animation.png"));
    EXPECT_TRUE(MatchesPicture(picture, "animation", source + "/tests/fixtures/battle/pictures"));
    struct Element {
        const char* name;
        Color32 colour;
        int left, top, right, bottom;
        int least, most;
    };
    const Element elements[] = {
        {"the turned unit's nose", {230, 230, 230, 255}, 230, 245, 275, 285, 400, 100000},
        {"the muzzle flash", {255, 230, 51, 255}, 545, 95, 610, 150, 800, 100000},
        {"the hit burst", {230, 38, 38, 255}, 705, 120, 815, 230, 2500, 100000},
        {"the dying unit at full colour", {179, 51, 51, 255}, 895, 210, 1035, 390, 0, 0},
    };
    for (const Element& e : elements) {
        const int near = PixelsNear(picture, e.colour, e.left, e.top, e.right, e.bottom);
        EXPECT_GE(near, e.least) << e.name;
        EXPECT_LE(near, e.most) << e.name;
    }
}

// A weapon or animation step without what it needs is logged, naming the step, and skipped.
struct BattleShowStepCase {
    const char* name;
    const char* step;
    const char* error;
};

class SceneToolBattleShowSteps : public ::testing::TestWithParam<BattleShowStepCase> {};

TEST_P(SceneToolBattleShowSteps, LogsAStepWithoutWhatItNeeds) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    nlohmann::json scene = {
        {"objects",
         {{{"name", "Gunner"}, {"components", {{{"type", "Unit"}}}}},
          {{"name", "Crate"}},
          {{"name", "Show"},
           {"components",
            {{{"type", "ScriptedBattleShow"}, {"fields", {{"steps", {nlohmann::json::parse(GetParam().step)}}}}}}}}}}};
    korv::test::WriteTextFile(dir.File("show.scene.json"), scene.dump());
    Result r = RunTool("run " + dir.File("show.scene.json") + " --frames 3 --data " + KORVANE_BINARY_DIR + "/Export");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(std::string("ScriptedBattleShow of 'Show', step 0: ") + GetParam().error), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, SceneToolBattleShowSteps,
    ::testing::Values(
        BattleShowStepCase{"EquipOnNoUnit", R"({"frame": 1, "action": "equip", "target": "Crate", "cardId": 1101})",
                           "the target has no Unit"},
        BattleShowStepCase{"EquipAnUnknownCard", R"({"frame": 1, "action": "equip", "target": "Gunner", "cardId": 999999})",
                           "no weapon card 999999"},
        BattleShowStepCase{"EquipACardWithoutWeapon", R"({"frame": 1, "action": "equip", "target": "Gunner", "cardId": 1001})",
                           "no weapon card 1001"},
        BattleShowStepCase{"EquipWithoutHolder", R"({"frame": 1, "action": "equip", "target": "Gunner", "cardId": 1101})",
                           "the target has no WeaponHolder"},
        BattleShowStepCase{"FireFromNoUnit", R"({"frame": 1, "action": "fire", "target": "Crate", "at": "Gunner"})",
                           "the target has no Unit"},
        BattleShowStepCase{"FireAtNothing", R"({"frame": 1, "action": "fire", "target": "Gunner"})", "'at' names no unit"},
        BattleShowStepCase{"FireAtNoUnit", R"({"frame": 1, "action": "fire", "target": "Gunner", "at": "Crate"})",
                           "'at' names no unit"},
        BattleShowStepCase{"FireWithoutWeapon", R"({"frame": 1, "action": "fire", "target": "Gunner", "at": "Gunner"})",
                           "the target fired nothing"},
        BattleShowStepCase{"AttackOfNoUnit", R"({"frame": 1, "action": "attack", "target": "Crate"})",
                           "the target has no Unit"},
        BattleShowStepCase{"TurnWithoutAnimation", R"({"frame": 1, "action": "turn", "target": "Gunner", "value": 90})",
                           "the target's unit has no UnitAnimation"}),
    [](const ::testing::TestParamInfo<BattleShowStepCase>& info) { return std::string(info.param.name); });

TEST(SceneTool, PictureCommandsNeedTheirOutput) {
    EXPECT_EQ(RunTool("render " + Fixture("showcase.scene.json")).status, 2);
    EXPECT_EQ(RunTool("show " + Fixture("showcase.scene.json") + " --screenshot x.png").status, 2);
}

TEST(SceneTool, InputScriptsAreReadBeforeTheSceneRunsAndOnlyByPictureCommands) {
    korv::test::TempDir dir;
    korv::test::WriteTextFile(dir.File("bad.input"), "0 tap 0 10 10\n3 wave 1 2\n");
    Result bad = RunTool("render " + Fixture("showcase.scene.json") + " --input " + dir.File("bad.input") + " --out " + dir.File("x.png"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.out.find("bad.input:2: unknown event \"wave\""), std::string::npos) << bad.out;
    Result missing = RunTool("render " + Fixture("showcase.scene.json") + " --input " + dir.File("none.input") + " --out " + dir.File("x.png"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("none.input: cannot be read"), std::string::npos) << missing.out;
    korv::test::WriteTextFile(dir.File("good.input"), "0 click 10 10\n1 key space\n");
    EXPECT_EQ(RunTool("render " + Fixture("showcase.scene.json") + " --frames 3 --input " + dir.File("good.input") + " --out " +
                      dir.File("y.png")).status, 0);
    EXPECT_EQ(RunTool("run " + Fixture("showcase.scene.json") + " --input " + dir.File("good.input")).status, 2);
}

TEST(SceneTool, DumpPrintsTheLaidOutRectsInScreenPixels) {
    // The expected table: the menu column, the card grid and the footer row, worked out by hand.
    Result r = RunTool("dump " + Fixture("canvas.scene.json") + " --size 1280x720");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, korv::test::ReadTextFile(Fixture("canvas.rects.txt")));
    Result small = RunTool("dump " + Fixture("canvas.scene.json") + " --size 800x600");
    EXPECT_NE(small.out.find("Canvas/Footer 200 0 400 50\n"), std::string::npos) << small.out;
    EXPECT_EQ(RunTool("dump " + Fixture("canvas.scene.json") + " --size 0x5").status, 2);
}

TEST(SceneTool, RunTracesTheLifeCycle) {
    Result r = RunTool("run " + Fixture("lifecycle.scene.json") + " --frames 3 --trace");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, korv::test::ReadTextFile(Fixture("lifecycle.trace.txt")));
}

TEST(SceneTool, RunDumpsTheTree) {
    Result r = RunTool("run " + Fixture("lifecycle.scene.json") + " --frames 2 --dt 0.5 --dump");
    ASSERT_EQ(r.status, 0) << r.out;
    auto dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump["frames"], 2);
    const auto& root = dump["scenes"][0]["objects"][0];
    EXPECT_EQ(root["name"], "Root");
    // Short destroyed itself in frame 2; Hidden was switched on.
    ASSERT_EQ(root["children"].size(), 1u);
    EXPECT_EQ(root["children"][0]["name"], "Hidden");
    EXPECT_EQ(root["children"][0]["active"], true);
}

TEST(SceneTool, CheckReportsErrorsAndCounts) {
    korv::test::TempDir dir;
    korv::test::WriteTextFile(dir.File("bad.scene.json"), R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    korv::test::WriteTextFile(dir.File("coin.template.json"), R"({"template": {"name": "Coin", "children": [{"name": "Glow"}]}})");
    Result bad = RunTool("check " + dir.File("bad.scene.json"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, dir.File("bad.scene.json") + ": A: components[0].type: unknown component type 'Nope'\n");
    Result good = RunTool("check " + dir.File("coin.template.json"));
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, dir.File("coin.template.json") + ": ok, 2 objects\n");
    EXPECT_EQ(RunTool("check " + Fixture("lifecycle.scene.json")).status, 0);
    EXPECT_EQ(RunTool("run").status, 2);
    EXPECT_EQ(RunTool("run x --frames -1").status, 2);
}

TEST(SceneTool, AnswersHelpWithItsUsage) {
    const Result help = RunTool("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: korvane-scene check FILE", 0), 0u) << help.out;
}

// A file nested too deep, or whose JSON is broken, is refused at once with its
// place (no crash, and no time that grows faster than its length).
TEST(SceneTool, CheckRefusesTooDeepAndBrokenFilesNamingWhere) {
    korv::test::TempDir dir;
    std::string deep = R"({"objects": [)";
    for (int i = 1; i < 10000; ++i) deep += R"({"name": "o", "children": [)";
    deep += R"({"name": "o"})";
    for (int i = 1; i < 10000; ++i) deep += "]}";
    korv::test::WriteTextFile(dir.File("deep.scene.json"), deep + "]}");
    const Result tooDeep = RunTool("check " + dir.File("deep.scene.json"));
    EXPECT_EQ(tooDeep.status, 1);
    EXPECT_NE(tooDeep.out.find("deep.scene.json: line 1, column "), std::string::npos) << tooDeep.out;
    EXPECT_NE(tooDeep.out.find("nesting deeper than 256 levels"), std::string::npos) << tooDeep.out;
    const Result nested65 = RunTool("check " + Fixture("nested-65.scene.json"));
    EXPECT_EQ(nested65.status, 1);
    EXPECT_NE(nested65.out.find(": children: objects nested deeper than 64 levels"), std::string::npos) << nested65.out;
    korv::test::WriteTextFile(dir.File("broken.scene.json"), "{\"objects\": [\n  {\"name\": \"A\"\n  {\"name\": \"B\"}]}");
    const Result broken = RunTool("check " + dir.File("broken.scene.json"));
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.out.find("broken.scene.json: line 3, column 3: not valid JSON: "), std::string::npos) << broken.out;
}

// The camera rig's fixture after its input script: the drag pans the board, the
// wheel zooms in, the two-finger turn settles a quarter round, and the wall now
// standing before the two units is faded to 20% opacity.
TEST(SceneTool, RendersTheCameraRigAfterItsInputScript) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    const Result rendered = RunTool("render " + source + "/tests/fixtures/battle/camera.scene.json --input " + source +
                              "/tests/fixtures/battle/camera.input --frames 240 --resources " + source +
                              "/content/sample/resources --out " + dir.File("camera.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(rendered.out.find("E "), std::string::npos) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(dir.File("camera.png")), "camera", source + "/tests/fixtures/battle/pictures"));
}

// The card widgets made from their sample templates: a hand card, the service
// rifle's big card (picture, second name, damage 3 and accuracy 80%, the
// information panel and the Overwatch hint), the longshot rifle turned to its
// back by a tap ("3 - 12", capacity 3), a dimmed and a depleted card.
TEST(SceneTool, RendersTheCardWidgetsOfTheSampleTemplates) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    const std::string binary = KORVANE_BINARY_DIR;
    Result rendered = RunTool("render " + source + "/tests/fixtures/hud/cards.scene.json --frames 60 --resources " + source +
                              "/content/sample/resources --data " + binary + "/Export --bundles file://" + binary +
                              "/bundles --input " + source + "/tests/fixtures/hud/cards.input --out " + dir.File("cards.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    // No error line (a picture's name may end in "E").
    EXPECT_EQ(("\n" + rendered.out).find("\nE "), std::string::npos) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(dir.File("cards.png")), "cards", source + "/tests/fixtures/hud/pictures"));
}

// The sample HUD template's widgets as the battle screen fills them: the hand
// of four cards with its actions counter; the service rifle opened as the big
// card with its four buttons over the dimmed hand; the targets row of three
// with the second one marked chosen; the rage bar at full rage (full head,
// fire mark, "100") under the rage pop-up.
TEST(SceneTool, RendersTheHudWidgetsOfTheSampleTemplate) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    const std::string binary = KORVANE_BINARY_DIR;
    for (const char* name : {"hand", "bigcard", "targets", "rage"}) {
        SCOPED_TRACE(name);
        const std::string out = dir.File(std::string(name) + ".png");
        Result rendered = RunTool("render " + source + "/tests/fixtures/hud/" + name + ".scene.json --frames 60 --resources " +
                                  source + "/content/sample/resources --data " + binary + "/Export --bundles file://" +
                                  binary + "/bundles --out " + out);
        ASSERT_EQ(rendered.status, 0) << rendered.out;
        EXPECT_EQ(("\n" + rendered.out).find("\nE "), std::string::npos) << rendered.out;
        EXPECT_TRUE(MatchesPicture(ReadPicture(out), name, source + "/tests/fixtures/hud/pictures"));
    }
}

// The battle dialogs of the sample templates as the battle screen opens them:
// the objectives dialog of a mission with seven challenges (one complete in
// this battle, one completed before, a reusable one completed before and so
// open again), scrolling; the revive offer of a campaign mission with its
// price, the player's three runes and the campaign hint.
TEST(SceneTool, RendersTheBattleDialogsOfTheSampleTemplates) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    const std::string binary = KORVANE_BINARY_DIR;
    for (const char* name : {"objectives", "revive"}) {
        SCOPED_TRACE(name);
        const std::string out = dir.File(std::string(name) + ".png");
        Result rendered = RunTool("render " + source + "/tests/fixtures/hud/" + name + ".scene.json --frames 60 --resources " +
                                  source + "/content/sample/resources --data " + binary + "/Export --bundles file://" +
                                  binary + "/bundles --out " + out);
        ASSERT_EQ(rendered.status, 0) << rendered.out;
        EXPECT_EQ(("\n" + rendered.out).find("\nE "), std::string::npos) << rendered.out;
        EXPECT_TRUE(MatchesPicture(ReadPicture(out), name, source + "/tests/fixtures/hud/pictures"));
    }
}

// The sample overlay over five unit views: an ally hero with a heal (endless)
// and a defence status, a full ally mate, a wounded enemy with a lowered effort,
// a full enemy of eight segments with two statuses, and an enemy of maximum
// health 0 whose bar stays empty; every panel placed over its unit, smaller
// further up the screen.
TEST(SceneTool, RendersTheUnitOverlaysOfTheSampleTemplate) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    const std::string binary = KORVANE_BINARY_DIR;
    const std::string out = dir.File("overlays.png");
    Result rendered = RunTool("render " + source + "/tests/fixtures/hud/overlays.scene.json --frames 60 --resources " + source +
                              "/content/sample/resources --data " + binary + "/Export --bundles file://" + binary +
                              "/bundles --out " + out);
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(("\n" + rendered.out).find("\nE "), std::string::npos) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(out), "overlays", source + "/tests/fixtures/hud/pictures"));
}

// The battle's unit panels of the sample templates over five units (a hero
// with defence 3 and two statuses, a wounded mate, a raider without a
// portrait, a sentinel with defence 2 and four statuses, a dead mate): the
// initiative bar of two rounds (the second dimmed) with the hero's turn lit,
// the sentinel's information panel as a held button opens it (defence first,
// then its statuses up to the limit of three rows), and the portraits of the
// hero and mates (in the other side's column: the scene has no battle
// controller), the hero's defence and status items, the dead mate under its skull.
TEST(SceneTool, RendersTheBattlePanelsOfTheSampleTemplates) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    const std::string binary = KORVANE_BINARY_DIR;
    const std::string out = dir.File("panels.png");
    Result rendered = RunTool("render " + source + "/tests/fixtures/hud/panels.scene.json --frames 60 --resources " + binary +
                              " --data " + binary + "/Export --bundles file://" + binary + "/bundles --out " + out);
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(("\n" + rendered.out).find("\nE "), std::string::npos) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(out), "panels", source + "/tests/fixtures/hud/pictures"));
}

// The content server's addresses are checked as the client checks them.
TEST(SceneTool, RefusesBundleAddressesTheClientRefuses) {
    const std::string scene = std::string(KORVANE_SOURCE_DIR) + "/tests/fixtures/hud/cards.scene.json";
    struct Case {
        const char* bundles;
        const char* message;
    } cases[] = {{"ftp://example.org/b", "--bundles: \"ftp://example.org/b\" is not an HTTPS, file:// or loopback HTTP address"},
                 {"http://example.org/b", "is not an HTTPS, file:// or loopback HTTP address"},
                 {"file:///a,file:///b,file:///c", "--bundles: at most two base addresses, separated by a comma"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundles);
        Result refused = RunTool("render " + scene + " --out /dev/null --bundles " + c.bundles);
        EXPECT_EQ(refused.status, 2) << refused.out;
        EXPECT_NE(refused.out.find(c.message), std::string::npos) << refused.out;
    }
    Result check = RunTool("check " + scene + " --bundles file:///a");
    EXPECT_EQ(check.status, 2) << "only render and show take bundles";
}

// The buy buttons and price tiles in their states: an in-game price at a
// discount, with an old price but no discount, with a profit badge, with an
// old price at a negative discount; a store price waiting for the store; the
// rewarded-video label; tiles with a gain, a loss and a former amount below 100.
TEST(SceneTool, RendersThePriceButtonsAndTiles) {
    korv::test::TempDir dir;
    const std::string source = KORVANE_SOURCE_DIR;
    Result rendered = RunTool("render " + source + "/tests/fixtures/shop/price_widgets.scene.json --frames 5 --resources " +
                              source + "/content/sample/resources --out " + dir.File("price_widgets.png"));
    ASSERT_EQ(rendered.status, 0) << rendered.out;
    EXPECT_EQ(rendered.out.find("E "), std::string::npos) << rendered.out;
    EXPECT_TRUE(MatchesPicture(ReadPicture(dir.File("price_widgets.png")), "price_widgets",
                               source + "/tests/fixtures/shop/pictures"));
}

}  // namespace
}  // namespace korv::engine::test

#endif
