/*
 * Holds the rewarded video answer as public members: the default constructor leaves both numbers 0
 * and cash unset, the other takes all three values, and both pass the same operation code to the
 * base.
 */
#pragma once
// The answer to the rewarded video request.

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class RewardedVideoResponse : public AbstractResponse {
    KORV_SERIALIZABLE(RewardedVideoResponse)

public:
    int32_t videosAvailableToWatch = 0;
    int32_t coolDownSeconds = 0;
    std::optional<std::vector<int32_t>> cash;

    RewardedVideoResponse() : AbstractResponse(OperationCodes::RewardedVideo) {}
    // Parameters share the members' names; in the initialiser list std::move(cash) moves the
    // parameter.
    RewardedVideoResponse(int32_t videosAvailableToWatch,
                          int32_t coolDownSeconds,
                          std::optional<std::vector<int32_t>> cash)
        : AbstractResponse(OperationCodes::RewardedVideo),
          videosAvailableToWatch(videosAvailableToWatch),
          coolDownSeconds(coolDownSeconds),
          cash(std::move(cash)) {}
};

}  // namespace KorvaneServer::Operations
