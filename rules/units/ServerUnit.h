#pragma once
// One piece on the battle board: soldiers, squad mates, turrets, and the inert
// or reactive objects of a level.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer {

class ServerUnit {
public:
    // The kind of a unit.
    enum class UnitType : int32_t {
        Unit = 0,
        Barrel = 1,
        Chest = 2,
        Mine = 3,
        Grenade = 4,
        StaticUnit = 5,
        Pet = 6,
        UnitWithAI = 7,
        SemiStatic = 8,
        PowerUp = 9,
        UnitOneTurn = 10,
        Ooze = 11,
        Turret = 12,
        TurretAI = 13,
        Pet_2 = 14,
        None = 15,
    };
};

KORV_ENUM_NAMES(ServerUnit::UnitType, {ServerUnit::UnitType::Unit, "Unit"}, {ServerUnit::UnitType::Barrel, "Barrel"},
                {ServerUnit::UnitType::Chest, "Chest"}, {ServerUnit::UnitType::Mine, "Mine"},
                {ServerUnit::UnitType::Grenade, "Grenade"}, {ServerUnit::UnitType::StaticUnit, "StaticUnit"},
                {ServerUnit::UnitType::Pet, "Pet"}, {ServerUnit::UnitType::UnitWithAI, "UnitWithAI"},
                {ServerUnit::UnitType::SemiStatic, "SemiStatic"}, {ServerUnit::UnitType::PowerUp, "PowerUp"},
                {ServerUnit::UnitType::UnitOneTurn, "UnitOneTurn"}, {ServerUnit::UnitType::Ooze, "Ooze"},
                {ServerUnit::UnitType::Turret, "Turret"}, {ServerUnit::UnitType::TurretAI, "TurretAI"},
                {ServerUnit::UnitType::Pet_2, "Pet_2"}, {ServerUnit::UnitType::None, "None"})

}  // namespace KorvaneServer
