/*
 * Fills a new account from constants and loop indexes alone, so that runs work on equal data, and
 * hands its ownership to the caller.
 */
#pragma once
// A large account for the benchmarks: 500 owned cards, 12 decks of 30 cards,
// every mate, 200 completed challenges.

#include <memory>
#include <string>

#include "account/AccountData.h"

namespace korv::bench {

inline std::unique_ptr<KorvaneServer::GameData::AccountData> LargeAccount() {
    using KorvaneServer::GameData::AccountData;
    auto account = std::make_unique<AccountData>();
    account->id = 1;
    account->name = "Bench";
    account->cash = {1000, 200, 30, 4, 50};
    for (int i = 0; i < AccountData::MATES_COUNT; ++i) account->matesData.emplace_back(i + 1, 0);
    // Card ids are the multiples of 7 from 7 to 3500, so they are not consecutive.
    for (int32_t card = 1; card <= 500; ++card)
        account->cardsOwned.Add(card * 7, AccountData::AccountCard(card * 7, 3));
    for (int32_t deck = 0; deck < 12; ++deck) {
        AccountData::AccountDeck d(100 + deck, "Deck " + std::to_string(deck));
        // Deck 1, slot 2 gives 32 * 7 + 7 = 231, an owned id. The highest index, 359, gives 2520,
        // so no card repeats across decks.
        for (int32_t slot = 0; slot < 30; ++slot) d.cards.emplace_back((deck * 30 + slot) % 500 * 7 + 7, 1 + slot % 3);
        account->customDecks[static_cast<AccountData::ArmorType>(deck % AccountData::ARMORS_COUNT)].push_back(d);
    }
    for (int32_t c = 0; c < 200; ++c) account->completedChallengesData.emplace_back(
            1000 + c, KorvaneServer::GameData::ChallengeStatus::Manually, 637000000000LL + c);
    return account;
}

}  // namespace korv::bench
