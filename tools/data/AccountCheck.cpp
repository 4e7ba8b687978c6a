#include "tools/data/AccountCheck.h"

#include "account/AccountData.h"
#include "account/JsonUtils.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "data/serialization/BinaryReader.h"
#include "tools/data/DataCheck.h"

namespace korv::dataexport {

using KorvaneServer::GameData::AccountData;

bool CheckAccount(std::span<const uint8_t> bytes, const std::string& fileName, const ToolOptions&,
                  std::ostream& out) {
    if (bytes.empty()) {
        out << "error: " << fileName << " is empty: the client reads it as an account without cash or mates\n";
        out << "FAILED\n";
        return false;
    }
    int32_t version = 0;
    std::unique_ptr<AccountData> account;
    try {
        version = BinaryReader(bytes).ReadInt32();
        MemoryStream stream(Bytes(bytes.begin(), bytes.end()));
        account = std::make_unique<AccountData>(stream);
        if (stream.Position() < stream.Length())
            throw InvalidDataException(LeftoverError(fileName, stream.Length() - stream.Position()));
    } catch (const std::exception& e) {
        out << "error: " << Log::ToString(e) << "\n";
        out << "FAILED\n";
        return false;
    }

    int64_t copies = 0;
    for (const auto& [cardId, card] : account->cardsOwned) copies += card.count;
    out << "version " << version << "\n";
    out << "name " << KorvaneServer::JsonUtils::JsonEscapeAndQuote(account->name) << "\n";
    out << "id " << account->id << "\n";
    out << "cards " << account->cardsOwned.Count() << " (" << copies << " copies)\n";
    out << "decks";
    if (account->customDecks.empty()) out << " none";
    bool first = true;
    for (const auto& [armor, decks] : account->customDecks) {
        out << (first ? " " : ", ") << EnumToString(armor) << " " << decks.size();
        first = false;
    }
    out << "\nOK\n";
    return true;
}

}  // namespace korv::dataexport
