#pragma once
// Reports an achievement's new value after the platform accepted it.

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
