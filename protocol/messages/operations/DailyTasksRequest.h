#pragma once
// Asks for today's daily tasks.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class DailyTasksRequest : public AbstractOperation {
    KORV_SERIALIZABLE(DailyTasksRequest)

public:
    DailyTasksRequest() : AbstractOperation(OperationCodes::DailyTasks) {}
};

}  // namespace KorvaneServer::Operations
