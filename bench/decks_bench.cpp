// The deck editors' collection rebuilt from the account as an editor does it
// after every deck change (cleared, 500 owned cards added, deck-editor mode,
// the filters applied), and an autofill of the same cards: each within a
// quarter of a 60 Hz frame. The cards table holds 1,500 cards in level chains
// of three, of every kind and rarity, about a third of them weapons.

#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "account/AccountData.h"
#include "bench/CardChains.h"
#include "data/tables/CardsDB.h"
#include "data/tables/WeaponsDB.h"
#include "decks/ArmorsDeckEditorConfig.h"
#include "decks/CardsCollectionData2.h"
#include "decks/DeckAutoFiller.h"

namespace {

using namespace KorvaneServer::GameData;
using KorvaneClient::ArmorsDeckEditorConfig;
using KorvaneClient::DeckAutoFiller;
using KorvaneCommon::UI::CardsCollectionData2;
using Group = KorvaneClient::DeckAutofillCardInfo::AutofillGroupType;

constexpr int32_t DECK_BENCH_CARDS = 1500;
constexpr int32_t OWNED = 500;

struct OwnedCards {
    OwnedCards() {
        for (int32_t ammo = 1; ammo <= 4; ++ammo) {
            WeaponData& weapon = weapons.emplace_back();
            weapon.ammoType = ammo;
            weapon.attackRange = ammo % 2 == 0 ? WeaponData::AttackRange::Melee : WeaponData::AttackRange::Ranged;
        }
        korv::bench::FillCardChains(DECK_BENCH_CARDS, 3, [this](CardData& card, int32_t chain) {
            card.type = static_cast<CardData::Type>(chain % 6);
            card.rarity = static_cast<CardData::Rarity>(chain % 5);
            card.effort = chain % 7;
            if (chain % 3 == 0) {
                card.actionType = CardData::ActionType::Damage;
                card.weapon = &weapons[static_cast<size_t>(chain % 4)];
            }
        });
        // Every third card of the table, added in the account's order, two or three copies each.
        for (int32_t i = 0; i < OWNED; ++i) cards.emplace_back(1 + (i * 3 + i % 3) % DECK_BENCH_CARDS, 2 + i % 2);
        config._autofillDeckGroupsCounts = {{Group::MeleeWeaponEquip, 1}, {Group::MeleeWeaponUse, 3},
                                            {Group::RangeWeaponEquip, 2}, {Group::RangeWeaponUse, 8},
                                            {Group::Move, 6},             {Group::SpecialUse, 4}};
    }
    ~OwnedCards() { CardsDB::SetItems({}); }

    std::deque<WeaponData> weapons;
    std::vector<AccountData::AccountCard> cards;
    ArmorsDeckEditorConfig config;
};

void BM_DeckCollectionRebuild(benchmark::State& state) {
    OwnedCards owned;
    CardsCollectionData2 collection;
    collection.SetItemsPerPage(8);
    for (auto _ : state) {
        collection.Clear();
        for (const auto& card : owned.cards) collection.AddToCollection(card.cardId, card.count);
        collection.PrepareForUseInDeckEditor();
        collection.ApplyFilter(CardsCollectionData2::FilterRare::All, CardsCollectionData2::FilterType::All,
                               CardsCollectionData2::FilterViewed::All, CardsCollectionData2::FilterUpgradable::All,
                               nullptr, CardsCollectionData2::FilterAmmo::All);
        benchmark::DoNotOptimize(collection.GetCurrentPage());
    }
    state.SetItemsProcessed(state.iterations() * OWNED);
}
BENCHMARK(BM_DeckCollectionRebuild)->Unit(benchmark::kMillisecond);

void BM_DeckAutoFill(benchmark::State& state) {
    OwnedCards owned;
    DeckAutoFiller filler(&owned.config);
    for (auto _ : state) benchmark::DoNotOptimize(filler.GetAutoDeck(AccountData::ArmorType::PowerArmor, owned.cards));
    state.SetItemsProcessed(state.iterations() * OWNED);
}
BENCHMARK(BM_DeckAutoFill)->Unit(benchmark::kMillisecond);

}  // namespace
