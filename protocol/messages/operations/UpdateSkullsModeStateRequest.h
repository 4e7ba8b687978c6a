#pragma once
// Changes the skulls mode: the doubling bonus, a box to open, a mission start.

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class UpdateSkullsModeStateRequest : public AbstractOperation {
    KORV_SERIALIZABLE(UpdateSkullsModeStateRequest)

public:
    bool activateSkullsDouble = false;
    int32_t rewardBox = -1;
    bool startMission = false;

    UpdateSkullsModeStateRequest() : AbstractOperation(OperationCodes::UpdateSkullsModeState) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
