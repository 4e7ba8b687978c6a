#pragma once
// The id space of the unit data rows (the units table): UnitsTypes::DataType
// types the data ids of placed units, of the spawners' unit entries and of mate
// and mission settings. Its members are the ids whose value is fixed: None to
// Grenade (0 to 21), and the named ids further on; any other data id is a
// valid value without a name (its texts print the number).

#include <cstdint>

#include "core/EnumNames.h"

class UnitsTypes {
public:
    KORV_NESTED_ENUM(DataType, int32_t,
        None = 0,
        PowerArmor = 1,
        Barrel_01_red = 2,
        AbyssBrinewarden = 3,
        Juggernaut = 4,
        Scout = 5,
        AbyssBrinewarden_02 = 6,
        AbyssBrinewarden_tutorial = 7,
        Mate4_Scout = 8,
        Mate2_Flamer = 9,
        Mate3_Grenade = 10,
        Mate1_Kestrun = 11,
        Mate5_Juggernaut = 12,
        TutorialPowerArmor = 13,
        Video_Scout = 14,
        Video_PowerArmor = 15,
        Video_Juggernaut = 16,
        AbyssSiegewalker = 17,
        Chest = 18,
        Grenade_Stun = 19,
        Mine = 20,
        Grenade = 21,
        Ooze = 56,
        Vexite_Warrior_01 = 100,
        Vexite_Destroyer = 210,
        PowerUp_OneTime_Heal_500 = 1085,
        PowerUp_OneTime_Heal_50 = 1086,
        PowerUp_OneTime_Heal_450 = 1094,
        Mate13 = 4097,
        Mate14 = 4098,
    )
};
