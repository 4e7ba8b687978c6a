// korvane-scene: checks and runs scene and template files.
//
//   korvane-scene check FILE [--settings FILE]
//   korvane-scene run FILE [--frames N] [--dt S] [--trace] [--dump] [--settings FILE]

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ScriptedBehaviour.h"
#include "core/Numbers.h"
#include "engine/SceneData.h"

using namespace korv::engine;
using nlohmann::json;

namespace {

int Usage() {
    std::cerr << "usage: korvane-scene check FILE [--settings FILE]\n"
                 "       korvane-scene run FILE [--frames N] [--dt S] [--trace] [--dump] [--settings FILE]\n";
    return 2;
}

struct Options {
    std::string command, file, settings;
    int frames = 1;
    float dt = 0.02f;
    bool trace = false, dump = false;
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
            o.frames = static_cast<int>(n), ++i;
        else if (a == "--dt" && i + 1 < argc && ParseNumber(argv[i + 1], n) && n >= 0 && n <= 3600)
            o.dt = static_cast<float>(n), ++i;
        else if (a == "--settings" && i + 1 < argc) o.settings = argv[++i];
        else return false;
    }
    return o.command == "check" || o.command == "run";
}

json ReadJson(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw korv::IOException(file + ": cannot be read");
    json data = json::parse(in, nullptr, false);
    if (data.is_discarded()) throw korv::InvalidDataException(file + ": not valid JSON");
    return data;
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

int Run(const Options& o, World& world) {
    json data = ReadJson(o.file);
    auto source = std::make_unique<MemorySceneSource>();
    source->Add("main", IsTemplate(data) ? json{{"objects", json::array({data["template"]})}} : data, o.file);
    world.sceneManager().AddSource(std::move(source));
    bool ended = false;
    if (o.trace) {
        world.SetTrace([&world, &ended](const Behaviour& b, const char* hook) {
            std::cout << (ended ? std::string("end") : "frame " + std::to_string(world.time().frameCount)) << ": "
                      << hook << " " << b.gameObject()->Path() << " (" << b.Type().name << ")\n";
        });
    }
    if (!world.sceneManager().LoadSceneNow("main", LoadSceneMode::Single)) return 1;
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

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return Usage();
    try {
        ProjectSettings settings = o.settings.empty() ? ProjectSettings{} : ProjectSettings::Load(o.settings);
        World world(settings);
        tool::ScriptedBehaviour::Register([&world, &o](const std::string& text) {
            if (o.trace) std::cout << "frame " << world.time().frameCount << ": " << text << "\n";
        });
        return o.command == "check" ? Check(o, world) : Run(o, world);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
