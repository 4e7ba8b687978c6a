#pragma once
// Table rows the battle benchmarks share: a plain soldier and a card that deals
// 0 damage to enemies within 64 cells, so that a board stays the same from one
// use to the next.

#include "data/tables/CardData.h"
#include "data/tables/UnitsDB.h"
#include "rules/units/ServerUnit.h"

namespace korv::bench {

inline KorvaneServer::GameData::UnitData BenchSoldier() {
    KorvaneServer::GameData::UnitData soldier;
    soldier.id = 1;
    soldier.type = KorvaneServer::ServerUnit::UnitType::Unit;
    soldier.health = 10;
    soldier.size = 1;
    soldier.movePoints = 3;
    soldier.visibilityRange = 3;
    soldier.maxHealthCoeff2 = 1.0f;
    return soldier;
}

inline KorvaneServer::GameData::CardData ZeroDamageCard(int32_t id, KorvaneServer::GameData::CardData::TargetsNum targets) {
    using KorvaneServer::GameData::CardData;
    CardData card;
    card.id = id;
    card.type = CardData::Type::Use;
    card.selectionType = CardData::SelectionType::Unit;
    card.targetType = CardData::TargetType::Enemy;
    card.targetsNum = targets;
    card.areaType = CardData::AreaType::Round;
    card.actionType = CardData::ActionType::Damage;
    card.actionParameters = {0, 0, 0};
    card.accuracy = 100;
    card.range = 64;
    card.amountRestriction = 1;
    card.armorCompatibility = {true};
    return card;
}

}  // namespace korv::bench
