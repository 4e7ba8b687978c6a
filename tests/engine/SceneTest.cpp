/*
 * Checks how scenes are loaded, switched and built from JSON, and how settings and resources are
 * read. Scene data comes from memory, from files under a temporary resources root or from code;
 * the tests step the world where work is deferred, then compare the active scene, the objects
 * found, the call log and the captured messages. Component types, the call log, the resources root
 * and the stop request are shared by the whole process, so tests register Probe before building
 * data that names it, clear the log before measuring, and reset the root and the request after
 * use.
 */
#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/Log.h"
#include "core/StopRequest.h"
#include "engine/Probe.h"
#include "engine/SceneData.h"
#include "support/TempDir.h"

namespace korv::engine::test {
namespace {

using nlohmann::json;

ProjectSettings Settings() {
    ProjectSettings s;
    s.fixedTimeStep = 1000.0f;
    s.layers = {"Default", "UI"};
    s.tags = {"Player"};
    // The position in this list is the build index, so Arena has 1. Scenes can be asked for by the
    // last part of the path.
    s.scenes = {"Scenes/Lobby", "Scenes/Levels/Arena"};
    return s;
}

// The name is spliced in without escaping, so it must hold no quote or backslash.
json SceneOf(const std::string& probeName) {
    return json::parse(R"({"objects": [{"name": ")" + probeName + R"(", "components": [{"type": "Probe"}]}]})");
}

// A world with three in-memory scenes of one probe each, whose scene events go to the same call
// log as the probe hooks. One Take thus shows how unloads, hooks and events interleave.
struct SceneWorld {
    SceneWorld() : world(Settings()) {
        Probe::Register();
        auto s = std::make_unique<MemorySceneSource>();
        s->Add("Lobby", SceneOf("LobbyProbe"));
        s->Add("Arena", SceneOf("ArenaProbe"));
        s->Add("Ground", SceneOf("GroundProbe"));
        world.sceneManager().AddSource(std::move(s));
        auto& m = world.sceneManager();
        m.sceneLoaded.Add([](Scene* s, LoadSceneMode) { CallLog::Add("loaded:" + s->name()); });
        m.sceneUnloaded.Add([](Scene* s) { CallLog::Add("unloaded:" + s->name()); });
        m.activeSceneChanged.Add([](Scene* from, Scene* to) {
            CallLog::Add("active:" + (from ? from->name() : std::string("none")) + ">" + to->name());
        });
    }
    World world;
};

TEST(Scenes, SingleLoadKeepsOnlyThePersistentObjects) {
    CallLog::Take();
    SceneWorld w;
    auto& m = w.world.sceneManager();
    ASSERT_NE(m.LoadSceneNow("Lobby", LoadSceneMode::Single), nullptr);
    Probe* keeper = AddProbe(w.world, "Keeper");
    // AddProbe put the object in the active scene, Lobby; this moves it to the persistent scene,
    // which outlives a Single load.
    DontDestroyOnLoad(keeper->gameObject());
    // Gets Start out of the way, so that the measured frame below holds just the updates and the
    // scene change.
    w.world.Step(0.1f);
    CallLog::Take();
    // Only queues the load: Lobby stays active until the next Step, which first runs the frame's
    // updates, then unloads Lobby, and only then wakes Arena's objects and raises the events.
    m.LoadScene("Arena");
    EXPECT_EQ(m.GetActiveScene()->name(), "Lobby");
    w.world.Step(0.1f);
    EXPECT_EQ(CallLog::Take(),
              "LobbyProbe.Update Keeper.Update LobbyProbe.LateUpdate Keeper.LateUpdate "
              "LobbyProbe.OnDisable LobbyProbe.OnDestroy unloaded:Lobby ArenaProbe.Awake ArenaProbe.OnEnable "
              "active:Lobby>Arena loaded:Arena");
    // The persistent scene is not counted, though its object lives on.
    EXPECT_EQ(m.sceneCount(), 1);
    EXPECT_EQ(m.GetActiveScene()->name(), "Arena");
    EXPECT_EQ(m.GetActiveScene()->buildIndex(), 1);
    EXPECT_TRUE(keeper->IsAlive());
    // Keeper is alive too, but the loaded scene's probe is found ahead of it.
    EXPECT_EQ(FindObjectOfType<Probe>()->name(), "ArenaProbe");
    EXPECT_EQ(GameObject::Find("Keeper"), keeper->gameObject());
    EXPECT_EQ(LoadedScene::Name(), "Arena");
}

TEST(Scenes, AdditiveKeepsAllAndFindCrossesScenes) {
    CallLog::Take();
    SceneWorld w;
    auto& m = w.world.sceneManager();
    m.LoadSceneNow("Lobby", LoadSceneMode::Single);
    m.LoadSceneNow("Ground", LoadSceneMode::Additive);
    Probe* keeper = AddProbe(w.world, "Keeper");
    DontDestroyOnLoad(keeper->gameObject());
    EXPECT_EQ(m.sceneCount(), 2);
    EXPECT_EQ(m.GetActiveScene()->name(), "Lobby");
    EXPECT_EQ(LoadedScene::Name(), "Lobby");
    EXPECT_NE(GameObject::Find("LobbyProbe"), nullptr);
    EXPECT_NE(GameObject::Find("GroundProbe"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    // One probe from each of the two loaded scenes plus the keeper from the persistent scene.
    EXPECT_EQ(w.world.FindObjectsOfType<Probe>().size(), 3u);
    EXPECT_EQ(keeper->gameObject()->scene(), m.PersistentScene());
}

TEST(Scenes, AsyncLoadReportsProgressAndCompletesFramesLater) {
    CallLog::Take();
    SceneWorld w;
    auto& m = w.world.sceneManager();
    m.LoadSceneNow("Lobby", LoadSceneMode::Single);
    // Each Step advances the progress by 1/3, and the third one also switches the scene, so Arena
    // is active by the time the loop ends.
    m.asyncLoadFrames = 3;
    AsyncOperation* op = m.LoadSceneAsync("Arena", LoadSceneMode::Single);
    ASSERT_NE(op, nullptr);
    std::vector<float> progress;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(op->isDone());
        w.world.Step(0.1f);
        progress.push_back(op->progress());
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3, 2.0f / 3, 1.0f}));
    EXPECT_EQ(m.GetActiveScene()->name(), "Arena");
}

TEST(Scenes, AnUnknownSceneIsAnErrorAndChangesNothing) {
    CapturingLogSink log;
    SceneWorld w;
    auto& m = w.world.sceneManager();
    m.LoadSceneNow("Lobby", LoadSceneMode::Single);
    EXPECT_EQ(m.LoadSceneAsync("Nowhere"), nullptr);
    // Unlike LoadSceneAsync this returns nothing to check, so a frame is run to give a queued load
    // the chance to take effect.
    m.LoadScene("Nowhere");
    w.world.Step(0.1f);
    EXPECT_EQ(m.GetActiveScene()->name(), "Lobby");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nowhere' cannot be loaded"));
}

TEST(Scenes, ScenesFromTheShippedResources) {
    korv::test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Scenes" / "Levels");
    korv::test::WriteTextFile(dir.File("Scenes/Levels/Arena.scene.json"), SceneOf("FromFile").dump());
    Files::SetResourcesRoot(dir.Path().string());
    Probe::Register();
    World world(Settings());
    // No source was added here: the short name is matched to the listed path Scenes/Levels/Arena,
    // and the file is that path plus .scene.json.
    ASSERT_NE(world.sceneManager().LoadSceneNow("Arena", LoadSceneMode::Single), nullptr);
    EXPECT_NE(GameObject::Find("FromFile"), nullptr);
    EXPECT_EQ(world.sceneManager().GetActiveScene()->path(), "Scenes/Levels/Arena");
    Files::ResetForTests();
}

struct DataErrorRow {
    const char* name;
    const char* data;
    const char* error;
};

// Each message gives the file, the object, the place in the object and the problem. Faults outside
// an object use (top), an object without a name its index, such as objects[0], and a nested one
// its path, such as A/B. The last row points at B, which stands later in the array, so references
// have to be resolved once the objects exist.
const DataErrorRow kDataErrors[] = {
    {"NotAnObject", R"([])", "bad.json: (top): (scene): expected an object"},
    {"NoObjects", R"({})", "bad.json: (top): objects: expected an array"},
    {"UnknownTopKey", R"({"objects": [], "extra": 1})", "bad.json: (top): extra: unknown key"},
    {"NoName", R"({"objects": [{"active": true}]})", "bad.json: objects[0]: name: expected a non-empty text"},
    {"BadActive", R"({"objects": [{"name": "A", "active": 1}]})", "bad.json: A: active: expected a bool"},
    {"UnknownLayer", R"({"objects": [{"name": "A", "layer": "Water"}]})", "bad.json: A: layer: unknown layer \"Water\""},
    {"UnknownTag", R"({"objects": [{"name": "A", "tag": "Enemy"}]})", "bad.json: A: tag: unknown tag \"Enemy\""},
    {"BadPosition", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
     "bad.json: A: position: expected an array of 3 numbers, found [1,2]"},
    // Numbers beyond a float's range would load as infinity, which the dump writes as null.
    {"PositionBeyondFloatRange", R"({"objects": [{"name": "A", "position": [1e39, 0, 0]}]})",
     "bad.json: A: position: expected a number within range, found 1e+39"},
    {"FieldBeyondFloatRange", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"speed": -1e39}}]}]})",
     "bad.json: A: components[0].fields.speed: expected a number within range, found -1e+39"},
    {"UnknownKey", R"({"objects": [{"name": "A", "colour": 1}]})", "bad.json: A: colour: unknown key"},
    {"UnknownType", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
     "bad.json: A/B: components[0].type: unknown component type 'Nope'"},
    {"UnknownField", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"sped": 1}}]}]})",
     "bad.json: A: components[0].fields.sped: unknown field of 'Probe'"},
    {"WrongFieldType", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": "x"}}]}]})",
     "bad.json: A: components[0].fields.count: expected an integer, found \"x\""},
    {"MissingReference", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"target": "A/X"}}]}]})",
     "bad.json: A: components[0].fields.target: no object at path 'A/X'"},
    {"ReferenceWithoutComponent",
     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"peer": "B"}}]}, {"name": "B"}]})",
     "bad.json: A: components[0].fields.peer: the object at 'B' has no component of the field's type"},
};

