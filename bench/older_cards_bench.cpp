// The older card widgets: the carousel's frame, 30 slots springing from one
// end of the row to the other (the world's whole frame), under 2% of a 60 Hz
// frame; 200 card views (the sample's card template) each given a new card
// whose picture the card-picture cache holds (read from the build's card
// bundles beforehand, as the views read theirs), against the same 200 cards
// again, which only redoes their texts, at least 5 times faster.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/WidgetCards.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "core/TextUtils.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/physics/Collider.h"
#include "engine/platform/SystemInfo.h"
#include "legacy/LegacyTypes.h"
#include "legacy/widgets/CardContainer.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/UICardScroll.h"
#include "shell/AssetBundleManager.h"
#include "shell/AssetsLoader.h"
#include "shell/BundlesData.h"
#include "shell/CardsTexturesManager.h"
#include "shell/ClientTypes.h"

namespace older_cards_bench {

namespace engine = korv::engine;

void BM_OlderCarouselFrame30Springing(benchmark::State& state) {
    LegacyTypes::Register();
    engine::World world;
    engine::GameObject* row = world.CreateGameObject("Carousel");
    row->SetActive(false);
    auto* carousel = row->AddComponent<UICardScroll>();
    carousel->hightMinMax = {140, 280};
    carousel->distance = 20;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* slot = world.CreateGameObject("Slot");
        slot->transform()->SetParent(row->transform(), false);
        slot->AddComponent<engine::BoxCollider>()->size = {200, 280, 0};
        slot->AddComponent<engine::UIWidget>();
        slot->AddComponent<CardContainer>();
    }
    row->SetActive(true);
    carousel->ReInit();
    int32_t target = 30;
    for (auto _ : state) {
        if (carousel->target == 0) {
            target = target == 30 ? 1 : 30;
            carousel->SetTarget(target);
        }
        world.Step(1.0f / 60);
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OlderCarouselFrame30Springing)->Unit(benchmark::kMicrosecond);

constexpr int kViews = 200;

using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

// 200 older card views and two sets of 200 cards: view i shows card i of one
// set or of the other, each of a picture the build's card bundles hold, the
// second set's picture the next one along, so that every change of set
// changes every view's picture. Every picture is read through the cache
// before the timing, and the cache keeps them all.
struct HeldPictures {
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("korvane-older-cards-bench-" + std::to_string(getpid()));
    bool madeData = std::filesystem::create_directories(data);
    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, data.string()};
    engine::World world;
    std::vector<CardUI*> views;
    std::vector<std::string> pictures;
    std::string error;

    HeldPictures() {
        RegisterClientTypes();
        LegacyTypes::Register();
        ResetBundles();
        const std::string release = std::string(KORVANE_BINARY_DIR) + "/bundles";
        AssetsLoader::SetAssetBundlesURLS({"file://" + release, "file://" + release});
        const std::filesystem::path cards = std::filesystem::path(release) / engine::ApplicationInfo::version() /
                                            korv::ToUpperText(BuildSettings::Instance().BuildType) / "cards";
        std::error_code failed;
        for (const auto& entry : std::filesystem::directory_iterator(cards, failed)) {
            const std::string name = entry.path().filename().string();
            if (name.size() > 2 && name.compare(name.size() - 2, 2, "_c") == 0) pictures.push_back(name.substr(0, name.size() - 2));
        }
        // The cache keeps every picture only while they are fewer than its pool.
        const auto pool = static_cast<size_t>(std::max(GameParameters::cardsTexturesPoolSize, 1));
        if (pictures.size() >= pool) pictures.resize(pool - 1);
        if (pictures.size() < 2) {
            error = "no card pictures under " + cards.string();
            return;
        }
        korv::LocalizationStore::Texts texts;
        // Card i of the second set has the picture after that of card i of the first.
        std::vector<CardData> rows = korv::bench::WidgetCards(2 * kViews, [&](int i) {
            return pictures[static_cast<size_t>(i % kViews + i / kViews) % pictures.size()];
        }, texts);
        korv::LocalizationStore::SetCurrent("English", std::move(texts));
        CardsDB::SetItems(rows);
        const auto* original = engine::Resources::Load<engine::GameObject>("UI/Older/Card");
        if (!original) {
            error = "no older card template under " + korv::Files::ResourcesRoot();
            return;
        }
        for (int i = 0; i < kViews; ++i) {
            engine::GameObject* made = engine::Instantiate(original);
            made->SetActive(true);
            views.push_back(made->GetComponent<CardUI>());
        }
        // Every picture read once into the cache.
        for (int set = 0; set < 2 && error.empty(); ++set) {
            Show(set);
            for (int frame = 0; frame < 20000 && !AllShown(); ++frame) world.Step(1.0f / 60);
            if (!AllShown()) error = "the card pictures did not load from " + release;
        }
    }
    ~HeldPictures() {
        CardsDB::SetItems({});
        korv::LocalizationStore::ResetForTests();
        ResetBundles();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    static void ResetBundles() {
        AssetBundles::AssetBundleManager::ResetForTests();
        AssetsLoader::ResetForTests();
        BundlesData::ResetForTests();
        CardsTexturesManager::ResetForTests();
    }
    void Show(int set) {
        for (int i = 0; i < kViews; ++i) views[static_cast<size_t>(i)]->SetCard(CardsDB::Get(1 + set * kViews + i), true, true);
    }
    // Every view shows the picture of its card.
    bool AllShown() const {
        for (const CardUI* view : views) {
            const engine::Texture* shown = view->image ? view->image->mainTexture() : nullptr;
            if (!shown || shown->name != CardUI::GetCardImageName(view->GetCard())) return false;
        }
        return true;
    }
};

void BM_OlderCardViews200NewCards(benchmark::State& state) {
    HeldPictures w;
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    int set = 0;
    for (auto _ : state) w.Show(set = 1 - set);
    if (!w.AllShown()) state.SkipWithError("a picture held by the cache was not shown at once");
    state.counters["cards"] = benchmark::Counter(static_cast<double>(state.iterations() * kViews));
}
BENCHMARK(BM_OlderCardViews200NewCards)->Unit(benchmark::kMicrosecond);

void BM_OlderCardViews200SameCardsAgain(benchmark::State& state) {
    HeldPictures w;
    if (!w.error.empty()) {
        state.SkipWithError(w.error.c_str());
        return;
    }
    for (auto _ : state) w.Show(1);
    if (!w.AllShown()) state.SkipWithError("a view lost its picture");
    state.counters["cards"] = benchmark::Counter(static_cast<double>(state.iterations() * kViews));
}
BENCHMARK(BM_OlderCardViews200SameCardsAgain)->Unit(benchmark::kMicrosecond);

}  // namespace older_cards_bench
