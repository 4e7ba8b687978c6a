#pragma once
// One piece on the battle board: soldiers, squad mates, turrets, and the inert
// or reactive objects of a level.

#include "rules/units/ServerUnitEnums.h"

namespace KorvaneServer {

class ServerUnit {
public:
    using UnitType = ServerUnitEnums::UnitType;
};

}  // namespace KorvaneServer
