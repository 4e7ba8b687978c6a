// The cross-promotion banner's frame on the lobby's main screen: its view
// checks the rotation and the banner's frame animation moves on (one frame
// of 4 x 2 each 50 ms), with the instance's list, frames and counts in place.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "services/crosspromo/Promobeam.h"
#include "services/crosspromo/PromobeamInstance.h"
#include "shell/ClientProjectSettings.h"

namespace {

namespace engine = korv::engine;

// Members are destroyed in reverse order, so the preferences, declared before the world, outlive
// it. The constructor's steps depend on one another: preferences, resets, scene, Init, banner
// data, view, and then one frame.
struct BenchBanner {
    BenchBanner() : world(ClientProjectSettings()) {
        // Installed first, so that the calls below work on preferences in memory and not on those
        // of an earlier user.
        korv::Preferences::SetCurrent(&preferences);
        PromobeamInstance::ResetForTests();
        Promobeam::ResetForTests();
        auto source = std::make_unique<engine::MemorySceneSource>();
        // The scene has no objects of its own; it is there to be the loaded scene named Lobby.
        source->AddBuilder("Lobby", [](engine::World&) { return std::vector<engine::GameObject*>{}; });
        world.sceneManager().AddSource(std::move(source));
        world.sceneManager().LoadSceneNow("Lobby", engine::LoadSceneMode::Single);
        // Init has to come before the next line, which takes the instance and uses it without a
        // null check.
        Promobeam::Init(274, 629);
        PromobeamInstance* inst = PromobeamInstance::instance.get();
        auto atlas = std::make_shared<engine::Texture2D>(256, 128);
        // The instance's lists run in parallel, one index per banner, so each pass appends exactly
        // one element to every list. Leaving one out would shift the later banners' data against
        // each other.
        for (const char* id : {"1", "2"}) {
            inst->bannerIDs.push_back(id);
            inst->targetLinks.push_back("https://games.example.com/");
            inst->xmlLinks.emplace_back();
            inst->pngLinks.emplace_back();
            inst->hash.emplace_back();
            inst->impressions.push_back(0);
            AnimationParams params;
            params.width = params.height = 64;
            params.framesX = 4;
            params.framesY = 2;
            params.speed = 5;
            params.loops = 1;
            inst->animationParams.push_back(params);
            std::vector<std::unique_ptr<engine::Sprite>> frames;
            // Cuts the 256 x 128 atlas into 64 x 64 cells, four to a row: frame 6 starts at x = 64
            // * 2 = 128, y = 64 * 1 = 64. Both banners share the one atlas.
            for (int f = 0; f < 8; ++f)
                frames.push_back(engine::Sprite::Create(atlas.get(), engine::Rect(64.0f * (f % 4), 64.0f * (f / 4), 64, 64), {0.5f, 0.5f}));
            inst->bannersFrames.push_back(std::move(frames));
            inst->atlases.push_back(atlas);
        }
        engine::GameObject* object = world.CreateGameObject("Promobeam");
        // The object stays inactive until the view's fields are set, so that whatever runs on
        // activation finds the border and the template in place.
        object->SetActive(false);
        engine::GameObject* banner = world.CreateGameObject("BannerTemplate");
        banner->transform()->SetParent(object->transform(), false);
        engine::GameObject* border = world.CreateGameObject("Border");
        border->transform()->SetParent(object->transform(), false);
        view = object->AddComponent<Promobeam>();
        view->Border = border;
        view->BannerTemplate = banner->AddComponent<engine::Image>();
        view->ShowConfirmation = false;
        object->SetActive(true);
        Promobeam::Enable();
        // One untimed step keeps the work of the first frame out of the measurement.
        world.Step(kFrame);
    }
    // This body runs before the members are destroyed, so the static state is reset and the
    // current preferences are cleared while the objects they refer to still exist.
    ~BenchBanner() {
        PromobeamInstance::ResetForTests();
        Promobeam::ResetForTests();
        korv::Preferences::SetCurrent(nullptr);
    }

    static constexpr float kFrame = 1.0f / 60;
    korv::MemoryPreferences preferences;
    engine::World world;
    Promobeam* view = nullptr;
};

// At 50 ms a picture and 1/60 s a step, the picture changes on about every third iteration; the
// others only check and advance the time.
void BM_PromobeamBannerFrame(benchmark::State& state) {
    BenchBanner bench;
    // Counts the steps that had a banner picture on view. A count below the number of iterations
    // tells that part of the time went to frames without a banner.
    int64_t shown = 0;
    for (auto _ : state) {
        bench.world.Step(BenchBanner::kFrame);
        shown += bench.view->animation && bench.view->animation->overrideSprite ? 1 : 0;
    }
    state.counters["shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_PromobeamBannerFrame);

}  // namespace
