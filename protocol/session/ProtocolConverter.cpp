#include "protocol/session/ProtocolConverter.h"

#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/TextFormat.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/events/MessageFromServerEvent.h"
#include "protocol/messages/responses/LoginResponse.h"
#include "protocol/session/json/LoginMessages.h"
#include "protocol/session/json/ProtocolMessages.h"

namespace KorvaneServer {

namespace Json = KorvaneCommon::Protocol;

const Json::MessageSerializer& ProtocolConverter::Serializer() {
    static const Json::MessageSerializer serializer = [] {
        Json::MessageSerializer::Init();
        return Json::MessageSerializer();
    }();
    return serializer;
}

std::unique_ptr<Json::IMessage> ProtocolConverter::GetMessage(const korv::DataTable& table) {
    const korv::Value* value = table.Find(FAKE_CODE);
    if (!value) return nullptr;
    const auto* bytes = value->As<std::vector<uint8_t>>();
    if (!bytes) throw korv::FormatException("The JSON-layer message under key 127 is not a byte array");
    return Serializer().Deserialize(*bytes);
}

std::optional<ProtocolConverter::OperationResponse> ProtocolConverter::ConvertResponse(
    const Json::Responses::IResponse& message) {
    OperationResponse converted;
    const auto* error = dynamic_cast<const Json::Responses::ErrorResponse*>(&message);
    if (error || dynamic_cast<const Json::Responses::SuccessResponse*>(&message)) {
        const std::optional<OperationCodes> code = PopOperationCode(message.GetRequestUID());
        if (!code) {
            Log::Error(korv::Format("ProtocolConverter: no request awaits an answer with UID {0}; answer dropped",
                                    message.GetRequestUID()));
            return std::nullopt;
        }
        converted.operationCode = static_cast<uint8_t>(*code);
        converted.parameters = Utils::Serializer::ToData(Operations::AbstractResponse(*code)).value_or(korv::DataTable{});
        if (error) converted.debugMessage = error->ErrorMessage.value_or("");
    } else if (const auto* login = dynamic_cast<const KorvaneCommon::Login::LoginResponse*>(&message)) {
        Operations::LoginResponse answer;
        answer.error = static_cast<Operations::LoginResponse::LoginError>(static_cast<int32_t>(login->Error));
        answer.gameServerAdress = login->GameServerAdress;
        converted.operationCode = static_cast<uint8_t>(OperationCodes::Login);
        converted.parameters = Utils::Serializer::ToData(answer).value_or(korv::DataTable{});
    }
    return converted;
}

korv::DataTable ProtocolConverter::ConvertEvent(const Json::IEvent& message) {
    const auto* maintenance = dynamic_cast<const KorvaneCommon::Game::Maintenace::MaintenanceEvent*>(&message);
    if (!maintenance) return {};
    Events::MessageFromServerEvent e;
    e.messageType = Events::MessageFromServerEvent::MessageType::ServerMaintenance;
    e.data = maintenance->MinutesBeforeServerStop;
    const korv::Value value = Utils::Serializer::SerializeValue(e);
    return *value.As<korv::DataTable>();
}

Operations::OperationRequest ProtocolConverter::CreateOperationRequest(const Json::Requests::IRequest& request) {
    Operations::OperationRequest converted;
    converted.parameters.Add(FAKE_CODE, korv::Value(Serializer().Serialize(request)));
    return converted;
}

void ProtocolConverter::PutOperationCode(int64_t requestUID, OperationCodes code) {
    std::lock_guard lock(_requestUIDToOperationCodeLock);
    _requestUIDToOperationCode[requestUID] = code;
}

std::optional<Operations::OperationCodes> ProtocolConverter::PopOperationCode(int64_t requestUID) {
    std::lock_guard lock(_requestUIDToOperationCodeLock);
    const OperationCodes* code = _requestUIDToOperationCode.Find(requestUID);
    if (!code) return std::nullopt;
    const OperationCodes found = *code;
    _requestUIDToOperationCode.Remove(requestUID);
    return found;
}

void ProtocolConverter::ResetForTests() {
    std::lock_guard lock(_requestUIDToOperationCodeLock);
    _requestUIDToOperationCode.Clear();
}

}  // namespace KorvaneServer
