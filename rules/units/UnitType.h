#pragma once
// The kinds of battle unit (ServerUnit::UnitType). A leaf header: it includes
// only core/, so the design tables can name a unit's kind.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer {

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

KORV_ENUM_NAMES(UnitType, {UnitType::Unit, "Unit"}, {UnitType::Barrel, "Barrel"},
                {UnitType::Chest, "Chest"}, {UnitType::Mine, "Mine"},
                {UnitType::Grenade, "Grenade"}, {UnitType::StaticUnit, "StaticUnit"},
                {UnitType::Pet, "Pet"}, {UnitType::UnitWithAI, "UnitWithAI"},
                {UnitType::SemiStatic, "SemiStatic"}, {UnitType::PowerUp, "PowerUp"},
                {UnitType::UnitOneTurn, "UnitOneTurn"}, {UnitType::Ooze, "Ooze"},
                {UnitType::Turret, "Turret"}, {UnitType::TurretAI, "TurretAI"},
                {UnitType::Pet_2, "Pet_2"}, {UnitType::None, "None"})

}  // namespace KorvaneServer
