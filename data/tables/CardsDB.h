#pragma once
// Every card of the game, read from the cards file:
//   uint8 version (3), int32 card count, then one card record per card
//   (CardData::WriteData gives the record). After all tables are loaded,
//   Link checks the level chains and resolves each card's weapon.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "data/tables/AbstractDB.h"
#include "data/tables/CardData.h"
#include "data/tables/IDatabase.h"

namespace KorvaneServer::GameData {

class CardsDB : public IDatabase {
public:
    static constexpr uint8_t VERSION = 3;

    // The card of an id; null for 0; an absent id throws KeyNotFoundException.
    static const CardData* Get(int32_t id);
    static const CardData* TryGet(int32_t id);
    // All cards, in table order.
    static RowsView<CardData> Iterator() { return RowsView<CardData>(_cards); }
    // Stores the card under its id, replacing one with the same id in its place.
    static void AddCard(CardData card);
    // Empties the table, then adds every card.
    static void SetItems(std::vector<CardData> cards);
    // Checks the level chains, then gives every card its weapon.
    static void Link();
    static void IntegrityCheck();
    // Throws when a chain of lesserCardId or greaterCardId links comes back to a
    // card already on it; a link to an absent card throws Get's message. The
    // cards are checked in table order, lesser links before greater ones; every
    // card is walked once, and a card whose chains are sound learns its level,
    // its chain's first level and top level.
    static void EnsureNoCyclesInCardChains();
    // Changes whenever a card is added or the table cleared.
    static uint64_t TableVersion() { return _version; }

    // The error of a level chain that comes back on itself; column is
    // "lesser_card_id" or "greater_card_id".
    static std::string CycleMessage(int32_t cardId, const std::string& column);

    // The number of cards in the table.
    static int32_t Count() { return static_cast<int32_t>(_cards.Count()); }

    std::string GetTableName() override { return "cards"; }
    // Throws InvalidDataException naming the card when a chain of UseTriggerCard
    // actions (main or additional, first parameter the next card) comes back to
    // a card already on it. Links to absent cards end a chain.
    void Validate() override;
    void Clear() override;
    void AddItem(const ValuesMap& map) override;
    void Save(korv::Stream& stream) override;
    // A file of another version is logged and leaves the table as it was.
    void Load(korv::Stream& stream) override;
    std::string GetFileName() override { return "Cards"; }

private:
    static inline korv::Dictionary<int32_t, std::unique_ptr<CardData>> _cards;
    // Cards dropped by Clear or replaced under their id. Decks and other tables
    // hold pointers to cards, so a card stays valid for the whole process even
    // when a reload fails before those tables are read again.
    static inline std::vector<std::unique_ptr<CardData>> _retired;
    static inline uint64_t _version = 1;
};

}  // namespace KorvaneServer::GameData