class SceneDataErrors : public ::testing::TestWithParam<DataErrorRow> {};

// Each row must fail with exactly its text and leave no object behind, even where the fault shows
// up late, as with references.
TEST_P(SceneDataErrors, NameFileObjectAndField) {
    Probe::Register();
    World world(Settings());
    try {
        SceneBuilder::BuildScene(world, json::parse(GetParam().data), "bad.json");
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().error);
    }
    // A frame is run before counting, so that any destruction put off until then is done.
    world.Step(0.1f);
    int objects = 0;
    world.ForEachSceneObject([&](GameObject&) { return ++objects, true; });
    EXPECT_EQ(objects, 0);
}

INSTANTIATE_TEST_SUITE_P(Rows, SceneDataErrors, ::testing::ValuesIn(kDataErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// Objects nested `depth` levels, each named "o".
json Nested(int depth) {
    json object = {{"name", "o"}};
    // Starts from the innermost object and wraps it depth - 1 times: Nested(3) gives o/o/o, and a
    // depth of 1 a single object. The explicit json::array keeps the children an array without
    // relying on how a braced list is read.
    for (int i = 1; i < depth; ++i) object = {{"name", "o"}, {"children", json::array({object})}};
    return {{"objects", json::array({object})}};
}

TEST(SceneData, ObjectsNestDeeperThanTheBoundAreRefusedNamingThePath) {
    World world(Settings());
    const auto roots = SceneBuilder::BuildScene(world, Nested(SceneBuilder::kMaxObjectNesting), "deep.json");
    ASSERT_EQ(roots.size(), 1u);
    // The error names the deepest object still allowed: one "o" and 63 times "/o" make 64 names.
    // The expected message holds 64 as a literal, so it must change along with kMaxObjectNesting.
    std::string path = "o";
    for (int i = 1; i < SceneBuilder::kMaxObjectNesting; ++i) path += "/o";
    try {
        SceneBuilder::BuildScene(world, Nested(SceneBuilder::kMaxObjectNesting + 1), "deeper.json");
        FAIL() << "no error";
    } catch (const InvalidDataException& e) {
        EXPECT_EQ(std::string(e.what()), "deeper.json: " + path + ": children: objects nested deeper than 64 levels");
    }
}

TEST(SceneData, ASceneFileGivesTheLineAndColumnOfItsSyntaxError) {
    korv::test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Scenes");
    korv::test::WriteTextFile(dir.File("Scenes/Lobby.scene.json"), "{\"objects\": [\n  {\"name\": \"A\",}\n]}");
    Files::SetResourcesRoot(dir.Path().string());
    CapturingLogSink log;
    World world(Settings());
    std::vector<std::string> failed;
    world.sceneManager().sceneLoadFailed.Add([&](const std::string& name, const std::string&) { failed.push_back(name); });
    EXPECT_EQ(world.sceneManager().LoadSceneNow("Lobby", LoadSceneMode::Single), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scenes/Lobby.scene.json: line 2, column 16: not valid JSON"))
        << ::testing::PrintToString(log.Messages(LogLevel::Error));
    EXPECT_EQ(failed, std::vector<std::string>{"Lobby"});
    Files::ResetForTests();
}

TEST(Scenes, ALoadEndedByAStopRequestIsNoFailure) {
    CapturingLogSink log;
    SceneWorld w;
    auto& m = w.world.sceneManager();
    m.LoadSceneNow("Lobby", LoadSceneMode::Single);
    std::vector<std::string> failed;
    m.sceneLoadFailed.Add([&](const std::string& name, const std::string&) { failed.push_back(name); });
    korv::StopRequest::Request();
    EXPECT_EQ(m.LoadSceneNow("Arena", LoadSceneMode::Single), nullptr);
    korv::StopRequest::ResetForTests();
    EXPECT_EQ(m.GetActiveScene()->name(), "Lobby");
    EXPECT_TRUE(failed.empty());
    // A stop is logged as a warning and raises no sceneLoadFailed, so listeners do not take it for
    // broken data, and the old scene stays active.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Scene 'Arena' was not loaded"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Arena"));
}

TEST(SceneData, AStopRequestEndsABuildAndLeavesNothing) {
    World world(Settings());
    korv::StopRequest::Request();
    // BuildScene passes the cancellation on as an exception, unlike LoadSceneNow, which returns
    // null. No Step follows, so nothing built may still be visited once the exception has been
    // caught.
    EXPECT_THROW(SceneBuilder::BuildScene(world, Nested(3), "stopped.json"), OperationCanceledException);
    korv::StopRequest::ResetForTests();
    int objects = 0;
    world.ForEachSceneObject([&](GameObject&) { return ++objects, true; });
    EXPECT_EQ(objects, 0);
}

TEST(SceneData, LoadsFieldsReferencesAndDumpsTheSameShape) {
    Probe::Register();
    World world(Settings());
    json data = json::parse(R"({"objects": [
      {"name": "Root", "layer": "UI", "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Probe", "enabled": false,
                       "fields": {"label": "r", "speed": 1.5, "count": 2, "flag": true, "offset": [0, 1, 0],
                                  "target": "Root/Child", "peer": "Root/Child"}}],
       "children": [{"name": "Child", "active": false, "components": [{"type": "Probe"}]}]}]})");
    // Both target and peer name Root/Child, which is nested inside the object that holds them and
    // is inactive, so paths are resolved after the children are built and regardless of the active
    // flag.
    auto roots = SceneBuilder::BuildScene(world, data, "good.json");
    ASSERT_EQ(roots.size(), 1u);
    Probe* p = roots[0]->GetComponent<Probe>();
    EXPECT_FALSE(p->enabled());
    EXPECT_EQ(p->target.get(), roots[0]->transform()->Find("Child")->gameObject());
    EXPECT_EQ(p->peer.get(), p->target->GetComponent<Probe>());
    json dumped = SceneBuilder::DumpObjects(roots);
    EXPECT_EQ(dumped["objects"][0]["layer"], "UI");
    EXPECT_EQ(dumped["objects"][0]["components"][0]["fields"]["target"], "Root/Child");
    EXPECT_EQ(dumped["objects"][0]["children"][0]["active"], false);
    EXPECT_EQ(dumped["objects"][0]["rotation"][1].get<float>(), 90.0f);
    // The dump loads back to the same dump.
    EXPECT_EQ(SceneBuilder::DumpObjects(SceneBuilder::BuildScene(world, dumped, "again.json")), dumped);
}

