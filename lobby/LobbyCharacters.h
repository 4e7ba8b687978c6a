#pragma once
// The characters of the lobby backgrounds: who they are, the markers that
// show where they stand, one line of their conversation, and the reader of a
// mission's conversation text ("<character>, <line key>, <line key>..."),
// where each line key ends in "_<character data id>".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Component.h"

namespace KorvaneServer::GameData {
class CharacterData;
}

KORV_ENUM(LobbyCharacter, int32_t, MainHero = 0, AshCaller = 1, Morrowin = 2, OptionalNpc = 3)

// Marks the place in a lobby background where a character stands.
class LobbyCharacterUI : public korv::engine::Behaviour {
public:
    static void RegisterType();

    LobbyCharacter type = LobbyCharacter::MainHero;
};

// One line of a lobby conversation.
struct CharacterMessage {
    std::string portrait;
    std::string name;
    std::string textId;

    bool operator==(const CharacterMessage&) const = default;
};

// A mission's conversation: the character whose tap area shows, and its lines in order.
struct LobbyConversation {
    // The first part, trimmed, when it names a character; none otherwise.
    std::optional<LobbyCharacter> character;
    std::string characterText;
    std::vector<CharacterMessage> messages;
};

class LobbyConversationReader {
public:
    // Whether the localisation holds a text for the key.
    using HasText = std::function<bool(const std::string& key)>;
    // The character row of a data id, or null.
    using FindCharacter = std::function<const KorvaneServer::GameData::CharacterData*(int32_t dataId)>;

    // Splits the text at commas; every part after the first is a line. A line whose key
    // has no text, whose id does not read as an integer or names no character is
    // logged and skipped. A first part that names no character is logged only when
    // lines were collected.
    static LobbyConversation Read(const std::string& text, const HasText& hasText, const FindCharacter& findCharacter);
    // The same against the current localisation and the characters table.
    static LobbyConversation Read(const std::string& text);
};
