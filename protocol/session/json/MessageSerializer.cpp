/*
 * Turns messages into bytes and back through two static caches, one from type UID to class and one
 * from class to type UID. Init() must fill them before a serializer is made, since the constructor
 * only checks that they exist. Serialize() finds the UID by the object's type and puts it before
 * the JSON text. Deserialize() repairs the UTF-8, cuts the text at the first brace, makes an empty
 * object of the class named before it and lets that object read the JSON.
 */
#include "protocol/session/json/MessageSerializer.h"

#include "core/Exceptions.h"

namespace KorvaneCommon::Protocol {
namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0.
size_t Utf8SequenceAt(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 are left out, as they could only begin an overlong form of an ASCII character.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range is narrowed for four lead bytes: E0 and F0 would otherwise allow
        // overlong forms, ED the surrogates from U+D800, and F4 code points above U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the continuation bytes are read, as a sequence cut off by the end of the
    // text would be read past it.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// The bytes as UTF-8 text, each ill-formed sequence replaced by U+FFFD.
std::string DecodeUtf8(std::span<const uint8_t> bytes) {
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string text;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size();) {
        const size_t length = Utf8SequenceAt(raw, i);
        if (length == 0) {
            text += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a text ending in E2 82 gets two replacement characters:
            // E2 lacks its third byte, and 82 cannot begin a sequence.
            ++i;
        } else {
            text.append(raw.substr(i, length));
            i += length;
        }
    }
    return text;
}

Json ReadJsonText(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // Callers then meet one exception type for bad input, whether the JSON text or a member's
        // form is wrong.
        throw korv::FormatException(std::string("Bad JSON: ") + e.what());
    }
}

}  // namespace

void MessageSerializer::Init() { Init(MessageRegistry::CommonLibraryClasses()); }

void MessageSerializer::Init(const std::vector<MessageClass>& classes) {
    _typeUIDToTypeCache.emplace();
    _typeToTypeUIDCache.emplace();
    for (const MessageClass& messageClass : classes) {
        if (messageClass.attributes.size() != 1)
            throw korv::InvalidOperationException(std::string("Expected only 1 attribute '") +
                                                  SerializableTypeAttribute::CLASS_NAME + "' at '" +
                                                  messageClass.name + "'");
        const std::string& typeUID = messageClass.attributes.front().TypeUID;
        if (typeUID.empty()) throw korv::InvalidOperationException("Bad bad type UID at " + messageClass.name);
        // The reader cuts at the first brace, so a UID "A{B" would be looked up as "A".
        if (typeUID.find(JSON_START_SYMBOL) != std::string::npos)
            throw korv::InvalidOperationException("Type UID '" + typeUID + "' contains illegal symbol '" +
                                                  JSON_START_SYMBOL + "'");
        if (const MessageClass* first = _typeUIDToTypeCache->Find(typeUID))
            throw korv::InvalidOperationException("Type UID '" + typeUID + "' at '" + messageClass.name +
                                                  "' conflicts with '" + first->name + "'");
        _typeUIDToTypeCache->Add(typeUID, messageClass);
        _typeToTypeUIDCache->Set(messageClass.type, typeUID);
    }
}

MessageSerializer::MessageSerializer() {
    if (!_typeUIDToTypeCache || !_typeToTypeUIDCache)
        throw korv::InvalidOperationException("Call static method Init() before using MessageSerializer");
}

korv::Bytes MessageSerializer::Serialize(const IMessage& message) const {
    Json object = Json::object();
    message.WriteJson(object);
    // typeid gives the object's actual class, so a class derived from a listed one is not found
    // unless it is listed itself.
    const std::string* typeUID = _typeToTypeUIDCache->Find(std::type_index(typeid(message)));
    if (!typeUID)
        throw korv::InvalidOperationException("Cache does not contain type " + std::string(message.ClassName()));
    // Text that is not UTF-8 cannot be written as JSON; it becomes U+FFFD.
    const std::string text = *typeUID + object.dump(-1, ' ', false, Json::error_handler_t::replace);
    return korv::Bytes(text.begin(), text.end());
}

std::unique_ptr<IMessage> MessageSerializer::Deserialize(std::span<const uint8_t> serializedMessage) const {
    const std::string text = DecodeUtf8(serializedMessage);
    const size_t start = text.find(JSON_START_SYMBOL);
    if (start == std::string::npos) throw korv::FormatException("Message does not contain JSON (" + text + ")");
    // With SuccessResponse{"RequestUID":5} the brace is at 15, so the UID is the 15 characters
    // before it and the JSON starts at the brace.
    const std::string typeUID = text.substr(0, start);
    const MessageClass* messageClass = _typeUIDToTypeCache->Find(typeUID);
    if (!messageClass) throw korv::FormatException("Unknown type UID '" + typeUID + "' (" + text + ")");
    // The view points into text, which outlives the parse. Everything from the brace on must be
    // one JSON value; other characters after it make the parse throw.
    const Json json = ReadJsonText(std::string_view(text).substr(start));
    if (json.is_null()) return nullptr;
    // If ReadJson() throws, the half-filled object is destroyed here and the caller gets only the
    // exception.
    std::unique_ptr<IMessage> message = messageClass->create();
    message->ReadJson(json);
    return message;
}

void MessageSerializer::ResetForTests() {
    _typeUIDToTypeCache.reset();
    _typeToTypeUIDCache.reset();
}

}  // namespace KorvaneCommon::Protocol