TEST(Settings, ProjectSettingsFromJson) {
    auto s = ProjectSettings::FromJson(json::parse(R"({"layers": ["Default", "UI", "Units"], "tags": ["Player"],
        "scenes": ["Scenes/Lobby"], "fixedTimeStep": 0.05, "qualityPresets": ["Low", "High"], "defaultFont": "Sans"})"),
                                       "settings.json");
    EXPECT_EQ(s.NameToLayer("Units"), 2);
    // A layer's index is its place in the list, and the mask sets the bit of each index: UI is 1
    // and Units is 2, so the mask is 2 + 4 = 6.
    EXPECT_EQ(s.GetMask({"UI", "Units"}), 6);
    // Untagged is accepted although the list names just Player.
    EXPECT_TRUE(s.HasTag("Untagged"));
    EXPECT_EQ(s.SceneBuildIndex("Lobby"), 0);
    EXPECT_FLOAT_EQ(s.fixedTimeStep, 0.05f);
    EXPECT_EQ(s.defaultFont, "Sans");
    EXPECT_THROW(ProjectSettings::FromJson(json::parse(R"({"fixedTimeStep": 0})"), "s.json"), InvalidDataException);
    // Beyond a float's range the step would be infinite (no fixed step ever runs): refused too.
    EXPECT_THROW(ProjectSettings::FromJson(json::parse(R"({"fixedTimeStep": 1e175})"), "s.json"), InvalidDataException);
    // An unknown key is an error, so a misspelt setting does not pass unnoticed and leave the
    // default in force.
    EXPECT_THROW(ProjectSettings::FromJson(json::parse(R"({"layerz": []})"), "s.json"), InvalidDataException);
    // The pixel limit of pictures: a positive integer.
    EXPECT_EQ(ProjectSettings::FromJson(json::parse(R"({"maxTexturePixels": 100})"), "s.json").maxTexturePixels, 100);
    EXPECT_EQ(ProjectSettings().maxTexturePixels, 4096 * 4096);
    // Covers zero, a fraction, a number given as text and, for the bundle limit, a negative
    // number; the text at fault is printed on failure.
    for (const char* bad : {R"({"maxTexturePixels": 0})", R"({"maxTexturePixels": 1.5})", R"({"maxTexturePixels": "1"})",
                            R"({"maxBundleTexturePixels": -4})"})
        EXPECT_THROW(ProjectSettings::FromJson(json::parse(bad), "s.json"), InvalidDataException) << bad;
    // And of all the pictures of one bundle: four of the largest unless set.
    EXPECT_EQ(ProjectSettings::FromJson(json::parse(R"({"maxBundleTexturePixels": 300})"), "s.json").maxBundleTexturePixels,
              300);
    EXPECT_EQ(ProjectSettings().maxBundleTexturePixels, int64_t{4} * 4096 * 4096);
}

