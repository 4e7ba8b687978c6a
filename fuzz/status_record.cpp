// Status records of a saved battle read one after another (cards 1 and 2 are
// known); the first byte picks the record version (odd: 6, even: 5). What a
// record reads must write back to bytes that read the same again.

#include <exception>

#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/tables/CardsDB.h"
#include "fuzz/FuzzSupport.h"
#include "rules/cards/Status.h"

using KorvaneServer::GameData::CardData;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::Statuses::Status;

namespace {

void KnowCards() {
    std::vector<CardData> cards(2);
    cards[0].id = 1;
    cards[0].actionType = CardData::ActionType::Damage;
    cards[1].id = 2;
    cards[1].actionType = CardData::ActionType::Heal;
    CardsDB::SetItems(std::move(cards));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool known = (KnowCards(), true);
    (void)known;
    if (size == 0) return 0;
    korv::fuzz::QuietLog quiet;
    const int32_t version = (data[0] & 1) ? 6 : 5;
    korv::BinaryReader reader(std::span<const uint8_t>(data + 1, size - 1));
    for (int n = 0; n < 64; ++n) {
        std::unique_ptr<Status> status;
        try {
            status = Status::Read(reader, version);
        } catch (const std::exception&) {
            return 0;
        }
        korv::fuzz::Expect(status->GetCard() != nullptr, "a status without card");
        korv::MemoryStream written;
        korv::BinaryWriter writer(written);
        status->Write(writer);
        korv::BinaryReader again(written.Buffer());
        std::unique_ptr<Status> copy = Status::Read(again, 6);
        korv::fuzz::Expect(copy->id == status->id && copy->power == status->power &&
                               copy->duration == status->duration && copy->IsHidden() == status->IsHidden() &&
                               copy->IsEndless() == status->IsEndless() && copy->type == status->type,
                           "a status record does not read back the same");
    }
    return 0;
}
