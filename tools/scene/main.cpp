// korvane-scene: checks and runs scene and template files.
//
//   korvane-scene check FILE [--settings FILE]
//   korvane-scene run FILE [--frames N] [--dt S] [--trace] [--dump] [--settings FILE]
//   korvane-scene dump FILE [--size WxH] [--settings FILE]
//       lays the scene out on a screen of that size (default 1280x720) and prints
//       every rect in screen pixels: path, x, y (lower left corner), width, height.
//   korvane-scene render FILE --out PNG [--frames N] [--size WxH] [--dt S] [--resources DIR] [--settings FILE]
//       runs N frames (default 1) of dt seconds (default 0.02) headless and writes the last frame.
//       render and show take --input FILE: pointer and key input by frame (see engine/input/InputScript.h),
//       and --bundles URL[,URL]: the content server's base addresses, as the client takes them.
//   korvane-scene show FILE [--frames N --screenshot PNG] [--size WxH] [--dt S] [--resources DIR] [--settings FILE]
//       shows the scene in a window (SDL's offscreen driver without a display). With --frames it runs
//       that many frames of dt seconds each, as render does, and writes the last one to the screenshot;
//       without, it runs until the window is closed, paced by the target frame rate.
//   Pictures and other resources are read from DIR (default: the scene file's folder). --resources may
//   be given again: a resource the first folder lacks is read from the first later one that has it (the
//   build folder, say, for the pictures the build draws).
//   Every command takes --data DIR: the design tables are loaded from that folder (named Export) first.
//   Scenes may place the client's component types, and the tool's ScriptedBehaviour, ScriptedDialogs
//   ScriptedBattleShow, ScriptedCards, ScriptedHud, ScriptedBattleDialogs, ScriptedOverlays, ScriptedPanels, ScriptedOlderWidgets and ScriptedOlderCards. The world takes the client's project settings (layers, tags), or those of
//   --settings FILE.

#include <cstring>
#include <fstream>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include <filesystem>

#include "ScriptedBattleDialogs.h"
#include "ScriptedBattleShow.h"
#include "ScriptedBehaviour.h"
#include "ScriptedCards.h"
#include "ScriptedHud.h"
#include "ScriptedOlderCards.h"
#include "ScriptedOlderWidgets.h"
#include "ScriptedOverlays.h"
#include "ScriptedPanels.h"
#include "ScriptedPrices.h"
#include "SceneBundles.h"
#include "ScriptedDialogs.h"
#include "core/CommandLine.h"
#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "core/JsonText.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Stream.h"
#include "data/tables/GameDataManager.h"
#include "engine/SceneData.h"
#include "engine/app/Application.h"
#include "engine/app/SdlWindow.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "shell/AssetsLoader.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ClientTypes.h"

using namespace korv::engine;
using nlohmann::json;

