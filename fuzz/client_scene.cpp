// A scene file of a content bundle as the client runs and draws it: loaded
// with every client component type known (and a picture "Fuzz" with a sprite
// file whose border is larger than it among the resources for its images),
// three frames run and each drawn on a small screen. A scene that does not
// load is refused with an error; one that loads runs and draws, its
// components' faults logged, never a signal. Nothing leaves the machine: HTTP
// goes to a closed loopback proxy, and a scene with the connection flow (which
// would sign in to the game's servers) is left out.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "core/GameUtilsCore.h"
#include "core/JsonText.h"
#include "core/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/input/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "fuzz/FuzzSupport.h"
#include "shell/ClientProjectSettings.h"
#include "shell/ClientTypes.h"

using namespace korv::engine;

namespace {

// The folders, with the picture "Fuzz.png" written once.
const korv::fuzz::TempFolders& Folders() {
    static const korv::fuzz::TempFolders folders;
    static const bool written = [] {
        Texture2D picture(4, 2);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 2; ++y) picture.SetPixel(x, y, Color(x / 3.0f, y, 1 - x / 3.0f, 1));
        korv::fuzz::WriteFile(folders.Resources() / "Fuzz.png", picture.EncodeToPNG());
        const std::string border = R"({"border": [100, 100, 100, 100]})";
        korv::fuzz::WriteFile(folders.Resources() / "Fuzz.sprite.json",
                              {reinterpret_cast<const uint8_t*>(border.data()), border.size()});
        for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTPS_PROXY", "ALL_PROXY"})
            setenv(proxy, "http://127.0.0.1:9", 1);
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        return true;
    }();
    (void)written;
    return folders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.find("ConnectionLogicBehaviour") != std::string_view::npos) return 0;
    nlohmann::json scene;
    try {
        scene = korv::ParseJsonText(std::span<const uint8_t>(data, size), "fuzz.scene.json");
    } catch (const korv::InvalidDataException&) {
        return 0;
    }
    const korv::fuzz::TempFolders& folders = Folders();
    korv::Files::ScopedFolders scoped(folders.Resources().string(), folders.Persistent().string());
    korv::fuzz::QuietLog quiet;
    World world(ClientProjectSettings());
    GameUtilsCore::Seed(1);
    RegisterClientTypes();
    Screen::SetResolution(64, 36);
    auto source = std::make_unique<MemorySceneSource>();
    source->Add("Fuzz", std::move(scene), "fuzz.scene.json");
    world.sceneManager().AddSource(std::move(source));
    if (!world.sceneManager().LoadSceneNow("Fuzz", LoadSceneMode::Single)) return 0;
    for (int frame = 0; frame < 3; ++frame) {
        world.Step(1 / 30.0f);
        RenderFrame(world);
    }
    world.ApplicationQuit();
    return 0;
}
