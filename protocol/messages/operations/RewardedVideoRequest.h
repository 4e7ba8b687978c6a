#pragma once
// Asks for the rewarded-video state, or reports a watched video.

#include "protocol/messages/AbstractOperation.h"

namespace KorvaneServer::Operations {

class RewardedVideoRequest : public AbstractOperation {
    KORV_SERIALIZABLE(RewardedVideoRequest)

public:
    KORV_NESTED_ENUM(Action, int32_t, GetState = 0, NotifyOneVideoWatched = 1)

    Action action{};

    RewardedVideoRequest() : AbstractOperation(OperationCodes::RewardedVideo) {}
};

}  // namespace KorvaneServer::Operations
