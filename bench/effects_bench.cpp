// The battle effects' share of a frame: 40 pooled hit bursts playing and 20
// units' combat text queues letting out their texts, which rise and fade.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/BattleViewTypes.h"
#include "battle/scene/SpawnObjectManager.h"
#include "core/Files.h"
#include "core/Stream.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "presentation/effects/DamageTextSpawner.h"
#include "presentation/effects/Effect.h"
#include "presentation/effects/EffectsManager.h"
#include "presentation/effects/FloatingText.h"

namespace {

using korv::engine::GameObject;
using korv::engine::World;

// The textMesh field names the object that carries both components, so renaming the template's
// object means changing both strings.
const char* kDamageText = R"({"template": {"name": "DamageText", "components": [
  {"type": "TextMesh", "fields": {"fontSize": 10, "characterSize": 0.06}},
  {"type": "FloatingText", "fields": {"textMesh": "DamageText"}}]}})";

// 40 bursts of 24 particles, restarted as they end, and 20 queues given 5 texts whenever they are empty
// (a text every 0.2 s each: about 100 texts rising at once).
void BM_EffectsFrame40BurstsAnd20TextQueues(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "korvane-effects-bench";
    std::filesystem::create_directories(folder / "Prefabs" / "UI");
    const std::string text = kDamageText;
    // The file has to exist before the first text is shown, and its place under the folder is the
    // path a lookup of Prefabs/UI/DamageText resolves to. The braces pass a view of the string's
    // bytes, so text must outlive the call.
    korv::WriteAllBytes((folder / "Prefabs" / "UI" / "DamageText.template.json").string(),
                        {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    // Declared before the world, so the folders stay in place until the world is gone.
    korv::Files::ScopedFolders folders(folder.string(), folder.string());
    World world;
    RegisterBattleViewTypes();
    GameObject* eye = world.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<korv::engine::Camera>();
    world.CreateGameObject("Pools")->AddComponent<SpawnObjectManager>();
    GameObject* burst = world.CreateTemplate("Burst");
    // The id that PlayEffectOnObject is given below; the two must match.
    burst->AddComponent<Effect>()->prefabId = 1;
    auto* sparks = burst->AddComponent<korv::engine::ParticleSystem>();
    // No steady emission, only the burst. Lifetime and duration are equal, so a burst's particles
    // end about when the next 24 start: some 960 alive over the 40 units.
    sparks->burstCount = 24;
    sparks->emissionRate = 0;
    sparks->startLifetime = 0.3f;
    sparks->duration = 0.3f;
    sparks->loop = true;
    auto* effects = world.CreateGameObject("Effects")->AddComponent<EffectsManager>();
    effects->effects = {burst->GetComponent<Effect>()};
    std::vector<DamageTextSpawner*> spawners;
    std::vector<GameObject*> units;
    for (int i = 0; i < 40; ++i) {
        GameObject* unit = world.CreateGameObject("Unit" + std::to_string(i));
        // A grid of 8 by 5: unit 39 stands at (7, 0, 4).
        unit->transform()->SetPosition({static_cast<float>(i % 8), 0, static_cast<float>(i / 8)});
        units.push_back(unit);
        // Units 0 to 19 get a text queue as well as a burst, the rest a burst alone.
        if (i < 20) spawners.push_back(unit->AddComponent<DamageTextSpawner>());
    }
    // One untimed frame before the first effect is asked for, so the new components have been
    // through a step.
    world.Step(0.016f);
    for (GameObject* unit : units) effects->PlayEffectOnObject(1, unit);
    int frame = 0;
    for (auto _ : state) {
        // Refilling only an empty queue keeps it at five texts or fewer, however long the run. The
        // numbers shift with the frame: frame 7 queues 7 to 11.
        for (DamageTextSpawner* spawner : spawners)
            if (spawner->GetQueueCount() == 0)
                for (int k = 0; k < 5; ++k) spawner->Add(DamageTextSpawner::SpawnText(SpawnTextEnums::IconType::Damage, frame + k, -1));
        world.Step(0.016f);
        ++frame;
    }
    // Taken once after the loop, so the search is not timed; it is the count at the last frame,
    // not an average.
    state.counters["texts"] = static_cast<double>(world.FindObjectsOfType<FloatingText>().size());
}
BENCHMARK(BM_EffectsFrame40BurstsAnd20TextQueues)->Unit(benchmark::kMicrosecond);

}  // namespace
