// The armor deck editor rebuilding its collection with a deck open (UpdateCards),
// as it does after every change made outside the open deck: 500 owned cards
// added, deck-editor mode, the open deck's 24 rows made again from the account
// (from the sample's row template) and the filters applied. The goal: a quarter
// of a 60 Hz frame (16.7 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/SessionAccount.h"
#include "bench/CardChains.h"
#include "core/Files.h"
#include "data/tables/CardsDB.h"
#include "data/tables/GameParameters.h"
#include "decks/ArmorDeckButtonEditorController.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/ArmorsDeckEditorController.h"
#include "decks/ArmorsDeckEditorScreen.h"
#include "decks/ArmorsDeckEditorViews.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/ClientTypes.h"

namespace {

namespace engine = korv::engine;
using KorvaneCommon::UI::ArmorsDeckEditorController;
using KorvaneCommon::UI::ArmorsDeckEditorScreen;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;

constexpr int32_t EDITOR_BENCH_CARDS = 1500;
constexpr int32_t EDITOR_BENCH_OWNED = 500;
constexpr int32_t EDITOR_BENCH_DECK_ID = 1;

engine::GameObject* EditorBenchRect(engine::World& world, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = world.CreateGameObject(name);
    o->AddComponent<engine::RectTransform>();
    if (parent) o->transform()->SetParent(parent->transform(), false);
    return o;
}

engine::ScrollRect* EditorBenchScroll(engine::World& world, const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = EditorBenchRect(world, name, parent);
    auto* scroll = o->AddComponent<engine::ScrollRect>();
    scroll->content = engine::AsRect(EditorBenchRect(world, "Content", o)->transform());
    return scroll;
}

void BM_ArmorDeckEditorUpdateCards(benchmark::State& state) {
    RegisterClientTypes();
    korv::Files::SetResourcesRoot(KORVANE_BINARY_DIR);
    GameParameters::maxDeckSize = 24;
    korv::bench::FillCardChains(EDITOR_BENCH_CARDS, 3, [](CardData& card, int32_t chain) {
        card.type = static_cast<CardData::Type>(chain % 3);
        card.rarity = static_cast<CardData::Rarity>(chain % 5);
        card.amountRestriction = 3;
    });
    // Every third card of the table, two or three copies each; the deck holds two copies of twelve of them.
    AccountData account;
    AccountUtils::CardsMap deck;
    for (int32_t i = 0; i < EDITOR_BENCH_OWNED; ++i) {
        const int32_t id = 1 + i * 3;
        account.cardsOwned[id] = AccountData::AccountCard{id, 2 + i % 2};
        if (i < 12) deck.Add(id, 2);
    }
    account.AddNewDeck(AccountData::ArmorType::PowerArmor, EDITOR_BENCH_DECK_ID, "BENCH");
    AccountUtils::ModifyDeck(account, EDITOR_BENCH_DECK_ID, deck, "");
    FixedSessionAccount provider{&account};
    ScopedSessionAccount scopedAccount{provider};

    engine::World world;
    const auto* config = engine::Resources::Load<KorvaneClient::ArmorsDeckEditorConfig>("Configs/ArmorsDeckEditorConfig");
    if (!config) {
        state.SkipWithError("no deck editor configuration in the build's resources");
        return;
    }
    engine::GameObject* root = EditorBenchRect(world, "HeroDeckEditorScreen", nullptr);
    root->SetActive(false);
    auto* screen = root->AddComponent<ArmorsDeckEditorScreen>();
    screen->_armorsDeckEditorConfig = const_cast<KorvaneClient::ArmorsDeckEditorConfig*>(config);
    screen->_decksScroll = EditorBenchScroll(world, "Decks", root);
    engine::GameObject* deckCards = EditorBenchRect(world, "DeckCards", root);
    auto* column = deckCards->AddComponent<KorvaneCommon::UI::DeckCardsPanelView>();
    column->_deckCardsScroll = EditorBenchScroll(world, "Scroll", deckCards);
    root->SetActive(true);
    ArmorsDeckEditorController* editor = screen->Controller();
    editor->Show(-1, 0);
    for (const auto& button : editor->Decks())
        if (button->DeckId() == EDITOR_BENCH_DECK_ID) button->OnDeckClick();
    if (!editor->CurrentDeck()) {
        state.SkipWithError("the bench deck did not open");
        return;
    }
    for (auto _ : state) {
        editor->UpdateCards();
        // The frame that runs the routines the rebuild started (and destroys the rows it replaced) is not timed.
        state.PauseTiming();
        world.Step(1.0f / 60);
        state.ResumeTiming();
    }
    int32_t rows = 0;
    for (const auto& [id, copies] : editor->CurrentDeck()->SmallSeparatedCardContainers())
        rows += static_cast<int32_t>(copies.size());
    state.counters["rows"] = rows;
    world.Destroy(root);
    world.Step(1.0f / 60);
    CardsDB::SetItems({});
    GameParameters::ResetForTests();
}
BENCHMARK(BM_ArmorDeckEditorUpdateCards)->Unit(benchmark::kMillisecond);

}  // namespace
