/*
 * Compares the current server day with a configured end day, which itself no longer counts.
 */
#include "data/economy/PvpEvent.h"

#include "core/GameUtilsCore.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

bool IsPvpEventRunning() { return GameUtilsCore::CurrentServerDay() < GameParameters::pvpEventEndDay; }

}  // namespace KorvaneServer::GameData
