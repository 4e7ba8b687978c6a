/*
 * Reads an account record and prints a summary that ends in "OK", or the reader's error followed
 * by "FAILED".
 */
#include "tools/data/AccountCheck.h"

#include "account/AccountData.h"
#include "account/JsonUtils.h"
#include "account/UtilitesAccount.h"
#include "data/serialization/BinaryReader.h"

namespace korv::dataexport {

using KorvaneServer::GameData::AccountData;

bool CheckAccount(std::span<const uint8_t> bytes, const std::string& fileName, const ToolOptions&,
                  std::ostream& out) {
    int32_t version = 0;
    std::unique_ptr<AccountData> account;
    try {
        account = UtilitesAccount::ReadAccountFile(bytes, fileName);
        // Reads the version separately, from the first four bytes of the record. ReadAccountFile
        // comes first, so its error is the one reported for a file it refuses.
        version = BinaryReader(bytes).ReadInt32();
    } catch (const std::exception& e) {
        out << "error: " << e.what() << "\n";
        out << "FAILED\n";
        return false;
    }

    // Summed in 64 bits, as many large counts can pass the 32-bit range. Two cards with counts 3
    // and 1 print as "cards 2 (4 copies)".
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
