#include "data/tables/CardsDB.h"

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
    ++_version;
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

// Where the links of one direction lead from each card, each card walked once:
// to the chain's end (with the number of links to it and the card there), into
// a cycle, or to an absent card. A card whose links lead into a cycle fails as
// a cycle even when it is not on it.
class ChainEnds {
public:
    enum class End : uint8_t { Unknown, Walking, Sound, Cycle, Absent };
    struct Place {
        End end = End::Unknown;
        int32_t steps = 0;                 // Sound: links to the end
        const CardData* last = nullptr;    // Sound: the card at the end
        int32_t absentId = 0;              // Absent: the id not in the table
    };

    ChainEnds(const korv::Dictionary<int32_t, std::unique_ptr<CardData>>& cards, int32_t CardData::*link)
        : cards_(cards), link_(link) {
        places_.Reserve(cards.Count());
    }

    const Place& Of(const CardData& card) {
        if (const Place* known = places_.Find(card.id); known && known->end != End::Walking && known->end != End::Unknown)
            return *known;
        // Walk until a card whose end is known, the end of the chain, an absent
        // card or a card of this same walk; then give every card walked its end.
        std::vector<const CardData*> walked;
        const CardData* at = &card;
        Place result;
        for (;;) {
            Place& place = places_[at->id];
            if (place.end == End::Walking) {
                result.end = End::Cycle;
                break;
            }
            if (place.end != End::Unknown) {
                result = place;
                break;
            }
            place.end = End::Walking;
            walked.push_back(at);
            const int32_t next = at->*link_;
            if (next == 0) {
                result = Place{End::Sound, -1, at, 0};
                break;
            }
            const auto* found = cards_.Find(next);
            if (!found) {
                result = Place{End::Absent, 0, nullptr, next};
                break;
            }
            at = found->get();
        }
        for (auto it = walked.rbegin(); it != walked.rend(); ++it) {
            if (result.end == End::Sound) ++result.steps;
            places_[(*it)->id] = result;
        }
        return *places_.Find(card.id);
    }

private:
    const korv::Dictionary<int32_t, std::unique_ptr<CardData>>& cards_;
    int32_t CardData::*link_;
    korv::Dictionary<int32_t, Place> places_;
};

void ThrowIfUnsound(const ChainEnds::Place& place, const CardData& card, const std::string& column) {
    if (place.end == ChainEnds::End::Cycle) throw korv::InvalidDataException(CardsDB::CycleMessage(card.id, column));
    if (place.end == ChainEnds::End::Absent) CardsDB::Get(place.absentId);
}

}  // namespace

void CardsDB::EnsureNoCyclesInCardChains() {
    ChainEnds lesser(_cards, &CardData::lesserCardId);
    ChainEnds greater(_cards, &CardData::greaterCardId);
    for (const CardData* card : Iterator()) {
        ThrowIfUnsound(lesser.Of(*card), *card, "lesser_card_id");
        ThrowIfUnsound(greater.Of(*card), *card, "greater_card_id");
    }
    for (auto& [id, card] : _cards) {
        const ChainEnds::Place& top = greater.Of(*card);
        card->chainPlace_ = CardData::ChainPlace{card.get(), _version, lesser.Of(*card).steps,
                                                 lesser.Of(*top.last).steps, lesser.Of(*card).last};
    }
}

void CardsDB::Clear() {
    ++_version;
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
