// The card widget, made from the sample hand and big card templates: six hand
// cards each given a new card (their pictures already shown, as the cache
// answers a cached picture at once) and one big card with its hints, under 3% of a 60 Hz
// frame (16.7 ms, so 0.5 ms); the same six again, which only refreshes their
// texts and details, at least 5 times faster.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/WidgetCards.h"
#include "core/Files.h"
#include "core/LocalizationStore.h"
#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "hud/CardUI.h"
#include "shell/ClientTypes.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::CardUI;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

constexpr int kCards = 12;

struct CardWidgets {
    engine::World world;
    std::vector<CardUI*> hand;
    CardUI* big = nullptr;
    // Stand-ins for the cache's pictures: a sprite per card, named as the cache names it.
    std::vector<std::unique_ptr<engine::Texture2D>> textures;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;

    korv::Files::ScopedFolders folders{KORVANE_BINARY_DIR, KORVANE_BINARY_DIR};

    CardWidgets() {
        RegisterClientTypes();
        korv::LocalizationStore::Texts texts;
        std::vector<CardData> cards = korv::bench::WidgetCards(kCards, [](int i) { return "card" + std::to_string(i); }, texts);
        texts.Set("glossary_pierce", "P|Pierce|Ignores defence.");
        korv::LocalizationStore::SetCurrent("English", std::move(texts));
        CardsDB::SetItems(cards);
        for (int i = 0; i < 6; ++i) hand.push_back(Make(false));
        big = Make(true);
        for (int i = 0; i < kCards; ++i) {
            auto texture = std::make_unique<engine::Texture2D>(4, 4);
            texture->name = CardUI::GetCardImageName(CardsDB::Get(1 + i));
            sprites.push_back(engine::Sprite::Create(texture.get(), {0, 0, 4, 4}, {0.5f, 0.5f}));
            textures.push_back(std::move(texture));
        }
    }
    ~CardWidgets() {
        CardsDB::SetItems({});
        korv::LocalizationStore::ResetForTests();
    }
    // A widget made from the sample template, as the hand and the big card make theirs.
    CardUI* Make(bool isBig) {
        const auto* original = engine::Resources::Load<engine::GameObject>(isBig ? "UI/Cards/BigCard" : "UI/Cards/HandCard");
        if (!original) throw std::runtime_error("no sample card template under " + korv::Files::ResourcesRoot());
        engine::GameObject* made = engine::Instantiate(original);
        made->SetActive(true);
        return made->GetComponent<CardUI>();
    }
    // The picture of card `id` as the cache would have filled it: present at once.
    void ShowPicture(CardUI* card, int id) { card->_cardImage->overrideSprite = sprites[static_cast<size_t>(id - 1)].get(); }
};

void BM_CardWidgetsNewCards(benchmark::State& state) {
    CardWidgets w;
    int round = 0;
    for (auto _ : state) {
        const int first = (round++ % 2) * 6;
        for (int i = 0; i < 6; ++i) {
            const int id = 1 + first + i;
            // The picture comes from the cache: the widget finds it shown already.
            w.ShowPicture(w.hand[static_cast<size_t>(i)], id);
            w.hand[static_cast<size_t>(i)]->SetCard(CardsDB::Get(id), false, true);
        }
        const int bigId = 1 + (round % kCards);
        w.ShowPicture(w.big, bigId);
        w.big->SetCard(CardsDB::Get(bigId), true, true);
    }
}
BENCHMARK(BM_CardWidgetsNewCards)->Unit(benchmark::kMicrosecond);

void BM_CardWidgetsSixNewCards(benchmark::State& state) {
    CardWidgets w;
    int round = 0;
    for (auto _ : state) {
        const int first = (round++ % 2) * 6;
        for (int i = 0; i < 6; ++i) {
            w.ShowPicture(w.hand[static_cast<size_t>(i)], 1 + first + i);
            w.hand[static_cast<size_t>(i)]->SetCard(CardsDB::Get(1 + first + i), false, true);
        }
    }
}
BENCHMARK(BM_CardWidgetsSixNewCards)->Unit(benchmark::kMicrosecond);

void BM_CardWidgetsSameCardsAgain(benchmark::State& state) {
    CardWidgets w;
    for (int i = 0; i < 6; ++i) {
        w.ShowPicture(w.hand[static_cast<size_t>(i)], 1 + i);
        w.hand[static_cast<size_t>(i)]->SetCard(CardsDB::Get(1 + i), false, true);
    }
    for (auto _ : state)
        for (int i = 0; i < 6; ++i) w.hand[static_cast<size_t>(i)]->SetCard(CardsDB::Get(1 + i), false, true);
}
BENCHMARK(BM_CardWidgetsSameCardsAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
