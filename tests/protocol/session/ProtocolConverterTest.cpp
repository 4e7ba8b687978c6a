/*
 * Checks the converter's table from request uid to operation code, where a pop hands the code back
 * and removes the entry, and the packing of an operation into a request that carries its code as
 * one byte and its uid among the parameters.
 */
#include <gtest/gtest.h>

#include "protocol/messages/operations/ClientIsAFKRequest.h"
#include "protocol/session/ProtocolConverter.h"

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
    // A uid that was never put gives nullopt, just like one already popped, so a caller can't tell
    // the two apart.
    EXPECT_EQ(ProtocolConverter::PopOperationCode(7), std::nullopt);
}

TEST(ProtocolConverterTest, AnOperationTravelsAsItsProtocolRequest) {
    Operations::ClientIsAFKRequest request;
    const Operations::OperationRequest sent = ProtocolConverter::BeforeSendRequest(request);
    EXPECT_EQ(sent.operationCode, static_cast<uint8_t>(OperationCodes::ClientIsAFK));
    EXPECT_EQ(*sent.parameters.Find(Operations::AbstractOperation::KEY_REQUEST_UID)->As<int64_t>(), request.requestUID);
    EXPECT_EQ(ProtocolConverter::FAKE_CODE, 127);
}

}  // namespace
}  // namespace KorvaneServer
