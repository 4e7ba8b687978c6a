#pragma once
// The progress of one achievement, as the server's achievement event reports it.

#include <cstdint>
#include <string>

#include "data/serialization/Serializable.h"

namespace KorvaneServer::GameData {

class AchievementState : public korv::Serializable {
    KORV_SERIALIZABLE(AchievementState)

public:
    std::string strId;
    int32_t maxProgress = 0;
    int32_t oldProgress = 0;
    int32_t newProgress = 0;
};

}  // namespace KorvaneServer::GameData
