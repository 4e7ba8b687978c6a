#include "data/tables/CardsDB.h"

#include <unordered_set>
#include <utility>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/WeaponsVisualDB.h"

namespace KorvaneServer::GameData {

const CardData* CardsDB::Get(int32_t id) {
    if (id == 0) return nullptr;
    const CardData* card = TryGet(id);
    if (!card) throw korv::KeyNotFoundException("Requested card does not exits: " + std::to_string(id));
    return card;
}

const CardData* CardsDB::TryGet(int32_t id) {
    const auto* card = _cards.Find(id);
    return card ? card->get() : nullptr;
}

void CardsDB::AddCard(CardData card) {
    auto stored = std::make_unique<CardData>(std::move(card));
    if (auto* existing = _cards.Find(stored->id)) {
        _retired.push_back(std::exchange(*existing, std::move(stored)));
    } else {
        int32_t id = stored->id;
        _cards.Add(id, std::move(stored));
    }
}

void CardsDB::SetItems(std::vector<CardData> cards) {
    CardsDB().Clear();
    for (CardData& card : cards) AddCard(std::move(card));
}

void CardsDB::Link() {
    IntegrityCheck();
    for (auto& [id, card] : _cards) card->weapon = WeaponsVisualDB::GetWeaponData(card->weaponId);
}

void CardsDB::IntegrityCheck() { EnsureNoCyclesInCardChains(); }

std::string CardsDB::CycleMessage(int32_t cardId, const std::string& column) {
    std::string id = std::to_string(cardId);
    return "Bad card config #" + id + ": detected cycle in " + column + ". Check table kv_data.cards for whole card #" +
           id + " chain";
}

namespace {

// Walks the chain from a card along one link; throws when it comes back to a card already passed.
template <class NextId>
void CheckChain(const CardData& card, const std::string& column, NextId nextId) {
    int32_t next = nextId(card);
    if (next == 0) return;
    std::unordered_set<int32_t> visited{card.id};
    while (next != 0) {
        if (!visited.insert(next).second) throw korv::InvalidDataException(CardsDB::CycleMessage(card.id, column));
        next = nextId(*CardsDB::Get(next));
    }
}

}  // namespace

void CardsDB::EnsureNoCyclesInCardChains() {
    for (const CardData* card : Iterator()) {
        CheckChain(*card, "lesser_card_id", [](const CardData& c) { return c.lesserCardId; });
        CheckChain(*card, "greater_card_id", [](const CardData& c) { return c.greaterCardId; });
    }
}

void CardsDB::Clear() {
    for (auto& [id, card] : _cards) _retired.push_back(std::move(card));
    _cards.Clear();
}

void CardsDB::AddItem(const ValuesMap& map) { AddCard(CardData(map)); }

void CardsDB::Save(korv::Stream& stream) {
    korv::BinaryWriter writer(stream);
    writer.Write(VERSION);
    writer.Write(static_cast<int32_t>(_cards.Count()));
    for (const CardData* card : Iterator()) card->WriteData(writer);
}

void CardsDB::Load(korv::Stream& stream) {
    korv::BinaryReader reader(stream);
    uint8_t version = reader.ReadByte();
    if (version != VERSION) {
        Log::Error("Reimport cards!\nCards data has wrong version: " + std::to_string(version) +
                   ", expected: " + std::to_string(VERSION));
        return;
    }
    int32_t count = reader.ReadCount("Cards card count", CardData::MIN_RECORD_SIZE);
    for (int32_t i = 0; i < count; ++i) AddCard(CardData(reader));
    IntegrityCheck();
}

}  // namespace KorvaneServer::GameData
