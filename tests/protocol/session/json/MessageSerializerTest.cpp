// The JSON messages: the registry's checks, the wire form both ways and the
// reader's failures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "protocol/messages/responses/LoginResponse.h"
#include "protocol/session/json/LoginMessages.h"
#include "protocol/session/json/MessageSerializer.h"
#include "protocol/session/json/ProtocolMessages.h"

using namespace KorvaneCommon::Protocol;
using KorvaneCommon::Game::Maintenace::MaintenanceEvent;
using KorvaneCommon::Login::LoginError;
using KorvaneCommon::Login::LoginRequest;
using KorvaneCommon::Login::LoginResponse;
using Requests::LogEventRequest;
using Responses::ErrorResponse;
using Responses::SuccessResponse;

namespace {

// A message class that the library does not list.
class UnlistedEvent : public IEvent {
public:
    // Failures about this class quote this string, so the expected texts further down depend on
    // its exact spelling.
    std::string_view ClassName() const override { return "Tests.UnlistedEvent"; }
    void WriteJson(Json&) const override {}
    void ReadJson(const Json&) override {}
};

// Copies byte for byte in both directions, so text that is not valid UTF-8 reaches the serializer
// unchanged.
korv::Bytes BytesOf(const std::string& text) { return korv::Bytes(text.begin(), text.end()); }
std::string TextOf(const korv::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

class MessageSerializerTest : public ::testing::Test {
protected:
    // Init fills static state that outlives the fixture, so each test drops it and the next one
    // starts from nothing.
    void TearDown() override { MessageSerializer::ResetForTests(); }

    // The constructor throws unless Init has run. The serializer is a member with an initialiser,
    // built before any SetUp could run, so this helper fixes the order of the two calls.
    static MessageSerializer Initialised() {
        MessageSerializer::Init();
        return MessageSerializer();
    }

    // The message's failure text when reading the text throws FormatException.
    std::string ReadFailure(const std::string& text) {
        // Only FormatException is turned into text. Any other exception leaves the helper and
        // fails the calling test, so the kind of failure is checked along with its wording.
        try {
            serializer.Deserialize(BytesOf(text));
        } catch (const korv::FormatException& e) {
            return e.what();
        }
        return "(no failure)";
    }

    MessageSerializer serializer = Initialised();
};

TEST_F(MessageSerializerTest, SuccessResponseWithRequestUidSevenDecodes) {
    auto message = serializer.Deserialize(BytesOf("SuccessResponse{\"RequestUID\":7}"));
    auto* success = dynamic_cast<SuccessResponse*>(message.get());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->GetRequestUID(), 7);
}

TEST_F(MessageSerializerTest, WireFormIsTypeUidThenJsonWithPropertyNames) {
    LoginResponse answer(41);
    answer.Error = LoginError::Maintenance;
    answer.GameServerAdress = "game.example:5055";
    // Comparing the whole text pins the member order too: a message's own members come first and
    // the UID last, with no spaces between. The enum travels as its number, here 2.
    EXPECT_EQ(TextOf(serializer.Serialize(answer)),
              "LoginResponse{\"Error\":2,\"GameServerAdress\":\"game.example:5055\",\"RequestUID\":41}");

    // This UID does not fit in 32 bits, so a narrowing anywhere on the way out would show in the
    // text.
    LoginRequest request(-9000000000LL);
    request.Login = "player";
    request.IsTutorialStarting = true;
    // These bytes are chosen to reach the two symbols in which base64 alphabets differ. FB FF 00
    // splits into the six-bit groups 62, 63, 60 and 0, which the standard alphabet writes as
    // "+/8A"; the URL variant would give "-_8A".
    request.SetAccountPrefs(korv::Bytes{0xFB, 0xFF, 0x00});
    EXPECT_EQ(TextOf(serializer.Serialize(request)),
              "LoginRequest{\"Login\":\"player\",\"IsTutorialStarting\":true,\"ClientVersion\":null,"
              "\"DeviceId\":null,\"AccountPrefs\":\"+/8A\",\"UID\":-9000000000}");
}

TEST_F(MessageSerializerTest, EveryClassRoundTrips) {
    LoginRequest login(1);
    login.Login = "\xC3\xA9l\xC3\xA8ve";
    login.ClientVersion = "1.4.44";
    login.DeviceId = "device";
    // Four bytes are not a multiple of three, so this base64 text needs padding, unlike the
    // three-byte value in the wire form test.
    login.SetAccountPrefs(korv::Bytes{1, 2, 3, 4});
    LogEventRequest log(2);
    log.EventName = "PlayLog";
    log.Parameters = StringMap{{"part", "1/2"}, {"msg", std::nullopt}, {"a", "b"}};
    LoginResponse loginAnswer(3);
    loginAnswer.Error = static_cast<LoginError>(17);  // a number without a name is kept
    ErrorResponse error(4, "Boom \"quoted\"");
    // The largest 64-bit value survives only if the number stays an integer throughout; a double
    // would round it up to 2^63.
    SuccessResponse success(INT64_MAX);
    MaintenanceEvent maintenance;
    maintenance.MinutesBeforeServerStop = -5;
    for (const IMessage* message : std::vector<const IMessage*>{&login, &log, &loginAnswer, &error, &success,
                                                                &maintenance}) {
        const korv::Bytes bytes = serializer.Serialize(*message);
        auto back = serializer.Deserialize(bytes);
        ASSERT_NE(back, nullptr) << message->ClassName();
        EXPECT_EQ(back->ClassName(), message->ClassName());
        // Writing the decoded message again and comparing bytes needs no equality operator on the
        // classes. It catches a member that the reader loses, but not one that the writer leaves
        // out, since both texts would then lack it.
        EXPECT_EQ(serializer.Serialize(*back), bytes) << message->ClassName();
    }
    auto back = serializer.Deserialize(serializer.Serialize(log));
    const auto& parameters = *dynamic_cast<LogEventRequest&>(*back).Parameters;
    // Keys must come back in the order they were added; a sorting map would give a, msg, part. The
    // key whose value is null has to survive as well.
    EXPECT_EQ(parameters.Keys(), (std::vector<std::string>{"part", "msg", "a"}));
}

TEST_F(MessageSerializerTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // The unknown member holds an array, so the reader has to pass over a nested value, not just a
    // plain one.
    auto message = serializer.Deserialize(BytesOf("LoginResponse{\"Extra\":[1,2]}"));
    auto& answer = dynamic_cast<LoginResponse&>(*message);
    EXPECT_EQ(answer.RequestUID, 0);
    EXPECT_EQ(answer.Error, LoginError::None);
    EXPECT_FALSE(answer.GameServerAdress.has_value());
    auto event = serializer.Deserialize(BytesOf("MaintenanceEvent{\"MinutesBeforeServerStop\":15}"));
    EXPECT_EQ(dynamic_cast<MaintenanceEvent&>(*event).MinutesBeforeServerStop, 15);
}

TEST_F(MessageSerializerTest, TextWithoutBraceQuotesTheWholeText) {
    EXPECT_EQ(ReadFailure("SuccessResponse\"RequestUID\":7"),
              "Message does not contain JSON (SuccessResponse\"RequestUID\":7)");
    // Empty input has no brace either and takes the same path, leaving nothing between the
    // parentheses.
    EXPECT_EQ(ReadFailure(""), "Message does not contain JSON ()");
}

TEST_F(MessageSerializerTest, TypeUidIsCaseSensitive) {
    EXPECT_EQ(ReadFailure("successResponse{\"RequestUID\":7}"),
              "Unknown type UID 'successResponse' (successResponse{\"RequestUID\":7})");
    // With the brace in first place the type UID is empty. That counts as an unknown type, not as
    // missing JSON.
    EXPECT_EQ(ReadFailure("{\"RequestUID\":7}"), "Unknown type UID '' ({\"RequestUID\":7})");
}

TEST_F(MessageSerializerTest, MalformedOrMistypedJsonFailsInTheReader) {
    // Every text starts with a known type UID, so the lookup succeeds and the failure comes from
    // what follows. 18446744073709551615 is 2^64-1, too large for a signed 64-bit UID, and
    // 2147483648 is one above the signed 32-bit maximum. "Zm9" lacks its base64 padding.
    for (const char* text : {"SuccessResponse{\"RequestUID\":7", "SuccessResponse{\"RequestUID\":}",
                             "SuccessResponse{} trailing", "SuccessResponse{\"RequestUID\":\"7\"}",
                             "SuccessResponse{\"RequestUID\":null}", "SuccessResponse{\"RequestUID\":1.5}",
                             "SuccessResponse{\"RequestUID\":18446744073709551615}",
                             "MaintenanceEvent{\"MinutesBeforeServerStop\":2147483648}",
                             "LoginRequest{\"AccountPrefs\":\"Zm9\"}", "LoginRequest{\"IsTutorialStarting\":1}",
                             "LogEventRequest{\"Parameters\":{\"a\":1}}", "LogEventRequest{\"Parameters\":[]}",
                             "ErrorResponse{\"ErrorMessage\":5}"})
        EXPECT_NE(ReadFailure(text), "(no failure)") << text;
    EXPECT_NE(ReadFailure("SuccessResponse{\"RequestUID\":\"7\"}").find("RequestUID"), std::string::npos);
}

TEST_F(MessageSerializerTest, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // 0xFF never occurs in UTF-8. Its replacement, EF BF BD, appears in the quoted type UID as
    // well as in the whole text, so the failure message itself stays valid UTF-8.
    EXPECT_EQ(ReadFailure("Bad\xFFName{}"), "Unknown type UID 'Bad\xEF\xBF\xBDName' (Bad\xEF\xBF\xBDName{})");
}

TEST_F(MessageSerializerTest, UnlistedClassIsNotInTheCache) {
    try {
        // Writing a class that is not listed raises InvalidOperationException, whereas an unknown
        // type UID in incoming text raises FormatException.
        serializer.Serialize(UnlistedEvent());
        FAIL() << "no failure";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Cache does not contain type Tests.UnlistedEvent");
    }
}

TEST(MessageSerializerSetupTest, ConstructorNeedsInit) {
    // A plain TEST is used because the fixture would already have called Init. Resetting first
    // keeps the result independent of which tests ran earlier.
    MessageSerializer::ResetForTests();
    try {
        MessageSerializer serializer;
        FAIL() << "no failure";
    } catch (const korv::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Call static method Init() before using MessageSerializer");
    }
    MessageSerializer::Init();
    EXPECT_NO_THROW(MessageSerializer());
    MessageSerializer::ResetForTests();
}

TEST(MessageSerializerSetupTest, InitChecksEveryClass) {
    using Attr = SerializableTypeAttribute;
    const auto unlisted = [](std::vector<Attr> attributes) {
        return MessageClass::Of<UnlistedEvent>(std::move(attributes));
    };
    const MessageClass success = MessageClass::Of<SuccessResponse>({Attr("SuccessResponse")}, int64_t{0});
    struct Case {
        std::vector<MessageClass> classes;
        std::string failure;
    };
    // No attribute and two attributes give the same failure. A brace is illegal in a type UID
    // because the first one ends it on the wire: "Un{listed{}" would be read as type "Un". In the
    // last case the failure names the later class first, then the one already holding the UID.
    const std::vector<Case> cases = {
        {{unlisted({})},
         "Expected only 1 attribute 'KorvaneCommon.Protocol.SerializableTypeAttribute' at 'Tests.UnlistedEvent'"},
        {{unlisted({Attr("A"), Attr("B")})},
         "Expected only 1 attribute 'KorvaneCommon.Protocol.SerializableTypeAttribute' at 'Tests.UnlistedEvent'"},
        {{unlisted({Attr("")})}, "Bad bad type UID at Tests.UnlistedEvent"},
        {{unlisted({Attr("Un{listed")})}, "Type UID 'Un{listed' contains illegal symbol '{'"},
        {{success, unlisted({Attr("SuccessResponse")})},
         "Type UID 'SuccessResponse' at 'Tests.UnlistedEvent' conflicts with "
         "'KorvaneCommon.Protocol.Responses.SuccessResponse'"},
    };
    for (const Case& c : cases) {
        try {
            MessageSerializer::Init(c.classes);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test at the first one.
            ADD_FAILURE() << "no failure: " << c.failure;
        } catch (const korv::InvalidOperationException& e) {
            EXPECT_EQ(e.what(), c.failure);
        }
    }
    // The library's own list passes, and a second Init rebuilds the caches.
    MessageSerializer::Init({unlisted({Attr("Unlisted")})});
    MessageSerializer::Init();
    MessageSerializer serializer;
    // "Unlisted" was known after the previous Init and is unknown now, so Init replaces the
    // earlier list instead of adding to it.
    EXPECT_THROW(serializer.Deserialize(BytesOf("Unlisted{}")), korv::FormatException);
    EXPECT_NE(serializer.Deserialize(BytesOf("SuccessResponse{}")), nullptr);
    MessageSerializer::ResetForTests();
}

TEST(MessageSerializerSetupTest, LoginErrorMatchesTheProtocolAnswers) {
    using Protocol = KorvaneServer::Operations::LoginResponse::LoginError;
    // The two enums are separate types that must agree by number, because the JSON carries only
    // the number. The casts are needed since scoped enums of different types do not compare
    // directly.
    EXPECT_EQ(static_cast<int>(LoginError::None), static_cast<int>(Protocol::None));
    EXPECT_EQ(static_cast<int>(LoginError::ClientOutdated), static_cast<int>(Protocol::ClientOutdated));
    EXPECT_EQ(static_cast<int>(LoginError::Maintenance), static_cast<int>(Protocol::Maintenance));
    EXPECT_EQ(korv::EnumToString(LoginError::Maintenance), "Maintenance");
}

}  // namespace
