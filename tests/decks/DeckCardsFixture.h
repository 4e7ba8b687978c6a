#pragma once
// The deck tests' cards: level chains of one to three cards, copy limits of
// 0, 2 and 3 (and -1), and weapons firing ammunition 1, 15 and 21 or none,
// put in the cards table for a test's lifetime.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/tables/CardData.h"
#include "data/tables/CardsDB.h"
#include "data/tables/WeaponsDB.h"

namespace decks_test {

using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::WeaponData;

// One card row: usable by every armour, a limit of 3 unless set.
inline CardData Card(int32_t id, CardData::Type type, CardData::Rarity rarity = CardData::Rarity::Common,
                     int32_t amountRestriction = 3) {
    CardData card;
    card.id = id;
    card.name = "card " + std::to_string(id);
    card.type = type;
    card.rarity = rarity;
    card.amountRestriction = amountRestriction;
    card.armorCompatibility = {true, true, true, true};
    return card;
}

// A card whose action is a damage action, firing the weapon.
inline CardData WeaponCard(int32_t id, CardData::Type type, const WeaponData* weapon, int32_t amountRestriction = 3) {
    CardData card = Card(id, type, CardData::Rarity::Common, amountRestriction);
    card.actionType = CardData::ActionType::Damage;
    card.weapon = weapon;
    return card;
}

// Links the cards, in order, into one level chain.
inline std::vector<CardData> Chain(std::vector<CardData> cards) {
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i].lesserCardId = i == 0 ? 0 : cards[i - 1].id;
        cards[i].greaterCardId = i + 1 == cards.size() ? 0 : cards[i + 1].id;
    }
    return cards;
}

// The weapons the test's cards point at, and the cards table; both emptied at its end.
class ScopedCards {
public:
    ScopedCards() = default;
    ~ScopedCards() { CardsDB::SetItems({}); }
    ScopedCards(const ScopedCards&) = delete;
    ScopedCards& operator=(const ScopedCards&) = delete;

    const WeaponData* Weapon(int32_t ammoType, WeaponData::AttackRange range) {
        WeaponData& weapon = _weapons.emplace_back();
        weapon.ammoType = ammoType;
        weapon.attackRange = range;
        return &weapon;
    }
    // Fills the table with the chains (a chain of one is a single card) and checks them.
    void Set(std::initializer_list<std::vector<CardData>> chains) {
        std::vector<CardData> cards;
        for (const auto& chain : chains)
            for (const CardData& card : Chain(chain)) cards.push_back(card);
        CardsDB::SetItems(std::move(cards));
        CardsDB::IntegrityCheck();
    }

private:
    std::deque<WeaponData> _weapons;
};

}  // namespace decks_test
