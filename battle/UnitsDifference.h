#pragma once
// The client check's comparison: how the units of a client's copy of the
// board differ from the battle's own (unit ids, each unit's state as a
// synchronisation compares it, its statuses' ids). The battle runner's board
// and the client's scene controller both call it.

#include <optional>
#include <span>
#include <string>

#include "rules/board/LevelData.h"

// None when equal, else the first difference found. The died hero is kept by
// the client as a view of its own that the battle may already have removed:
// it counts only while the battle still has it.
std::optional<std::string> UnitsDifference(std::span<KorvaneServer::ServerUnit* const> clientUnits,
                                           const KorvaneServer::ServerUnit* diedHero,
                                           const KorvaneServer::GameData::LevelData& battle);
