#include <gtest/gtest.h>

#include "protocol/messages/operations/ClientIsAFKRequest.h"
#include "protocol/session/ProtocolConverter.h"
#include "protocol/session/json/LoginMessages.h"
#include "protocol/session/json/MessageSerializer.h"
#include "protocol/session/json/ProtocolMessages.h"

namespace KorvaneServer {
namespace {

using Operations::OperationCodes;

TEST(ProtocolConverterTest, TheUidTableGivesEachCodeOnce) {
    ProtocolConverter::ResetForTests();
    ProtocolConverter::PutOperationCode(41, OperationCodes::Login);
    ProtocolConverter::PutOperationCode(42, OperationCodes::Authorize);
    ProtocolConverter::PutOperationCode(41, OperationCodes::ClientIsAFK);  // replaces
    EXPECT_EQ(ProtocolConverter::PopOperationCode(41), OperationCodes::ClientIsAFK);
    EXPECT_EQ(ProtocolConverter::PopOperationCode(41), std::nullopt);
    EXPECT_EQ(ProtocolConverter::PopOperationCode(42), OperationCodes::Authorize);
    EXPECT_EQ(ProtocolConverter::PopOperationCode(7), std::nullopt);
}

TEST(ProtocolConverterTest, AnOperationTravelsAsItsProtocolRequest) {
    Operations::ClientIsAFKRequest request;
    const Operations::OperationRequest sent = ProtocolConverter::BeforeSendRequest(request);
    EXPECT_EQ(sent.operationCode, static_cast<uint8_t>(OperationCodes::ClientIsAFK));
    EXPECT_EQ(*sent.parameters.Find(Operations::AbstractOperation::KEY_REQUEST_UID)->As<int64_t>(), request.requestUID);
    EXPECT_EQ(ProtocolConverter::FAKE_CODE, 127);
}

TEST(ProtocolConverterTest, AJsonRequestTravelsAloneUnderKey127AndReadsBack) {
    KorvaneCommon::Protocol::MessageSerializer::Init();  // other tests may have reset the registry
    KorvaneCommon::Login::LoginRequest login(9);
    login.Login = "player";
    const Operations::OperationRequest sent = ProtocolConverter::CreateOperationRequest(login);
    EXPECT_EQ(sent.operationCode, 0);
    ASSERT_EQ(sent.parameters.Count(), 1u);
    std::unique_ptr<KorvaneCommon::Protocol::IMessage> back = ProtocolConverter::GetMessage(sent.parameters);
    auto* read = dynamic_cast<KorvaneCommon::Login::LoginRequest*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->UID, 9);
    EXPECT_EQ(read->Login, "player");
    EXPECT_EQ(ProtocolConverter::GetMessage(korv::DataTable{}), nullptr);
}

TEST(ProtocolConverterTest, OtherJsonAnswersAndEventsConvertToEmptyOnes) {
    class OtherResponse : public KorvaneCommon::Protocol::Responses::BaseResponse {
    public:
        OtherResponse() : BaseResponse(3) {}
        std::string_view ClassName() const override { return "Other"; }
    };
    class OtherEvent : public KorvaneCommon::Protocol::IEvent {
    public:
        std::string_view ClassName() const override { return "OtherEvent"; }
        void WriteJson(KorvaneCommon::Protocol::Json&) const override {}
        void ReadJson(const KorvaneCommon::Protocol::Json&) override {}
    };
    const std::optional<ProtocolConverter::OperationResponse> converted = ProtocolConverter::ConvertResponse(OtherResponse());
    ASSERT_TRUE(converted.has_value());
    EXPECT_EQ(converted->operationCode, 0);
    EXPECT_EQ(converted->parameters.Count(), 0u);
    EXPECT_EQ(ProtocolConverter::ConvertEvent(OtherEvent()).Count(), 0u);
}

}  // namespace
}  // namespace KorvaneServer
