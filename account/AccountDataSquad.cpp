// AccountData: the mapping between armours, mates, squad slots and upgrade
// targets, and the mates' records.

#include <string>

#include "account/AccountData.h"
#include "account/GameUtilsAccount.h"
#include "core/Exceptions.h"
#include "data/tables/GameParameters.h"

namespace KorvaneServer::GameData {

using Target = UpgradeData::TargetType;

// The position of the prefab in _heroPrefabs is the armour index. The first match wins, and -1
// means that no armour uses the prefab.
int32_t AccountData::GetHeroArmorByPrefab(int32_t prefabId) {
    // Has to come before the search, which reads the table.
    FillHeroPrefabs();
    for (size_t armor = 0; armor < _heroPrefabs.size(); ++armor)
        if (_heroPrefabs[armor] == prefabId) return static_cast<int32_t>(armor);
    return -1;
}

// Any armour without a case of its own maps to HeroPowerArmor.
Target AccountData::ArmorToTarget(ArmorType armor) {
    switch (armor) {
        case ArmorType::Juggernaut: return Target::HeroJuggernaut;
        case ArmorType::Scout: return Target::HeroScout;
        case ArmorType::Skyleader: return Target::HeroSkyleader;
        default: return Target::HeroPowerArmor;
    }
}

// Reverses ArmorToTarget for hero targets. Other targets also give PowerArmor, so the result does
// not tell whether the target was a hero.
AccountData::ArmorType AccountData::GetHeroArmorType(Target targetType) {
    switch (targetType) {
        case Target::HeroJuggernaut: return ArmorType::Juggernaut;
        case Target::HeroScout: return ArmorType::Scout;
        case Target::HeroSkyleader: return ArmorType::Skyleader;
        default: return ArmorType::PowerArmor;
    }
}

Target AccountData::MateToTarget(Mate mate) {
    // Target 14 is the Skyleader armour, so the mates from Mate11 on are one further.
    const auto index = static_cast<int32_t>(mate);
    // A mate of index 2, below Mate11, gives 2 + 4 = 6.
    return static_cast<Target>(index + 4 + (index >= static_cast<int32_t>(Mate::Mate11) ? 1 : 0));
}

AccountData::PlayerUnits AccountData::MateToPlayerUnit(Mate mate) {
    // Units are numbered one above the mates, so mate 3 is unit 4.
    return static_cast<PlayerUnits>(static_cast<int32_t>(mate) + 1);
}

AccountData::Mate AccountData::PlayerUnitToMate(PlayerUnits playerUnit) {
    // Unit 0 becomes mate -1, which GetMateData refuses with an exception.
    return static_cast<Mate>(static_cast<int32_t>(playerUnit) - 1);
}

AccountData::ArmorType AccountData::GetMateArmorType(Mate mate) {
    switch (mate) {
        case Mate::Scout: return ArmorType::Scout;
        case Mate::Jugg: return ArmorType::Juggernaut;
        default: return ArmorType::PowerArmor;
    }
}

// Repeats the mapping of the Mate overload, so a change to one has to be made in both.
AccountData::ArmorType AccountData::GetMateArmorType(PlayerUnits mate) {
    switch (mate) {
        case PlayerUnits::Scout: return ArmorType::Scout;
        case PlayerUnits::Jugg: return ArmorType::Juggernaut;
        default: return ArmorType::PowerArmor;
    }
}

const AccountData::MateConfig& AccountData::GetMateData(Mate mate) const {
    const auto index = static_cast<int32_t>(mate);
    if (index < 0 || static_cast<size_t>(index) >= matesData.size())
        throw korv::IndexOutOfRangeException("No mate data for mate " + korv::EnumToString(mate) + " (" +
                                             std::to_string(matesData.size()) + " mates)");
    return matesData[static_cast<size_t>(index)];
}

AccountData::MateConfig& AccountData::GetMateData(Mate mate) {
    // Reuses the const overload with its range check; the cast only removes the const added for
    // that call, as this object is not const here.
    return const_cast<MateConfig&>(static_cast<const AccountData*>(this)->GetMateData(mate));
}

const AccountData::MateConfig& AccountData::GetMateData(PlayerUnits selectedMate) const {
    return GetMateData(PlayerUnitToMate(selectedMate));
}

AccountData::MateConfig& AccountData::GetMateData(PlayerUnits selectedMate) {
    return GetMateData(PlayerUnitToMate(selectedMate));
}

// Strict: at exactly timeWhenRested the mate is not yet rested.
bool AccountData::MateConfig::IsRested() const { return timeWhenRested < GameUtilsAccount::CurrentServerTime(); }

// Also true for a level above the maximum, such as one taken unchecked from a record.
bool AccountData::MateConfig::IsMaxLevelReached() const { return level >= GameParameters::mateMaxLevel; }

}  // namespace KorvaneServer::GameData
