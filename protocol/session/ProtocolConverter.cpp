/*
 * Keeps one process-wide map from request UID to operation code, in which a stored code can be
 * popped only once.
 */
#include "protocol/session/ProtocolConverter.h"

namespace KorvaneServer {

void ProtocolConverter::PutOperationCode(int64_t requestUID, OperationCodes code) {
    std::lock_guard lock(_requestUIDToOperationCodeLock);
    _requestUIDToOperationCode[requestUID] = code;
}

std::optional<Operations::OperationCodes> ProtocolConverter::PopOperationCode(int64_t requestUID) {
    std::lock_guard lock(_requestUIDToOperationCodeLock);
    const OperationCodes* code = _requestUIDToOperationCode.Find(requestUID);
    if (!code) return std::nullopt;
    // Copied before Remove, because the pointer refers to the map's own entry, which Remove
    // destroys.
    const OperationCodes found = *code;
    _requestUIDToOperationCode.Remove(requestUID);
    return found;
}

void ProtocolConverter::ResetForTests() {
    std::lock_guard lock(_requestUIDToOperationCodeLock);
    // Codes still waiting are forgotten, so a later Pop of their UIDs gives nullopt.
    _requestUIDToOperationCode.Clear();
}

}  // namespace KorvaneServer
