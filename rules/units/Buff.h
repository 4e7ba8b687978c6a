#pragma once
// A passive rule on a battle unit, from upgrades and armour traits: when an
// event happens to its owner and a condition holds, it plays a card or changes
// effort, action points or trigger actions, or marks a special ability.

#include "rules/units/BuffEnums.h"

namespace KorvaneServer::Buffs {

class Buff {
public:
    using ConditionType = BuffEnums::ConditionType;
    using EventType = BuffEnums::EventType;
    using UseType = BuffEnums::UseType;
    using SpecialType = BuffEnums::SpecialType;
};

}  // namespace KorvaneServer::Buffs
