// Any text as the stored floor blood: reading it never fails, every splatter
// it places lies below the board, and what the manager then stores reads back
// into the same cells and positions.

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleViewTypes.h"
#include "battle/units/Cell.h"
#include "battle/units/CellMap.h"
#include "core/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/Projector.h"
#include "fuzz/FuzzSupport.h"
#include "presentation/effects/EffectsTypes.h"
#include "presentation/effects/UnitsBloodManager.h"
#include "shell/ClientProjectSettings.h"

using korv::engine::GameObject;
using korv::engine::World;

namespace {

// A board of three cells (Cell_0 .. Cell_2) and a manager with one splatter template.
struct BloodBoard {
    World world{ClientProjectSettings()};
    UnitsBloodManager* manager = nullptr;

    BloodBoard() {
        RegisterBattleViewTypes();
        auto source = std::make_unique<korv::engine::MemorySceneSource>();
        source->AddBuilder(UnitsBloodManager::BLOOD_LEVEL_NAME, [](World&) { return std::vector<GameObject*>{}; });
        world.sceneManager().AddSource(std::move(source));
        world.sceneManager().LoadSceneNow(UnitsBloodManager::BLOOD_LEVEL_NAME, korv::engine::LoadSceneMode::Single);
        GameObject* map = world.CreateGameObject("CellMap");
        map->AddComponent<CellMap>()->Setup(3, 1, 1);
        for (int i = 0; i < 3; ++i) {
            GameObject* cell = world.CreateGameObject("Cell_" + std::to_string(i));
            cell->transform()->SetParent(map->transform(), false);
        }
        GameObject* splatter = world.CreateTemplate("Splatter");
        splatter->AddComponent<korv::engine::Projector>();
        GameObject* blood = world.CreateGameObject("Blood");
        manager = blood->AddComponent<UnitsBloodManager>();
        manager->bloodSplatterPrefabs.emplace_back(splatter);
    }
};

// The stored text without the angles: Euler angles come back through a rotation, so near a
// pole another triple may stand for the same turn.
std::string WithoutAngles(const std::string& text) {
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('=', start);
        const std::string record = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const size_t second = record.find('*', record.find('*') == std::string::npos ? record.size() : record.find('*') + 1);
        out += second == std::string::npos ? record : record.substr(0, second);
        if (end == std::string::npos) return out;
        out += '=';
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korv::fuzz::QuietLog quiet;
    korv::MemoryPreferences preferences;
    korv::Preferences* previous = korv::Preferences::SetCurrent(&preferences);
    {
        BloodBoard board;
        preferences.SetString(UnitsBloodManager::PREFERENCE_KEY, std::string(reinterpret_cast<const char*>(data), size));
        board.manager->LoadBloodSplatters();
        // A record names its cell by a path below the board, so a splatter may sit deeper than a cell.
        bool onCells = true;
        for (const auto& splatter : board.manager->bloodSplatters()) {
            korv::fuzz::Expect(splatter && splatter->parent(), "a loaded splatter has a parent");
            const korv::engine::Transform* t = splatter->parent();
            while (t && t->gameObject()->name() != "CellMap") t = t->parent();
            korv::fuzz::Expect(t != nullptr, "a loaded splatter lies below the board");
            onCells = onCells && splatter->parent()->parent() == t;
        }
        board.manager->SaveBloodSplatters();
        const std::string saved = preferences.GetString(UnitsBloodManager::PREFERENCE_KEY);
        BloodBoard again;
        again.manager->LoadBloodSplatters();
        again.manager->SaveBloodSplatters();
        if (onCells) {
            korv::fuzz::Expect(again.manager->bloodSplatters().size() == board.manager->bloodSplatters().size(),
                               "the stored splatters load again");
            korv::fuzz::Expect(WithoutAngles(preferences.GetString(UnitsBloodManager::PREFERENCE_KEY)) == WithoutAngles(saved),
                               "the stored cells and positions read back");
        }
    }
    korv::Preferences::SetCurrent(previous);
    return 0;
}
