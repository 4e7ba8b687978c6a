#pragma once
// The flag set that classifies statuses for rules and views; each member is one bit.
// Leaf header: includes only core/ and the standard library.

#include <cstdint>

#include "core/EnumNames.h"

namespace KorvaneServer::Statuses {

enum class StatusType : int32_t {
    None = 1,
    Defence = 2,
    Heal = 4,
    EffortIncrease = 8,
    EffortDecrease = 16,
    Burning = 32,
    Bleeding = 64,
    Freezing = 128,
    Stun = 256,
    HealForEffort = 512,
    DefenceIncrease = 1024,
    ActionPointsRecieve = 2048,
    OtherDamage = 4096,
    DamageIncrease = 8192,
    HealForDamage = 16384,
    ActionPointsDecrease = 32768,
    StatusesBlock = 65536,
    Poison = 131072,
    DodgeIncrease = 262144,
    DamageResistanceIncrease = 524288,
    AccuracyDecrease = 1048576,
};

KORV_ENUM_NAMES(StatusType, {StatusType::None, "None"}, {StatusType::Defence, "Defence"},
                {StatusType::Heal, "Heal"}, {StatusType::EffortIncrease, "EffortIncrease"},
                {StatusType::EffortDecrease, "EffortDecrease"}, {StatusType::Burning, "Burning"},
                {StatusType::Bleeding, "Bleeding"}, {StatusType::Freezing, "Freezing"}, {StatusType::Stun, "Stun"},
                {StatusType::HealForEffort, "HealForEffort"}, {StatusType::DefenceIncrease, "DefenceIncrease"},
                {StatusType::ActionPointsRecieve, "ActionPointsRecieve"}, {StatusType::OtherDamage, "OtherDamage"},
                {StatusType::DamageIncrease, "DamageIncrease"}, {StatusType::HealForDamage, "HealForDamage"},
                {StatusType::ActionPointsDecrease, "ActionPointsDecrease"},
                {StatusType::StatusesBlock, "StatusesBlock"}, {StatusType::Poison, "Poison"},
                {StatusType::DodgeIncrease, "DodgeIncrease"},
                {StatusType::DamageResistanceIncrease, "DamageResistanceIncrease"},
                {StatusType::AccuracyDecrease, "AccuracyDecrease"})

}  // namespace KorvaneServer::Statuses
