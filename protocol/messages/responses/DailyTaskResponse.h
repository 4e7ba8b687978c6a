#pragma once
// The answer to the daily task request.

#include "account/DailyTaskModel.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class DailyTaskResponse : public AbstractResponse {
    KORV_SERIALIZABLE(DailyTaskResponse)

public:
    korv::List<GameData::DailyTaskModel> DailyTasks;

    DailyTaskResponse() : AbstractResponse(OperationCodes::DailyTasks) {}
};

}  // namespace KorvaneServer::Operations
