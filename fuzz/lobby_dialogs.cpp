// A mission's lobby conversation text, as the missions table ships it. Keys
// with an even length have a text; character ids below 50 exist. Whatever
// arrives, every line read is a part of the text after the first, trimmed,
// with a text, and ending in "_" and the id of an existing character; a
// character is named only when lines were read, and then it is the first
// part, trimmed.

#include <cstdlib>
#include <string>

#include "core/Log.h"
#include "core/TextUtils.h"
#include "data/tables/CharactersDB.h"
#include "lobby/LobbyCharacters.h"

namespace {

using KorvaneServer::GameData::CharacterData;

const CharacterData* FuzzCharacter(int32_t id) {
    static const CharacterData character = [] {
        CharacterData c;
        c.name = "name";
        c.portrait = "portrait";
        return c;
    }();
    return id >= 0 && id < 50 ? &character : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    CapturingLogSink quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LobbyConversation conversation = LobbyConversationReader::Read(
        text, [](const std::string& key) { return key.size() % 2 == 0; }, FuzzCharacter);
    const size_t firstComma = text.find(',');
    if (firstComma == std::string::npos && !conversation.messages.empty()) std::abort();
    for (const CharacterMessage& line : conversation.messages) {
        if (line.textId.size() % 2 != 0 || line.name != "name" || line.portrait != "portrait") std::abort();
        if (text.find(line.textId, firstComma) == std::string::npos) std::abort();
    }
    if (conversation.messages.empty() && (conversation.character || !conversation.characterText.empty())) std::abort();
    if (!conversation.messages.empty() && conversation.characterText != korv::TrimWhiteSpace(text.substr(0, firstComma)))
        std::abort();
    return 0;
}
