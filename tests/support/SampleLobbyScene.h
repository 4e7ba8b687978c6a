// The shipped lobby scene (content/sample/bundles/lobby/lobby.scene.json), for the
// tests that run the lobby's screens in it.
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

#include "core/Files.h"
#include "engine/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/SceneManager.h"
#include "support/SampleTexts.h"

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

// The scene as the lobby's pictures draw it: its templates from the shipped
// resources and the drawn icons from the build, the sample's English texts, a
// 1280 x 720 screen, and the lobby's controllers switched off, so that only the
// screens a test shows are shown. A fault in the scene throws.
inline void LoadSampleLobbyForPictures(engine::SceneManager& scenes) {
    korv::Files::SetResourceFallbacks(
        {std::string(KORVANE_SOURCE_DIR) + "/content/sample/resources", std::string(KORVANE_BINARY_DIR)});
    UseSampleEnglishTexts();
    engine::Screen::SetResolution(1280, 720);
    LoadSampleLobbyScene(scenes);
    for (const char* controller : {"LobbyLogic", "LobbyUI"})
        if (engine::GameObject* o = engine::GameObject::Find(controller)) o->SetActive(false);
}

// The place of a lobby screen in the loaded scene, "Lobby canvas/Screens/<name>",
// or null.
inline engine::Transform* SampleLobbyScreen(const std::string& name) {
    engine::GameObject* canvas = engine::GameObject::Find("Lobby canvas");
    return canvas ? canvas->transform()->Find("Screens/" + name) : nullptr;
}

}  // namespace korv::test
