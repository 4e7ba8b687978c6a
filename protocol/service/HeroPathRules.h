#pragma once
// The game service's side of the personal tournament's points: what an event
// counter scores in the running tournament, and the points and keys of a
// granted bundle.

#include <cstdint>

#include "protocol/service/ServiceContext.h"

namespace KorvaneServer::Service {

struct HeroPathRules {
    // The delta times the running tournament's coefficient of the counter (0 without one), added to its points.
    static int32_t ScorePoints(ServiceContext& context, int32_t counterId, int64_t delta);
    // The bundle's personal points and keys, added to every run as the account rules add them.
    static void GrantPointsAndKeys(ServiceContext& context, const Reward& reward);
};

}  // namespace KorvaneServer::Service
