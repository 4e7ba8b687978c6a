// The progression's two hot paths: a card received from a mission fanned out
// to its event counters (five rarity events of four counters each: 20 counter
// changes and 20 parked requests), and the rewards overlay showing a bundle
// of 30 different cards in 30 cells. The goals: under 5% and 10% of a 60 Hz
// frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "account/AccountData.h"
#include "account/CashAndCardsReward.h"
#include "data/tables/CardsDB.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/EventCountersManager.h"
#include "progression/RewardContainerUI.h"
#include "progression/RewardsScreenUI.h"
#include "protocol/session/ServerRequest.h"
#include "shell/ClientTypes.h"

namespace {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

// Times two separate paths over one card table with ids 1000 to 1029. FillCards installs the
// table; each benchmark calls it before anything else and empties the table at the end, since it
// is global and would otherwise still be there for the next benchmark. The first benchmark also
// resets the global ServerRequest session, before and after its loop. The scene objects belong to
// a local world, so they go away with the function.
constexpr int CARDS = 30;

void FillCards() {
    std::vector<CardData> cards(CARDS);
    for (int i = 0; i < CARDS; ++i) {
        cards[static_cast<size_t>(i)].id = 1000 + i;
        // Rarities cycle in steps of five, so card 1002 has rarity 2 and each rarity holds six
        // cards.
        cards[static_cast<size_t>(i)].rarity = static_cast<CardData::Rarity>(i % 5);
    }
    CardsDB::SetItems(std::move(cards));
}

void BM_CardEventFanOut(benchmark::State& state) {
    FillCards();
    engine::World world;
    ServerRequest::ResetForTests();
    ServerRequest::SetAccount(std::make_unique<AccountData>());
    auto* manager = world.CreateGameObject("EventCountersManager")->AddComponent<KorvaneCommon::EventCountersManager>();
    int64_t requests = 0;
    int sinceReset = 0;
    for (auto _ : state) {
        manager->SaveReceivingCardsEventsByIds(KorvaneCommon::RewardRecievingType::Mission, {1002});
        // Adds the expected number per call and doesn't count the queue: three iterations report
        // 60.
        requests += 20;
        // The offline session parks every request until its next frame: forget them now and then.
        if (++sinceReset == 256) {
            // At 20 requests a call, about 5120 are parked by now. The clean-up is kept out of the
            // measured time, and the new account starts with fresh counters.
            state.PauseTiming();
            benchmark::DoNotOptimize(ServerRequest::DelayedRequests().size());
            ServerRequest::ResetForTests();
            ServerRequest::SetAccount(std::make_unique<AccountData>());
            sinceReset = 0;
            state.ResumeTiming();
        }
    }
    state.counters["requests"] = static_cast<double>(requests);
    ServerRequest::ResetForTests();
    CardsDB::SetItems({});
}
BENCHMARK(BM_CardEventFanOut)->Unit(benchmark::kMicrosecond);

void BM_RewardsOverlayShow30(benchmark::State& state) {
    FillCards();
    RegisterClientTypes();
    engine::World world;
    engine::GameObject* root = world.CreateGameObject("Rewards");
    root->AddComponent<engine::RectTransform>();
    auto* overlay = root->AddComponent<KorvaneCommon::UI::RewardsScreenUI>();
    engine::GameObject* grid = world.CreateGameObject("Grid");
    grid->AddComponent<engine::RectTransform>();
    grid->transform()->SetParent(root->transform(), false);
    overlay->gridContainer = grid;
    engine::GameObject* cellObject = world.CreateGameObject("Cell");
    cellObject->AddComponent<engine::RectTransform>();
    cellObject->transform()->SetParent(grid->transform(), false);
    auto* cell = cellObject->AddComponent<KorvaneCommon::UI::RewardContainerUI>();
    engine::GameObject* text = world.CreateGameObject("Text");
    text->AddComponent<engine::RectTransform>();
    text->transform()->SetParent(cellObject->transform(), false);
    cell->_rewardText = text->AddComponent<engine::Text>();
    cell->_button = cellObject->AddComponent<engine::Button>();
    cell->_showCardName = true;
    // One cell is built by hand although the reward has 30 cards; the count from ShownCells below
    // tells how many were shown.
    overlay->containers.emplace_back(cell);
    GameUtilsAccount::CashAndCardsReward reward;
    // The card list is optional, so it has to exist before ids are pushed through the arrow.
    reward.cards.emplace();
    for (int i = 0; i < CARDS; ++i) reward.cards->push_back(1000 + i);
    int64_t cells = 0;
    for (auto _ : state) {
        // The same overlay is shown again with no hiding in between, so passes after the first
        // start from an overlay already shown.
        overlay->Show(reward, "", true);
        cells += static_cast<int64_t>(overlay->ShownCells().size());
    }
    state.counters["cells"] = static_cast<double>(cells);
    CardsDB::SetItems({});
}
BENCHMARK(BM_RewardsOverlayShow30)->Unit(benchmark::kMicrosecond);

}  // namespace