namespace {

int Usage(std::ostream& out = std::cerr, int status = 2) {
    out << "usage: korvane-scene check FILE [--settings FILE]\n"
                 "       korvane-scene run FILE [--frames N] [--dt S] [--trace] [--dump] [--settings FILE]\n"
                 "       korvane-scene dump FILE [--size WxH] [--settings FILE]\n"
                 "       korvane-scene render FILE --out PNG [--frames N] [--size WxH] [--dt S] [--resources DIR]... [--input FILE] [--bundles URL] [--settings FILE]\n"
                 "       korvane-scene show FILE [--frames N --screenshot PNG] [--size WxH] [--dt S] [--resources DIR]... [--input FILE] [--bundles URL] [--settings FILE]\n"
                 "       (every command also takes --data DIR: the design tables' folder, named Export)\n";
    return status;
}

struct Options {
    std::string command, file, settings, out, screenshot, resources, data, input;
    std::vector<std::string> bundles;
    // The folders of further --resources, searched for what the first lacks.
    std::vector<std::string> fallbackResources;
    int frames = 1;
    bool framesGiven = false;
    float dt = 0.02f;
    bool trace = false, dump = false;
    int width = 1280, height = 720;
};


bool ParseNumber(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

bool ParseSize(const std::string& text, int& width, int& height) {
    auto x = text.find('x');
    double w = 0, h = 0;
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > 100000 || h > 100000 || w != static_cast<int>(w) || h != static_cast<int>(h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    if (argc < 3) return false;
    o.command = argv[1];
    o.file = argv[2];
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        double n = 0;
        if (a == "--trace") o.trace = true;
        else if (a == "--dump") o.dump = true;
        else if (a == "--frames" && i + 1 < argc && ParseNumber(argv[i + 1], n) && n >= 0 && n <= 1e7 && n == static_cast<int>(n))
            o.frames = static_cast<int>(n), o.framesGiven = true, ++i;
        else if (a == "--dt" && i + 1 < argc && ParseNumber(argv[i + 1], n) && n >= 0 && n <= 3600)
            o.dt = static_cast<float>(n), ++i;
        else if (a == "--settings" && i + 1 < argc) o.settings = argv[++i];
        else if (a == "--out" && i + 1 < argc) o.out = argv[++i];
        else if (a == "--screenshot" && i + 1 < argc) o.screenshot = argv[++i];
        else if (a == "--resources" && i + 1 < argc) {
            if (o.resources.empty()) o.resources = argv[++i];
            else o.fallbackResources.push_back(argv[++i]);
        }
        else if (a == "--data" && i + 1 < argc) o.data = argv[++i];
        else if (a == "--input" && i + 1 < argc) o.input = argv[++i];
        else if (a == "--bundles" && i + 1 < argc) {
            std::string error;
            if (!AssetsLoader::ParseBaseAddresses(argv[++i], o.bundles, error)) return std::cerr << error << "\n", false;
        }
        else if (a == "--size" && i + 1 < argc && ParseSize(argv[i + 1], o.width, o.height)) ++i;
        else return false;
    }
    if ((!o.input.empty() || !o.bundles.empty()) && o.command != "render" && o.command != "show") return false;
    if (o.command == "render") return !o.out.empty();
    if (o.command == "show") return o.screenshot.empty() || o.framesGiven;
    return o.command == "check" || o.command == "run" || o.command == "dump";
}

// Loads the design tables of the folder (named Export) through the resources
// root of its parent; false after naming the folder and the failure.
bool LoadDesignTables(const std::string& folder) {
    std::filesystem::path dir = std::filesystem::path(folder).lexically_normal();
    if (dir.filename().empty()) dir = dir.parent_path();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec) || dir.filename() != "Export") {
        std::cerr << folder << ": not a data folder named Export\n";
        return false;
    }
    korv::Files::SetResourcesRoot(std::filesystem::absolute(dir).parent_path().string());
    {
        CapturingLogSink quiet;
        GameDataManager::CheckDataIsLoaded();
    }
    const std::string failure = GameDataManager::LastLoadError();
    if (!failure.empty()) {
        std::cerr << folder << ": " << failure << "\n";
        return false;
    }
    return true;
}

json ReadJson(const std::string& file) {
    std::optional<korv::Bytes> bytes = korv::ReadFileIfExists(file);
    if (!bytes) throw korv::IOException(file + ": cannot be read");
    return korv::ParseJsonText(*bytes, file);
}

bool IsTemplate(const json& data) { return data.is_object() && data.contains("template"); }

int CountObjects(const GameObject& o) {
    int n = 1;
    for (Transform* child : o.transform()->children()) n += CountObjects(*child->gameObject());
    return n;
}

int Check(const Options& o, World& world) {
    json data = ReadJson(o.file);
    int objects = 0;
    if (IsTemplate(data)) {
        objects = CountObjects(*SceneBuilder::BuildTemplate(world, data, o.file));
    } else {
        for (GameObject* root : SceneBuilder::BuildScene(world, data, o.file)) objects += CountObjects(*root);
    }
    std::cout << o.file << ": ok, " << objects << (objects == 1 ? " object" : " objects") << "\n";
    return 0;
}

// Makes the file the scene "main" of the world's scene sources.
// The scene takes its file's name ("levels/x.scene.json" is "x"): levels that look at the loaded scene's name behave as in the game.
std::string MainSceneName(const Options& o) {
    std::string name = std::filesystem::path(o.file).filename().string();
    for (const char* suffix : {".scene.json", ".template.json", ".json"})
        if (name.size() > std::strlen(suffix) && name.ends_with(suffix)) {
            name.resize(name.size() - std::strlen(suffix));
            break;
        }
    return name.empty() ? "main" : name;
}

void AddMainScene(const Options& o, World& world) {
    json data = ReadJson(o.file);
    auto source = std::make_unique<MemorySceneSource>();
    source->Add(MainSceneName(o), IsTemplate(data) ? json{{"objects", json::array({data["template"]})}} : data, o.file);
    world.sceneManager().AddSource(std::move(source));
}

int Run(const Options& o, World& world) {
    AddMainScene(o, world);
    bool ended = false;
    if (o.trace) {
        world.SetTrace([&world, &ended](const Behaviour& b, const char* hook) {
            std::cout << (ended ? std::string("end") : "frame " + std::to_string(world.time().frameCount)) << ": "
                      << hook << " " << b.gameObject()->Path() << " (" << b.Type().name << ")\n";
        });
    }
    if (!world.sceneManager().LoadSceneNow(MainSceneName(o), LoadSceneMode::Single)) return 1;
    for (int i = 0; i < o.frames; ++i) world.Step(o.dt);
    // The end of the run: the quit notice, then every object goes.
    ended = true;
    world.ApplicationQuit();
    if (o.dump) {
        json scenes = json::array();
        for (int i = 0; i < world.sceneManager().sceneCount(); ++i) {
            Scene* scene = world.sceneManager().GetSceneAt(i);
            json entry = SceneBuilder::DumpObjects(scene->GetRootGameObjects());
            entry["scene"] = scene->name();
            scenes.push_back(entry);
        }
        std::cout << json{{"frames", world.time().frameCount}, {"scenes", scenes}}.dump(2) << "\n";
    }
    world.SetTrace(nullptr);
    return 0;
}

