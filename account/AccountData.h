#pragma once
// The player's account.

#include "core/EnumNames.h"

namespace KorvaneServer::GameData {

class AccountData {
public:
    enum class ArmorType : int32_t { PowerArmor = 0, Juggernaut = 1, Scout = 2, Skyleader = 3 };
    // The number of armour types.
    static constexpr int ARMORS_COUNT = 4;
};

KORV_ENUM_NAMES(AccountData::ArmorType, {AccountData::ArmorType::PowerArmor, "PowerArmor"},
                {AccountData::ArmorType::Juggernaut, "Juggernaut"}, {AccountData::ArmorType::Scout, "Scout"},
                {AccountData::ArmorType::Skyleader, "Skyleader"})

}  // namespace KorvaneServer::GameData
