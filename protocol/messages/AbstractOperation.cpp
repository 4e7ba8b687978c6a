/*
 * Numbers each request as it is built, then either packs it for the transport or runs it
 * in-process. Both ways use the same requestUID, which ties the answer to its request.
 */
#include "protocol/messages/AbstractOperation.h"

#include "account/AccountData.h"
#include "data/serialization/Serializer.h"
#include "protocol/messages/BattleSession.h"

namespace KorvaneServer::Operations {

AbstractOperation::AbstractOperation(OperationCodes operationCode)
    : requestUID(GetNextUniqueRequestUID()), _operationCode(operationCode) {
    // Leaves before the preferences are asked for, so a pending change keeps its flag and rides on
    // a later operation.
    if (operationCode == OperationCodes::Authorize) return;
    GameData::AccountData* holder = account();
    if (!holder) return;
    if (const std::vector<uint8_t>* prefs = holder->GetPrefsIfChanged()) accountPrefs = *prefs;
}

AbstractOperation::~AbstractOperation() = default;

int64_t AbstractOperation::GetNextUniqueRequestUID() {
    // fetch_add gives the value before the addition: the first call reads 0 and returns 1.
    return _gRequestCounter.fetch_add(1, std::memory_order_relaxed) + 1;
}

void AbstractOperation::ReGenerateUID() { requestUID = GetNextUniqueRequestUID(); }

GameData::AccountData* AbstractOperation::account() { return BattleSession::account(); }

OperationRequest AbstractOperation::ToClientRequest() const {
    OperationRequest request;
    // Keeps the low byte only: 105 stays 105, while 300 would become 44.
    request.operationCode = static_cast<uint8_t>(static_cast<int32_t>(_operationCode) & 0xFF);
    if (std::optional<korv::DataTable> table = Utils::Serializer::ToData(*this)) request.parameters = std::move(*table);
    return request;
}

std::unique_ptr<AbstractResponse> AbstractOperation::Execute() {
    // Drops an answer left behind if an earlier ExecuteImpl set one and then threw.
    response.reset();
    ExecuteImpl();
    if (!response) response = std::make_unique<AbstractResponse>(_operationCode, requestUID);
    response->requestUID = requestUID;
    return std::move(response);
}

const korv::ClassInfo& AbstractOperation::StaticClassInfo() {
    using O = AbstractOperation;
    static const korv::ClassInfo info =
        korv::ClassBuilder<O>("AbstractOperation", "KorvaneServer.Operations.AbstractOperation")
            .Optional<&O::accountPrefs>("accountPrefs", KEY_ACCOUNT_PREFS)
            .Optional<&O::requestUID>("requestUID", KEY_REQUEST_UID)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
