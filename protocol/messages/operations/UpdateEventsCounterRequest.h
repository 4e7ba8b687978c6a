#pragma once
// Adds to an event counter (an EventCountersEnum value).

#include <cstdint>

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class UpdateEventsCounterRequest : public AbstractOperation {
    KORV_SERIALIZABLE(UpdateEventsCounterRequest)

public:
    int32_t CounterId = -1;
    int64_t DeltaValue = 0;

    UpdateEventsCounterRequest() : AbstractOperation(OperationCodes::UpdateEventCounter) {}

protected:
    void ExecuteImpl() override;
};

}  // namespace KorvaneServer::Operations
