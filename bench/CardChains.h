#pragma once
// The card table of the benchmarks: cards with ids from 1 in level chains.

#include <cstdint>
#include <functional>

#include "data/tables/CardData.h"

namespace korv::bench {

// Fills CardsDB with count cards in level chains of chainLength (each links to
// the one before and after it in its chain), usable by every armour; shape, when
// given, sets the rest of each card, knowing the index of its chain.
void FillCardChains(int32_t count, int32_t chainLength,
                    const std::function<void(KorvaneServer::GameData::CardData&, int32_t chain)>& shape = {});

}  // namespace korv::bench
