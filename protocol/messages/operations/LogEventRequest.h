#pragma once
// An analytics event for the server's log; it gets no callback.

#include <optional>
#include <string>

#include "core/Dictionary.h"
#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class LogEventRequest : public AbstractOperation {
    KORV_SERIALIZABLE(LogEventRequest)

public:
    std::string eventName;
    std::optional<korv::Dictionary<std::string, std::string>> parameters;

    LogEventRequest() : AbstractOperation(OperationCodes::LogEvent) {}
};

}  // namespace KorvaneServer::Operations