void PrintRects(const GameObject& o) {
    if (auto* rect = AsRect(o.transform())) {
        Rect r = rect->WorldRect();
        std::cout << o.Path() << " " << korv::FloatToString(r.x) << " " << korv::FloatToString(r.y) << " "
                  << korv::FloatToString(r.width) << " " << korv::FloatToString(r.height) << (o.activeInHierarchy() ? "" : " (inactive)")
                  << "\n";
    }
    for (Transform* child : o.transform()->children()) PrintRects(*child->gameObject());
}

int Dump(const Options& o, World& world) {
    AddMainScene(o, world);
    world.Service<ScreenState>().SetSize(o.width, o.height);
    if (!world.sceneManager().LoadSceneNow(MainSceneName(o), LoadSceneMode::Single)) return 1;
    world.Step(0);
    Scene* scene = world.sceneManager().GetActiveScene();
    for (GameObject* root : scene->GetRootGameObjects()) PrintRects(*root);
    return 0;
}

// Loads the scene on a screen of the size, with its resources; false when it does not load.
bool LoadForPictures(const Options& o, World& world) {
    const auto folder = std::filesystem::absolute(o.file).parent_path();
    korv::Files::SetResourcesRoot(o.resources.empty() ? folder.string() : o.resources);
    korv::Files::SetResourceFallbacks(o.fallbackResources);
    AddMainScene(o, world);
    world.Service<ScreenState>().SetSize(o.width, o.height);
    // The script is read before the scene, so that a bad one is named before anything runs.
    const InputScript script = o.input.empty() ? InputScript{} : InputScript::Load(o.input);
    if (!world.sceneManager().LoadSceneNow(MainSceneName(o), LoadSceneMode::Single)) return false;
    script.Queue(world.Service<InputState>().queue);
    return true;
}

int Render(const Options& o, World& world) {
    if (!LoadForPictures(o, world)) return 1;
    Application app(world);
    ApplicationOptions run;
    run.frames = o.frames;
    run.fixedDeltaTime = o.dt;
    app.Run(run);
    if (app.frameCount() == 0) app.Step(o.dt);
    app.SaveScreenshot(o.out);
    return 0;
}

int Show(const Options& o, World& world) {
    if (!LoadForPictures(o, world)) return 1;
    auto window = std::make_unique<SdlWindow>(o.width, o.height, "korvane-scene: " + o.file);
    SdlWindow& shown = *window;
    Application app(world, std::move(window));
    ApplicationOptions run;
    run.fixedStep = o.framesGiven;
    run.fixedDeltaTime = o.dt;
    run.frames = o.framesGiven ? o.frames : -1;
    app.Run(run);
    if (!o.screenshot.empty()) {
        if (app.frameCount() == 0) app.Step(o.dt);
        // What the window shows, read back from it.
        korv::WriteAllBytes(o.screenshot, EncodePng(shown.ReadBack()));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (korv::AsksForHelp(argc, argv)) return Usage(std::cout, 0);
    if (!Parse(argc, argv, o)) return Usage();
    try {
        ProjectSettings settings = o.settings.empty() ? ClientProjectSettings() : ProjectSettings::Load(o.settings);
        World world(settings);
        // The game's shared generator starts from a fixed seed, so that a scene renders the same every run.
        GameUtilsCore::Seed(1);
        RegisterClientTypes();
        tool::ScriptedDialogs::Register();
        tool::ScriptedBattleShow::Register();
        tool::ScriptedCards::Register();
        tool::ScriptedHud::Register();
        tool::ScriptedBattleDialogs::Register();
        tool::ScriptedOverlays::Register();
        tool::ScriptedPanels::Register();
        tool::ScriptedOlderWidgets::Register();
        tool::ScriptedPrices::Register();
        tool::ScriptedOlderCards::Register();
        if (!o.data.empty() && !LoadDesignTables(o.data)) return 1;
        std::optional<tool::SceneBundles> bundles;
        if (!o.bundles.empty())
            bundles.emplace(o.bundles, o.resources.empty() ? std::filesystem::absolute(o.file).parent_path().string() : o.resources, o.data);
        tool::ScriptedBehaviour::Register([&world, &o](const std::string& text) {
            if (o.trace) std::cout << "frame " << world.time().frameCount << ": " << text << "\n";
        });
        if (o.command == "dump") return Dump(o, world);
        if (o.command == "render") return Render(o, world);
        if (o.command == "show") return Show(o, world);
        return o.command == "check" ? Check(o, world) : Run(o, world);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
