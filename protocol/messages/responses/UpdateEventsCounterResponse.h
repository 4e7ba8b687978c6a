/*
 * Holds a counter's id and value with the tasks and points that go with them.
 */
#pragma once
// The answer to the update events counter request.

#include <cstdint>
#include <optional>

#include "account/DailyTaskModel.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class UpdateEventsCounterResponse : public AbstractResponse {
    KORV_SERIALIZABLE(UpdateEventsCounterResponse)

public:
    // Starts at -1, so an answer that was never filled does not name counter 0.
    int32_t CounterId = -1;
    int64_t Value = 0;
    std::optional<korv::List<GameData::DailyTaskModel>> TasksAfterModification;
    int32_t PointsForHeroPath = 0;

    UpdateEventsCounterResponse() : AbstractResponse(OperationCodes::UpdateEventCounter) {}
};

}  // namespace KorvaneServer::Operations