// A configuration asset type for the test below. The name it is registered under is what a file's
// "type" holds, and the registered fields are what its "fields" may set.
class GraphicsPreset : public ConfigAsset {
public:
    int level = 0;
    std::string label;
};

TEST(Resources, TextTemplatesAndConfigurationAssets) {
    Probe::Register();
    ResourceStore::RegisterConfigAsset<GraphicsPreset>("GraphicsPreset")
        .Field("level", &GraphicsPreset::level)
        .Field("label", &GraphicsPreset::label);
    korv::test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Prefabs");
    korv::test::WriteTextFile(dir.File("Hints.txt"), "hello");
    korv::test::WriteTextFile(dir.File("Prefabs/Coin.template.json"),
                              R"({"template": {"name": "Coin", "components": [{"type": "Probe", "fields": {"count": 7}}]}})");
    korv::test::WriteTextFile(dir.File("High.asset.json"), R"({"type": "GraphicsPreset", "fields": {"level": 3, "label": "hi"}})");
    korv::test::WriteTextFile(dir.File("Bad.template.json"), R"({"template": {"name": ""}})");
    Files::SetResourcesRoot(dir.Path().string());
    {
        CapturingLogSink log;
        World world(Settings());
        // Names carry no extension; the type asked for selects it: .txt for TextAsset,
        // .template.json for GameObject and .asset.json for a configuration asset.
        EXPECT_EQ(Resources::Load<TextAsset>("Hints")->text(), "hello");
        EXPECT_EQ(Resources::Load<TextAsset>("Missing"), nullptr);
        EXPECT_EQ(Resources::Load<TextAsset>("../outside"), nullptr);
        Ref<GameObject> coin = Resources::Load<GameObject>("Prefabs/Coin");
        ASSERT_TRUE(coin);
        // A loaded template belongs to no scene, and loading it again returns the same object, not
        // a second one.
        EXPECT_EQ(coin->scene(), nullptr);
        EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Coin"), coin.get());
        GameObject* copy = Instantiate(coin.get());
        EXPECT_EQ(copy->name(), "Coin(Clone)");
        EXPECT_EQ(copy->GetComponent<Probe>()->count, 7);
        EXPECT_EQ(FindObjectOfType<Probe>(), copy->GetComponent<Probe>());
        auto* preset = Resources::Load<GraphicsPreset>("High");
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(preset->level, 3);
        EXPECT_EQ(preset->label, "hi");
        EXPECT_EQ(preset->name(), "High");
        EXPECT_EQ(Resources::Load<GameObject>("Bad"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Bad.template.json: template: name: expected a non-empty text"));

        // Hints, Coin and High are loaded at this point. The raw pointer preset keeps nothing
        // loaded, so it must not be used after this call.
        Resources::UnloadUnusedAssets();
        EXPECT_EQ(world.resources().LoadedCount(), 1u);  // the coin, which a handle keeps
        EXPECT_TRUE(coin);
        // Dropping the handle lets the template go; the copy made from it does not keep it loaded.
        coin = nullptr;
        Resources::UnloadUnusedAssets();
        EXPECT_EQ(world.resources().LoadedCount(), 0u);
    }
    Files::ResetForTests();
}

}  // namespace
}  // namespace korv::engine::test

