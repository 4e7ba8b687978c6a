#pragma once
// A world (of the given settings) whose scene source holds empty scenes by name, loaded into one to start.

#include <memory>
#include <string>
#include <vector>

#include "engine/ProjectSettings.h"
#include "engine/World.h"
#include "shell/ClientProjectSettings.h"

namespace shell_test {

struct ShellWorld {
    explicit ShellWorld(std::vector<std::string> sceneNames = {"Lobby", "ConnectionScene", "Other"},
                        korv::engine::ProjectSettings settings = ClientProjectSettings())
        : world(std::move(settings)) {
        auto source = std::make_unique<korv::engine::MemorySceneSource>();
        for (const auto& name : sceneNames)
            source->AddBuilder(name, [](korv::engine::World&) { return std::vector<korv::engine::GameObject*>{}; });
        world.sceneManager().AddSource(std::move(source));
        world.sceneManager().LoadSceneNow(sceneNames.front(), korv::engine::LoadSceneMode::Single);
    }
    korv::engine::World world;
};

}  // namespace shell_test
