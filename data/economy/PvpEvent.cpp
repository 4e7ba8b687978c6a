#include "data/economy/PvpEvent.h"

#include "data/GameUtils.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

bool IsPvpEventRunning() { return GameUtils::CurrentServerDay() < GameParameters::pvpEventEndDay; }

}  // namespace KorvaneServer::GameData