namespace korv::engine::test {
namespace {

// The builder returns the roots it made as templates, and the load takes them into the new scene.
// Awake and OnEnable come before the scene events, and since no scene was active before, even an
// additive load makes Coded the active one.
TEST(Scenes, ASceneBuiltInCode) {
    CallLog::Take();
    SceneWorld w;
    auto source = std::make_unique<MemorySceneSource>();
    source->AddBuilder("Coded", [](World& world) {
        GameObject* root = world.CreateTemplate("Built");
        root->AddComponent<Probe>();
        return std::vector<GameObject*>{root};
    });
    w.world.sceneManager().AddSource(std::move(source));
    ASSERT_NE(w.world.sceneManager().LoadSceneNow("Coded", LoadSceneMode::Additive), nullptr);
    EXPECT_EQ(CallLog::Take(), "Built.Awake Built.OnEnable active:none>Coded loaded:Coded");
    EXPECT_EQ(w.world.sceneManager().GetActiveScene()->name(), "Coded");
}

TEST(Instantiate, AnUnregisteredComponentTypeRefusesTheCopyWholly) {
    struct Unregistered : Behaviour {};
    World world;
    GameObject* tmpl = world.CreateTemplate("T");
    world.CreateTemplate("Child")->transform()->SetParent(tmpl->transform(), false);
    // The unregistered type sits on the child, so the refusal must also cover the root, which
    // holds no such component itself.
    tmpl->transform()->GetChild(0)->gameObject()->AddComponent<Unregistered>();
    EXPECT_THROW(world.Instantiate(tmpl), InvalidOperationException);
    int objects = 0;
    // The two templates are in no scene and are not counted, so zero means that no part of a copy
    // was left behind.
    world.ForEachSceneObject([&](GameObject&) { return ++objects, true; });
    EXPECT_EQ(objects, 0);
}

}  // namespace
}  // namespace korv::engine::test
