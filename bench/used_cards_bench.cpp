// The battle HUD's two used-card strips, from the sample HUD template, both
// playing a chain of three cards: one frame of the world while they play, under
// 3% of a 60 Hz frame (16.7 ms, so 0.5 ms).

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "core/Files.h"
#include "data/tables/CardData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/UsedCardsUI.h"
#include "shell/ClientTypes.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::UsedCardsUI;
using KorvaneServer::GameData::CardData;

struct Strips {
    engine::World world;
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, KORVANE_BINARY_DIR};
    // The strips are handed pointers into this vector, so it must not grow or change once the
    // constructor has filled it.
    std::vector<CardData> cards;
    std::vector<UsedCardsUI*> strips;

    Strips() {
        RegisterClientTypes();
        for (int i = 0; i < 3; ++i) {
            CardData c;
            c.id = 1 + i;
            c.type = CardData::Type::Use;
            c.armorCompatibility = {true, true, true};
            c.amountRestriction = 1;
            cards.push_back(c);
        }
        engine::GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        const auto* original = engine::Resources::Load<engine::GameObject>("Prefabs/UI/GameUI");
        if (!original) throw std::runtime_error("no sample HUD template under " + korv::Files::ResourcesRoot());
        engine::GameObject* hud = engine::Instantiate(original, canvas->transform());
        // The names must match objects in the HUD template that carry the strip component. The
        // search starts at the new copy, so the loaded original is left untouched.
        for (const char* name : {"PlayerUsedCards", "EnemyUsedCards"})
            strips.push_back(hud->transform()->Find(name)->gameObject()->GetComponent<UsedCardsUI>());
        // One step lets the new HUD go through its first frame before cards are added.
        world.Step(1.0f / 60);
    }
    // Clearing first keeps the chain at three cards on every replay; without it each restart would
    // add three more. The animation starts only after the whole chain is in place.
    void Restart() {
        for (UsedCardsUI* strip : strips) {
            strip->Clear();
            for (const CardData& c : cards) strip->AddUsedCard(&c, false);
            strip->StartAnimation(false);
        }
    }
    // True while at least one strip is still appearing, so a replay waits for both to finish.
    bool Playing() const {
        for (const UsedCardsUI* strip : strips)
            if (!strip->IsAppearAnimationEnd()) return true;
        return false;
    }
};

void BM_UsedCardsStripsFrame(benchmark::State& state) {
    Strips s;
    s.Restart();
    for (auto _ : state) {
        if (!s.Playing()) {
            // Refilling the strips is set-up, so the timer stops for it; the timed part is the
            // check above and the world's step.
            state.PauseTiming();
            s.Restart();
            state.ResumeTiming();
        }
        s.world.Step(1.0f / 60);
    }
}
BENCHMARK(BM_UsedCardsStripsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
