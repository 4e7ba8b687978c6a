#pragma once
// The PvP event runs while the server day is below the game parameter pvpEventEndDay.

namespace KorvaneServer::GameData {

bool IsPvpEventRunning();

}  // namespace KorvaneServer::GameData
