/*
 * Turns a comma-separated text into a lobby conversation: the first part names the lobby
 * character, each further part is a localization key ending in the speaker's id. Read splits the
 * text, ReadConversationLine turns each key into a message or drops it with a log entry, and the
 * character's name is parsed only if a message survived. The text and character lookups are passed
 * in, and the short overload supplies the real tables.
 */
#include "lobby/LobbyCharacters.h"

#include <exception>

#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextUtils.h"
#include "data/tables/CharactersDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"

using KorvaneServer::GameData::CharacterData;
using KorvaneServer::GameData::CharactersDB;

void LobbyCharacterUI::RegisterType() {
    korv::engine::ComponentTypes::Register<LobbyCharacterUI>("LobbyCharacterUI").Field("type", &LobbyCharacterUI::type);
}

namespace {

// Empty parts are kept, so "a,,b" gives three, and an empty text gives one empty part; parts[0]
// therefore exists for every input.
std::vector<std::string> SplitConversationParts(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

// The line of one part, or none after logging why it is skipped.
std::optional<CharacterMessage> ReadConversationLine(const std::string& part, const LobbyConversationReader::HasText& hasText,
                                         const LobbyConversationReader::FindCharacter& findCharacter) {
    const std::string key = korv::TrimWhiteSpace(part);
    if (!hasText(key)) {
        Log::Warning("Localization not found: " + key);
        return std::nullopt;
    }
    // The speaker's id follows the last underscore: "talk_3_12" gives "12", so character 12
    // speaks. A key without an underscore has to be a number as a whole.
    const size_t underscore = key.rfind('_');
    const std::string idText = underscore == std::string::npos ? key : key.substr(underscore + 1);
    int32_t id = 0;
    try {
        id = korv::ParseInt32(idText);
    } catch (const std::exception&) {
        Log::Error("Lobby dialog in wrong format: " + idText + " must be int.");
        return std::nullopt;
    }
    const CharacterData* character = findCharacter(id);
    if (!character) {
        Log::Error("Character with dataId " + std::to_string(id) + " not found in CharactersDB!");
        return std::nullopt;
    }
    return CharacterMessage{character->portrait, character->name, key};
}

}  // namespace

LobbyConversation LobbyConversationReader::Read(const std::string& text, const HasText& hasText,
                                                const FindCharacter& findCharacter) {
    LobbyConversation conversation;
    const std::vector<std::string> parts = SplitConversationParts(text);
    // Starts at 1 because part 0 is the character's name. A bad line is left out and the rest keep
    // their order.
    for (size_t i = 1; i < parts.size(); ++i)
        if (std::optional<CharacterMessage> line = ReadConversationLine(parts[i], hasText, findCharacter))
            conversation.messages.push_back(std::move(*line));
    // With no usable line the result is returned before characterText is set, and the name is not
    // checked or logged.
    if (conversation.messages.empty()) return conversation;
    conversation.characterText = korv::TrimWhiteSpace(parts[0]);
    LobbyCharacter character{};
    // An unknown name is logged, but the messages and the raw characterText are still returned.
    if (korv::EnumTryParse(conversation.characterText, character))
        conversation.character = character;
    else
        Log::Error("Lobby dialog in wrong format: " + conversation.characterText + " must be LobbyCharacter.");
    return conversation;
}

LobbyConversation LobbyConversationReader::Read(const std::string& text) {
    return Read(
        text, [](const std::string& key) { return LocalizationUtils::GetText(key) != key; },
        [](int32_t id) { return CharactersDB::TryGet(id); });
}
