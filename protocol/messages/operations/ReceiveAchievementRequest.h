#pragma once
// The receive achievement request.

#include <cstdint>
#include <string>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class ReceiveAchievementRequest : public AbstractOperation {
    KORV_SERIALIZABLE(ReceiveAchievementRequest)

public:
    std::string strId;
    int32_t newValue = 0;

    ReceiveAchievementRequest() : AbstractOperation(OperationCodes::ReceiveAchievement) {}
};

}  // namespace KorvaneServer::Operations
