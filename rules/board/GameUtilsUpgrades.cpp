// The upgrades a player's account puts on a unit of the squad when the board
// creates it: cards into the deck, buffs or armour traits, accessories.

#include <algorithm>
#include <memory>
#include <string>

#include "core/Log.h"
#include "data/tables/BuffGroupsDB.h"
#include "data/tables/BuffsDB.h"
#include "data/tables/DecksDB.h"
#include "data/tables/UpgradeGroupsDB.h"
#include "data/tables/UpgradesDB.h"
#include "rules/board/GameUtils.h"
#include "rules/units/Buff.h"
#include "rules/units/ServerUnit.h"

using KorvaneServer::ServerUnit;
using KorvaneServer::Buffs::Buff;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::BuffData;
using KorvaneServer::GameData::UpgradeData;

namespace {

using TargetType = UpgradeData::TargetType;
using BonusTypes = UpgradeData::BonusTypes;

// Each call makes a new Buff, so units given the same row share no buff object; the unit takes
// ownership.
void AddBuffFromRow(const BuffData& row, ServerUnit& unit, bool isArmorTrait) {
    auto buff = std::make_unique<Buff>();
    buff->Setup(row);
    unit.AddBuffOrTrait(isArmorTrait, std::move(buff));
}

void AddBuffs(const UpgradeData& upgrade, ServerUnit& unit, bool isArmorTrait) {
    // IsValidFor lets the main hero's own list include this bonus type, so the hero is turned away
    // here; only other units get the buff.
    if (upgrade.bonusType == BonusTypes::AddHeroBuffOnMates && unit.IsMainHero()) return;
    const BuffData* row = KorvaneServer::GameData::BuffsDB::Get(upgrade.value);
    // The upgrade's value names one buff row. If that row stands for a group, the row's own value
    // is the group's number and the members are added instead.
    if (row->useType != Buff::UseType::GroupOfBuffs) {
        AddBuffFromRow(*row, unit, isArmorTrait);
        return;
    }
    const auto* group = KorvaneServer::GameData::BuffGroupsDB::GetBuffsByGroup(row->value);
    if (!group) return;
    // Groups open one level deep: a member that is itself a group is skipped, so buff groups
    // cannot recurse.
    for (const BuffData* member : *group)
        if (member && member->useType != Buff::UseType::GroupOfBuffs) AddBuffFromRow(*member, unit, isArmorTrait);
}

// activeGroups: the upgrade groups being applied, outermost first.
void ApplyRow(const UpgradeData& upgrade, ServerUnit& unit, bool isArmorTrait, std::vector<int32_t>& activeGroups) {
    const bool mateOnlyBuff = upgrade.bonusType == BonusTypes::AddHeroBuffOnMates;
    // A visualBonus of -1 means none. For a buff meant for mates, the visual and the buff part
    // ways: the main hero gets the visual here without the buff, a mate the buff without the
    // visual.
    if (upgrade.visualBonus != -1 && !(mateOnlyBuff && !unit.IsMainHero())) unit.AddVisualUpgrade(upgrade.visualBonus);
    switch (upgrade.bonusType) {
        case BonusTypes::DeckInsert:
            unit.InsertToDeckShuffled(KorvaneServer::GameData::DecksDB::Get(upgrade.value)->cards);
            break;
        case BonusTypes::AddCards:
            unit.InsertUpgradeCardsToDeckShuffled(upgrade.value, upgrade.value2, upgrade.GetSlotRequiredLevel());
            break;
        case BonusTypes::UpgradeGroups: {
            // The list holds the path of open groups, not every group met. Group 5 listing group 8
            // twice applies 8 twice; if 8 lists 5 again, that inner 5 is logged and skipped.
            if (std::find(activeGroups.begin(), activeGroups.end(), upgrade.value) != activeGroups.end()) {
                Log::Error("Upgrade group " + std::to_string(upgrade.value) + " contains itself (through upgrade " +
                                 std::to_string(upgrade.id) + "); it is applied once");
                break;
            }
            const auto* rows = KorvaneServer::GameData::UpgradeGroupsDB::GetUpgradesByGroup(upgrade.value);
            if (!rows) break;
            activeGroups.push_back(upgrade.value);
            // Rows of a group come straight here without IsValidFor, so only the upgrade that
            // named the group had its target type checked.
            for (const UpgradeData* row : *rows)
                if (row) ApplyRow(*row, unit, isArmorTrait, activeGroups);
            // Closing the group lets a later sibling row apply it again.
            activeGroups.pop_back();
            break;
        }
        case BonusTypes::AddBuff:
        case BonusTypes::AddHeroBuffOnMates: AddBuffs(upgrade, unit, isArmorTrait); break;
        default: break;
    }
}

void ApplyList(AccountData::ArmorType heroArmor, const std::vector<int32_t>& ids, TargetType upgradeType,
               ServerUnit* unit, bool isArmorTrait) {
    // The same ids are walked twice, first for the armour's target and then for HeroGenetic. A row
    // has one target type, so it matches in one of the passes. GetArmorUpgradeType must not return
    // HeroGenetic, or this call would never end.
    if (upgradeType == TargetType::HeroGenetic)
        ApplyList(heroArmor, ids, AccountData::GetArmorUpgradeType(heroArmor), unit, isArmorTrait);
    // Ids apply in list order, and one listed twice is applied twice.
    for (int32_t id : ids) {
        const UpgradeData* upgrade = KorvaneServer::GameData::UpgradesDB::Get(id);
        if (GameUtils::IsValidFor(*upgrade, *unit, upgradeType)) GameUtils::Apply(*upgrade, *unit, isArmorTrait);
    }
}

}  // namespace

