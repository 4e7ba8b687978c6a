// The shipped lobby scene (content/sample/bundles/lobby/lobby.scene.json), for the
// tests that run the lobby's screens in it.
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace korv::test {

// Adds the scene to a world's scenes as "SampleLobby" and loads it in place of
// the scenes there; a fault in it throws.
inline void LoadSampleLobbyScene(engine::SceneManager& scenes) {
    const std::string file = std::string(KORVANE_SOURCE_DIR) + "/content/sample/bundles/lobby/lobby.scene.json";
    std::ifstream in(file);
    auto source = std::make_unique<engine::MemorySceneSource>();
    source->Add("SampleLobby", nlohmann::json::parse(in), file);
    scenes.AddSource(std::move(source));
    scenes.LoadSceneNow("SampleLobby", engine::LoadSceneMode::Single);
}

// The place of a lobby screen in the loaded scene, "Lobby canvas/Screens/<name>",
// or null.
inline engine::Transform* SampleLobbyScreen(const std::string& name) {
    engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
    return canvas ? canvas->transform()->Find("Screens/" + name) : nullptr;
}

}  // namespace korv::test