void GameUtils::ApplyUpgrades(ArmorType heroArmor, const std::vector<int32_t>& upgrades,
                              const std::vector<int32_t>* traits, ServerUnit* unit) {
    if (!unit) return;
    // A unit with a negative playerUnitType has no target of its own and goes straight to the
    // hero's genes.
    if (static_cast<int32_t>(unit->playerUnitType) >= 0) {
        const TargetType target = AccountData::GetUnitTargetType(unit->playerUnitType);
        ApplyUpgrades(heroArmor, upgrades, target, unit);
        if (traits) ApplyArmorTraits(heroArmor, *traits, target, unit);
        // The main hero stops after its own target; a mate continues, so its own upgrades and
        // traits land before the genes.
        if (unit->IsMainHero()) return;
    }
    ApplyUpgrades(heroArmor, upgrades, TargetType::HeroGenetic, unit);
    if (traits) ApplyArmorTraits(heroArmor, *traits, TargetType::HeroGenetic, unit);
}

void GameUtils::ApplyUpgrades(ArmorType heroArmor, const std::vector<int32_t>& upgrades, TargetType upgradeType,
                              ServerUnit* unit) {
    ApplyList(heroArmor, upgrades, upgradeType, unit, false);
}

void GameUtils::ApplyArmorTraits(ArmorType heroArmor, const std::vector<int32_t>& traits, TargetType upgradeType,
                                 ServerUnit* unit) {
    ApplyList(heroArmor, traits, upgradeType, unit, true);
}

bool GameUtils::IsValidFor(const UpgradeData& upgrade, const ServerUnit& unit, TargetType upgradeType) {
    if (upgrade.targetType != upgradeType) return false;
    // With a hero target type, a DeckInsert row is valid for the main hero but not for a mate.
    if (UpgradeData::IsHeroTargetType(upgradeType) && !unit.IsMainHero())
        return upgrade.bonusType == BonusTypes::AddHeroBuffOnMates;
    return true;
}

void GameUtils::Apply(const UpgradeData& upgrade, ServerUnit& unit, bool isArmorTrait) {
    // The path of groups starts empty for each upgrade, so two upgrades naming the same group both
    // apply it.
    std::vector<int32_t> activeGroups;
    ApplyRow(upgrade, unit, isArmorTrait, activeGroups);
}
